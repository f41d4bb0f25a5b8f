// Welding consumables: the brand census, the groups' base metals and the
// factors a computation takes.
#include "welding/consumables.h"
#include "welding/bar_joint_calc.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace welding;

// Counts table rows and distinct names apart: 238 rows give 237 names, so exactly one row repeats
// an earlier name. A brand added to the table changes both totals and one count of the census
// below.
TEST(Consumables, BrandCensusByCoefficient)
{
    std::map<std::string, double> keys;
    int entries = 0;
    for (const ElectrodeGroup& g : ГруппыЭлектродов)
        for (int i = 0; i < g.count; ++i) {
            ++entries;
            // emplace keeps the entry already there, so for a repeated name the iterator leads to
            // the first row's coefficient, which the repeat has to match.
            const auto [it, fresh] = keys.emplace(std::string(g.brands[i].name), g.brands[i].coefficient);
            if (!fresh) {
                EXPECT_EQ(it->first, "УОНИ-13/НЖ");
                EXPECT_EQ(it->second, g.brands[i].coefficient);
            }
        }
    EXPECT_EQ(entries, 238);
    EXPECT_EQ(keys.size(), 237u);
    std::map<double, int> census;
    for (const auto& [name, c] : keys) {
        ++census[c];
        // The lookup by name has to agree with the rows just walked, whichever group a brand
        // stands in.
        EXPECT_EQ(КоэфЭлектрода(name), c) << name;
    }
    // The counts add up to the 237 distinct names. The keys are doubles compared exactly, so a
    // coefficient has to be the very value written here.
    const std::map<double, int> expected{{1.2, 1},  {1.3, 2},  {1.4, 22}, {1.5, 38}, {1.6, 61},
                                         {1.7, 77}, {1.8, 28}, {1.9, 3},  {2, 4},    {2.2, 1}};
    EXPECT_EQ(census, expected);
    // Neither an empty name nor the beginning of one finds a brand; both give 0. The 1.6 that
    // consumableFactors gives for an empty brand below is therefore not this lookup's answer.
    EXPECT_EQ(КоэфЭлектрода(""), 0);
    EXPECT_EQ(КоэфЭлектрода("АНО-"), 0);
    EXPECT_EQ(КоэфЭлектрода("ЦТ-50"), 1.2);
    EXPECT_EQ(КоэфЭлектрода("ВСН-6"), 2.2);
}

TEST(Consumables, EachGroupSelectsAListedBaseMetal)
{
    const std::map<std::string, std::string> metalOf{{"Высоколегированная сталь", "Сталь"},
                                                     {"Легированная сталь", "Сталь"},
                                                     {"Наплавка стали с особыми свойствами", "Сталь"},
                                                     {"Сварка алюминия", "Алюминий"},
                                                     {"Сварка бронзы", "Бронза"},
                                                     {"Сварка и наплавка чугуна", "Чугун"},
                                                     {"Сварка меди", "Медь"},
                                                     {"Сварка никеля", "Никель"},
                                                     {"Углеродистая и низколегированная сталь", "Сталь"}};
    for (const ElectrodeGroup& g : ГруппыЭлектродов) {
        // at() throws for a group name the map lacks, so a new or renamed group fails here until
        // it is given its metal.
        EXPECT_EQ(metalOf.at(std::string(g.name)), g.baseMetal);
        EXPECT_NE(baseMetal(g.baseMetal), nullptr);
    }
    EXPECT_EQ(electrodeGroup("Сварка никеля")->count, 1);
    EXPECT_NE(electrodeGroup(defaultGroup), nullptr);
}

TEST(Consumables, FactorsAndTheirRefusals)
{
    // An empty brand is accepted and gives the electrode factor 1.6. The assertion stops the test
    // before an empty result is dereferenced.
    const auto f = consumableFactors("Медь", "Потолочное", "", "в инертных газ. (м)");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->density, 8.94);
    EXPECT_EQ(f->electrode, 1.6);
    EXPECT_EQ(f->position, 1.2);
    EXPECT_EQ(f->wire, 1.15);
    // A named brand brings its own coefficient, here the 1.2 the census found for it.
    EXPECT_EQ(consumableFactors("Алюминий", "Нижнее", "ЦТ-50", "газовая")->electrode, 1.2);
    EXPECT_EQ(consumableFactors("Алюминий", "Нижнее", "ЦТ-50", "газовая")->density, 2.7);
    // Each call spoils one argument, so the refusal can be laid to that one. Names must match
    // whole, and an empty process is refused although an empty brand is not.
    EXPECT_FALSE(consumableFactors("Стал", "Нижнее", "", "газовая"));
    EXPECT_FALSE(consumableFactors("Сталь", "Нижне", "", "газовая"));
    EXPECT_FALSE(consumableFactors("Сталь", "Нижнее", "АНО-", "газовая"));
    EXPECT_FALSE(consumableFactors("Сталь", "Нижнее", "", "газова"));
    EXPECT_FALSE(consumableFactors("Сталь", "Нижнее", "", ""));
}

// The worked examples of the bar joint, and the edge bands on both sides of
// their bounds.
TEST(BarJoint, WidthVolumeAndTheEdgeBandsAtTheirBounds)
{
    EXPECT_NEAR(barSeamWidth(6, 0.5, 25, 1), 7.5646, 1e-4);
    const double e = barSeamWidth(20, 1.5, 25, 2.5);
    EXPECT_NEAR(e, 15.127, 1e-3);
    // The width just computed goes into the volume. Dividing by 1e6 turns mm³ times g/cm³ into kg:
    // a volume of about 4135 gives 0.0607.
    const double V = barSeamVolume(20, 1.5, 25, 2.5, e, 2.5);
    // m ≈ 0.0607 kg with steel, horizontal, no brand.
    EXPECT_NEAR(V * 7.85 * 1.7 * 1.1 / 1e6, 0.0607, 5e-5);
    EXPECT_EQ(barEdges(8).gap, 1);
    EXPECT_EQ(barEdges(10).gap, 1.5);
    EXPECT_EQ(barEdges(60).convexity, 2.5);
    EXPECT_EQ(barEdges(65).convexity, 3.5);
}

}  // namespace
