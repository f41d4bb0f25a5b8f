// Formulas and tables of the sheet, bar, box, cut-cylinder, chain and ball
// windows, before any rounding for display.
#include "shell/shared/constants.h"
#include "stock/balls_calc.h"
#include "stock/bar_calc.h"
#include "stock/box_calc.h"
#include "stock/chain_calc.h"
#include "stock/cut_cylinder_calc.h"
#include "stock/sheet_materials.h"
#include "stock/sheets_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Walks the table once and tries the lookup on the way. Each thickness must exceed the one before
// it, so the rows stay sorted with no thickness listed twice and a lookup has one possible answer.
TEST(SheetsCalc, RibbedRowsMatchTheThicknessListAndGrowWithIt)
{
    // Starting from zero also makes the first row's thickness positive.
    double last = 0;
    for (const auto& row : stock::ribbedSheets) {
        EXPECT_GT(row.thickness, last);
        last = row.thickness;
        // Compares addresses, so the lookup must return the table's own row and not a copy. The
        // loop variable has to stay a reference for this to hold.
        EXPECT_EQ(stock::ribbedSheetRow(row.thickness), &row);
        // Ribbing adds metal on top of the plain sheet of that thickness.
        EXPECT_GT(row.rhombic, Модуль1::ПлотностьСтали * row.thickness);
        EXPECT_GT(row.lentil, Модуль1::ПлотностьСтали * row.thickness);
    }
    // The lookup is exact: 7 is not listed, and 2.4999 is not taken for a neighbouring 2.5. Either
    // one gives a null pointer.
    EXPECT_EQ(stock::ribbedSheetRow(7), nullptr);
    EXPECT_EQ(stock::ribbedSheetRow(2.4999), nullptr);
    EXPECT_EQ(stock::ribbedSheetRow(3.0)->rhombic, 25.1);
}

// The same three sheets of 2000 x 1500 are measured in both area units. The mass functions get the
// factor the area was made with and undo it, so the masses must agree.
TEST(SheetsCalc, MassesDoNotDependOnTheAreaUnit)
{
    for (double f : {stock::squareMetreFactor, stock::squareMillimetreFactor}) {
        const double a = stock::sheetsArea(3, 2000, 1500, f);
        // In square metres: 3 · 2 · 1.5 = 9 m², and 9 · 4 mm · 2.7 = 97.2 kg.
        EXPECT_NEAR(stock::plainSheetsMass(a, 4, 2.7, f), 97.2, 1e-9);
        // The tabled mass is for steel, so another material scales it by the ratio of densities: 9
        // · 33.5 · 2.7 / 7.85 = 103.70 kg.
        EXPECT_NEAR(stock::ribbedSheetsMass(a, 33.5, 2.7, f), 103.7006369, 1e-6);
        EXPECT_NEAR(stock::ribbedSheetsMass(a, 32.2, 2.7, f), 99.6764331, 1e-6);
    }
    EXPECT_DOUBLE_EQ(stock::sheetsArea(1, 1000, 1000, stock::squareMillimetreFactor), 1e6);
}

// A name must match whole, with its case and without a trailing space. Otherwise the result holds
// no density and tests false, so a near miss never borrows another material's figure.
TEST(SheetsCalc, ListedMaterials)
{
    EXPECT_EQ(stock::listedSheetDensity("Сталь"), 7.85);
    EXPECT_EQ(stock::listedSheetDensity("Алюминий"), 2.7);
    EXPECT_EQ(stock::listedSheetDensity("Медь"), 8.94);
    EXPECT_FALSE(stock::listedSheetDensity("сталь"));
    EXPECT_FALSE(stock::listedSheetDensity("Мед"));
    EXPECT_FALSE(stock::listedSheetDensity("Сталь "));
    EXPECT_FALSE(stock::listedSheetDensity(""));
}

TEST(BarCalc, SectionAreas)
{
    // Sizes go in as millimetres and areas come out in square centimetres: π · 20² / 4 = 314.16
    // mm² = 3.1416 cm². The hexagon is measured across its flats: √3 / 2 · 36² = 1122.37 mm².
    EXPECT_NEAR(stock::barSectionArea(stock::BarProfile::Round, 20), 3.14159265, 1e-8);
    EXPECT_NEAR(stock::barSectionArea(stock::BarProfile::Hexagon, 36), 11.22369, 1e-5);
    EXPECT_DOUBLE_EQ(stock::barSectionArea(stock::BarProfile::Square, 12.5), 1.5625);
    // π and √3 leave the round and hexagonal areas without an exact decimal value, while the
    // square of a size has one.
    EXPECT_TRUE(stock::barAreaRounded(stock::BarProfile::Round));
    EXPECT_TRUE(stock::barAreaRounded(stock::BarProfile::Hexagon));
    EXPECT_FALSE(stock::barAreaRounded(stock::BarProfile::Square));
    // Length of 1 kg of steel bar: the windows' examples before rounding.
    EXPECT_NEAR(stock::barLength(1, 3.142, 1, 7.85), 405.43, 0.01);
    // 1000 g / (4 cm² · 7.85 g/cm³) = 31.847 cm, which is 318.47 mm. The arguments are mass, area,
    // count and density.
    EXPECT_NEAR(stock::barLength(1, 4, 1, 7.85), 318.47, 0.01);
    // A zero area or count divides by zero, and the result is passed on as it is: infinity here,
    // NaN for 0 / 0 two lines below. A caller has to test with isfinite before showing the length.
    EXPECT_FALSE(std::isfinite(stock::barLength(1, 0, 1, 7.85)));
    EXPECT_FALSE(std::isfinite(stock::barLength(1, 3, 0, 7.85)));
    EXPECT_FALSE(std::isfinite(stock::barLength(0, 0, 1, 7.85)));
}

TEST(BoxCalc, VolumeAndArea)
{
    // Whole sizes this small stay exact in a double, so plain equality is enough. The surface is 2
    // · (100 · 50 + 100 · 20 + 50 · 20) = 16000.
    EXPECT_EQ(stock::boxVolume(100, 50, 20), 100000);
    EXPECT_EQ(stock::boxArea(100, 50, 20), 16000);
    EXPECT_EQ(stock::boxArea(10, 10, 10), 600);
    EXPECT_EQ(stock::boxVolume(0, 50, 20), 0);
}

// One cut cylinder: the inputs in the order cutCylinder takes them, then the expected results. The
// angle is in degrees.
struct CutCase {
    bool pipe;
    double D, d, H, A;
    // With D 100, H 200 and A 30, h = 200 − 100 · tan 30° = 142.265. The volume is the base area
    // times the mean of H and h, 7853.98 · 171.13. A negative angle makes h the taller side,
    // 257.735.
    double h, total, cut, volume;
};

TEST(CutCylinderCalc, HeightSurfacesAndVolumeOfBarsAndPipesCutAtAnAngle)
{
    const CutCase cases[] = {
        {false, 100, 0, 200, 30, 142.265, 70685.835, 9068.997, 1344071.406},
        {true, 100, 80, 200, 30, 142.265, 102865.413, 3264.839, 483865.706},
        {false, 100, 0, 200, 0, 200, 78539.816, 7853.982, 1570796.327},
        {false, 100, 0, 200, -30, 257.735, 88823.828, 9068.997, 1797521.247},
        {false, 10, 0, 20, 45, 10, 660.85, 111.07, 1178.1},
        {true, 100, 0, 200, 0, 200, 78539.816, 7853.982, 1570796.327},  // a pipe with no bore
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pipe << " D " << c.D << " A " << c.A);
        const auto r = stock::cutCylinder({c.pipe, c.D, c.d, c.H, c.A});
        // Stops here if the input is refused, since the figures below are meant for an accepted
        // one.
        ASSERT_EQ(r.check, stock::CutCylinderCheck::Ok);
        // Half a unit of the last digit written in the table: the 10 mm case gives two decimals,
        // the others three. Volumes are ten times looser because 1178.1 has only one.
        const double tol = c.D == 10 ? 0.005 : 0.0005;
        EXPECT_NEAR(r.h, c.h, tol);
        EXPECT_NEAR(r.total(), c.total, tol);
        EXPECT_NEAR(r.cut, c.cut, tol);
        EXPECT_NEAR(r.volume, c.volume, tol * 10);
    }
}

// An input can break several rules at once, and the check names the first: the bore, then the
// angle, then the height. Both ends of the angle's range are excluded. At 89.999° the angle
// passes, but its huge tangent drives the height below zero.
TEST(CutCylinderCalc, ChecksInTheirOrder)
{
    using stock::CutCylinderCheck;
    struct Case {
        stock::CutCylinderInput in;
        CutCylinderCheck check;
    };
    const Case cases[] = {
        {{true, 100, 100, 200, 30}, CutCylinderCheck::InnerNotSmaller},
        {{true, 100, 120, 200, 95}, CutCylinderCheck::InnerNotSmaller},  // before the angle
        {{false, 100, 0, 200, 90}, CutCylinderCheck::AngleOutOfRange},
        {{false, 100, 0, 200, -90}, CutCylinderCheck::AngleOutOfRange},
        {{false, 100, 0, 50, 30}, CutCylinderCheck::NegativeHeight},
        {{false, 100, 0, 50, 89.999}, CutCylinderCheck::NegativeHeight},
        {{false, 100, 0, 100, 45}, CutCylinderCheck::Ok},  // h = 0 up to the last digit or so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.in.angle << " H " << c.in.height);
        EXPECT_EQ(stock::cutCylinder(c.in).check, c.check);
    }
    // The height is filled in even when it is the reason for the refusal: 50 − 57.735 = −7.735.
    EXPECT_NEAR(stock::cutCylinder({false, 100, 0, 50, 30}).h, -7.735, 0.0005);
}

TEST(ChainCalc, MassOfALinkAndLinksByMassAndByLength)
{
    const stock::ChainLink link{50, 30, 8};
    // Wire section times centre line times density. The line is two straights of 50 − 30 and a
    // full circle of diameter 30 − 8: 40 + 69.115 = 109.115 mm.
    EXPECT_NEAR(stock::linkMass(link), 0.0430550524, 1e-10);
    // Counts go to the nearest link, not down: 10 / 0.043055 = 232.26 gives 232, and 0.03 kg, 0.70
    // of a link, gives 1.
    EXPECT_EQ(stock::linksByMass(link, 10), 232);
    EXPECT_EQ(stock::linksByMass(link, 0.02), 0);
    EXPECT_EQ(stock::linksByMass(link, 0.03), 1);
    // Each link adds its inner length, 50 − 2 · 8 = 34 mm, and the chain's ends add two wires:
    // (3000 − 16) / 34 = 87.8, so 88.
    EXPECT_EQ(stock::linksByLength(link, 3, 1e-3), 88);
    // Shorter than the two end wires, the quotient is negative, −0.38, and still rounds to zero
    // links.
    EXPECT_EQ(stock::linksByLength(link, 3, 1), 0);  // 3 mm
    EXPECT_NEAR(stock::chainLength(link, 100, 1e-3), 3.416, 1e-12);
    EXPECT_NEAR(stock::chainLength(link, 232, 1e-3), 7.904, 1e-12);
    EXPECT_EQ(stock::chainLength(link, 1, 1), 50);
    // The count from a length gives back the length it came from.
    for (int n = 1; n < 50; ++n) EXPECT_EQ(stock::linksByLength(link, stock::chainLength(link, n, 1e-2), 1e-2), n);
}

// A count that comes to a half takes the next link though the quotient's
// double lies below it ((14 − 5) / 6 is 1,4999999999999998).
TEST(ChainCalc, CountOnAHalfRoundsUp)
{
    const stock::ChainLink link{11, 9, 2.5};
    // 1.4 cm is 14 mm and the pitch is 11 − 5 = 6. The 1.3 cm below gives 8 / 6 = 1.33 and must
    // stay at 1, so the help given to a half may not lift smaller fractions.
    EXPECT_EQ(stock::linksByLength(link, 1.4, 0.1), 2);
    EXPECT_EQ(stock::linksByLength(link, 3.8, 0.1), 6);
    EXPECT_EQ(stock::linksByLength(link, 1.3, 0.1), 1);
}

TEST(ChainCalc, ProportionsAreStrict)
{
    // With an 8 mm wire the bounds are 3 · 8 = 24 for the width and 4 · 8 = 32 for the length. A
    // link exactly on a bound is refused.
    EXPECT_FALSE(stock::widthProportionOk({50, 24, 8}));
    EXPECT_TRUE(stock::widthProportionOk({50, 24.001, 8}));
    EXPECT_FALSE(stock::lengthProportionOk({32, 30, 8}));
    EXPECT_TRUE(stock::lengthProportionOk({32.001, 30, 8}));
    // With no wire both bounds fall to zero and any link would pass, so a zero wire has to be
    // refused by itself.
    EXPECT_FALSE(stock::widthProportionOk({50, 30, 0}));
    EXPECT_FALSE(stock::lengthProportionOk({50, 30, 0}));
}

TEST(ChainCalc, Units)
{
    // The factor turns millimetres into the unit by multiplication, so 3416 mm · 0.001 = 3.416 m.
    // An unknown unit has no factor.
    EXPECT_EQ(stock::chainUnitFactor("мм"), 1);
    EXPECT_EQ(stock::chainUnitFactor("см"), 0.1);
    EXPECT_EQ(stock::chainUnitFactor("дм"), 0.01);
    EXPECT_EQ(stock::chainUnitFactor("м"), 0.001);
    EXPECT_FALSE(stock::chainUnitFactor("km"));
}

TEST(BallsCalc, TableAndMasses)
{
    // Asserted, not expected, because the lines below index into the table.
    ASSERT_EQ(stock::ballSizes.size(), 13u);
    // The item keeps its padding spaces and the nominal its decimal comma: both are texts,
    // compared character by character.
    EXPECT_EQ(stock::ballSizes[1].item, "  20 ");
    EXPECT_EQ(stock::ballSizes[3].nominal, "31,5");
    EXPECT_EQ(stock::ballGroupDescription(2), "повышенной твердости общего назначения");
    // A group number has to match exactly; 1.5 is not rounded to a neighbouring group.
    EXPECT_EQ(stock::ballGroupDescription(5), "");
    EXPECT_EQ(stock::ballGroupDescription(1.5), "");
    // A ball is a sphere: π·d³/6 of steel.
    for (double d : {15.0, 62.0, 125.0}) EXPECT_NEAR(stock::ballMass(d), M_PI * d * d * d / 6 * 7.85e-6, 1e-12);
    // A 62 mm ball weighs 0.9796 kg, and 100 / 0.9796 = 102.08. The count comes back as a
    // floating-point number, so a zero ball mass can show as a non-finite result.
    EXPECT_EQ(stock::ballsByMass(100, stock::ballMass(62)), 102);
    EXPECT_FALSE(std::isfinite(stock::ballsByMass(1, 0)));
}

TEST(BallsCalc, CountOnAHalfRoundsUp)
{
    struct Case {
        double mass, m1, count;
    };
    // The decimal quotients are 1.5, 1.5 and 14.5, which a double may hold a hair below the half;
    // each must still go up. The last, 1.4, goes down.
    for (const Case c : {Case{0.15, 0.1, 2}, Case{0.21, 0.14, 2}, Case{0.29, 0.02, 15}, Case{0.14, 0.1, 1}})
        EXPECT_EQ(stock::ballsByMass(c.mass, c.m1), c.count) << c.mass << " / " << c.m1;
}

}  // namespace
