/*
 * Checks flat lengths of bent sheet and pipe twice over: first the bare formulas, then the
 * Developed results that carry either a length or a fault. A case starts from the neutral layer
 * coefficient x, which places the unstretched arc at radius R + x·S, and adds the straight runs.
 * The bare arc, run and V formulas take radians, while their Developed counterparts take degrees.
 */
#include "blanks/developed_length_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979;

TEST(DevelopedLength, NeutralLayerBands)
{
    struct Case {
        double r, x;
    };
    // Between its knots the coefficient is linear: 1.75 lies midway between 1.5 and 2, so x is
    // (0.44 + 0.45) / 2 = 0.445. Below 1 it does not continue the slope but jumps from 0.41 to
    // 0.5.
    for (const Case c : {Case{0.9, 0.5}, Case{1, 0.41}, Case{1.5, 0.44}, Case{2, 0.45}, Case{5, 0.48},
                         Case{9.99, 0.49996}, Case{10, 0.5}, Case{1.75, 0.445}, Case{3, 0.46}})
        EXPECT_NEAR(blanks::neutralLayer(c.r), c.x, 1e-12) << c.r;
}

TEST(DevelopedLength, SheetWithoutThicknessHasNoBendRatio)
{
    EXPECT_EQ(blanks::bendRatio(10, 2), 5);
    // A zero radius still has a ratio, 0; what has none is a thickness of zero or less.
    EXPECT_EQ(blanks::bendRatio(0, 2), 0);
    EXPECT_EQ(blanks::bendRatio(3, 1e-300), 3e300);
    EXPECT_FALSE(blanks::bendRatio(10, 0));
    EXPECT_FALSE(blanks::bendRatio(10, -1));
    EXPECT_FALSE(blanks::bendRatio(0, 0));
}

TEST(DevelopedLength, ArcsAndBendsOfSheetsAndPipes)
{
    const double r90 = pi / 2;
    // (10 + 0.48·2)·π/2 = 17.216.
    EXPECT_NEAR(blanks::arcLength(10, 2, 0.48, r90), 17.2, 0.05);
    EXPECT_NEAR(blanks::arcLength(10, 10, 0.5, r90), 23.6, 0.05);
    // The bend takes S + R = 5 from both legs, and the arc gives back 3.88·π/2: 90 - 10 + 6.1 =
    // 86.1.
    EXPECT_NEAR(blanks::sheetBendsLength(1, 3, 2, 0.44, 90), 86.1, 0.05);
    // Exact arcs at mid-wall would give 90 - 100 + 40·π/2 = 52.83, outside the tolerance, so this
    // figure pins the rounded pipe rule.
    EXPECT_NEAR(blanks::pipeBendsLength(1, 30, 20, 90), 52.7, 0.05);
    EXPECT_NEAR(blanks::sheetBendsLength(2, 4, 2, 0.45, 120), 111.4, 0.05);
    EXPECT_NEAR(blanks::pipeBendsLength(4, 15, 10, 190), 115.6, 0.05);
    EXPECT_NEAR(blanks::inclinedRunLength(30 * pi / 180, 10, 10, 200, 40, 40), 217.5, 0.05);
    const auto v = blanks::invertedVLength(5, 2, 0.455, 60 * pi / 180, 100);
    ASSERT_TRUE(v.ok);
    // The angle is the one between the legs, and 100 is the span: 100 / sin 30° = 200, less 2·7 /
    // tan 30° = 24.25 at the bend, plus an arc of 120° at radius 5.91, 12.38.
    EXPECT_NEAR(v.length, 188.1, 0.05);
    EXPECT_FALSE(blanks::invertedVLength(5, 2, 0.455, 60 * pi / 180, 1).ok);
}

TEST(DevelopedLength, SheetBendsAreArcsPlusStraightRuns)
{
    // One 90° bend: the legs' straight parts (outside size less S + R) plus a
    // quarter of the neutral circle.
    const double R = 6, S = 3, x = 0.43 + 0.01 * 2, h = 40, L1 = 60;
    // 31 + 51 + 11.55 = 93.55. The function gets only the sum h + L1, so how the legs share it
    // cannot matter.
    const double byParts = (h - S - R) + (L1 - S - R) + 2 * pi * (R + x * S) / 4;
    EXPECT_NEAR(blanks::sheetBendsLength(1, R, S, x, h + L1), byParts, 1e-12);
}

// Each straight size at exactly what its bends take leaves only the arcs:
// the developed length is the neutral arcs' length, for sheet and pipe; a
// hair less is the fault of that size.
TEST(DevelopedLength, LegsAtTheirLeastLeaveTheArcs)
{
    using F = blanks::BendFault;
    // For shape 3 the sizes become 6, 6 and 12; its two bends take 4·6 = 24, the whole sum, which
    // leaves two arcs of 4.9·π/2.
    const struct {
        int shape;
        int bends;                 // the shape's 90° bends
        std::vector<int> perSize;  // the bends each size ends in
    } shapes[] = {{2, 1, {1, 1}}, {3, 2, {1, 1, 2}}, {4, 2, {2, 1, 1}}, {5, 4, {2, 1, 1, 2}}};
    for (const auto& sh : shapes) {
        for (const bool sheet : {true, false}) {
            const double R = 4, T = 2, x = sheet ? 0.45 : 0.5;
            std::vector<double> sizes;
            for (int b : sh.perSize) sizes.push_back(b * (T + R));
            // The sizes go in as a bare pointer without a count, so perSize must list as many
            // entries, in the same order, as the shape reads.
            const blanks::Developed d = blanks::bendsDeveloped(sh.shape, sheet, R, T, x, sizes.data());
            ASSERT_EQ(d.fault, F::None) << sh.shape;
            const double arcs = sh.bends * (pi / 2) * (R + x * T);
            // The pipe's coefficients are the shop rule's, rounded.
            EXPECT_NEAR(d.length, arcs, sheet ? 1e-9 : 0.03 * sh.bends) << sh.shape << (sheet ? " sheet" : " pipe");
            // Shortening one size at a time proves that the fault carries that size's own index
            // and bend count.
            for (size_t i = 0; i < sizes.size(); ++i) {
                std::vector<double> shorter = sizes;
                shorter[i] -= 0.001;
                const blanks::Developed f = blanks::bendsDeveloped(sh.shape, sheet, R, T, x, shorter.data());
                EXPECT_EQ(f.fault, F::Leg) << sh.shape << " size " << i;
                EXPECT_EQ(f.size, int(i)) << sh.shape;
                EXPECT_EQ(f.bends, sh.perSize[i]) << sh.shape;
            }
        }
    }
}

TEST(DevelopedLength, AnglesSpansAndNothing)
{
    using F = blanks::BendFault;
    // Limits are tried from both sides where they matter: a full turn of 360° is an arc and a flat
    // V of 180° is just its span, but neither may be exceeded.
    const struct {
        const char* what;
        blanks::Developed d;
        F fault;
        double length;
    } cases[] = {
        {"arc 90", blanks::arcDeveloped(10, 2, 0.48, 90), F::None, 17.216},
        {"arc full turn", blanks::arcDeveloped(10, 2, 0.48, 360), F::None, 68.864},
        {"arc past a turn", blanks::arcDeveloped(10, 2, 0.48, 400), F::Angle, 0},
        {"arc of nothing", blanks::arcDeveloped(10, 2, 0.48, 0), F::Angle, 0},
        {"arc of no radius", blanks::arcDeveloped(0, 0, 0.5, 90), F::Nothing, 0},
        {"run", blanks::inclinedRunDeveloped(30, 10, 10, 200, 40, 40), F::None, 217.5},
        {"run at 90", blanks::inclinedRunDeveloped(90, 10, 10, 200, 40, 40), F::Angle, 0},
        {"run too short", blanks::inclinedRunDeveloped(30, 10, 10, 89.9, 40, 40), F::Span, 0},
        {"V", blanks::invertedVDeveloped(5, 2, 0.455, 60, 100), F::None, 188.1},
        {"V flat", blanks::invertedVDeveloped(5, 2, 0.455, 180, 100), F::None, 100},
        {"V past flat", blanks::invertedVDeveloped(5, 2, 0.455, 181, 100), F::Angle, 0},
        // 2·(S + R)·cos 30° = 20,78 for S 2, R 10.
        {"V too narrow", blanks::invertedVDeveloped(10, 2, 0.48, 60, 20.7), F::Span, 0},
        {"V just wide enough", blanks::invertedVDeveloped(10, 2, 0.48, 60, 20.79), F::None, 22.98},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.d.fault, c.fault) << c.what;
        // The zero lengths in the fault rows are fillers and are not compared.
        if (c.fault == F::None) {
            EXPECT_NEAR(c.d.length, c.length, 0.05) << c.what;
        }
    }
}

}  // namespace
