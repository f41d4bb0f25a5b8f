/*
 * Checks that a colour number and its QColor convert both ways without loss, also through a
 * shape's outline.
 */
#include "kit/controls.h"
#include "kit/style.h"

#include <gtest/gtest.h>

TEST(ColorNumber, RoundTripsTheProgramsColours)
{
    EXPECT_EQ(kit::colorFromNumber(255), QColor(255, 0, 0));
    // Red is the lowest byte, then green, then blue: 64 + 226 * 256 + 1 * 65536 = 123456.
    EXPECT_EQ(kit::colorFromNumber(123456), QColor(64, 226, 1));
    for (long n : {0L, 255L, 123456L, 16777215L, 8421504L}) EXPECT_EQ(kit::colorNumber(kit::colorFromNumber(n)), n);
}

TEST(ColorNumber, AShapeReadsBackItsOutline)
{
    QWidget parent;
    kit::Shape frame(&parent, QStringLiteral("Рама1"), {0, 0, 300, 300});
    frame.setBorderColor(kit::colorFromNumber(123456));
    EXPECT_EQ(frame.BorderColor(), QColor(64, 226, 1));
    EXPECT_EQ(frame.displayText(), QStringLiteral("123456"));
}
