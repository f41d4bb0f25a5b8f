/*
 * Holds shared::ArcCos and shared::ArcSin to exact values at the edges, to the C library in
 * between, and to an error beyond ±1. ArcSin gives a negative argument an angle in the last
 * quarter turn, so its results are never below zero.
 */
#include "shell/shared/inverse_trig.h"

#include "kit/vb.h"

#include "error_of.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(InverseTrig, InverseFunctionsAtTheirEdgeValues)
{
    struct Case {
        double x, acos, asin;
    } cases[] = {
        {0, 1.570796326794895, 0},
        {0.5, 1.0471975511965976, 0.5235987755982989},
        {-0.5, 2.094395102393192, 5.759586531581281},
        {1, 0, 1.570796326794895},
        {-1, 3.14159265358979, 4.712388980384685},
    };
    for (const Case& c : cases) {
        // Compared with no tolerance, so a change in the last digits of the constants shows up
        // here.
        EXPECT_EQ(shared::ArcCos(c.x), c.acos) << "ArcCos " << c.x;
        EXPECT_EQ(shared::ArcSin(c.x), c.asin) << "ArcSin " << c.x;
    }
    // Degrees as the calculator shows them: asin(−0.5) is about 330°, asin(−1) 270°.
    EXPECT_NEAR(shared::ArcSin(-0.5) * 180 / 3.14159265358979, 330, 1e-9);
    EXPECT_NEAR(shared::ArcSin(-1) * 180 / 3.14159265358979, 270, 1e-9);
    // Inside the range they agree with the library to the constants' precision.
    for (double x = -0.99; x < 1; x += 0.0625) {
        EXPECT_NEAR(shared::ArcCos(x), std::acos(x), 1e-13) << x;
        // A negative library result gets a full turn added: for -0.5, -0.5236 + 6.2832 = 5.7596.
        const double s = std::asin(x);
        EXPECT_NEAR(shared::ArcSin(x), s < 0 ? s + 2 * M_PI : s, 1e-13) << x;
    }
}

TEST(InverseTrig, OutsideTheRangeRaisesInvalidArgument)
{
    // The last value is the next double above 1, so the range check allows no slack.
    for (double x : {1.5, -1.0001, 2.0, -2.0, 1.0000000000000002}) {
        EXPECT_EQ(errorOf([&] { shared::ArcSin(x); }), kit::ErrInvalidCall) << "ArcSin " << x;
        EXPECT_EQ(errorOf([&] { shared::ArcCos(x); }), kit::ErrInvalidCall) << "ArcCos " << x;
    }
}
