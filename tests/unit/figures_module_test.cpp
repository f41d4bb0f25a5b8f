#include "geometry/figures_module.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FiguresModule, MaxMinReturnTheChosenArgument)
{
    EXPECT_EQ(Фигуры::Max(2, 5), 5);
    EXPECT_EQ(Фигуры::Min(2, 5), 2);
    EXPECT_EQ(Фигуры::Max(5, 2), 5);
    EXPECT_EQ(Фигуры::Min(5, 2), 2);
    // Equal arguments: Max gives the second, Min the first (visible with ±0).
    EXPECT_TRUE(std::signbit(Фигуры::Max(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Фигуры::Min(0.0, -0.0)));
    EXPECT_EQ(Фигуры::Max(3, 3), 3);
    EXPECT_EQ(Фигуры::Min(-1.5, -1.5), -1.5);
}
