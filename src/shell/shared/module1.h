// Procedures every section window calls: the key filter with its character
// sets, the input-error message, the material density and the volume factor,
// and the rounding of results by decimals or by the size of the value.
// Windows usually write `using namespace Модуль1;` in their .cpp.
#pragma once

#include "shell/shared/limits.h"
#include "shell/shared/materials59.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace Модуль1 {

// ---- key filter ---------------------------------------------------------

// The characters an input box accepts (Backspace always passes). A count
// takes a number too: a decimal sign dropped would join its digits ("2,5"
// read as 25); the count's own check refuses what is not whole.
inline const QString НаборПусто;                                         // nothing: results, pick-only lists
inline const QString НаборЧисло = QStringLiteral("0123456789.,");        // unsigned decimals, both signs
inline const QString НаборЧислоЗнак = QStringLiteral("-0123456789.,");   // signed decimals

// The typed character code when the character is in `допустимые` or is
// Backspace (8), else 0. A key handler stores the result back as the key;
// 0 discards it (Enter, Escape, Ctrl+C/V/X included).
int ФильтрКлавиш(int код, QStringView допустимые);

// ---- input-error message --------------------------------------------------

// The text of the input-error message for the current number locale
// (lines broken by LF then CR).
QString ТекстОшибкиВвода();
// Shows it: information box titled "Извините, но ...", OK only. Every
// window's computation says a run-time error so (the program gives it to
// kit::initApplication).
void ОшибкаВвода();

// ---- materials and units ---------------------------------------------------

// The 59 names of Материалы59 in their order (for filling a material list).
QStringList НазванияМатериалов59();

// Density in g/cm3 of the material named exactly `текст`; otherwise the text
// read as a typed density (any sign); none when it is empty or no number in
// the locale (the window empties what needs it, then ОшибкаВвода).
std::optional<double> ПлотностьМатериала(const QString& текст);

// The factor turning a volume in the unit cubed into dm3: "мм" 1E-6, "см" 1E-3,
// "дм" 1, "м" 1000, anything else 0.
double МножительОбъема(const QString& единица);

// ---- rounding of results ------------------------------------------------------

// Half away from zero to k decimals (k < 0: to tens, hundreds, ...),
// negatives mirrored (−1.25 to one decimal gives −1.3). The half is decided on
// the number as its text shows it (15 significant digits): 1,005 gives 1,01
// although the double nearest to 1,005 lies below it. Overflow of x·10^k
// raises error 6. A k that is no whole number takes Fix(x·10^k + 0.5)/10^k.
double ОкруглитьДо(double x, double k);

// Fix(x·10^k + 0.5)/10^k applied to negatives too, for the windows that do
// not treat negative results apart: −1.24 to one decimal gives −1.1 and −1.25
// gives −1.2. x·10^k is taken on the number as its text shows it, as above.
double ОкруглитьДоБуквально(double x, double k);

// The value as it reads back from its text (15 significant digits in the
// locale), for the windows that write a result first and round what the box
// shows.
double ЧислоКакВТексте(double x);

// ОкруглитьДо applied to ЧислоКакВТексте(x) (the same number, as ОкруглитьДо
// rounds the text's digits already).
double ОкруглитьДоПоТексту(double x, double k);

// The decimals that leave `цифр` significant digits of x (x not nought).
int ЗнаковДляЗначащих(double x, int цифр);
// x to `цифр` significant digits: a figure below a ladder's finest step is
// not shown as nought. Past the decimals a double holds, x as it is.
double ОкруглитьДоЗначащих(double x, int цифр);

// A limit another input sets, as a refusal names it on the side that works
// (shared::вверх: the least, вниз: the most): to `знаков` decimals, or to
// four significant digits where those are finer; a count (no decimals)
// whole.
double НазванныйПредел(double предел, shared::Сторона сторона, int знаков = 3);
// The same in words: "не менее 6", "не более 1,666". A strict limit (one the
// figure must pass, D > 3·d) that the figure named is itself: "более 6",
// "менее 2".
QString ПределСловами(double предел, shared::Сторона сторона, bool строго = false, int знаков = 3);

// A ladder of decimals by the size of the value: the steps are tested in order
// and the first whose bound holds gives the decimals (x < bound, or x <= bound
// when the bounds belong to the finer step); when none holds, `иначе`.
struct СтупеньОкругления {
    double граница;
    int знаков;
};
struct ЛестницаОкругления {
    std::vector<СтупеньОкругления> ступени;
    int иначе = 0;
    bool границаВключена = false;

    int знаковДля(double x) const;
};

// Batch masses: below 0.01 five decimals, below 0.1 four, below 1 three,
// below 10 two, below 100 one, otherwise none.
extern const ЛестницаОкругления ЛестницаМассыПартии;
// The seven-step ladder of the bolt, nut and washer windows: below 0.01 six,
// below 0.1 five, below 1 four, below 10 three, below 100 two, below 1000 one,
// otherwise none.
extern const ЛестницаОкругления ЛестницаМассыПартии7;
// The rivet and cotter-pin windows: below 0.001 five decimals, below 0.01
// four, below 1 three, below 10 two, below 100 one, otherwise none.
extern const ЛестницаОкругления ЛестницаЗаклепок;
// The self-tapping and wood screw windows: below 0.01 four decimals, below 1
// three, below 10 two, below 100 one, otherwise none.
extern const ЛестницаОкругления ЛестницаМассыШурупов;

// ОкруглитьДоБуквально with the decimals k the ladder gives for x. The
// formula is applied as it stands to a negative value too (the windows with
// ladders write it so: −0.4 with no decimals gives 0).
double ОкруглитьПоВеличине(double x, const ЛестницаОкругления& лестница = ЛестницаМассыПартии);

// The same on the value read back from its text (the ladder is chosen by that
// value too).
double ОкруглитьПоВеличинеПоТексту(double x, const ЛестницаОкругления& лестница = ЛестницаМассыПартии);

}  // namespace Модуль1
