// The calculation side of the plane-figures window, without Qt.
//
// A figure's compute routine is a plain function `void Ravno_N(Расчет& р)`:
// it reads the variant, the inputs, the counts and the format from р, writes
// its result values (р.значение) and its shown rows (р.длина, р.угол), and
// stops with р.отказ(message, focus) at a failed check. A run-time error
// (kit::RuntimeError: a text that is no number, a root of a negative number,
// a division by zero) ends the routine in the error exit. The closing check
// (every shown row greater than 0) is р.проверитьИтог().
//
// How to add a figure: write its routine in a *_calc.cpp file of your own and
// register it there with
//     static const figury::РегистрацияРасчета рег{10, Ravno_10};
// (figures 30 to 32 register one routine three times); then add its captions
// (figure_captions.h) and, if you draw one, its sketch (plane_figures_pictures.h).
#pragma once

#include "shell/shared/constants.h"

#include <array>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace figury {

using Модуль1::Пи;
using Модуль1::ДваПи;

// Angle units of the window's list: index 0, 1, 2.
enum ЕдиницаУгла { Градусы = 0, Радианы = 1, ГрадусыМинутыСекунды = 2 };

constexpr int числоРезультатов = 16;

// The sixteen result values the window keeps between calculations: empty or
// a number; 3, 7, 11 and 15 start at 0, the others empty. Never cleared.
struct ЗначенияРезультатов {
    std::array<std::optional<double>, числоРезультатов> v;
    ЗначенияРезультатов() { v[3] = v[7] = v[11] = v[15] = 0.0; }
};

// What a routine reads: the window's state as numbers.
struct Данные {
    int фигура = 0;
    int вариант = 0;
    // Input boxes 0..3 read by the locale; nullopt when the text is no number.
    std::array<std::optional<double>, 4> входы{};
    // The counts of Комбо2 and Комбо5; nullopt when the list shows no number.
    std::optional<double> N, m;
    // Decimals of Комбо1 (nullopt when it shows none) and the unit of Комбо3.
    std::optional<double> знаков = 3;
    int единица = Градусы;
};

// One shown result row.
struct Строка {
    enum Вид { Пусто, Длина, Угол } вид = Пусто;
    double x = 0;
};

// What a run leaves for the window to show.
struct Исход {
    bool выполнен = false;                              // a routine ran
    std::array<Строка, числоРезультатов> строки{};      // rows written, Пусто for empty
    std::array<std::optional<double>, 4> новыеВходы{};  // inputs the routine rewrote
    std::string сообщение;                              // empty: none
    std::optional<double> число;                        // a number the message ends in
    std::string послеЧисла;                             // and the text after it
    int фокус = -1;                                     // input box to focus after it
    // Numbers that read and yet make no figure: the input boxes the
    // routine read (and the lists N and m, when it read them), which cannot
    // stand together; none: the message names what it concerns.
    std::vector<int> несовместны;
    bool сN = false, сm = false;
    // A result computed above 0 that the decimals chosen show as 0.
    int строкаНоль = -1;
};

inline constexpr std::string_view ошибкаДанных = "ошибка в исходных данных. Уточните их.";

class Расчет {
public:
    Расчет(const Данные& данные, ЗначенияРезультатов& значения, int последнийРезультат);

    int фигура() const { return m_д.фигура; }
    int вариант() const { return m_д.вариант; }
    // Input box i as a number; error 13 when its text is no number, and
    // that box is then the one unread (нечитаемый).
    double вход(int i);
    // A typed angle (degrees) in radians, multiplied first, then divided.
    double уголВход(int i) { return вход(i) * Пи / 180; }
    double N() const;  // error 13 when the list shows no number
    double m() const;
    double знаков() const;
    int единица() const { return m_д.единица; }

    // Puts inputs i and i + 1 in order (the larger first, or the smaller
    // first) and rewrites both boxes; returns them in their new order.
    std::pair<double, double> упорядочить(int i, bool большеПервым);

    // Result value j.
    void значение(int j, double x) { m_значения.v[size_t(j)] = x; }
    double значение(int j) const { return m_значения.v[size_t(j)].value_or(0); }

    // Row k shows a length (rounded to the decimals) or an angle (through
    // Ugol); both keep x as result value k.
    void длина(int k, double x);
    void угол(int k, double радианы);
    // Row k shows x without touching result value k.
    void показатьДлину(int k, double x);
    void показатьУгол(int k, double радианы);

    // Stops the routine with a message and the focus in input box `фокус`:
    // the input the message names, the first one where it names none.
    [[noreturn]] void отказ(std::string_view сообщение, int фокус = 0);
    // The same with a number written after the message, then `после`.
    [[noreturn]] void отказ(std::string_view сообщение, double число, std::string_view после, int фокус = 0);

    // Stops the routine: result row k, computed above 0, shows as 0 with
    // the decimals chosen.
    [[noreturn]] void отказНоль(int k);

    // The closing check: every shown row 0..последний, as its text reads
    // back, must be greater than 0, else "ошибка в исходных данных" and the
    // rows empty. Runs in every angle unit; an angle shown in degrees,
    // minutes and seconds is judged by its text in degrees.
    void проверитьИтог(int последний = -1);

    Исход& исход() { return m_исход; }
    int последнийРезультат() const { return m_последний; }
    // The input box whose text did not read, −1 while all read.
    int нечитаемый() const { return m_нечитаемый; }
    // What the routine has read so far: the input boxes, the lists N and m,
    // and whether a list's text did not read.
    const std::array<bool, 4>& прочитаны() const { return m_прочитаны; }
    bool прочитанN() const { return m_прочитанN; }
    bool прочитанm() const { return m_прочитанm; }
    bool списокНеЧитается() const { return m_списокНеЧитается; }

private:
    const Данные& m_д;
    ЗначенияРезультатов& m_значения;
    std::array<std::optional<double>, 4> m_входы;
    int m_последний;
    Исход m_исход;
    int m_нечитаемый = -1;
    std::array<bool, 4> m_прочитаны{};
    mutable bool m_прочитанN = false, m_прочитанm = false, m_списокНеЧитается = false;
};

// A check failed: the routine's message.
struct Отказ {
    std::string сообщение;
    int фокус = 0;
    std::optional<double> число = {};
    std::string послеЧисла = {};
    int строкаНоль = -1;  // the closing check: a result shown as 0
};

using Процедура = void (*)(Расчет&);

void регистрироватьРасчет(int фигура, Процедура процедура);
Процедура процедураФигуры(int фигура);  // null when none is registered

struct РегистрацияРасчета {
    РегистрацияРасчета(int фигура, Процедура процедура) { регистрироватьРасчет(фигура, процедура); }
};

// ИТОГО: runs the routine of данные.фигура. Nothing runs when input box 0
// is empty (`первыйВходПуст`) or no routine is registered. A failed check or
// a run-time error leaves the message in the result, the rows 0 to the last
// result index empty; result values written before stay.
Исход ИТОГО(const Данные& данные, bool первыйВходПуст, ЗначенияРезультатов& значения);

// A shown value as its text reads back at k decimals (the window's rounding):
// Fix(x·10^k + 0.5)/10^k, mirrored for negatives.
double округлить(double x, double k);
// An angle in radians as its text in degrees or radians reads back.
double уголКакПоказан(double радианы, double k, int единица);

// A number as the locale writes it, for a message that quotes a bound.
std::string текстЧисла(double x);

}  // namespace figury
