#include "geometry/body_of_rotation_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace telow = geometry::telow;

namespace {

using Fault = telow::BodyFault;

// Where a body turns from whole to `fault` as one figure grows (or
// shrinks), found by halving: the judge itself, not the formula of the limit.
double turningPoint(const std::function<std::vector<telow::Element>(double)>& body, double whole, double faulty,
                    Fault fault)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = (whole + faulty) / 2;
        (telow::body(body(mid)).fault == fault ? faulty : whole) = mid;
    }
    return (whole + faulty) / 2;
}

// A cone of taper a : b narrows by a over b of length: from D it closes in
// its point after D·b/a, and over L it narrows by L·a/b, so that L closes
// it from D = L·a/b; the apex angle that closes D over L is the taper D : L.
TEST(BodyOfRotationLimits, AConeClosesWhereItsTaperRunsOut)
{
    const struct {
        double a, b, D, L;
    } cases[] = {{1, 10, 100, 300}, {1, 0.289, 10, 10}, {7, 24, 60, 80}, {1, 0.5, 40, 25}, {3, 25, 12.5, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a / c.b);
        const double apex = telow::apexAngle(c.a, c.b);
        EXPECT_NEAR(telow::longestBeforeTip(c.D, apex), c.D * c.b / c.a, 1e-9 * c.D * c.b / c.a);
        EXPECT_NEAR(telow::narrowestBeforeTip(c.L, apex), c.L * c.a / c.b, 1e-9 * c.L * c.a / c.b);
        EXPECT_NEAR(telow::steepestBeforeTip(c.D, c.L), telow::apexAngle(c.D, c.L), 1e-12);
    }
}

// Each limit is where the body's own judge turns: a cone one hair within it
// is whole, one hair past it passes its tip.
TEST(BodyOfRotationLimits, EachLimitIsWhereTheConePassesItsTip)
{
    const struct {
        double D, L, apex;
    } cases[] = {{100, 100, 60}, {60, 100, 120}, {10, 10, 119.9442}, {100, 50, 5.7248}, {0.5, 2, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apex);
        const auto shaft = [](double D, double L, double apex) {
            return std::vector<telow::Element>{{true, D, L, 1, apex}};
        };
        const double L = telow::longestBeforeTip(c.D, c.apex);
        EXPECT_NEAR(turningPoint([&](double x) { return shaft(c.D, x, c.apex); }, 0, 10 * L, Fault::PastTip), L,
                    1e-9 * L);
        const double D = telow::narrowestBeforeTip(c.L, c.apex);
        EXPECT_NEAR(turningPoint([&](double x) { return shaft(x, c.L, c.apex); }, 10 * D, 0, Fault::PastTip), D,
                    1e-9 * D);
        const double apex = telow::steepestBeforeTip(c.D, c.L);
        EXPECT_NEAR(turningPoint([&](double x) { return shaft(c.D, c.L, x); }, 0, 179.999, Fault::PastTip), apex,
                    1e-9 * apex);
    }
}

// Holes together as long as the shafts, whichever box is asked: a shaft
// 100 and 2 × 30 long, holes 4 × 30 and 1 × 80 (200 against 160).
TEST(BodyOfRotationLimits, HolesBalanceTheShaftsByAnyRowsLengthOrCount)
{
    const std::vector<telow::Element> body{
        {true, 60, 100, 1, 0}, {true, 50, 30, 2, 0}, {false, 20, 30, 4, 0}, {false, 10, 80, 1, 0}};
    EXPECT_EQ(telow::body(body).fault, Fault::HolesLonger);
    // Shafts 160 less the other holes' 80 leave 80 for four holes: 20 each,
    // or two and two thirds of them; the last hole may be 40 long; the first
    // shaft 140, the second 50 each, or 3,33 of them.
    const struct {
        size_t row;
        double length, count;
    } rows[] = {{2, 20, 80.0 / 30}, {3, 40, 0.5}, {0, 140, 1.4}, {1, 50, 10.0 / 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_NEAR(telow::balancingLength(body, r.row), r.length, 1e-9);
        EXPECT_NEAR(telow::balancingCount(body, r.row), r.count, 1e-9);
        std::vector<telow::Element> mended = body;
        mended[r.row].L = r.length;
        EXPECT_EQ(telow::body(mended).fault, Fault::None);
        mended[r.row].L = r.length + (body[r.row].shaft ? -0.01 : 0.01);
        EXPECT_EQ(telow::body(mended).fault, Fault::HolesLonger);
    }
    // A row of no count cannot balance by its length.
    std::vector<telow::Element> none = body;
    none[3].n = 0;
    EXPECT_TRUE(std::isnan(telow::balancingLength(none, 3)));
}

// A hole counts for the widest hole only once it takes something.
TEST(BodyOfRotationLimits, TheWidestHoleIsOneThatTakesSomething)
{
    const std::vector<telow::Element> body{
        {true, 60, 100, 1, 0}, {true, 80, 0, 1, 0}, {false, 90, 0, 1, 0}, {false, 70, 10, 1, 0}};
    EXPECT_EQ(telow::widestShaft(body), 80);
    EXPECT_EQ(telow::widestHole(body), 70);
}

}  // namespace
