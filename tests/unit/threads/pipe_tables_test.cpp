// The pipe, valve and inch thread tables: their internal relations and the
// inch sizes' values as the standard lists them.
#include "threads/pipe_tables.h"
#include "shell/shared/module1.h"
#include "threads/pipe_calc.h"
#include "threads/thread_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace threads;

namespace {

double r3(double x) { return Модуль1::ОкруглитьДо(x, 3); }

// Items below one inch begin with three blanks, the designation is the item without them.
TEST(PipeTables, ItemsAndDesignations)
{
    for (const PipeRow& r : трубнаяЦилиндрическая) {
        const bool below = r.item.find('/') != std::string_view::npos && r.item.find(' ', 3) == std::string_view::npos
            && r.item.front() == ' ';
        EXPECT_EQ(r.item, below ? "   " + std::string(r.designation) : std::string(r.designation));
        if (r.d > 33) {
            EXPECT_EQ(r.n, 11) << r.item;
        }
    }
    for (const PipeTaperRow& r : трубнаяКоническая) {
        const PipeRow* c = rowOf(трубнаяЦилиндрическая, r.item);
        ASSERT_NE(c, nullptr) << r.item;
        EXPECT_DOUBLE_EQ(c->d, r.d) << r.item;  // same outer diameters
        EXPECT_DOUBLE_EQ(r3(pipe::pitch(c->n)), r.P) << r.item;
    }
    EXPECT_DOUBLE_EQ(rowOf(трубнаяЦилиндрическая, "2 3/4")->d, 81.534);
    EXPECT_EQ(rowOf(трубнаяЦилиндрическая, "1/16"), nullptr);  // blanks count
}

TEST(PipeCalc, ProfileOfThePipeThreads)
{
    const struct {
        double n;
        double P, h;
    } cases[] = {{28, 0.907, 0.581}, {19, 1.337, 0.856}, {14, 1.814, 1.162}, {11, 2.309, 1.479}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(r3(pipe::pitch(c.n)), c.P);
        EXPECT_DOUBLE_EQ(r3(pipe::height(c.n)), c.h);
        EXPECT_DOUBLE_EQ(r3(pipe::heightP(c.P)), c.h);
    }
    EXPECT_DOUBLE_EQ(r3(pipe::pitchDiameter(81.534, 11)), 80.055);
    EXPECT_DOUBLE_EQ(r3(pipe::minorDiameter(81.534, 11)), 78.577);
    EXPECT_DOUBLE_EQ(r3(pipe::minorDiameterH(16.662, r3(pipe::heightP(1.337)))), 14.95);
}

// The listed texts of every inch size follow from the size and its thread count.
TEST(PipeCalc, InchSizesGiveTheListedTexts)
{
    ASSERT_EQ(дюймовая.size(), дюймоваяТексты.size());
    const auto text = [](double x) {
        std::string s = std::to_string(x);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        for (char& ch : s)
            if (ch == '.') ch = ',';
        return s;
    };
    for (std::size_t i = 0; i < дюймовая.size(); ++i) {
        const InchRow& r = дюймовая[i];
        const InchTexts& t = дюймоваяТексты[i];
        ASSERT_EQ(r.item, t.item);
        const double n = tableValue(r.n), d = pipe::inchesToMm(r.whole, r.num, r.den);
        EXPECT_EQ(text(r3(pipe::pitch(n))), t.P) << r.item;
        EXPECT_EQ(text(r3(pipe::height(n))), t.h) << r.item;
        EXPECT_EQ("ф" + text(r3(d)), t.d) << r.item;
        EXPECT_EQ("ф" + text(r3(pipe::pitchDiameter(d, n))), t.d2) << r.item;
        EXPECT_EQ("ф" + text(r3(pipe::minorDiameter(d, n))), t.d1) << r.item;
    }
}

// d − d2 = d2 − d1 and dт = d1 − L2/16 to three decimals.
TEST(PipeTables, InchTaperRelations)
{
    for (const InchTaperRow& r : коническаяДюймовая) {
        const double d = tableValue(r.d), d2 = tableValue(r.d2), d1 = tableValue(r.d1);
        EXPECT_NEAR(d - d2, d2 - d1, 1e-9) << r.item;
        EXPECT_NEAR(r3(d1 - tableValue(r.L2) / 16), tableValue(r.dт), 1.5e-3) << r.item;
        EXPECT_EQ(r.code.substr(0, 2), "К");  // Cyrillic
    }
}

// Threads per inch as the standards name them, from the pitch each window
// shows: the taper's pitch is held rounded to 0,001 mm and still gives them
// to one decimal.
double shownThreads(double P) { return Модуль1::ОкруглитьДоПоТексту(pipe::threadsPerInch(P), 1); }

TEST(PipeCalc, ThreadsPerInchFromThePitch)
{
    std::set<double> cylindrical, taper, inch;
    for (const PipeRow& r : трубнаяЦилиндрическая) {
        EXPECT_EQ(shownThreads(pipe::pitch(r.n)), r.n) << r.item;
        EXPECT_EQ(shownThreads(r3(pipe::pitch(r.n))), r.n) << r.item;
        cylindrical.insert(r.n);
    }
    for (const PipeTaperRow& r : трубнаяКоническая) taper.insert(shownThreads(r.P));
    for (const InchTaperRow& r : коническаяДюймовая) {
        const double n = tableValue(r.n);
        EXPECT_EQ(shownThreads(pipe::pitch(n)), n) << r.item;
        inch.insert(shownThreads(pipe::pitch(n)));
    }
    EXPECT_EQ(cylindrical, (std::set<double>{28, 19, 14, 11}));
    EXPECT_EQ(taper, (std::set<double>{28, 19, 14, 11}));
    EXPECT_EQ(inch, (std::set<double>{27, 18, 14, 11.5}));
    EXPECT_EQ(shownThreads(25.4 / 11.5), 11.5);
    EXPECT_EQ(shownThreads(3.175), 8);
}

}  // namespace
