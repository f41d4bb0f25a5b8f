// Holes on a circle, checked by what the layout must be: every hole on the
// circle, neighbours a chord apart measured between their centres, the
// holes balanced about the centre, the first where it was asked for.
#include "geometry/hole_circle_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace holes = geometry::holes;

TEST(HoleCircle, EveryLayoutIsEvenAndOnItsCircle)
{
    struct Case {
        int n;
        double D, first, cx, cy;
    };
    const Case cases[] = {
        {2, 50, 0, 0, 0},    {3, 100, -30, 10, -5.5}, {8, 120, 0, 0, 0},       {7, 33.3, 12.5, -100, 200},
        {12, 250, 15, 0, 0}, {360, 1000, 359.9, 1, 1}, {5, 0.001, 720, 0, 0}, {17, 1e6, -1e3, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " on " << c.D << " from " << c.first);
        const auto h = holes::layout(c.n, c.D, c.first, c.cx, c.cy);
        ASSERT_EQ(int(h.size()), c.n);
        const double tol = 1e-12 * std::max(1.0, c.D);
        double sx = 0, sy = 0;
        for (int i = 0; i < c.n; ++i) {
            const auto& a = h[std::size_t(i)];
            const auto& b = h[std::size_t((i + 1) % c.n)];
            EXPECT_NEAR(std::hypot(a.x - c.cx, a.y - c.cy), c.D / 2, tol);
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), holes::chord(c.n, c.D), tol);
            EXPECT_GE(a.angle, 0);
            EXPECT_LT(a.angle, 360);
            sx += a.x - c.cx;
            sy += a.y - c.cy;
        }
        EXPECT_NEAR(sx, 0, tol * c.n);
        EXPECT_NEAR(sy, 0, tol * c.n);
        // the first hole where it was asked for, the rest counter-clockwise
        const double r = c.first * std::acos(-1.0) / 180;
        EXPECT_NEAR(h[0].x, c.cx + c.D / 2 * std::cos(r), tol);
        EXPECT_NEAR(h[0].y, c.cy + c.D / 2 * std::sin(r), tol);
        const double step = std::fmod(h[1].angle - h[0].angle + 360, 360);
        EXPECT_NEAR(step, 360.0 / c.n, 1e-9);
    }
}

// On an axis a coordinate is the centre's exactly: no 3,7E-15 left of a sine.
TEST(HoleCircle, HolesOnTheAxesLieExactlyOnThem)
{
    const auto h = holes::layout(8, 120, 0, 0, 0);
    EXPECT_EQ(h[0].x, 60);
    EXPECT_EQ(h[0].y, 0);
    EXPECT_EQ(h[2].x, 0);
    EXPECT_EQ(h[2].y, 60);
    EXPECT_EQ(h[4].x, -60);
    EXPECT_EQ(h[4].y, 0);
    EXPECT_EQ(h[6].x, 0);
    EXPECT_EQ(h[6].y, -60);
    EXPECT_NEAR(h[1].x, 42.426406871192853, 1e-12);
    EXPECT_EQ(holes::chord(2, 50), 50);
    EXPECT_NEAR(holes::chord(8, 120), 45.922, 0.0005);
    const auto turned = holes::layout(4, 10, -90, 1, 1);
    EXPECT_EQ(turned[0].angle, 270);
    EXPECT_EQ(turned[0].x, 1);
    EXPECT_EQ(turned[0].y, -4);
}

}  // namespace
