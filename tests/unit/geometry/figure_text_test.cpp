// The angle text of the figure windows, the text of a result value, PPSS and
// the figure tables compared with their description.
#include "geometry/figure_text.h"
#include "geometry/figure_calc.h"
#include "geometry/figure_captions.h"
#include "geometry/figure_table.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace figury;

namespace {
// Expected texts are written with a comma, and kit::decimalSign() replaces it so that the cases
// hold in any locale. The argument is taken by value because replace changes the string in place.
// Every comma is replaced, so a text with a comma of another meaning cannot go through here.
QString вЛокали(QString s) { return s.replace(QLatin1Char(','), kit::decimalSign()); }
// Ugol takes radians, so the cases meant in degrees pass through here.
double градусы(double g) { return g * Пи / 180; }
}  // namespace

TEST(FigureText, UgolInItsThreeUnits)
{
    // For degrees and radians k is the number of decimals, and zeros at the end are dropped: π/4
    // at k = 3 gives 45. For degrees, minutes and seconds the seconds stay whole at k = 3 and at k
    // = 12 alike.
    struct Случай {
        double радианы, k;
        // A plain int, so that the table can also hold 3 and -1, which are none of the three units
        // and must give an empty text.
        int единица;
        const char* текст;
    };
    // Worked through for 0.5 rad: 28.6479° leaves 0.6479 · 60 = 38.873 minutes, and 0.873 · 60 =
    // 52.4 seconds, hence 28°38'52''. The carry case 29.99999° is 29°59'59.964'', whose seconds
    // round to 60 and lift it to 30°00'00''.
    const Случай случаи[] = {
        {0, 3, Градусы, "0"},
        {0, 3, Радианы, "0"},
        {0, 3, ГрадусыМинутыСекунды, "0°00'00''"},
        {0.5, 0, Градусы, "29"},
        {0.5, 3, Градусы, "28,648"},
        {0.5, 12, Градусы, "28,647889756541"},
        {0.5, 0, Радианы, "1"},
        {0.5, 3, Радианы, "0,5"},
        {0.123456789012345, 12, Радианы, "0,123456789012"},
        {Пи / 4, 3, Градусы, "45"},
        {Пи / 4, 3, ГрадусыМинутыСекунды, "45°00'00''"},
        {0.5, 3, ГрадусыМинутыСекунды, "28°38'52''"},
        // Seconds that round to 60 carry into the minutes, and on to the degrees.
        {градусы(29.99999), 3, ГрадусыМинутыСекунды, "30°00'00''"},
        {градусы(10.0847222), 3, ГрадусыМинутыСекунды, "10°05'05''"},
        {градусы(120), 12, ГрадусыМинутыСекунды, "120°00'00''"},
        // A true half second rounds up on the angle's digits (the double's
        // seconds come out just below 4,5).
        {градусы(120.00125), 3, ГрадусыМинутыСекунды, "120°00'05''"},
        {градусы(26.00125), 3, ГрадусыМинутыСекунды, "26°00'05''"},
        {-градусы(26.00125), 3, ГрадусыМинутыСекунды, "-26°00'05''"},
        {градусы(10.0165277777778), 3, ГрадусыМинутыСекунды, "10°01'00''"},
        {градусы(10.9998611111112), 3, ГрадусыМинутыСекунды, "11°00'00''"},
        // A negative angle is written with a leading minus.
        {-Пи / 4, 3, Градусы, "-45"},
        {-0.5, 3, ГрадусыМинутыСекунды, "-28°38'52''"},
        {0.5, 3, 3, ""},
        {0.5, 3, -1, ""},
    };
    for (const Случай& с : случаи)
        EXPECT_EQ(Ugol(с.радианы, с.k, с.единица), вЛокали(QString::fromUtf8(с.текст)))
            << с.радианы << " " << с.k << " " << с.единица;
    // The overload with the digits as text must agree with the numeric one, and an empty text
    // gives an empty result instead of counting as 0 decimals.
    EXPECT_EQ(Ugol(0.5, QStringLiteral("3"), Градусы), вЛокали(QStringLiteral("28,648")));
    EXPECT_EQ(Ugol(0.5, QString(), Градусы), QString());
    EXPECT_EQ(Ugol(std::nan(""), 3, Градусы), QString());
}

TEST(FigureText, ResultValueTexts)
{
    ЗначенияРезультатов з;
    // A fresh set is not uniform: cell 3 starts as a number and shows 0, while cell 4 starts
    // without a value and shows nothing.
    EXPECT_EQ(текстЗначения(з.v[3]), QStringLiteral("0"));
    EXPECT_EQ(текстЗначения(з.v[4]), QString());
    // One third shows fifteen significant digits; the next value needs only fourteen and gets no
    // zeros or rounding noise after them.
    EXPECT_EQ(текстЗначения(1.0 / 3), вЛокали(QStringLiteral("0,333333333333333")));
    EXPECT_EQ(текстЗначения(21.650635094611), вЛокали(QStringLiteral("21,650635094611")));
    // Every fourth cell of the sixteen starts at zero; the next line checks that the other twelve
    // are empty, which is not the same as zero.
    for (int j : {3, 7, 11, 15}) EXPECT_EQ(з.v[size_t(j)], 0.0);
    for (int j : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14}) EXPECT_FALSE(з.v[size_t(j)].has_value());
}

TEST(FigureText, PpssTakesValuesOrTypedTexts)
{
    ЗначенияРезультатов з;
    // Each value names its own cell, so an expected 4,5 means that cell 4 was read. Halves are
    // exact in a double, so the texts carry no rounding.
    for (int j = 0; j < 16; ++j) з.v[size_t(j)] = j + 0.5;
    // These are deliberately not numbers: they can come back only if PPSS hands the typed text on
    // as it is.
    const std::array<QString, 4> входы = {QStringLiteral("in0"), QStringLiteral("in1"), QStringLiteral("in2"),
                                          QStringLiteral("in3")};
    struct Случай {
        int фигура, вариант;
        // Leave both null or neither, since the check for a result below looks at периметр alone.
        const char *периметр, *площадь;  // null: nothing written
    };
    // Row {2, 3} reads: perimeter from cell 2, area from the second typed input. Variant 4 of
    // figure 0 is one past its last and gives nothing, whereas figure 77, beyond the table, still
    // gives cells 0 and 1.
    const Случай случаи[] = {
        {0, 0, "1,5", "2,5"},     {0, 1, "1,5", "2,5"},     {0, 2, "in0", "2,5"},  {0, 3, "2,5", "in0"},
        {0, 4, nullptr, nullptr}, {1, 0, "4,5", "5,5"},     {1, 2, "4,5", "5,5"},  {1, 3, "in0", "5,5"},
        {1, 4, "5,5", "in0"},     {1, 5, nullptr, nullptr}, {2, 0, "1,5", "2,5"},  {2, 2, "in1", "2,5"},
        {2, 4, "in1", "2,5"},     {2, 3, "2,5", "in1"},     {2, 5, "2,5", "in1"},  {2, 6, "in0", "in1"},
        {2, 7, nullptr, nullptr}, {3, 0, "0,5", "1,5"},     {3, 1, "in1", "1,5"},  {3, 2, "1,5", "in1"},
        {3, 3, "in1", "in2"},     {3, 4, "in0", "in1"},     {4, 0, "3,5", "4,5"},  {4, 1, "3,5", "4,5"},
        {5, 0, "2,5", "3,5"},     {5, 1, "2,5", "3,5"},     {5, 2, "in1", "3,5"},  {5, 3, "3,5", "in1"},
        {5, 4, "2,5", "3,5"},     {5, 5, "2,5", "3,5"},     {5, 6, "1,5", "2,5"},  {5, 7, "4,5", "5,5"},
        {6, 0, "3,5", "4,5"},     {6, 1, "in0", "4,5"},     {6, 2, "3,5", "4,5"},  {6, 3, "3,5", "4,5"},
        {6, 4, "in0", "4,5"},     {6, 5, nullptr, nullptr}, {7, 0, "4,5", "5,5"},  {7, 7, "4,5", "5,5"},
        {8, 0, "6,5", "7,5"},     {8, 5, "6,5", "7,5"},     {9, 0, "4,5", "5,5"},  {9, 1, "4,5", "5,5"},
        {12, 0, "0,5", "1,5"},    {18, 4, "in0", "4,5"},    {26, 5, "7,5", "in0"}, {30, 3, "in0", "3,5"},
        {31, 4, "3,5", "in0"},    {32, 0, "2,5", "3,5"},    {35, 0, "0,5", "1,5"}, {41, 0, "0,5", "1,5"},
        {77, 0, "0,5", "1,5"},
    };
    for (const Случай& с : случаи) {
        const auto п = PPSS(с.фигура, с.вариант, з, входы);
        SCOPED_TRACE(testing::Message() << "figure " << с.фигура << " variant " << с.вариант);
        // ASSERT leaves the test on a mismatch, so п is not dereferenced when a result was
        // expected but is absent.
        ASSERT_EQ(п.has_value(), с.периметр != nullptr);
        if (!п) continue;
        EXPECT_EQ(п->периметр, вЛокали(QString::fromUtf8(с.периметр)));
        EXPECT_EQ(п->площадь, вЛокали(QString::fromUtf8(с.площадь)));
    }
}

TEST(FigureTables, CountsAndCaptionsAgreeWithTheDescription)
{
    // The option counts as the dispatch lists them, figure 34 with the four
    // variants its option captions name.
    const std::map<int, std::vector<int>> поЧислу = {{1, {12, 13, 25, 27, 29, 35, 36, 37, 38, 39, 40, 41}},
                                                     {2, {4, 9, 14}},
                                                     {3, {15, 23}},
                                                     {4, {0, 10, 16, 24, 34}},
                                                     {5, {1, 3, 6, 20, 30, 31, 32, 33}},
                                                     {6, {8, 11, 18, 19, 21, 26, 28}},
                                                     {7, {2, 17, 22}},
                                                     {8, {5, 7}}};
    // The lists above hold 42 numbers. The total catches a figure added to the table but not
    // listed here, which the loop alone would pass over.
    int всего = 0;
    for (const auto& [число, фигуры] : поЧислу)
        for (int n : фигуры) {
            EXPECT_EQ(таблицаФигур[size_t(n)].вариантов, число) << n;
            ++всего;
        }
    EXPECT_EQ(всего, числоФигур);
    EXPECT_EQ(таблицаФигур[9].результатов, 11);
    EXPECT_EQ(таблицаФигур[23].результатов, 16);
    EXPECT_EQ(таблицаФигур[41].результатов, 2);
    // Spaces count in these comparisons: the one at the end here, and the double one inside the
    // name of figure 21.
    EXPECT_EQ(таблицаФигур[0].хвост, "квадрата ");
    EXPECT_EQ(таблицаФигур[21].имя, "РАВНОСТОРОННИЙ  ТРЕУГОЛЬНИК");
    EXPECT_EQ(таблицаФигур[27].имя, "N-КРАТНАЯ ВОЛНА ");
    for (int n = 0; n < числоФигур; ++n) {
        const auto& подписи = подписиВариантов[size_t(n)];
        const int вариантов = таблицаФигур[size_t(n)].вариантов;
        // A figure with a single variant offers no choice, so its caption list must be empty and
        // not hold one entry.
        EXPECT_EQ(int(подписи.size()), вариантов > 1 ? вариантов : 0) << n;
        // PPSS knows every variant the figure offers.
        for (int v = 0; v < вариантов; ++v) EXPECT_TRUE(таблицаPPSS[size_t(n)][size_t(v)].has_value()) << n << " " << v;
    }
    EXPECT_EQ(подписиВариантов[11][0], "Диаметр ''D'' и стенка ''S\"");
    EXPECT_EQ(подписиВариантов[14][1], "Межцентровое расстояние \"a\" и радиусы");
    EXPECT_EQ(подписиВариантов[16][1], "Cтенка  ''S'', размер ''B'' и угол A");
    // In UTF-8 a Latin C is one byte and the Cyrillic letter of the same look is two, so a
    // one-byte substr tells them apart.
    EXPECT_EQ(подписиВариантов[16][1].substr(0, 1), "C");  // a Latin C
    EXPECT_EQ(подписиВариантов[22][5], "Основание и высота  ");
    // Figures 0 to 9: a caption set for every variant, every result row named.
    for (int n = 0; n < 10; ++n) {
        const ОписаниеПодписей о = подписиФигуры(n);
        // ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(о.подписи, nullptr) << n;
        EXPECT_EQ(int(о.подписи->варианты.size()), таблицаФигур[size_t(n)].вариантов) << n;
        for (const auto& в : о.подписи->варианты)
            EXPECT_EQ(int(в.результаты.size()), таблицаФигур[size_t(n)].результатов) << n;
    }
    for (int n = 0; n < 10; ++n) EXPECT_NE(процедураФигуры(n), nullptr) << n;
}
