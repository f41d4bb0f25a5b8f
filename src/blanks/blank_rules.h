// Rules shared by the blank windows: the oxygen-cutting allowances of steel
// sheet (by hand and on a stationary machine), the blank thickness of a
// sheet blank, and its half cut width and allowance per side, which are the
// by-hand numbers of the same tables.
#pragma once

#include "shell/shared/limits.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace blanks {

struct ПрипускИОтклонение {
    double припуск;
    double отклонение;
};

struct ПолосаРазмера {
    std::string_view текст;
    double верх;  // the band includes its upper edge
};

inline constexpr double нетПолуширины = -1;  // a cell the table leaves empty

struct ПолосаТолщины {
    std::string_view текст;
    double верх;            // the band includes its upper edge
    double добавкаСредней;  // extra allowance for medium-carbon steel
    double полуширинаВручную;
    double полуширинаНаМашине;  // нетПолуширины where the table has none
    std::array<ПрипускИОтклонение, 4> вручную;
    std::array<ПрипускИОтклонение, 4> наМашине;
};

#include "blanks/gas_cutting_tables.inc"

inline constexpr std::string_view низкоуглеродистая = "низкоуглеродистой и низколегированной стали";
inline constexpr std::string_view среднеуглеродистая = "среднеуглеродистой и среднелегированной стали";

struct ПрипускиРезки {
    double наСторону;   // allowance per side
    double отклонение;  // its limit deviation
    double разметки;    // allowance for marking out, half the cut included
};

// The three results for the steel and the bands named by their exact list
// texts; nothing when a text is none of its list's.
std::optional<ПрипускиРезки> припускиРезки(std::string_view сталь, bool вручную, std::string_view толщина,
                                           std::string_view размер);

// A size taken up to the series of blank sizes: the whole millimetre at or
// above it (a value less than `запас` over a whole number stays there; one
// `запас` over or more goes up), and above 10 an odd value that is no
// multiple of 5 goes up by one: every millimetre up to 10, then the even
// numbers and the odd multiples of 5.
double вверхПоРяду(double размер, double запас);

// Blank thickness: the finished thickness up to the series, 0.0001 mm over a
// whole number staying there.
double ОкруглитьТолщину(double толщина);

// Limits are met to the digits a user types (shared/limits.h).
using shared::допуск;
using shared::неБолее;
using shared::неМенее;

// The figure a refusal names: the least hundredth from which `годится`
// holds, near `примерно` (what holds there must hold for every larger
// value); one hundredth less does not hold. And the most hundredth up to
// which it holds, for what holds for every smaller value.
double наименьшаяСотая(const std::function<bool(double)>& годится, double примерно);
double наибольшаяСотая(const std::function<bool(double)>& годится, double примерно);
// The hundredth nearest x that `годится` takes where what it takes may lie
// on either side: above x up to `до` (the least of a window taken), else
// below it (the most of one), none where it takes nothing. Found by tenths
// first, each window of values it takes being wider than a tenth.
struct БлижайшаяСотая {
    std::optional<double> выше, ниже;
};
БлижайшаяСотая ближайшаяСотая(const std::function<bool(double)>& годится, double x, double до);

// The length of a row of k parts each w long, a cut between neighbours.
inline double длинаРяда(double k, double w, double рез) { return k * w + (k - 1) * рез; }

// Half cut width by blank thickness (0 below 4 and over 300).
double ПолуширинаРеза(double t);

// Allowance per side by blank thickness and the largest finished size; sizes
// below 20 take the last column, like those over 2000.
double ПрипускНаСторону(double t, double S);

// The finished-size ordering of three sizes: the indices (0 to 2) of the
// largest, the middle and the smallest value. The six orders are tested in a
// fixed sequence and the first that holds decides, a tie counting as holding.
struct ПорядокРазмеров {
    int наибольший, средний, наименьший;
};
ПорядокРазмеров упорядочить(double первый, double второй, double третий);

// The most parts one blank or forging is planned for.
inline constexpr double наибольшееКоличество = 100000;

// The count of parts typed as n: a whole number from 1 to
// наибольшееКоличество; a fraction is refused, not rounded.
enum class НеверноеКоличество { нет, дробное, вне };
struct Количество {
    НеверноеКоличество ошибка;
    int n;  // 0 unless the count holds
};
Количество количествоДеталей(double n);

// The size of a blank edited by hand that cannot hold its part.
enum class МалыйРазмер { нет, толщина, ширина, длина, диаметр, отверстие };

// The thinnest sheet a part of thickness ho may be cut from: the blank
// thickness rounding keeps a part up to 0.0001 over a whole number on that
// number, and an edited blank is judged the same way.
double тончайшийЛист(double ho);

// How n parts lie in a sheet blank: in one row side by side (the parts'
// widths along the row) or end to end.
enum class Раскладка { поШирине, поДлине };

// Three sizes of a block or a part.
using Размеры3 = std::array<double, 3>;

// Whether n parts (sizes in any order) lie in a block in some grid of rows,
// columns and layers, each part turned any way that keeps its faces
// parallel to the block's, `рез` between neighbours. A sheet (`лист`): the
// block's first size is its thickness and the part's first size lies along
// it, one layer: only the plan is judged (the thickness apart). The one
// rule for parts in a sheet blank and in a forging.
bool деталиВБлоке(const Размеры3& блок, const Размеры3& деталь, int n, double рез, bool лист = false);

// Which of a block's sizes a refusal blames, and the least it must be: of
// the sizes that alone can make the block hold the parts (the others as
// given), the one short by the least; the least to the hundredth, one
// hundredth less refused. `размер` -1: no size alone can (a sheet's
// thickness is never blamed here).
struct Нехватка {
    int размер = -1;
    double неМенее = 0;
};
Нехватка чтоМало(const Размеры3& блок, const Размеры3& деталь, int n, double рез, bool лист = false);

// A sheet blank t x B x L edited by hand for n flat parts ho x Bo x Lo
// (ho <= Bo <= Lo): at least тончайшийЛист(ho) thick, and in plan some grid
// of the parts with a cut 2a between neighbours (a by the blank thickness t),
// as деталиВБлоке judges it. The size at fault with the least it must be;
// where neither plan size alone can hold the parts, `одинНеВместит` and the
// plan of the chosen layout's row (ширина <= длина) to name instead, the
// size at fault the first that is short of it.
struct ЛистДляДеталей {
    МалыйРазмер размер;
    double неМенее;  // the least of that size
    bool одинНеВместит;
    double толщина, ширина, длина;
};
ЛистДляДеталей листДляДеталей(double t, double B, double L, double ho, double Bo, double Lo, int n, Раскладка р);

// A disc or ring blank t, Db, db and the part h, D, d it is cut for (a disc
// has no hole: db and d are not read): as thick as the part (judged as
// листДляДеталей judges it), and the blank's hole may not reach into the
// part's ring.
МалыйРазмер кругМалДляДетали(bool кольцо, double t, double Db, double db, double h, double D, double d);

// A ring blank whose hole is not below its outer diameter leaves no ring:
// the hole is at fault.
МалыйРазмер стенкаКольца(double Db, double db);

// Decimals of a blank mass: none above 1000, one above 100, two above 10,
// else three.
int знаковМассыЗаготовки(double масса);

}  // namespace blanks
