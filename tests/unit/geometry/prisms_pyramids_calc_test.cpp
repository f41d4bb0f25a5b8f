// The prisms, parallelepipeds and pyramids of the solids window against their
// worked examples (three decimals, angles in degrees), their refusals and
// their failures.
#include "geometry/solids_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace s = geometry::solids;

namespace {

struct Given {
    int n, variant;
    std::vector<double> g;
    double count = 0;
    int section = 0;
    double faces = 0;
};

s::Outcome run(const Given& w)
{
    s::Inputs in;
    in.n = w.n;
    in.variant = w.variant;
    for (size_t i = 0; i < w.g.size(); ++i) in.g[i] = w.g[i];
    in.count = w.count;
    in.section = w.section;
    in.faces = w.faces;
    return s::compute(in);
}

double shown(const s::Row& r)
{
    const double x = r.angle ? r.value * 180 / s::Пи : r.value;
    return std::trunc(x * 1000 + 0.5) / 1000;
}

std::string sixDecimals(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

std::string messageText(const s::Outcome& o)
{
    std::string t;
    for (const auto& p : o.message) t += p.isNumber ? "<" + sixDecimals(p.number) + ">" : p.text;
    return t;
}

struct Example {
    const char* what;
    Given given;
    std::vector<double> rows;
};

void check(const std::vector<Example>& examples)
{
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        const s::Outcome o = run(e.given);
        ASSERT_EQ(o.status, s::Status::Done) << messageText(o);
        ASSERT_EQ(o.rows.size(), e.rows.size());
        for (size_t i = 0; i < e.rows.size(); ++i)
            if (!std::isnan(e.rows[i])) EXPECT_NEAR(shown(o.rows[i]), e.rows[i], 1e-9) << "row " << i;
    }
}

const double any = NAN;

struct Refusal {
    const char* what;
    Given given;
    std::string message;
    int focus;
};

void checkRefusals(const std::vector<Refusal>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const s::Outcome o = run(c.given);
        ASSERT_EQ(o.status, s::Status::Refused);
        EXPECT_EQ(messageText(o), c.message);
        EXPECT_EQ(o.focus, c.focus);
        EXPECT_TRUE(o.rows.empty());
    }
}

}  // namespace

TEST(PrismsCalc, RegularPrismsAndRectangularParallelepiped)
{
    check({
        {"triangular a 10 H 20", {8, 0, {10, 20}}, {600, 866.025, 22.361, 11.547, 66.587, 43.301, 200, 686.603, 108.972}},
        {"triangular a 10 V", {8, 2, {10, 866.025}}, {20, 600, 22.361, any, any, 43.301, 200, any, any}},
        {"triangular H 20 V", {8, 3, {20, 866.025}}, {10, 600, any, any, any, any, any, any, any}},
        {"triangular a 3 H 4", {8, 0, {3, 4}}, {36, any, 5, any, any, any, any, any, any}},
        {"triangular flat", {8, 0, {10, 0}}, {0, 0, 10, any, 0, 43.301, 0, 86.603, 43.301}},
        {"quadrangular a 10 H 20",
         {16, 0, {10, 20}},
         {2000, 800, 100, 200, 1000, 223.607, 282.843, 22.361, 14.142, 24.495, 63.435, 54.736, 12.247}},
        {"quadrangular H 20 V 2000",
         {16, 3, {20, 2000}},
         {10, 800, 100, 200, 1000, 223.607, 282.843, 22.361, 14.142, 24.495, 63.435, 54.736, 12.247}},
        {"quadrangular a 10 lateral 800", {16, 1, {10, 800}}, {20, 2000, 100, any, any, any, any, any, any, any, any, any, any}},
        {"quadrangular flat", {16, 0, {10, 0}}, {0, 0, any, any, any, any, any, any, any, any, 0, 0, any}},
        {"hexagonal a 2 H 3",
         {9, 0, {2, 3}},
         {31.177, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 2 lateral 36", {9, 1, {2, 36}}, {3, 31.177, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 2 V", {9, 2, {2, 31.177}}, {3, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal H 3 V", {9, 3, {3, 31.177}}, {2, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 10 H 20", {9, 0, {10, 20}}, {any, any, any, any, any, any, any, any, 28.284, any, 45, any, 14.142}},
        {"hexagonal no side", {9, 0, {0, 3}}, {0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 90, 90, 1.5}},
        {"box 3 4 12",
         {11, 0, {3, 4, 12}},
         {13, 67.38, 144, 12, 36, 48, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box diagonal 5.0001", {11, 1, {3, 4, 5.0001}}, {0.032, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"box areas", {11, 2, {12, 36, 48}}, {3, 4, 12, 13, 67.38, 144, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box base, face, volume", {11, 3, {12, 36, 144}}, {3, 4, 12, 13, 67.38, 48, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box angle 0", {11, 4, {3, 4, 0}}, {0, 5, 0, 12, 0, 0, 0, 24, 12, 12, 5, 4, 3, 2.5}},
        {"box angle 89.9", {11, 4, {3, 4, 89.9}}, {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"box flat", {11, 0, {3, 4, 0}}, {5, 0, 0, 12, 0, 0, 0, 24, 12, 12, 5, 4, 3, 2.5}},
    });
}

TEST(PrismsCalc, VolumeLeftForTheMass)
{
    EXPECT_NEAR(run({8, 0, {10, 20}}).volume, 866.0254037844386, 1e-9);
    EXPECT_EQ(run({8, 2, {10, 866.025}}).volume, 866.025);
    EXPECT_EQ(run({11, 3, {12, 36, 144}}).volume, 144);
    EXPECT_NEAR(run({11, 2, {12, 36, 48}}).volume, 144, 1e-9);
}

TEST(PrismsCalc, RefusalsAndFailures)
{
    checkRefusals({
        {"box diagonal too short", {11, 1, {3, 4, 5}}, "при заданных сторонах основания\n\rдиагональ должна быть более <5.000000>", 2},
        {"box diagonal bound at three decimals", {11, 1, {1, 1, 1}}, "при заданных сторонах основания\n\rдиагональ должна быть более <1.414000>", 2},
        {"box angle 90", {11, 4, {3, 4, 90}}, "угол должен быть менее 90°", 2},
        {"box area 0", {11, 2, {12, 0, 48}}, "уточните исходные данные", -1},
        {"box base 0 with volume", {11, 3, {0, 36, 144}}, "уточните исходные данные", -1},
        {"box all edges 0", {11, 0, {0, 0, 0}}, "уточните исходные данные", -1},
    });
    // The regular prisms fail silently at their divisions.
    for (const Given& g : std::vector<Given>{{8, 1, {0, 10}}, {8, 2, {0, 10}}, {8, 3, {0, 10}}, {16, 1, {0, 10}},
                                             {16, 3, {0, 10}}, {9, 2, {0, 10}}, {9, 3, {0, 10}}}) {
        const s::Outcome o = run(g);
        EXPECT_EQ(o.status, s::Status::Failed) << g.n << " variant " << g.variant;
        EXPECT_TRUE(o.rows.empty());
    }
}
