// The tolerance series and the cell rule of the form-and-position window
// against the tables as printed, and the unspecified-tolerance tables
// against the series they are built on.
#include "tolerances/form_tolerance_calc.h"
#include "form_tolerance_printed.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

using namespace tolerances;

namespace {

// The member of the tolerance series `places` steps after 1 (negative: before),
// counted independently of the program's series.
double член(int places)
{
    // One decade of the series: ten steps multiply a value by 10, so these mantissas and a power
    // of ten give any member.
    static const double мантиссы[] = {1, 1.2, 1.6, 2, 2.5, 3, 4, 5, 6, 8};
    // Rounding down, not towards zero, keeps the index below within 0 to 9 for negative places.
    // For -6 the decade is -1 and the index 4, giving 2.5 * 0.1 = 0.25; integer division would
    // give decade 0 and index -6, outside the array.
    const int декада = int(std::floor(places / 10.0));
    return мантиссы[places - 10 * декада] * std::pow(10.0, декада);
}

// The margin is relative, because the series spans several decades and член goes through std::pow,
// whose last bits may differ from a literal. It needs a positive expected value; a negative one
// would make the margin negative.
void expectSame(double value, double expected) { EXPECT_NEAR(value, expected, expected * 1e-12); }

// Takes the decimal sign when constructed and puts it back when the scope ends, also when a failed
// assertion leaves the test early, so later tests don't inherit a changed sign.
struct SignGuard {
    QChar saved = kit::decimalSign();
    ~SignGuard() { kit::setDecimalSign(saved); }
};

}  // namespace

TEST(FormToleranceSeries, FortyEightMembersFromAQuarterMicrometre)
{
    // 0.25 stands 6 places before 1.
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE(k);
        // Entry k stands k - 6 places from 1: the last, k = 47, is place 41, that is 1.2 * 10^4 =
        // 12000.
        expectSame(РядДопусков[k], член(k - 6));
    }
    // The two ends are compared exactly, with no margin, which also ties the series to fixed
    // numbers and not only to член.
    EXPECT_EQ(РядДопусков.front(), 0.25);
    EXPECT_EQ(РядДопусков.back(), 12000);
}

TEST(FormToleranceRule, ReproducesEveryPrintedCellOfTables1And2)
{
    // Table numbers start at 1, so table t is element t - 1; degrees are shifted the same way,
    // while rows count from 0.
    const std::array<std::array<double, 16>, 16>* printedTables[] = {&printed::Таблица1, &printed::Таблица2};
    for (int t = 1; t <= 2; ++t) {
        for (int i = 0; i < 16; ++i) {
            for (int d = 1; d <= 16; ++d) {
                SCOPED_TRACE(testing::Message() << "table " << t << " row " << i << " degree " << d);
                const double expected = (*printedTables[t - 1])[i][d - 1];
                // The same cell is asked for twice, by row number and then by the interval's text,
                // so the rule and the text lookup are both held to the printed value. The
                // comparison is exact.
                EXPECT_EQ(ячейкаТаблицы(t, i, d), expected);
                EXPECT_EQ(допускПоТаблице(t, ИнтервалыДлин[i], d), expected);
            }
        }
    }
}

TEST(FormToleranceRule, ReproducesTheTellingRowsOfTables3And4)
{
    for (const auto& row : printed::ПоказательныеСтроки) {
        for (int d = 1; d <= 16; ++d) {
            SCOPED_TRACE(testing::Message()
                         << "table " << row.table << " " << std::string(row.interval) << " degree " << d);
            EXPECT_EQ(допускПоТаблице(row.table, row.interval, d), row.values[d - 1]);
        }
    }
    // Tables 3 and 4 keep to entries 1 to 46.
    EXPECT_EQ(допускПоТаблице(3, "до 3", 1), РядДопусков[1]);
    // The two corners of the range: degree 1 in the first interval gives entry 1, which is 0.3,
    // and degree 16 in this interval gives entry 46, which is 10000. The outermost entries, 0.25
    // and 12000, lie beyond them.
    EXPECT_EQ(допускПоТаблице(4, "свыше 1600 до 2500", 16), РядДопусков[46]);
}

TEST(FormToleranceRule, OnlyExactTextsAndWholeDegreesNameACell)
{
    struct Case {
        int table;
        const char* interval;
        double degree;
    };
    // Each case differs from a valid cell in one respect: the interval text or the degree. The
    // degree is a double, so 7.5 has to be refused and not cut down to 7.
    const Case misses[] = {
        {1, "до 3", 1},   // a diameter interval in a length table
        {3, "до 10", 1},  // and the other way round
        {4, "свыше 6300 до 10000", 7},
        {1, "до 10 ", 1},           // trailing blank
        {1, "До 10", 1},            // capital
        {2, "свыше 10  до 16", 1},  // two blanks
        {1, "до ", 1},              // shortened with Backspace
        {1, "", 1},
        {1, "до 10", 0},
        {1, "до 10", 17},
        {4, "до 3", 7.5},
    };
    for (const auto& c : misses) {
        SCOPED_TRACE(testing::Message() << c.table << " '" << c.interval << "' " << c.degree);
        EXPECT_FALSE(допускПоТаблице(c.table, c.interval, c.degree).has_value());
    }
    // A table number no kind gives shows 0.
    EXPECT_EQ(допускПоТаблице(0, "до 10", 1), 0.0);
    // The table number decides before the texts are looked at: a meaningless interval and degree
    // 99 still give 0. An empty optional doesn't equal 0.0, so this also requires that a value is
    // present.
    EXPECT_EQ(допускПоТаблице(5, "xyz", 99), 0.0);
}

TEST(FormToleranceRule, KindsGiveTheirSetAndTable)
{
    struct Case {
        const char* kind;
        int set, table;
    };
    // The second column is the set of intervals, the third the table: set 3 goes with tables 1 and
    // 2, set 4 with tables 3 and 4.
    const Case cases[] = {{"плоскостности", 3, 1},
                          {"прямолинейности", 3, 1},
                          {"наклона", 3, 2},
                          {"параллельности", 3, 2},
                          {"полного торцевого биения", 3, 2},
                          {"торцевого биения", 3, 2},
                          {"круглости", 4, 3},
                          {"профиля продольного сечения", 4, 3},
                          {"цилиндричности", 4, 3},
                          {"пересечения осей", 4, 4},
                          {"радиального биения", 4, 4},
                          {"симметричности", 4, 4},
                          {"соосности", 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto* вид = видДопуска(c.kind);
        // Has to stop the test on null, since the next lines read through the pointer.
        ASSERT_NE(вид, nullptr);
        EXPECT_EQ(вид->интервалы, c.set);
        EXPECT_EQ(вид->таблица, c.table);
    }
    // This kind is known to видНеуказанного but not here; the next text lacks its last letter, so
    // a beginning of a name must not match.
    EXPECT_EQ(видДопуска("перпендикулярности"), nullptr);
    EXPECT_EQ(видДопуска("радиального биени"), nullptr);
}

TEST(FormToleranceUnits, MillimetresFromDegree13)
{
    SignGuard guard;
    struct Case {
        double um, degree;
        const char* comma;
        const char* point;
        bool mm;
    };
    // The degree alone decides the unit, not the size of the value: 1200 stays 1200 at degree 12
    // and becomes 1.2 at degree 13, divided by 1000.
    const Case cases[] = {
        {40, 12, "40", "40", false},      {60, 13, "0,06", "0.06", true}, {1200, 12, "1200", "1200", false},
        {1200, 13, "1,2", "1.2", true},   {8000, 16, "8", "8", true},     {12000, 16, "12", "12", true},
        {0.25, 1, "0,25", "0.25", false}, {80, 13, "0,08", "0.08", true}, {10000, 16, "10", "10", true},
        {800, 13, "0,8", "0.8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.um << " at " << c.degree);
        const auto shown = вЕдиницахСтепени(c.um, c.degree);
        EXPECT_EQ(shown.вМиллиметрах, c.mm);
        // The sign is switched after the value was worked out, so one and the same number has to
        // come out with a comma and then with a point.
        kit::setDecimalSign(QLatin1Char(','));
        EXPECT_EQ(kit::formatNumber(shown.значение).toStdString(), c.comma);
        kit::setDecimalSign(QLatin1Char('.'));
        EXPECT_EQ(kit::formatNumber(shown.значение).toStdString(), c.point);
    }
}

TEST(UnspecifiedTolerances, EveryCellIsTheSeriesMemberItsPlaceGives)
{
    // First value (interval 0, degree "12") as a place in the series, and the
    // places of the four degree columns after it.
    struct Table {
        int number;
        int first;
        std::array<int, 4> columns;
        // One of the two pointers is set and the other null. The choice also settles the number of
        // rows and whether the intervals are lengths or diameters.
        const std::array<std::array<double, 4>, 16>* rows16;
        const std::array<std::array<double, 4>, 12>* rows12;
    };
    const Table tables[] = {
        {1, -12, {0, 2, 4, 6}, &НеуказанныеТаблица1, nullptr},  // 0.06
        {2, -16, {0, 2, 6, 8}, &НеуказанныеТаблица2, nullptr},  // 0.025
        {3, -7, {0, 2, 4, 6}, nullptr, &НеуказанныеТаблица34},  // 0.2
        {4, -7, {0, 2, 4, 6}, nullptr, &НеуказанныеТаблица34},
    };
    int cells = 0;
    for (const auto& t : tables) {
        const int rows = t.rows16 ? 16 : 12;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < 4; ++j) {
                const std::string_view interval = t.rows16 ? ИнтервалыДлин[i] : ИнтервалыДиаметров[i];
                SCOPED_TRACE(testing::Message() << "table " << t.number << " " << std::string(interval) << " "
                                                << std::string(СтепениНеуказанных[j]));
                // One row down is one step in the series, and the column adds its own offset.
                // Table 2, last row, last column: -16 + 15 + 8 = 7, which is 5.
                const double expected = член(t.first + i + t.columns[j]);
                const double cell = t.rows16 ? (*t.rows16)[i][j] : (*t.rows12)[i][j];
                // A margin is needed against член, while the lookup below must return the stored
                // cell exactly.
                expectSame(cell, expected);
                const auto found = неуказанныйДопуск(t.number, interval, СтепениНеуказанных[j]);
                ASSERT_TRUE(found.has_value());
                EXPECT_EQ(*found, cell);
                // Table 4 reads the same array as table 3, so its cells are left out of the count:
                // 2 * 16 * 4 + 12 * 4 = 176.
                if (t.number != 4) ++cells;
            }
        }
    }
    EXPECT_EQ(cells, 176);
    EXPECT_EQ(неуказанныйДопуск(4, "свыше 1600 до 2500", "17"), 10.0);
    EXPECT_EQ(неуказанныйДопуск(2, "свыше 6300 до 10000", "17"), 5.0);
}

TEST(UnspecifiedTolerances, OnlyItemTextsNameACell)
{
    struct Case {
        int table;
        const char* interval;
        const char* degree;
    };
    // Unlike допускПоТаблице, this lookup gives no value for table numbers 0 and 5, rather than 0.
    const Case misses[] = {{1, "до 10", "14"}, {1, "до 10", "13-14"}, {1, "до 10", " 12"}, {1, "до 3", "12"},
                           {3, "до 10", "12"}, {2, "до 1", "12"},     {4, "до 3", ""},     {0, "до 3", "12"},
                           {5, "до 3", "12"},  {1, "до 10", "13"}};
    for (const auto& c : misses) {
        SCOPED_TRACE(testing::Message() << c.table << " '" << c.interval << "' '" << c.degree << "'");
        EXPECT_FALSE(неуказанныйДопуск(c.table, c.interval, c.degree).has_value());
    }
    const char* kinds[] = {"перпендикулярности", "торцевого биения",   "симметричности",
                           "пересечения осей",   "радиального биения", "соосности"};
    // Both arrays run parallel to kinds. Table numbers here are not those of видДопуска:
    // симметричности has table 3 here and table 4 there.
    const int sets[] = {3, 3, 4, 4, 4, 4}, numbers[] = {1, 2, 3, 4, 4, 4};
    for (int k = 0; k < 6; ++k) {
        const auto* вид = видНеуказанного(kinds[k]);
        ASSERT_NE(вид, nullptr);
        EXPECT_EQ(вид->интервалы, sets[k]);
        EXPECT_EQ(вид->таблица, numbers[k]);
        // Notes are stored by table number less 1; table 4 has three, the others two.
        EXPECT_EQ(ПримечанияНеуказанных[numbers[k] - 1].size(), numbers[k] == 4 ? 3u : 2u);
    }
    EXPECT_EQ(видНеуказанного("плоскостности"), nullptr);
}
