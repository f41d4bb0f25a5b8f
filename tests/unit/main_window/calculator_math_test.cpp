// The main calculator's number work as tables of "inputs → result" rows.
// Expected values are worked by hand or from the definitions (an angle of
// D° M' S" is D + M/60 + S/3600); where the calculator's fifteen-digit pi
// shows through, the row says so.
#include "shell/main_window/calculator_math.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/angle_parts.h"
#include "shell/shared/module1.h"

#include "error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>

namespace {

using namespace калькулятор;
using shared::ПодписьУгла;
using shared::ЧастиУгла;

// The run-time error a row expects: none, or the kit's number for it.
constexpr int ok = 0;
constexpr int div0 = kit::ErrDivByZero;
constexpr int domain = kit::ErrInvalidCall;
constexpr int overflow = kit::ErrOverflow;

// The row's value within `tol`, or its failure.
void expectResult(const std::function<double()>& key, double value, double tol, int failure)
{
    double got = 0;
    EXPECT_EQ(errorOf([&] { got = key(); }), failure);
    if (failure == ok) {
        EXPECT_NEAR(got, value, tol);
    }
}

// The true pi less the calculator's fifteen-digit one, as a double holds it.
const double piShortfall = 3.23108914886517e-15;

// ---------------------------------------------------------------- operations

TEST(CalculatorMath, PendingOperation)
{
    struct Row {
        Операция op;
        double y, x;
        double result;
        int failure;
    };
    const Row rows[] = {
        {Операция::нет, 99, 7, 7, ok},  // X alone: Y is not read
        {Операция::плюс, 7, 5, 12, ok},
        {Операция::плюс, -7, 5, -2, ok},
        {Операция::минус, 7, 5, 2, ok},
        {Операция::минус, 5, 7, -2, ok},  // Y − X, not X − Y
        {Операция::делить, 7, 2, 3.5, ok},
        {Операция::делить, 2, 8, 0.25, ok},  // Y : X, not X : Y
        {Операция::делить, -9, 3, -3, ok},
        {Операция::делить, 7, 0, 0, div0},
        {Операция::делить, 0, 0, 0, div0},
        {Операция::делить, 7, -0.0, 0, div0},
        {Операция::умножить, 7, 6, 42, ok},
        {Операция::умножить, -2.5, 4, -10, ok},
        {Операция::процент, 200, 5, 10, ok},  // X per cent of Y
        {Операция::процент, 5, 200, 10, ok},
        {Операция::итог, 12, 5, 12, ok},  // a result shown: Y stays
        {Операция::умножить, 1e300, 1e300, 0, overflow},
        {Операция::плюс, 1.7e308, 1.7e308, 0, overflow},
        {Операция::минус, -1.7e308, 1.7e308, 0, overflow},
        {Операция::делить, 1e300, 1e-300, 0, overflow},
        {Операция::процент, 1e307, 1e307, 0, overflow},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << int(r.op) << ", y " << r.y << ", x " << r.x);
        expectResult([&] { return выполнить(r.op, r.y, r.x); }, r.result, 1e-12, r.failure);
    }
}

TEST(CalculatorMath, WhichOperationsTakeY)
{
    struct Row {
        int code;
        bool changes, reads;
    };
    const Row rows[] = {
        {0, true, false},  {1, true, true},   {2, true, true}, {3, true, true},    {4, true, true},
        {5, false, false}, {6, false, false}, {7, true, true}, {-1, false, false}, {8, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(меняетY(Операция(r.code)), r.changes) << "code " << r.code;
        EXPECT_EQ(читаетY(Операция(r.code)), r.reads) << "code " << r.code;
    }
}

TEST(CalculatorMath, PercentKey)
{
    struct Row {
        Операция op;
        double y, x;
        double result;
        int failure;
    };
    const Row rows[] = {
        {Операция::плюс, 200, 5, 210, ok},         {Операция::минус, 200, 5, 190, ok},
        {Операция::умножить, 200, 5, 10, ok},      {Операция::делить, 200, 5, 4000, ok},  // 200 is 5 per cent of 4000
        {Операция::делить, 5, 200, 2.5, ok},       {Операция::плюс, -50, 10, -55, ok},
        {Операция::минус, -50, 10, -45, ok},       {Операция::плюс, 80, -25, 60, ok},
        {Операция::делить, 200, 0, 0, div0},       {Операция::итог, 200, 5, 200, ok},  // any other code: Y stays
        {Операция::плюс, 1e308, 100, 0, overflow}, {Операция::делить, 1e300, 1e-300, 0, overflow},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << int(r.op) << ", y " << r.y << ", x " << r.x);
        expectResult([&] { return процент(r.op, r.y, r.x); }, r.result, 1e-12, r.failure);
    }
}

// The power key raises its base by kit::Pow.
TEST(CalculatorMath, PowerKey)
{
    struct Row {
        double base, exponent;
        double result;
        int failure;
    };
    const Row rows[] = {
        {2, 10, 1024, ok},
        {4, 0.5, 2, ok},
        {32, 0.2, 2, ok},
        {2, -1, 0.5, ok},
        {-2, 3, -8, ok},
        {-2, 2, 4, ok},
        {-2, -2, 0.25, ok},
        {0, 0, 1, ok},
        {0, 3, 0, ok},
        {5, 0, 1, ok},
        {-8, 1.0 / 3, 0, domain},  // a negative base takes whole exponents
                                   // only
        {-2, 0.5, 0, domain},
        {0, -1, 0, div0},
        {0, -0.5, 0, div0},
        {1e200, 2, 0, overflow},
        {10, 309, 0, overflow},
        {10, -400, 0, ok},  // too small to hold is zero, no failure
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.base << " ^ " << r.exponent);
        expectResult([&] { return kit::Pow(r.base, r.exponent); }, r.result, 1e-12, r.failure);
    }
}

// ---------------------------------------------------------------- functions of a register

TEST(CalculatorMath, FunctionsOfARegister)
{
    const bool deg = false, rad = true;
    struct Row {
        Функция f;
        double v;
        bool radians;
        double result, tol;
        int failure;
    };
    const Row rows[] = {
        {Функция::Ln, 1, deg, 0, 0, ok},
        {Функция::Ln, std::exp(2.0), deg, 2, 1e-15, ok},
        {Функция::Ln, 0, deg, 0, 0, domain},
        {Функция::Ln, -1, deg, 0, 0, domain},
        {Функция::Lg, 1000, deg, 3, 1e-15, ok},
        {Функция::Lg, 0.01, deg, -2, 1e-15, ok},
        {Функция::Lg, 0, deg, 0, 0, domain},
        {Функция::Lg, -100, deg, 0, 0, domain},
        {Функция::Обратная, 4, deg, 0.25, 0, ok},
        {Функция::Обратная, -0.5, deg, -2, 0, ok},
        {Функция::Обратная, 3, deg, 1.0 / 3, 1e-16, ok},
        {Функция::Обратная, 0, deg, 0, 0, div0},
        {Функция::Обратная, -0.0, deg, 0, 0, div0},
        {Функция::Обратная, 1e-310, deg, 0, 0, overflow},  // a denormal has no finite reciprocal
        {Функция::Квадрат, 12, deg, 144, 0, ok},
        {Функция::Квадрат, -3, deg, 9, 0, ok},
        {Функция::Квадрат, 1e200, deg, 0, 0, overflow},
        {Функция::Куб, -144, deg, -2985984, 0, ok},
        {Функция::Куб, 1e200, deg, 0, 0, overflow},
        {Функция::Корень, 2, deg, 1.4142135623730951, 1e-16, ok},
        {Функция::Корень, 0, deg, 0, 0, ok},
        {Функция::Корень, -4, deg, 0, 0, domain},
        {Функция::КореньКуб, 8, deg, 2, 1e-15, ok},
        {Функция::КореньКуб, -27, deg, -3, 1e-15, ok},  // the sign is kept
        {Функция::КореньКуб, 0, deg, 0, 0, ok},
        // Radians: the argument is taken as it is, with the calculator's pi
        // short of the true one by piShortfall.
        {Функция::Sin, 30, rad, -0.98803162409286178, 1e-15, ok},
        {Функция::Sin, Пи, rad, piShortfall, 1e-29, ok},
        {Функция::Cos, 0, rad, 1, 0, ok},
        {Функция::Cos, Пи, rad, -1, 0, ok},
        {Функция::Tg, 1, rad, 1.5574077246549023, 1e-15, ok},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "function " << int(r.f) << " of " << r.v << (r.radians ? " rad" : " deg"));
        expectResult([&] { return функция(r.f, r.v, r.radians); }, r.result, r.tol, r.failure);
    }
}

// Degrees are reduced to a quarter turn before any radian is taken: where
// the value is exact, the result is that value itself, for negative angles
// and angles beyond a turn as well.
TEST(CalculatorMath, TrigonometryInDegreesIsExactWhereTheValueIs)
{
    const double h = std::sqrt(0.5), r3 = std::sqrt(3.0);
    struct Row {
        Функция f;
        double v;
        double result;
        int failure;
    };
    const Row rows[] = {
        {Функция::Sin, 0, 0, ok},
        {Функция::Sin, 30, 0.5, ok},
        {Функция::Sin, 45, h, ok},
        {Функция::Sin, 90, 1, ok},
        {Функция::Sin, 150, 0.5, ok},
        {Функция::Sin, 180, 0, ok},
        {Функция::Sin, 210, -0.5, ok},
        {Функция::Sin, 270, -1, ok},
        {Функция::Sin, 330, -0.5, ok},
        {Функция::Sin, 360, 0, ok},
        {Функция::Sin, 390, 0.5, ok},
        {Функция::Sin, 540, 0, ok},
        {Функция::Sin, -30, -0.5, ok},
        {Функция::Sin, -180, 0, ok},
        {Функция::Sin, -390, -0.5, ok},
        {Функция::Sin, 36030, 0.5, ok},
        {Функция::Sin, -225, h, ok},
        {Функция::Cos, 0, 1, ok},
        {Функция::Cos, 60, 0.5, ok},
        {Функция::Cos, 90, 0, ok},
        {Функция::Cos, 120, -0.5, ok},
        {Функция::Cos, 135, -h, ok},
        {Функция::Cos, 180, -1, ok},
        {Функция::Cos, 240, -0.5, ok},
        {Функция::Cos, 270, 0, ok},
        {Функция::Cos, 300, 0.5, ok},
        {Функция::Cos, 420, 0.5, ok},
        {Функция::Cos, -60, 0.5, ok},
        {Функция::Cos, -90, 0, ok},
        {Функция::Cos, -720, 1, ok},
        {Функция::Tg, 0, 0, ok},
        {Функция::Tg, 45, 1, ok},
        {Функция::Tg, 135, -1, ok},
        {Функция::Tg, 180, 0, ok},
        {Функция::Tg, 225, 1, ok},
        {Функция::Tg, -45, -1, ok},
        {Функция::Tg, -135, 1, ok},
        {Функция::Tg, 405, 1, ok},
        {Функция::Tg, 90, 0, domain},
        {Функция::Tg, 270, 0, domain},
        {Функция::Tg, -90, 0, domain},
        {Функция::Tg, 450, 0, domain},
        {Функция::Tg, 90 + 360 * 1e6, 0, domain},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "function " << int(r.f) << " of " << r.v << " deg");
        expectResult([&] { return функция(r.f, r.v, false); }, r.result, 0, r.failure);
        if (r.failure == ok) {
            EXPECT_FALSE(std::signbit(функция(r.f, r.v, false)) && r.result == 0) << "negative zero";
        }
    }
    // The irrational ones to the last digit the register shows.
    EXPECT_EQ(kit::formatNumberComma(функция(Функция::Sin, 60, false)), kit::formatNumberComma(r3 / 2));
    EXPECT_EQ(kit::formatNumberComma(функция(Функция::Tg, 30, false)), kit::formatNumberComma(1 / r3));
    EXPECT_EQ(kit::formatNumberComma(функция(Функция::Tg, 240, false)), kit::formatNumberComma(r3));
    EXPECT_EQ(kit::formatNumberComma(функция(Функция::Cos, -150, false)), kit::formatNumberComma(-r3 / 2));
}

// Angles that have no exact value, against the sine, cosine and tangent
// taken in long double of the angle reduced there.
TEST(CalculatorMath, TrigonometryInDegreesOfOtherAngles)
{
    const long double pi = 3.141592653589793238462643383279503L;
    for (double v : {1.0, 10.0, 17.5, 29.999, 44.9, 59.0, 89.0, 91.0, 100.0, 179.9, 200.0, 271.0, 300.5, 359.99,
                     1234.5678, -17.0, -95.5, -1e6 - 0.25, 123456789.75}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << v);
        const long double a = std::fmod((long double)v, 360.0L) * pi / 180;
        const long double s = std::sin(a), c = std::cos(a), t = s / c;
        EXPECT_NEAR(функция(Функция::Sin, v, false), double(s), 2e-16 + 1e-15 * std::fabs(double(s)));
        EXPECT_NEAR(функция(Функция::Cos, v, false), double(c), 2e-16 + 1e-15 * std::fabs(double(c)));
        EXPECT_NEAR(функция(Функция::Tg, v, false), double(t), 2e-16 + 1e-15 * std::fabs(double(t)));
    }
    // A hair short of 90°, where cos in radians cancels: the tangent is the
    // cotangent of the hair, 1/d − d/3 to the last digit.
    for (double v : {89.999999, 90 - 1e-12, 270 - 1e-9, -90 + 1e-7}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << v);
        const long double d = (90.0L - (long double)std::fmod(std::fabs(v), 180.0)) * pi / 180;
        const double t = double(1 / d - d / 3) * (v < 0 ? -1 : 1);
        EXPECT_NEAR(функция(Функция::Tg, v, false), t, 1e-15 * std::fabs(t));
        EXPECT_NEAR(std::fabs(функция(Функция::Cos, v, false)), double(d), 1e-15 * double(d));
    }
}

// ---------------------------------------------------------------- angles

TEST(CalculatorMath, InverseKeys)
{
    const bool deg = false, rad = true;
    struct Row {
        Обратная f;
        double x;
        bool radians;
        double result;
        int failure;
    };
    // In degrees a whole angle is that number itself, not a hair off it.
    const Row rows[] = {
        {Обратная::Asin, 0.5, deg, 30, ok},
        {Обратная::Asin, 1, deg, 90, ok},
        {Обратная::Asin, 0, deg, 0, ok},
        {Обратная::Asin, -0.5, deg, 330, ok},  // below zero: the turn's last quarter
        {Обратная::Asin, -1, deg, 270, ok},
        {Обратная::Asin, 0.1, deg, 5.73917047726679, ok},  // fifteen digits
        {Обратная::Acos, -0.5, deg, 120, ok},
        {Обратная::Acos, 0.5, deg, 60, ok},
        {Обратная::Acos, 1, deg, 0, ok},
        {Обратная::Acos, -1, deg, 180, ok},
        {Обратная::Acos, 0, deg, 90, ok},
        {Обратная::Atg, 1, deg, 45, ok},
        {Обратная::Atg, -1, deg, -45, ok},  // atg keeps the sign
        {Обратная::Atg, std::sqrt(3.0), deg, 60, ok},
        {Обратная::Atg, 1e300, deg, 90, ok},  // any argument
        {Обратная::Asin, 1.5, deg, 0, domain},
        {Обратная::Asin, -1.0000001, deg, 0, domain},
        {Обратная::Acos, 2, deg, 0, domain},
        {Обратная::Acos, -1.0000000000000002, deg, 0, domain},
        {Обратная::Asin, 0.5, rad, 0.52359877559829887, ok},
        {Обратная::Asin, -0.5, rad, 6.28318530717958 - 0.52359877559829887, ok},
        {Обратная::Acos, -0.5, rad, 2.0943951023931957, ok},
        {Обратная::Atg, 1, rad, 0.78539816339744828, ok},
        {Обратная::Acos, 1.5, rad, 0, domain},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "inverse " << int(r.f) << " of " << r.x << (r.radians ? " rad" : " deg"));
        expectResult([&] { return обратная(r.f, r.x, r.radians); }, r.result, r.radians ? 1e-9 : 0, r.failure);
    }
    EXPECT_DOUBLE_EQ(вГрадусах(Пи, true), 180);
    EXPECT_DOUBLE_EQ(вГрадусах(Пи / 6, true), 30);
    EXPECT_EQ(вГрадусах(30, false), 30);
}

TEST(CalculatorMath, TypedDegreesMinutesSeconds)
{
    struct Row {
        double typed, degrees;
    };
    const Row rows[] = {
        {3.0507, 3 + 5 / 60.0 + 7 / 3600.0},
        {30.15, 30.25},  // 15 minutes, though 0,15 · 100 falls just short
        {30.153, 30 + 15 / 60.0 + 30 / 3600.0},
        {45.3, 45.5},  // "3" is 30 minutes
        {10.5959, 10 + 59 / 60.0 + 59 / 3600.0},
        {0.0030, 30 / 3600.0},  // no minutes, 30 seconds
        {12, 12},
        {0, 0},
        {30.75, 31.25},                           // 75 minutes taken as typed
        {-3.0507, -(3 + 5 / 60.0 + 7 / 3600.0)},  // a negative angle: its size converted
        {-0.3, -0.5},
    };
    for (const Row& r : rows) EXPECT_NEAR(изГГММСС(r.typed), r.degrees, 1e-12) << r.typed;
}

TEST(CalculatorMath, AngleLabelWithCarries)
{
    struct Row {
        double degrees;
        bool whole;
        double D, M, S;  // the parts before carrying (ПолеА, ПолеБ, ПолеВ)
        double labelD, labelM, labelS;
        bool minusBeforeZero;
    };
    const Row rows[] = {
        {30, true, 30, 0, 0, 30, 0, 0, false},
        {-45, true, -45, 0, 0, -45, 0, 0, false},
        {45.000001, true, 45, 0, 0, 45, 0, 0, false},  // within 1E-5 of a whole degree
        {44.999995, true, 45, 0, 0, 45, 0, 0, false},
        {5 + 44 / 60.0 + 21.2 / 3600, false, 5, 44, 21, 5, 44, 21, false},
        {5 + 44 / 60.0 + 20.6 / 3600, false, 5, 44, 21, 5, 44, 21, false},  // to the nearest second
        {-(26 + 33 / 60.0 + 54.2 / 3600), false, -26, 33, 54, -26, 33, 54, false},
        {1 / 60.0 - 0.2 / 3600, false, 0, 0, 60, 0, 1, 0, false},            // 59,8" carried into a minute
        {10 + 59 / 60.0 + 59.6 / 3600, false, 10, 59, 60, 11, 0, 0, false},  // 59' 59,6": both carries
        {-(10 + 59 / 60.0 + 59.6 / 3600), false, -10, 59, 60, -11, 0, 0, false},
        {359 + 59 / 60.0 + 59.7 / 3600, false, 359, 59, 60, 360, 0, 0, false},
        {-(34 / 60.0 + 23 / 3600.0), false, 0, 34, 23, 0, 34, 23, true},  // -0° 34' 23"
        {-0.5 / 3600 - 1e-9, false, 0, 0, 1, 0, 0, 1, true},
        {-0.4 / 3600, false, 0, 0, 0, 0, 0, 0, false},                    // nothing shows: no "-0"
        {-(59 / 60.0 + 59.8 / 3600), false, 0, 59, 60, -1, 0, 0, false},  // carried to -1°
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << r.degrees);
        const ЧастиУгла ч = shared::разобратьУгол(r.degrees);
        EXPECT_EQ(ч.целый, r.whole);
        EXPECT_EQ(ч.градусы, r.D);
        EXPECT_EQ(ч.минуты, r.M);
        EXPECT_EQ(ч.секунды, r.S);
        const ПодписьУгла п = shared::подписьУгла(ч);
        EXPECT_EQ(п.градусы, r.labelD);
        EXPECT_EQ(п.минуты, r.labelM);
        EXPECT_EQ(п.секунды, r.labelS);
        EXPECT_EQ(п.минусПередНулём, r.minusBeforeZero);
    }
}

// Seconds on a half round up where the computed seconds lie just below it
// (0,00375° is 13,5", computed 13,499999999999998; 26,00125° has 4,5",
// computed from the double 4,49999999999591).
TEST(CalculatorMath, AngleSecondsOnAHalfRoundUp)
{
    struct Row {
        double degrees, seconds;
    };
    for (const Row r : {Row{0.00375, 14}, Row{0.01125, 41}, Row{-0.03625, 11}, Row{0.00125, 5}, Row{26.00125, 5},
                        Row{-26.00125, 5}, Row{120.00125, 5}}) {
        SCOPED_TRACE(r.degrees);
        EXPECT_EQ(shared::разобратьУгол(r.degrees).секунды, r.seconds);
    }
}

// ---------------------------------------------------------------- rounding

// Register Y rounded to the decimals of the list beside it (" П" rounds
// nothing and never reaches the rounding).
TEST(CalculatorMath, RoundingByTheDecimalsList)
{
    struct Row {
        double y;
        int decimals;
        double result;
    };
    const Row rows[] = {
        {3.14159, 2, 3.14},
        {2.345, 2, 2.35},  // halves away from zero on both sides
        {-2.345, 2, -2.35},
        {-2.344, 2, -2.34},
        // The half the register shows, though the double lies just below it.
        {1.005, 2, 1.01},
        {1.015, 2, 1.02},
        {1.025, 2, 1.03},
        {-1.005, 2, -1.01},
        {2.675, 2, 2.68},
        {0.285, 2, 0.29},
        {1.0049999999999, 2, 1},
        {8.325, 2, 8.33},
        {0.0000125, 6, 0.000013},
        {1234.5, 0, 1235},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {-0.001, 2, 0},
        {12345, -2, 12300},
        {12350, -2, 12400},
        {-12350, -2, -12400},
        {15, -1, 20},
        {1499, -3, 1000},
        {0.1234567890126, 12, 0.123456789013},
        {7, 12, 7},
        {0.1 + 0.2, 1, 0.3},
        {4.35, 1, 4.4},
    };
    for (const Row& r : rows) {
        const double got = Модуль1::ОкруглитьДо(r.y, r.decimals);
        EXPECT_EQ(got, r.result) << std::setprecision(17) << r.y << " to " << r.decimals;
        EXPECT_FALSE(std::signbit(got) && got == 0) << r.y << " to " << r.decimals << ": negative zero";
    }
    // The widest choice cannot hold a huge Y: the key reports it.
    EXPECT_EQ(errorOf([] { Модуль1::ОкруглитьДо(1e300, 12); }), kit::ErrOverflow);
}

}  // namespace

// Significant digits: the figure as its shortest text reads, a tiny one not
// nought, and a zero or a figure past a double's decimals as it is.
TEST(Module1Rounding, ToSignificantDigits)
{
    struct Case {
        double x;
        int digits;
        const char* shown;
    } const cases[] = {
        {4.16666666e-11, 4, "4.167E-11"}, {-4.16666666e-11, 4, "-4.167E-11"}, {123456, 4, "123500"},
        {0.00098765, 2, "0.00099"},       {4e-14, 4, "4E-14"},              {0, 4, "0"},
        {5e-300, 4, "5E-300"},
    };
    const QChar sign = kit::decimalSign();
    kit::setDecimalSign(QLatin1Char('.'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(kit::formatNumber(Модуль1::ОкруглитьДоЗначащих(c.x, c.digits)).toStdString(), c.shown);
    }
    kit::setDecimalSign(sign);
}
