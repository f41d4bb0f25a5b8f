// The bent angle lists and areas: the item layout over every item, and the
// areas of the window's examples against the legs summed by hand, and the
// sizes no bent angle can have, which no listed item has.
#include "sections/bent_angles_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <span>
#include <string>

namespace {

double number(std::string_view s)
{
    std::string t(s);
    for (char& c : t)
        if (c == ',') c = '.';
    const auto first = t.find_first_not_of(' ');
    double v = 0;
    std::from_chars(t.data() + first, t.data() + t.size(), v);
    return v;
}

TEST(BentAngleLists, ItemsHoldTheirFieldsInPlace)
{
    for (auto list : {std::span<const std::string_view>(sections::bentAngles1),
                      std::span<const std::string_view>(sections::bentAngles2)})
        for (std::string_view item : list) {
            SCOPED_TRACE(std::string(item));
            ASSERT_EQ(item.size(), 14u);
            EXPECT_EQ(item.substr(3, 3), " - ");
            EXPECT_GT(number(item.substr(6, 3)), 0);
            EXPECT_GT(number(item.substr(12, 2)), 0);
        }
    for (auto list : {std::span<const std::string_view>(sections::bentAngles3),
                      std::span<const std::string_view>(sections::bentAngles4)})
        for (std::string_view item : list) {
            SCOPED_TRACE(std::string(item));
            ASSERT_EQ(item.size(), 20u);
            EXPECT_LE(number(item.substr(6, 3)), number(item.substr(0, 3)));
            EXPECT_GT(number(item.substr(12, 3)), 0);
            EXPECT_GT(number(item.substr(18, 2)), 0);
        }
    // The twelfth item of the third list keeps its dash one place earlier.
    EXPECT_EQ(sections::bentAngles3[11], "120 - 100 - 8   - 12");
    EXPECT_EQ(sections::bentAngles3[0], " 32 -  25 - 2    - 3");
}

TEST(BentAngleLists, Areas)
{
    struct Case {
        double b, b1, S, R, area;
    };
    const Case cases[] = {
        {36, 36, 3, 4, 199.918}, {40, 40, 2.5, 3, 189.19}, {25, 32, 2, 3, 106.566}, {100, 120, 8, 12, 1641.06}};
    for (const Case& c : cases) {
        // Two straight legs less the outer radius, and a quarter ring.
        const double hand =
            c.S * (c.b - (c.R + c.S)) + c.S * (c.b1 - (c.R + c.S)) + M_PI / 4 * (std::pow(c.R + c.S, 2) - c.R * c.R);
        EXPECT_NEAR(sections::bentAngleArea(c.b, c.b1, c.S, c.R), hand, 1e-9);
        EXPECT_NEAR(sections::bentAngleArea(c.b, c.b1, c.S, c.R), c.area, 0.01);
    }
}

TEST(BentAngleLists, SizesNoAngleCanHave)
{
    using F = sections::BentAngleFault;
    struct Case {
        double b, b1, S, R;
        F fault;
    };
    const Case cases[] = {
        {36, 36, 3, 4, F::None},    {12, 12, 8, 4, F::None},      {40, 40, 3, 0, F::None},
        {25, 12, 8, 4, F::None},    {10, 10, 8, 4, F::Leg},       {11.9, 12, 8, 4, F::Leg},
        {25, 10, 8, 4, F::Leg1},    {40, 40, 0, 4, F::Thickness}, {40, 40, -3, 4, F::Thickness},
        {40, 40, 3, -4, F::Radius}, {-40, -40, 3, 4, F::Leg},     {40, 40, NAN, 4, F::Thickness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.b1 << " " << c.S << " " << c.R);
        EXPECT_EQ(sections::bentAngleFault(c.b, c.b1, c.S, c.R), c.fault);
        // Each accepted size has an area.
        if (c.fault == F::None) {
            EXPECT_GT(sections::bentAngleArea(c.b, c.b1, c.S, c.R), 0);
        }
    }
    // Every listed size is an angle, cut as the window cuts it.
    for (auto list : {std::span<const std::string_view>(sections::bentAngles1),
                      std::span<const std::string_view>(sections::bentAngles2)})
        for (std::string_view item : list) {
            SCOPED_TRACE(std::string(item));
            const double b = number(item.substr(0, 3));
            EXPECT_EQ(sections::bentAngleFault(b, b, number(item.substr(6, 3)), number(item.substr(12, 2))), F::None);
        }
    for (auto list : {std::span<const std::string_view>(sections::bentAngles3),
                      std::span<const std::string_view>(sections::bentAngles4)})
        for (std::string_view item : list) {
            SCOPED_TRACE(std::string(item));
            EXPECT_EQ(sections::bentAngleFault(number(item.substr(6, 3)), number(item.substr(0, 3)),
                                               number(item.substr(12, 3)), number(item.substr(18, 2))),
                      F::None);
        }
}

}  // namespace
