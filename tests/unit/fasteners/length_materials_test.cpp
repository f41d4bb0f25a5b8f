// Material groups of the bolt and screw length windows and their screw-in depth.
#include "fasteners/length_materials.h"
#include "fasteners/metiz.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace fasteners;

TEST(LengthMaterials, GroupsInListOrderWithTheirTexts)
{
    ASSERT_EQ(группыМатериала.size(), 3u);
    EXPECT_EQ(группыМатериала[0].имя, "1 группа");
    EXPECT_EQ(группыМатериала[1].имя, "2 группа");
    EXPECT_EQ(группыМатериала[2].имя, "3 группа");
    EXPECT_EQ(группыМатериала[0].пояснение,
              "Стальные, бронзовые и латунные детали с достаточной пластичностью (б не менее 8%). "
              "Детали из титановых сплавов.");
    // The second text has no closing full stop.
    EXPECT_EQ(группыМатериала[1].пояснение,
              "Детали из ковкого и серого чугуна. Допускается применять в стальных и бронзовых деталях "
              "с пониженной пластичностью (б менее 8%)");
    // Line feed first, then carriage return.
    EXPECT_EQ(группыМатериала[2].пояснение, "\n\rДетали из легких сплавов.");
}

TEST(LengthMaterials, LookupIsExact)
{
    EXPECT_EQ(группаМатериала("2 группа"), &группыМатериала[1]);
    for (const char* t : {"", "2 группа ", "2 Группа", "2", "группа"}) EXPECT_EQ(группаМатериала(t), nullptr) << t;
}

TEST(LengthMaterials, DepthByDiameterOrPitch)
{
    struct Case {
        const char* группа;
        double d;
        std::optional<double> expected;
    };
    // M16 (P 2) sits on d = 8·P; M10 (P 1,5) and M6 (P 1) lie below it; M48 (P 5) above.
    const Case cases[] = {
        {"1 группа", 16, 16},   {"2 группа", 16, 20},   {"3 группа", 16, 32},
        {"1 группа", 10, 12},   {"2 группа", 10, 15},   {"3 группа", 10, 24},
        {"1 группа", 6, 8},     {"2 группа", 6, 10},    {"3 группа", 6, 16},
        {"1 группа", 48, 48},   {"2 группа", 48, 60},   {"3 группа", 48, 96},
        {"1 группа", 2.5, 3.6}, {"3 группа", 1.6, 5.6}, {"4 группа", 16, std::nullopt},
        {"", 10, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto P = ШагКрупный(c.d);
        ASSERT_TRUE(P) << c.d;
        const auto depth = глубинаЗавинчивания(c.группа, c.d, *P);
        ASSERT_EQ(depth.has_value(), c.expected.has_value()) << c.группа << " " << c.d;
        if (depth) {
            EXPECT_DOUBLE_EQ(*depth, *c.expected) << c.группа << " " << c.d;
        }
    }
}

TEST(LengthMaterials, NoPitchCountsAsZero)
{
    // A diameter without a coarse pitch: d >= 0 takes the diameter rule.
    EXPECT_EQ(глубинаЗавинчивания("2 группа", 39, 0), 48.75);
}

}  // namespace
