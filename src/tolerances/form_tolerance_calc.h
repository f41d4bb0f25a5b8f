// Tolerances of form and position: the tolerance series, the interval sets,
// the four tables of the form-and-position window (built by one rule on the
// series) and the literal tables of the unspecified tolerances.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tolerances {

// Micrometres; every decade runs 1, 1.2, 1.6, 2, 2.5, 3, 4, 5, 6, 8.
extern const std::array<double, 48> РядДопусков;
// Interval set 3 (rows of tables 1 and 2) and set 4 (rows of tables 3 and 4).
extern const std::array<std::string_view, 16> ИнтервалыДлин;
extern const std::array<std::string_view, 12> ИнтервалыДиаметров;

struct ВидДопуска {
    std::string_view вид;  // genitive, as the kind list shows it
    int интервалы;         // interval set: 3 or 4
    int таблица;           // table number: 1 to 4
};

// ---- form-and-position window ----------------------------------------------

// The 13 kinds in list order.
extern const std::array<ВидДопуска, 13> ВидыДопусков;
// The notes of table 4, one text a line.
extern const std::array<std::string_view, 9> ПримечаниеТаблицы4;

// The kind named exactly by the text, or null.
const ВидДопуска* видДопуска(std::string_view текст);

// The place of a table's first cell in the series: 0, 2, 1, 5 for tables 1 to 4.
int началоТаблицы(int таблица);

// The cell of interval i (from 0) and degree d (1 to 16) of table 1 to 4, in
// micrometres: РядДопусков[start + i + 2·(d − 1)].
double ячейкаТаблицы(int таблица, int i, int d);

// The cell of table 1 to 4 whose interval text is exactly `интервал` and
// whose degree equals `степень`; none when no cell applies. Any other table
// number yields 0.
std::optional<double> допускПоТаблице(int таблица, std::string_view интервал, double степень);

// A value as the window shows it: degrees up to 12 in micrometres, 13 and
// above in millimetres.
struct ПоказДопуска {
    double значение;
    bool вМиллиметрах;
};
ПоказДопуска вЕдиницахСтепени(double мкм, double степень);

// ---- unspecified tolerances ---------------------------------------------------

// The kinds in the order Index tests them, and in the order of the list.
extern const std::array<ВидДопуска, 6> ВидыНеуказанных;
extern const std::array<std::string_view, 6> ПунктыНеуказанных;
// Degree columns: "12", "13 - 14", "15 - 16", "17".
extern const std::array<std::string_view, 4> СтепениНеуказанных;
// Values in millimetres, rows by interval set 3 (tables 1, 2) or 4 (table 3-4).
extern const std::array<std::array<double, 4>, 16> НеуказанныеТаблица1;
extern const std::array<std::array<double, 4>, 16> НеуказанныеТаблица2;
extern const std::array<std::array<double, 4>, 12> НеуказанныеТаблица34;
// The notes of table numbers 1 to 4 (index 0 to 3).
extern const std::array<std::span<const std::string_view>, 4> ПримечанияНеуказанных;

const ВидДопуска* видНеуказанного(std::string_view текст);

// The value in millimetres for table number 1 to 4 (3 and 4 share a table),
// an exact interval text and an exact degree text; none when no cell applies.
std::optional<double> неуказанныйДопуск(int таблица, std::string_view интервал, std::string_view степень);

}  // namespace tolerances
