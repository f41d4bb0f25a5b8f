// The inch units the cutting calculations convert by: each the units
// table's size of it over the size of the metric unit, exactly, and each
// the size its definition gives (the international inch 25,4 mm and foot of
// 12 inches, the pound-force of 0,45359237 kg under 9,80665 m/s², the
// horsepower of 550 foot-pounds-force a second).
#include "kit/rational.h"
#include "machining/cutting_calc.h"
#include "shell/shared/constants.h"
#include "units/units_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace cutting = machining::cutting;
using cutting::Factor;

kit::Rational fromText(std::string_view text)
{
    kit::Rational r(std::string(text), 10);
    r.canonicalize();
    return r;
}

kit::Rational decimal(const char* digits, int places)
{
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, unsigned(places));
    return kit::fraction(mpz_class(digits), ten);
}

// The size of a unit of a quantity in the units table, exactly.
kit::Rational inTable(std::string_view quantity, std::string_view unit)
{
    for (const units::Единица& e : units::ЕдиницыМер)
        if (e.величина == quantity && e.единица == unit) {
            EXPECT_EQ(e.степеньПи, 0);
            return fromText(e.множитель);
        }
    ADD_FAILURE() << "no unit " << unit;
    return 0;
}

TEST(CuttingFactors, EachIsTheUnitsTables)
{
    struct Case {
        Factor factor;
        std::string_view quantity, unit, metric;
    } const cases[] = {
        {Factor::InchInMm, "длина", "дюйм", "мм"},
        {Factor::FootInM, "длина", "фут", "м"},
        {Factor::HorsepowerInW, "мощность", "hp", "Вт"},
        {Factor::PoundForceFootInNm, "момент силы", "фунт-сила•фут", "Н•м"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit));
        const kit::Rational table = inTable(c.quantity, c.unit) / inTable(c.quantity, c.metric);
        EXPECT_EQ(cutting::exactFactor(c.factor), table);
        EXPECT_EQ(cutting::factor(c.factor), kit::toDouble(table));
    }
}

TEST(CuttingFactors, EachIsItsDefinition)
{
    const kit::Rational inch = decimal("254", 1), foot = decimal("3048", 4);
    const kit::Rational poundForce = decimal("45359237", 8) * decimal("980665", 5);  // N
    const kit::Rational poundForceFoot = poundForce * foot;
    EXPECT_EQ(cutting::exactFactor(Factor::InchInMm), inch);
    EXPECT_EQ(cutting::exactFactor(Factor::FootInM), foot);
    EXPECT_EQ(cutting::exactFactor(Factor::PoundForceFootInNm), poundForceFoot);
    EXPECT_EQ(cutting::exactFactor(Factor::HorsepowerInW), 550 * poundForceFoot);
    // as the figures are known
    EXPECT_EQ(poundForceFoot, decimal("13558179483314004", 16));
    EXPECT_EQ(550 * poundForceFoot, decimal("74569987158227022", 14));
    // a foot is 12 inches
    EXPECT_EQ(cutting::exactFactor(Factor::FootInM) * 1000 / cutting::exactFactor(Factor::InchInMm), 12);
}

}  // namespace

namespace {

// A torque in pound-force feet and a power in horsepower by their
// definitions, and the shop's rule that ties them: hp = T·n / 5252,113,
// 33 000 ft·lbf a minute over 2π.
TEST(CuttingFactors, TheTorqueInPoundForceFeetAndThePowerInHorsepower)
{
    EXPECT_DOUBLE_EQ(cutting::poundForceFeet(1.3558179483314004), 1);
    EXPECT_DOUBLE_EQ(cutting::poundForceFeet(0.3048 * 0.45359237 * 9.80665), 1);
    EXPECT_DOUBLE_EQ(cutting::horsepower(0.74569987158227022), 1);
    EXPECT_DOUBLE_EQ(cutting::horsepower(550 * 0.3048 * 0.45359237 * 9.80665 / 1000), 1);
    const double n = 33000 / (2 * 3.14159265358979323846);
    EXPECT_NEAR(cutting::poundForceFeet(cutting::spindleTorque(cutting::factor(Factor::HorsepowerInW) / 1000, n)), 1,
                1e-13);
}

// The inch the inch key and the inch threads use, the one double beside
// the table, is the table's inch.
TEST(CuttingFactors, TheProgramsInchIsTheTables)
{
    EXPECT_EQ(Модуль1::Дюйм, kit::toDouble(inTable("длина", "дюйм") / inTable("длина", "мм")));
}

}  // namespace
