// Norm tables of the two norm windows: each offered thickness has its norm
// and no group holds one that is not offered; the brand lists name brands
// of the brand table.
#include "welding/norms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace welding;

TEST(Norms, EveryOfferedThicknessHasItsNormAndNoOther)
{
    int cells = 0;
    // An empty cell means that the group has no norm at that row's thickness, so only filled cells
    // are counted.
    for (const NormRow& r : НормыРасхода)
        for (std::string_view n : r.norms) cells += !n.empty();
    EXPECT_EQ(cells, 188);
    for (std::size_t g = 0; g < 10; ++g) {
        // Joints of one group may offer the same thickness through their lists; the set merges
        // them before the comparison with the table.
        std::set<std::string> offered;
        for (const NormJoint& j : соединенияНорм)
            if (std::size_t(j.group) == g)
                for (std::string_view t : толщиныНорм[std::size_t(j.thicknessList)])
                    if (!t.empty()) offered.insert(std::string(t));
        std::set<std::string> tabulated;
        for (const NormRow& r : НормыРасхода)
            if (!r.norms[g].empty()) tabulated.insert(std::string(r.thickness));
        // Equality of the sets works both ways: it catches an offered thickness without a norm and
        // a norm that no joint of the group offers.
        EXPECT_EQ(offered, tabulated) << "group " << g;
    }
    for (const NormJoint& j : соединенияНорм)
        for (std::string_view t : толщиныНорм[std::size_t(j.thicknessList)])
            if (!t.empty()) {
                // The same pairs again, this time through the lookup by joint name.
                EXPECT_TRUE(normText(j.name, t)) << j.name << " " << t;
            }
    EXPECT_EQ(*normText("С19", "18"), "2,26");
    EXPECT_EQ(*normText("С25", "120"), "48,85");
    // A thickness without a norm for the joint gives no text, and neither does "С", though it
    // begins names such as С19.
    EXPECT_FALSE(normText("С2", "5"));
    EXPECT_FALSE(normText("С15", "110"));
    EXPECT_FALSE(normText("С", "1"));
}

TEST(Norms, FieldBrandsAreBrandsOfTheTable)
{
    for (const ApplicationField& f : областиПрименения) {
        bool setListed = false;
        for (std::string_view b : f.brands) {
            if (b.empty()) continue;
            // Passing true lets corrosion-resistant brands be found too; with false ЦЛ-11 is not
            // found, as checked below.
            EXPECT_NE(normBrand(b, true), nullptr) << b;
            // The brand a field presets has to be one of those it lists.
            setListed = setListed || b == f.brandSet;
        }
        EXPECT_TRUE(setListed) << f.name;
    }
    int plain = 0;
    for (const NormBrand& b : маркиЭлектродов) plain += !b.corrosionResistant;
    EXPECT_EQ(plain, 21);
    EXPECT_EQ(normBrand("ЦЛ-11", false), nullptr);
    EXPECT_EQ(normBrand("ЦЛ-11", true)->coefficient, "1,8");
}

// The field's description as the sheets window shows it, spelt right.
TEST(Norms, LoadBearingFieldDescription)
{
    EXPECT_EQ(областиПрименения[1].name, "несущие конструкции");
    EXPECT_EQ(областиПрименения[1].description, "Сварка несущих конструкций из углеродистых горячекатаных сталей");
}

// Masses against the worked examples, before rounding.
TEST(Norms, ElectrodeMassesOfJointsAndSheetsBeforeRounding)
{
    // The third argument divides: 48.85 × 5000 / 1000 × 1.2 × 1.4 / (2 × 1.7) = 120.688.
    EXPECT_NEAR(jointElectrodeMass(48.85, 5000, 2, 1.2, 1.4), 120.688, 1e-3);
    EXPECT_NEAR(jointElectrodeMass(25.23, 1000, 1, 1.05, 1.5), 23.3748, 1e-4);
    // The sheet function takes its two factors before the length, and the divisor last.
    EXPECT_NEAR(sheetElectrodeMass(*sheetNorm("У5", 25), 1.2, 1.4, 2500, 2), 13.106, 1e-3);
    EXPECT_NEAR(sheetElectrodeMass(*sheetNorm("Т3", 14), 1.1, 1.7, 1500, 1), 5.313, 1e-9);
    EXPECT_EQ(*sheetNorm("У5", 20), 4.11);
    // A thickness between rows is refused, not interpolated: 20 and 25 have norms for У5, 21 has
    // none.
    EXPECT_FALSE(sheetNorm("У5", 21));
    EXPECT_FALSE(sheetNorm("У6", 20));
    EXPECT_EQ(*positionFactor("Наклонное"), 1.05);
    EXPECT_FALSE(positionFactor("Полувертикальное"));
    EXPECT_FALSE(seamDivisor("прерывисты"));
}

}  // namespace
