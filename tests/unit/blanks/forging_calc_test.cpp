#include "blanks/forging_calc.h"
#include "testing/user.h"
#include "blanks/forging_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "shown_window.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace blanks;

// The two tables as the design writes them.
const char* const длинная =
    R"(| T | B up to 50 | over 50 to 70 | over 70 to 90 | over 90 to 120 | over 120 to 160 | over 160 to 200 | over 200 to 250 | over 250 to 300 | over 300 to 360 |
|---|---|---|---|---|---|---|---|---|---|
| up to 250 | 5 / 12.5 | 6 / 15 | 7 / 17.5 | 8 / 20 | 6 / 15 | — | — | — | — |
| over 250 to 500 | 6 / 15 | 7 / 17.5 | 8 / 20 | 9 / 22.5 | 10 / 25 | 11 / 27.5 | 12 / 30 | 13 / 32.5 | 14 / 35 |
| over 500 to 800 | 7 / 17.5 | 8 / 20 | 9 / 22.5 | 10 / 25 | 11 / 27.5 | 12 / 30 | 13 / 32.5 | 14 / 35 | 15 / 37.5 |
| over 800 to 1200 | 8 / 20 | 9 / 22.5 | 10 / 25 | 11 / 27.5 | 12 / 30 | 13 / 32.5 | 14 / 35 | 15 / 37.5 | 16 / 40 |
| over 1200 to 1700 | — | 10 / 25 | 11 / 27.5 | 12 / 30 | 13 / 32.5 | 14 / 35 | 15 / 37.5 | 16 / 40 | 17 / 42.5 |
| over 1700 to 2300 | — | 11 / 27.5 | 12 / 30 | 13 / 32.5 | 14 / 35 | 15 / 37.5 | 16 / 40 | 17 / 42.5 | 18 / 45 |
| over 2300 to 3000 | — | — | 13 / 32.5 | 14 / 35 | 15 / 37.5 | 16 / 40 | 17 / 42.5 | 18 / 45 | 19 / 47.5 |
| over 3000 to 4000 | — | — | — | 15 / 37.5 | 16 / 40 | 17 / 42.5 | 18 / 45 | 19 / 47.5 | 20 / 50 |
| over 4000 to 5000 | — | — | — | 16 / 40 | 17 / 42.5 | 18 / 45 | 19 / 47.5 | 20 / 50 | 21 / 52.5 |
| over 5000 to 6000 | — | — | — | — | 18 / 45 | 19 / 47.5 | 20 / 50 | 21 / 52.5 | 22 / 55 |)";
const char* const короткая =
    R"(| R | C up to 50 | over 50 to 65 | over 65 to 80 | over 80 to 100 | over 100 to 125 | over 125 to 150 | over 150 to 180 | over 180 to 215 | over 215 to 250 | over 250 to 300 | over 300 to 360 |
|---|---|---|---|---|---|---|---|---|---|---|---|
| up to 50 | 6 / 6 | 6 / 6 | 7 / 7 | — | — | — | — | — | — | — | — |
| over 50 to 80 | 7 / 6 | 7 / 7 | 8 / 8 | 9 / 9 | 9 / 9 | — | — | — | — | — | — |
| over 80 to 110 | 8 / 7 | 8 / 8 | 9 / 8 | 10 / 9 | 10 / 10 | 11 / 11 | 12 / 12 | — | — | — | — |
| over 110 to 150 | 9 / 7 | 9 / 8 | 10 / 8 | 11 / 9 | 11 / 10 | 12 / 11 | 13 / 12 | 14 / 13 | 14 / 14 | — | — |
| over 150 to 200 | 10 / 7 | 10 / 8 | 11 / 8 | 12 / 9 | 12 / 10 | 13 / 11 | 13 / 12 | 14 / 13 | 14 / 14 | 15 / 15 | — |
| over 200 to 250 | 11 / 8 | 11 / 9 | 12 / 9 | 13 / 10 | 13 / 11 | 14 / 12 | 14 / 13 | 15 / 14 | 16 / 15 | 17 / 16 | 18 / 17 |
| over 250 to 300 | 12 / 9 | 12 / 10 | 13 / 10 | 14 / 11 | 14 / 12 | 15 / 13 | 15 / 14 | 16 / 15 | 17 / 16 | 18 / 17 | 19 / 18 |
| over 300 to 360 | 13 / 9 | 13 / 10 | 14 / 10 | 15 / 11 | 15 / 12 | 16 / 13 | 16 / 14 | 17 / 15 | 18 / 16 | 19 / 17 | 20 / 18 |
| over 360 to 420 | 14 / 10 | 14 / 11 | 15 / 11 | 16 / 12 | 16 / 13 | 17 / 14 | 17 / 15 | 18 / 16 | 19 / 17 | 20 / 18 | 21 / 19 |
| over 420 to 485 | 15 / 10 | 15 / 11 | 16 / 11 | 17 / 12 | 17 / 13 | 18 / 14 | 18 / 15 | 19 / 16 | 20 / 17 | 21 / 18 | 22 / 19 |
| over 485 to 550 | — | 16 / 12 | 17 / 12 | 18 / 13 | 18 / 14 | 19 / 15 | 19 / 16 | 20 / 17 | 21 / 18 | 22 / 19 | 23 / 20 |
| over 550 to 620 | — | 17 / 13 | 18 / 13 | 19 / 14 | 19 / 15 | 20 / 16 | 20 / 17 | 21 / 18 | 22 / 19 | 23 / 20 | 24 / 21 |
| over 620 to 700 | — | 18 / 14 | 19 / 14 | 20 / 15 | 20 / 16 | 21 / 17 | 21 / 18 | 22 / 19 | 23 / 20 | — | — |)";

struct Текстовая {
    std::vector<double> строки, столбцы;           // upper band edges
    std::vector<std::vector<std::string>> ячейки;  // "p / q" or a dash
};

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string c;
    std::getline(ss, c, '|');
    while (std::getline(ss, c, '|')) {
        const auto a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        if (a != std::string::npos) out.push_back(c.substr(a, b - a + 1));
    }
    return out;
}

double lastNumber(const std::string& s)
{
    const auto end = s.find_last_of("0123456789") + 1;
    auto begin = s.find_last_not_of("0123456789.", end - 1) + 1;
    double x = 0;
    std::from_chars(s.data() + begin, s.data() + end, x);
    return x;
}

Текстовая parse(const char* text)
{
    Текстовая t;
    std::stringstream ss(text);
    std::string line;
    int n = 0;
    while (std::getline(ss, line)) {
        const auto c = cells(line);
        if (n == 0)
            for (std::size_t j = 1; j < c.size(); ++j) t.столбцы.push_back(lastNumber(c[j]));
        if (n >= 2) {
            t.строки.push_back(lastNumber(c[0]));
            t.ячейки.emplace_back(c.begin() + 1, c.end());
        }
        ++n;
    }
    return t;
}

std::string текст(const std::optional<ЯчейкаПоковки>& c)
{
    if (!c) return "—";
    std::ostringstream o;
    o << c->p << " / " << c->q;
    return o.str();
}

// Every cell at its band's upper edge and just above its lower edge, and a
// refusal beyond the last band of either key.
template <class Lookup>
void checkEveryCell(const Текстовая& t, Lookup ячейка)
{
    ASSERT_FALSE(t.строки.empty());
    for (std::size_t i = 0; i < t.строки.size(); ++i)
        for (std::size_t j = 0; j < t.столбцы.size(); ++j) {
            const double rowLow = i == 0 ? 0 : t.строки[i - 1] + 0.001;
            const double colLow = j == 0 ? 0 : t.столбцы[j - 1] + 0.001;
            for (double r : {rowLow, t.строки[i]})
                for (double c : {colLow, t.столбцы[j]}) EXPECT_EQ(текст(ячейка(r, c)), t.ячейки[i][j]) << r << " " << c;
        }
    EXPECT_FALSE(ячейка(t.строки.back() + 0.001, 1));
    EXPECT_FALSE(ячейка(1, t.столбцы.back() + 0.001));
}

TEST(ForgingTables, EveryCellOfTheLongTable) { checkEveryCell(parse(длинная), ячейкаДлинной); }

TEST(ForgingTables, EveryCellOfTheShortTable) { checkEveryCell(parse(короткая), ячейкаКороткой); }

TEST(ForgingTables, LongAllowanceOnTheLengthIsTwoAndAHalfTimes)
{
    for (const auto& row : длиннаяПоковка.ячейки)
        for (const auto& c : row)
            if (c.p >= 0) {
                EXPECT_EQ(c.q, 2.5 * c.p);
            }
}

TEST(Forging, TheoreticalForgings)
{
    const struct {
        bool rect;
        double H, B, L;
        int n;
        double h, b, l;
    } cases[] = {
        {true, 20, 40, 100, 1, 25, 45, 112.5}, {true, 20, 40, 100, 3, 26, 46, 329},
        {true, 20, 40, 300, 2, 27, 47, 624.5}, {true, 20, 40, 250, 1, 25, 45, 262.5},
        {true, 20, 50, 200, 1, 25, 55, 212.5}, {true, 20, 40, 60, 1, 26, 47, 67},  // T / B exactly 1.5: the short table
        {true, 10, 130, 240, 1, 16, 136, 255}, {true, 40, 90, 100, 1, 47, 98, 108},
        {false, 0, 40, 100, 1, 0, 45, 112.5},  {false, 0, 90, 100, 1, 0, 100, 109},
    };
    for (const auto& c : cases) {
        const auto f = теоретическаяПоковка(c.rect, c.H, c.B, c.L, c.n);
        ASSERT_TRUE(f) << c.B << " " << c.L;
        EXPECT_EQ(f->H, c.h);
        EXPECT_EQ(f->B, c.b);
        EXPECT_EQ(f->L, c.l);
    }
    const struct {
        bool rect;
        double H, B, L;
        int n;
    } refused[] = {
        {true, 300, 400, 650, 1}, {false, 0, 660, 300, 1}, {true, 260, 600, 650, 1},
        {true, 30, 40, 7000, 1},  {false, 0, 800, 100, 1}, {true, 20, 30, 3500, 2},
    };
    for (const auto& r : refused) EXPECT_FALSE(теоретическаяПоковка(r.rect, r.H, r.B, r.L, r.n)) << r.B << " " << r.L;
}

TEST(Forging, MassesAndBilletSections)
{
    EXPECT_NEAR(массаПоковки(true, 7.85, 25, 45, 112.5), 0.99352, 1e-5);
    EXPECT_NEAR(массаПоковки(false, 7.85, 0, 45, 112.5), 7.85 * 3.14159265358979 * 45 * 45 * 112.5 / 4e6, 1e-12);
    // The hexagon against six equilateral triangles of side a / √3.
    const double side = 40 / std::sqrt(3.0);
    EXPECT_NEAR(площадьЗаготовки(СечениеЗаготовки::шестигранник, 40, 0), 6 * side * side * std::sqrt(3.0) / 4, 1e-9);
    EXPECT_NEAR(площадьЗаготовки(СечениеЗаготовки::круг, 50, 0), 1963.4954, 1e-4);
    EXPECT_EQ(площадьЗаготовки(СечениеЗаготовки::квадрат, 40, 99), 1600);
    EXPECT_EQ(площадьЗаготовки(СечениеЗаготовки::прямоугольник, 40, 60),
              площадьЗаготовки(СечениеЗаготовки::прямоугольник, 60, 40));
}

TEST(Forging, EditedForgingTooSmallForItsPartsNamesTheSizeAndTheLeast)
{
    using enum МалыйРазмер;
    // The part 20 x 40 x 100, or a round one of diameter 40 and length 100;
    // neighbouring parts 7 apart, as in the theoretical forging.
    const struct {
        bool rect;
        double H, B, L;
        int n;
        МалыйРазмер size;
        double least;
        bool neither = false;
    } cases[] = {
        {true, 25, 45, 112.5, 1, нет, 0},
        {true, 20, 40, 100, 1, нет, 0},
        {true, 25, 45, 10, 1, длина, 100},
        {true, 19, 45, 112.5, 1, толщина, 20},
        {true, 25, 39, 112.5, 1, ширина, 40},
        // Two end to end need 207, the gap included; two side by side 87 x 100.
        {true, 25, 45, 207, 2, нет, 0},
        {true, 25, 45, 206.9, 2, длина, 207},
        {true, 20, 40, 200, 2, длина, 207},
        {true, 25, 90, 112.5, 2, нет, 0},
        {true, 25, 87, 100, 2, нет, 0},
        {true, 25, 86.9, 112.5, 2, ширина, 87},
        // Stacked on their 20 mm faces, 7 apart: 47 x 40 x 100.
        {true, 47, 40, 100, 2, нет, 0},
        {true, 46.99, 40, 100, 2, толщина, 47},
        // Four as two by two: 87 x 207; four in 25 x 90 x 200 need a length of
        // 207, not 421 (the grid, not a row), nor a width of 100 nor a
        // thickness of 47.
        {true, 20, 87, 207, 4, нет, 0},
        {true, 25, 90, 207, 4, нет, 0},
        {true, 25, 90, 206.99, 4, длина, 207},
        {true, 25, 90, 200, 4, длина, 207},
        {true, 20, 86, 207, 4, ширина, 87},
        {false, 0, 45, 112.5, 1, нет, 0},
        {false, 0, 30, 112.5, 1, диаметр, 40},
        {false, 0, 45, 99, 1, длина, 100},
        {false, 0, 45, 207, 2, нет, 0},
        {false, 0, 90, 206.9, 2, длина, 207},
        {false, 0, 30, 99, 1, диаметр, 0, true},
        // The block turned: 50 thick and 28 wide holds 20 x 40 x 100, so do
        // 100 x 40 x 20 and 40 x 112.5 x 25; the short size named by its box.
        {true, 50, 28, 112.5, 1, нет, 0},
        {true, 100, 40, 20, 1, нет, 0},
        {true, 40, 112.5, 25, 1, нет, 0},
        {true, 50, 19, 112.5, 1, ширина, 20},
        {true, 50, 28, 39, 1, длина, 100},  // 40 would leave 50 to hold the 100
        {true, 39, 28, 112.5, 1, толщина, 40},
        {true, 20, 207, 40, 2, нет, 0},
        {true, 20, 206, 40, 2, ширина, 207},
        // No one size can: 10 x 10 x 10 for a 20 x 40 x 100.
        {true, 10, 10, 10, 1, длина, 0, true},
        // A round forging is not turned: its length holds the parts.
        {false, 0, 100, 45, 1, длина, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect << " " << c.H << " x " << c.B << " x " << c.L << " n " << c.n);
        const МалаяПоковка м = поковкаМалДляДеталей(c.rect, c.H, c.B, c.L, c.rect ? 20 : 0, 40, 100, c.n);
        EXPECT_EQ(м.размер, c.size);
        EXPECT_EQ(м.одинНеВместит, c.neither);
        if (c.size != нет && !c.neither) {
            EXPECT_EQ(м.неМенее, c.least);
        }
        if (c.neither) {
            // The forging it names holds them.
            EXPECT_EQ(поковкаМалДляДеталей(c.rect, м.пример.H, м.пример.B, м.пример.L, c.rect ? 20 : 0, 40, 100, c.n).размер,
                      нет);
        }
    }
}

// The billet of the forging 25 x 45 x 112.5 with the coefficient 1.1: no
// billet wider than 112.5, none under 1 mm long, and none that cannot be
// forged into it: where a size must grow, it is upset, never over more
// than three of its thicknesses, and the upset must give it the growth.
TEST(Forging, BilletLengthAndWhatStopsIt)
{
    using С = СечениеЗаготовки;
    using О = ОшибкаЗаготовки;
    const РазмерыПоковки поковка{25, 45, 112.5};
    const double Мз = 1.1 * массаПоковки(true, 7.85, 25, 45, 112.5);
    const struct {
        С section;
        double a, b, mass, density;
        О fault;
        double length;  // of a billet that is had, to the millimetre
    } cases[] = {
        {С::круг, 50, 0, Мз, 7.85, О::нет, 71},
        {С::круг, 40.1, 0, Мз, 7.85, О::нет, 110},
        {С::квадрат, 40, 0, Мз, 7.85, О::нет, 87},
        {С::круг, 112.6, 0, Мз, 7.85, О::размерШирПоковки, 0},
        {С::круг, 401, 0, Мз, 7.85, О::размерШирПоковки, 0},
        {С::квадрат, 112.6, 0, Мз, 7.85, О::размерШирПоковки, 0},
        {С::шестигранник, 113, 0, Мз, 7.85, О::размерШирПоковки, 0},
        {С::прямоугольник, 40, 112.6, Мз, 7.85, О::ширинаШирПоковки, 0},
        {С::прямоугольник, 112.6, 40, Мз, 7.85, О::размерШирПоковки, 0},
        {С::прямоугольник, 40, 50000, Мз, 7.85, О::ширинаШирПоковки, 0},
        {С::прямоугольник, 50000, 40, Мз, 7.85, О::размерШирПоковки, 0},
        // Under 1 mm: a billet of no mass to speak of (said before it is a disc
        // that cannot be forged).
        {С::круг, 100, 0, Мз / 1000, 7.85, О::размер, 0},
        {С::прямоугольник, 40, 100, Мз / 1000, 7.85, О::ширина, 0},
        // Sizes of none, a forging of no mass.
        {С::круг, 0, 0, Мз, 7.85, О::размер, 0},
        {С::квадрат, -5, 0, Мз, 7.85, О::размер, 0},
        {С::прямоугольник, 40, 0, Мз, 7.85, О::ширина, 0},
        // Thinner than the forging's 25 x 45: it grows as its upset across
        // gives; the length too tall to upset.
        {С::круг, 0.001, 0, Мз, 7.85, О::размерОсадки, 0},
        {С::круг, 37, 0, Мз, 7.85, О::размерОсадки, 0},
        {С::круг, 37.85, 0, Мз, 7.85, О::нет, 124},
        {С::круг, 38, 0, Мз, 7.85, О::нет, 123},
        {С::квадрат, 33.5, 0, Мз, 7.85, О::размерОсадки, 0},
        {С::квадрат, 33.55, 0, Мз, 7.85, О::нет, 124},
        {С::шестигранник, 36, 0, Мз, 7.85, О::размерОсадки, 0},
        {С::шестигранник, 36.05, 0, Мз, 7.85, О::нет, 124},
        {С::прямоугольник, 20, 50, Мз, 7.85, О::размерОсадки, 0},
        {С::прямоугольник, 50, 20, Мз, 7.85, О::ширинаОсадки, 0},
        {С::прямоугольник, 22.5, 50, Мз, 7.85, О::нет, 124},
        // A flat billet: its 10 mm side grows to 25 only by upsetting 112 mm
        // of it; as wide as the forging is long, a disc 14 mm thick that must
        // grow to 25 on an edge of 112.5.
        {С::прямоугольник, 112, 10.05, Мз, 7.85, О::ширинаОсадки, 0},
        {С::прямоугольник, 112, 20.36, Мз, 7.85, О::нет, 61},
        {С::круг, 112.5, 0, Мз, 7.85, О::размерОсадки, 0},
        {С::круг, 50, 0, 0, 7.85, О::массаПоковки, 0},
        {С::круг, 50, 0, Мз, 0, О::массаПоковки, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.section) << " " << c.a << " x " << c.b);
        const ДлинаЗаготовки з = длинаЗаготовки(c.section, c.a, c.b, c.mass, c.density, true, поковка);
        EXPECT_EQ(з.ошибка, c.fault);
        if (c.fault == О::нет) {
            EXPECT_NEAR(з.длина, c.length, 0.5);
            EXPECT_GE(з.длина, кратчайшаяЗаготовка);
        }
    }
}

// The size an upsetting refusal names is the nearest the rule takes, to the
// hundredth: taken, and one hundredth further refused; with the figures of
// the upset it cannot take.
TEST(Forging, UpsettingRefusalNamesTheNearestThatWorks)
{
    using С = СечениеЗаготовки;
    using О = ОшибкаЗаготовки;
    const РазмерыПоковки поковка{25, 45, 112.5};
    const double Мз = 1.1 * массаПоковки(true, 7.85, 25, 45, 112.5);
    const auto fault = [&](С section, double a, double b) {
        return длинаЗаготовки(section, a, b, Мз, 7.85, true, поковка).ошибка;
    };
    const struct {
        С section;
        double a, b, least;
        bool width, above;
    } cases[] = {
        // 37.85 is the diameter of a circle of 25 x 45.
        {С::круг, 0.001, 0, 37.85, false, true},
        {С::круг, 37, 0, 37.85, false, true},
        {С::квадрат, 10, 0, 33.55, false, true},
        {С::шестигранник, 36, 0, 36.05, false, true},
        {С::прямоугольник, 20, 50, 22.5, false, true},
        {С::прямоугольник, 50, 20, 22.5, true, true},
        // 20.36: the billet 61.05 long, a height of three thicknesses.
        {С::прямоугольник, 112, 10.05, 20.36, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.section) << " " << c.a << " x " << c.b);
        const ДлинаЗаготовки з = длинаЗаготовки(c.section, c.a, c.b, Мз, 7.85, true, поковка);
        EXPECT_EQ(з.ошибка, c.width ? О::ширинаОсадки : О::размерОсадки);
        ASSERT_TRUE(з.неМенее.has_value());
        EXPECT_NEAR(*з.неМенее, c.least, 1e-9);
        const double a = c.width ? c.a : *з.неМенее, b = c.width ? *з.неМенее : c.b;
        EXPECT_EQ(fault(c.section, a, b), О::нет);
        EXPECT_NE(fault(c.section, c.width ? a : a - 0.01, c.width ? b - 0.01 : b), О::нет);
    }
    // The disc Ø112.5 is refused with the most that works below it, and the
    // upset that cannot be: its 14 mm grows to 25 only by upsetting 112.5,
    // more than three of its thicknesses (42).
    const ДлинаЗаготовки диск = длинаЗаготовки(С::круг, 112.5, 0, Мз, 7.85, true, поковка);
    ASSERT_EQ(диск.ошибка, О::размерОсадки);
    ASSERT_FALSE(диск.неМенее.has_value());
    ASSERT_TRUE(диск.неБолее.has_value());
    EXPECT_EQ(fault(С::круг, *диск.неБолее, 0), О::нет);
    EXPECT_NE(fault(С::круг, *диск.неБолее + 0.01, 0), О::нет);
    EXPECT_NEAR(диск.осадка.толщина, 14.0, 0.05);
    EXPECT_EQ(диск.осадка.до, 25);
    EXPECT_EQ(диск.осадка.высота, 112.5);
    EXPECT_NEAR(диск.осадка.предел, 3 * диск.осадка.толщина, 1e-9);
    const ДлинаЗаготовки плоская = длинаЗаготовки(С::прямоугольник, 112, 10.05, Мз, 7.85, true, поковка);
    EXPECT_EQ(плоская.осадка.толщина, 10.05);
    EXPECT_EQ(плоская.осадка.до, 25);
    EXPECT_EQ(плоская.осадка.высота, 112);
    EXPECT_NEAR(плоская.осадка.предел, 30.15, 1e-9);
}

// A billet upset stands on the face it is pressed through, at most three of
// that face's least sizes tall: a disc on its rim or a plate on its edge
// whose face is its own thickness is refused by its size across, and the
// figure named stands within the rule; one hundredth beyond it does not.
TEST(Forging, ABilletStandsOnTheFaceItIsPressedThrough)
{
    using С = СечениеЗаготовки;
    using О = ОшибкаЗаготовки;
    const struct {
        const char* what;
        РазмерыПоковки forging;
        С section;
        double a, b;
    } cases[] = {
        {"a disc Ø128 on its rim for 10 x 60 x 200", {10, 60, 200}, С::круг, 128, 0},
        {"a plate 10 x 120 on its edge for 10 x 60 x 200", {10, 60, 200}, С::прямоугольник, 10, 120},
        {"a plate 120 x 10, typed the other way", {10, 60, 200}, С::прямоугольник, 120, 10},
        {"a disc Ø84,2 on a 25 mm rim for 25 x 45 x 112,5", {25, 45, 112.5}, С::круг, 84.2, 0},
        {"a disc Ø84,21", {25, 45, 112.5}, С::круг, 84.21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double Мз = 1.1 * массаПоковки(true, 7.85, c.forging.H, c.forging.B, c.forging.L);
        const auto fault = [&](double a, double b) {
            return длинаЗаготовки(c.section, a, b, Мз, 7.85, true, c.forging).ошибка;
        };
        const ДлинаЗаготовки з = длинаЗаготовки(c.section, c.a, c.b, Мз, 7.85, true, c.forging);
        ASSERT_TRUE(з.ошибка == О::размерОсадки || з.ошибка == О::ширинаОсадки) << int(з.ошибка);
        // The figures: a height over three of the least sizes across its face.
        EXPECT_NEAR(з.осадка.предел, 3 * з.осадка.толщина, 1e-9);
        EXPECT_GT(з.осадка.высота, з.осадка.предел);
        const bool ширину = з.ошибка == О::ширинаОсадки;
        ASSERT_TRUE(з.неМенее || з.неБолее);
        const double x = з.неМенее ? *з.неМенее : *з.неБолее, beyond = з.неМенее ? x - 0.01 : x + 0.01;
        EXPECT_EQ(fault(ширину ? c.a : x, ширину ? x : c.b), О::нет) << x;
        EXPECT_NE(fault(ширину ? c.a : beyond, ширину ? beyond : c.b), О::нет) << beyond;
    }
    // Standing on an end is no edge: a bar Ø40 for 25 x 45 x 112,5 stands
    // 110 tall on a face of 40, within three of them.
    const double Мз = 1.1 * массаПоковки(true, 7.85, 25, 45, 112.5);
    EXPECT_EQ(длинаЗаготовки(С::круг, 40.1, 0, Мз, 7.85, true, {25, 45, 112.5}).ошибка, О::нет);
}

struct ForgingWindowTest : WindowsTest {};

// Every box of the window, of either stage, is an exclamation titled "Ошибка!".
TEST_F(ForgingWindowTest, MessagesAreExclamationsTitledОшибка)
{
    auto& f = shown<ForgingWindow>("Форма52");
    kit::drive::userClick(f.Комманда3);
    f.Текст1.setText(QStringLiteral("650"));
    f.Текст2.setText(QStringLiteral("400"));
    f.Текст3.setText(QStringLiteral("300"));
    kit::drive::userClick(f.Комманда3);
    kit::drive::userClick(f.Комманда2);
    f.Текст11.setText(QStringLiteral("40"));
    kit::drive::userClick(f.Комманда2);
    const auto& boxes = kit::msgcapture::pending();
    ASSERT_EQ(boxes.size(), 4u);
    for (const auto& m : boxes) {
        EXPECT_EQ(m.title, QStringLiteral("Ошибка!"));
        EXPECT_EQ(m.style & 0x70, kit::vbExclamation) << m.text.toStdString();
    }
}

}  // namespace
