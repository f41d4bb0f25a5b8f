#include "blanks/springs_calc.h"
#include "shell/shared/constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Length of a helix by summing short chords, independent of the closed form.
double helixLength(double meanDiameter, double pitch, double turns)
{
    const int steps = 200000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double a0 = 2 * Модуль1::Пи * turns * i / steps, a1 = 2 * Модуль1::Пи * turns * (i + 1) / steps;
        const double r = meanDiameter / 2;
        const double dx = r * (std::cos(a1) - std::cos(a0)), dy = r * (std::sin(a1) - std::sin(a0));
        const double dz = pitch * turns / steps;
        sum += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return sum;
}

TEST(Springs, CompressionTurnsLengthAndMass)
{
    const double n = blanks::compressionTurns(50, 2, 6);
    EXPECT_DOUBLE_EQ(n, 7.8);
    EXPECT_NEAR(blanks::compressionLength(20, 2, 6, n), 557.3, 0.05);
    EXPECT_NEAR(blanks::compressionLength(20, 2, 6, n), helixLength(18, 6, n + 2), 1e-3);
    EXPECT_NEAR(blanks::wireMass(557, 2), 0.013737, 1e-6);
    EXPECT_NEAR(blanks::mandrelDiameter(20, 2), 13.92, 1e-12);
}

TEST(Springs, ExtensionTurnsLengthAndMass)
{
    const double n = blanks::extensionTurns(50, 2);
    EXPECT_DOUBLE_EQ(n, 24);
    EXPECT_NEAR(blanks::extensionLength(20, 2, n), 1497.6, 1e-9);
    EXPECT_NEAR(blanks::wireMass(1498, 2), 0.036943, 1e-6);
}

TEST(Springs, TurnsRoundToTenthsHalfUp)
{
    struct Case {
        double H, d, t, n;
    };
    for (const Case c : {Case{10, 0, 4, 2.5}, Case{10.1, 0, 4, 2.5}, Case{10.4, 0, 4, 2.6}, Case{3, 2, 6, 0}})
        EXPECT_DOUBLE_EQ(blanks::compressionTurns(c.H, c.d, c.t), c.n) << c.H << " " << c.t;
}

// Turns that come to a half of a tenth round up though the quotient's double
// lies below it (9,1 / 5,2 is 1,7499999999999998).
TEST(Springs, TurnsOnADecimalHalfRoundUp)
{
    EXPECT_EQ(blanks::compressionTurns(10, 0.6, 5.2), 1.8);
    EXPECT_EQ(blanks::compressionTurns(10, 1.6, 1.6), 4.8);
    EXPECT_EQ(blanks::compressionTurns(10, 1.2, 0.8), 10.3);
    EXPECT_EQ(blanks::extensionTurns(11, 0.8), 12.8);
    EXPECT_EQ(blanks::extensionTurns(18, 1.6), 10.3);
}

TEST(Springs, ZeroPitchOrWireIsNotFinite)
{
    EXPECT_FALSE(std::isfinite(blanks::compressionTurns(50, 2, 0)));
    EXPECT_FALSE(std::isfinite(blanks::extensionTurns(50, 0)));
}

TEST(Springs, WireCheck)
{
    using F = blanks::WireFault;
    const struct {
        double D, d;
        F fault;
    } cases[] = {
        {6, 2, F::TooThick}, {6.1, 2, F::None}, {20, 0, F::NoWire}, {0, 0, F::NoWire}, {20, 6.7, F::TooThick},
    };
    for (const auto& c : cases) EXPECT_EQ(blanks::wireFault(c.D, c.d), c.fault) << c.D << " " << c.d;
}

// The coils' limits: a compression spring needs 2,5·d of length and a pitch
// of at least its wire (close-wound at t = d) and at most H − 1,5·d (one
// working turn); an extension spring its wire.
TEST(Springs, CoilCheck)
{
    using F = blanks::CoilFault;
    const struct {
        double H, d, t;
        F fault;
    } compression[] = {
        {50, 2, 5, F::None},       {50, 2, 2, F::None},        {50, 2, 1.99, F::Pitch},    {50, 2, 0, F::Pitch},
        {50, 2, 47, F::None},      {50, 2, 47.01, F::LongPitch}, {50, 2, 1000, F::LongPitch}, {50, 2, 1e9, F::LongPitch},
        {5, 2, 2, F::None},        {4.99, 2, 2, F::Short},     {3, 2, 5, F::Short},        {2.9, 2, 1, F::Short},
        {5.1, 2, 2.1, F::None},    {5.1, 2, 2.11, F::LongPitch},
    };
    for (const auto& c : compression)
        EXPECT_EQ(blanks::compressionFault(c.H, c.d, c.t), c.fault) << c.H << " " << c.d << " " << c.t;
    EXPECT_EQ(blanks::extensionFault(2, 2), F::None);
    EXPECT_EQ(blanks::extensionFault(1.9, 2), F::Short);
    // Every pitch the check lets through gives a finite count of turns.
    for (const auto& c : compression)
        if (c.fault == F::None) {
            EXPECT_TRUE(std::isfinite(blanks::compressionTurns(c.H, c.d, c.t)));
        }
}

}  // namespace
