// Masses of well-known stock items per metre (or per square metre), worked
// out with the windows' formulas, against the shop formulas and the masses
// the rolled-stock tables print.
#include "shell/shared/constants.h"
#include "stock/bar_calc.h"
#include "stock/cylinder_calc.h"
#include "stock/sheet_materials.h"
#include "stock/sheets_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stock::BarProfile;

constexpr double kPi = 3.141592653589793;
constexpr double kSteel = 7850;  // kg/m3

double barPerMetre(BarProfile p, double d)
{
    return stock::barsMass(Модуль1::ПлотностьСтали, 1, 1000, stock::barSectionArea(p, d));
}

struct BarCase {
    BarProfile profile;
    double size;         // mm
    double shopFormula;  // kg/m from the geometry of the section
    double printed;      // kg/m as the stock tables print it (2 decimals)
};

TEST(StockItems, BarMassPerMetre)
{
    const BarCase cases[] = {
        // round: π·d²/4·ρ
        {BarProfile::Round, 10, kPi * 0.010 * 0.010 / 4 * kSteel, 0.62},
        {BarProfile::Round, 20, kPi * 0.020 * 0.020 / 4 * kSteel, 2.47},
        {BarProfile::Round, 50, kPi * 0.050 * 0.050 / 4 * kSteel, 15.41},
        // square: a²·ρ
        {BarProfile::Square, 20, 0.020 * 0.020 * kSteel, 3.14},
        {BarProfile::Square, 40, 0.040 * 0.040 * kSteel, 12.56},
        // hexagon across the flats s: (√3/2)·s²·ρ
        {BarProfile::Hexagon, 20, std::sqrt(3.0) / 2 * 0.020 * 0.020 * kSteel, 2.72},
        {BarProfile::Hexagon, 36, std::sqrt(3.0) / 2 * 0.036 * 0.036 * kSteel, 8.81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << int(c.profile) << " size " << c.size);
        const double m = barPerMetre(c.profile, c.size);
        EXPECT_NEAR(m, c.shopFormula, 1e-9 * c.shopFormula);
        EXPECT_NEAR(m, c.printed, 0.005 + 1e-12);
    }
}

TEST(StockItems, BarLengthIsTheInverseOfTheMass)
{
    for (auto p : {BarProfile::Round, BarProfile::Hexagon, BarProfile::Square}) {
        const double s = stock::barSectionArea(p, 25);
        const double m = stock::barsMass(Модуль1::ПлотностьСтали, 4, 1500, s);
        EXPECT_NEAR(stock::barLength(m, s, 4, Модуль1::ПлотностьСтали), 1500, 1e-9);
    }
}

TEST(StockItems, SteelSheetMassPerSquareMetre)
{
    // A square metre of steel sheet t mm thick weighs 7.85·t kg.
    for (double t : {0.5, 1.0, 2.0, 2.5, 10.0}) {
        const double area = stock::sheetsArea(1, 1000, 1000, stock::squareMetreFactor);
        EXPECT_DOUBLE_EQ(area, 1);
        EXPECT_NEAR(stock::plainSheetsMass(area, t, Модуль1::ПлотностьСтали, stock::squareMetreFactor), 7.85 * t,
                    1e-12);
    }
    // A 1500 x 6000 x 10 sheet: 0.09 m3 of steel, 706.5 kg.
    const double a = stock::sheetsArea(1, 6000, 1500, stock::squareMetreFactor);
    EXPECT_NEAR(stock::plainSheetsMass(a, 10, Модуль1::ПлотностьСтали, stock::squareMetreFactor), 706.5, 1e-9);
}

TEST(StockItems, PipeMassPerMetre)
{
    // Steel pipe D x s: 0.02466·s·(D − s) kg/m, that is π·ρ·s·(D − s).
    struct PipeCase {
        double outer, wall, printed;
    };
    const PipeCase cases[] = {{57, 3.5, 4.62}, {108, 4, 10.26}, {219, 8, 41.63}, {32, 3, 2.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.wall);
        stock::CylinderBody pipe;
        pipe.outer = c.outer;
        pipe.inner = c.outer - 2 * c.wall;
        pipe.length = 1000;
        const double kg = stock::cylinderVolume(pipe, stock::EdgeKind::Sharp) * 1e-6 * Модуль1::ПлотностьСтали;
        EXPECT_NEAR(kg, kPi * kSteel * c.wall * 1e-3 * (c.outer - c.wall) * 1e-3, 1e-9);
        EXPECT_NEAR(kg, c.printed, 0.005 + 1e-12);
    }
}

}  // namespace
