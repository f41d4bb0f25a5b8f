/*
 * Checks the volume and surface area of cylinders and pipes with sharp, chamfered or rounded edges
 * against textbook formulas, fixed figures and a numerical model. The model turns a body into two
 * functions, outer and inner radius along the axis, and sums thin slices of them, so it shares no
 * formula with the code under test. A further test puts corner sizes on and just past their limits
 * and expects the number of the first check that fails. The tests share no state and can run in
 * any order.
 */
#include "stock/cylinder_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using stock::CylinderBody;
using stock::EdgeKind;

// c1 and c2 are the outer corners at the near and far end, c3 and c4 the inner ones in the same
// order; profileOf relies on this. An inner diameter of 0 makes a solid cylinder.
CylinderBody body(double D, double d, double L, double c1 = 0, double c2 = 0, double c3 = 0, double c4 = 0)
{
    CylinderBody b;
    b.outer = D;
    b.inner = d;
    b.length = L;
    b.corner = {c1, c2, c3, c4};
    return b;
}

// Independent check: the body as a solid of revolution, its outer and inner
// radius as functions of the axial position, integrated numerically.
struct Profile {
    std::function<double(double)> outer, inner;
};

// Radius offset of a corner of size c at distance x from the end face.
double cornerCut(EdgeKind kind, double c, double x)
{
    // Beyond the corner nothing is cut. The guard also keeps the root below from going negative,
    // as c − x then lies between 0 and c.
    if (c <= 0 || x >= c) return 0;
    if (kind == EdgeKind::Chamfer) return c - x;
    // Quarter circle: the cut is c at the face and 0 at x = c. With c = 2 and x = 1 it is 2 − √3 =
    // 0,268, where a chamfer cuts 1.
    return c - std::sqrt(c * c - (c - x) * (c - x));
}

Profile profileOf(const CylinderBody& b, EdgeKind kind)
{
    const double R = b.outer / 2, r = b.inner / 2, L = b.length;
    const auto c = b.corner;
    // Captured by value, so the profile stays valid after the body is gone. Corners narrow the
    // outside and widen the bore; those at the far end are measured from L.
    return {[=](double x) { return R - cornerCut(kind, c[0], x) - cornerCut(kind, c[1], L - x); },
            [=](double x) { return r + cornerCut(kind, c[2], x) + cornerCut(kind, c[3], L - x); }};
}

double numericVolume(const CylinderBody& b, EdgeKind kind)
{
    const Profile p = profileOf(b, kind);
    const int n = 400000;
    const double h = b.length / n;
    double v = 0;
    for (int i = 0; i < n; ++i) {
        // The middle of the slice, which keeps clear of the end faces, where a rounded corner is
        // steepest.
        const double x = (i + 0.5) * h;
        v += M_PI * (p.outer(x) * p.outer(x) - p.inner(x) * p.inner(x)) * h;
    }
    return v;
}

// Lateral surfaces by frustums, plus the two flat rings left on the ends.
double numericArea(const CylinderBody& b, EdgeKind kind)
{
    const Profile p = profileOf(b, kind);
    const int n = 400000;
    const double h = b.length / n;
    double s = 0;
    for (const auto& f : {p.outer, p.inner}) {
        for (int i = 0; i < n; ++i) {
            const double r0 = f(i * h), r1 = f((i + 1) * h);
            // Side of a frustum: π times the sum of the radii times the slant length. With the
            // bore of a solid body both radii are 0 and nothing is added.
            s += M_PI * (r0 + r1) * std::hypot(h, r1 - r0);
        }
    }
    const auto ring = [](double ro, double ri) { return M_PI * (ro * ro - ri * ri); };
    // The rings use the radii left after the corners: 50/30 with c1 = 2 and c3 = 1 leaves 23 and
    // 16. A corner as wide as the wall leaves no ring.
    s += ring(p.outer(0), p.inner(0)) + ring(p.outer(b.length), p.inner(b.length));
    return s;
}

TEST(CylinderCalc, SharpBodyIsTheTextbookCylinderAndPipe)
{
    const auto cyl = body(10, 0, 100);
    EXPECT_NEAR(stock::cylinderVolume(cyl, EdgeKind::Sharp), M_PI * 25 * 100, 1e-9);
    EXPECT_NEAR(stock::cylinderArea(cyl, EdgeKind::Sharp), 2 * M_PI * 25 + 2 * M_PI * 5 * 100, 1e-9);
    const auto pipe = body(50, 30, 100);
    EXPECT_NEAR(stock::cylinderVolume(pipe, EdgeKind::Sharp), M_PI * (625 - 225) * 100, 1e-8);
}

TEST(CylinderCalc, CornerTermsAgreeWithTheSolidOfRevolution)
{
    // The last body has no straight side left: rounded it is a sphere of radius 10, chamfered a
    // double cone.
    const CylinderBody bodies[] = {
        body(50, 30, 100, 2, 2, 1, 1),   body(50, 30, 100, 6, 0, 4, 0), body(40, 0, 30, 5, 3),
        body(50, 30, 100, 10, 0, 0, 10), body(20, 0, 20, 10, 10),  // every corner at its limit
    };
    for (auto kind : {EdgeKind::Chamfer, EdgeKind::Radius}) {
        for (const auto& b : bodies) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " D " << b.outer << " c1 " << b.corner[0]);
            EXPECT_NEAR(stock::cylinderVolume(b, kind), numericVolume(b, kind), 1e-6 * numericVolume(b, kind));
            EXPECT_NEAR(stock::cylinderArea(b, kind), numericArea(b, kind), 1e-6 * numericArea(b, kind));
        }
    }
}

TEST(CylinderCalc, PipeAreaAndVolumeByEdgeKind)
{
    struct Case {
        EdgeKind kind;
        double area, volume;
    };
    // Figures rounded to three decimals, hence the tolerance of 0.0005 below. Equal sizes cost
    // more volume as chamfers than as radii.
    const Case cases[] = {
        {EdgeKind::Sharp, 27646.015, 125663.706},
        {EdgeKind::Chamfer, 27159.729, 124955.801},
        {EdgeKind::Radius, 27292.767, 125357.795},
    };
    for (const auto& c : cases) {
        const auto b = c.kind == EdgeKind::Sharp ? body(50, 30, 100) : body(50, 30, 100, 2, 2, 1, 1);
        EXPECT_NEAR(stock::cylinderArea(b, c.kind), c.area, 0.0005);
        EXPECT_NEAR(stock::cylinderVolume(b, c.kind), c.volume, 0.0005);
    }
    // Sizes of 0 leave the edges sharp whatever their kind.
    for (auto kind : {EdgeKind::Chamfer, EdgeKind::Radius}) {
        EXPECT_DOUBLE_EQ(stock::cylinderVolume(body(50, 30, 100), kind),
                         stock::cylinderVolume(body(50, 30, 100), EdgeKind::Sharp));
        EXPECT_DOUBLE_EQ(stock::cylinderArea(body(50, 30, 100), kind),
                         stock::cylinderArea(body(50, 30, 100), EdgeKind::Sharp));
    }
}

TEST(CylinderCalc, CornerChecksInOrderWithTheLimitPassing)
{
    struct Case {
        CylinderBody b;
        int failed;
    };
    // The checks are numbered 1: c1 + c2 against L, 2: c3 + c4 against L, 3: c1 + c3 against the
    // wall (D − d)/2, 4: c2 + c4 against the wall. 0 means that they pass, and a sum equal to its
    // limit passes.
    const Case cases[] = {
        {body(50, 30, 10, 5, 5, 0, 0), 0},  // c1 + c2 = L
        {body(50, 30, 10, 5, 5.001, 0, 0), 1},
        {body(50, 30, 10, 0, 0, 6, 4.5), 2},
        {body(50, 30, 100, 5, 0, 5, 0), 0},  // c1 + c3 = (D − d)/2
        {body(50, 30, 100, 6, 0, 5, 0), 3},
        {body(50, 30, 100, 0, 6, 0, 5), 4},
        {body(50, 30, 10, 6, 6, 6, 5), 1},  // the first failing check wins
        {body(20, 0, 100, 10, 10), 0},      // solid: each corner up to D/2
        {body(20, 0, 100, 10.5, 0), 3},
        {body(20, 0, 100, 0, 10.5), 4},
        {body(20, 0, 15, 8, 8), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.corner[0] << " " << c.b.corner[1] << " " << c.b.corner[2] << " "
                                        << c.b.corner[3]);
        EXPECT_EQ(stock::failedCornerCheck(c.b), c.failed);
    }
}

}  // namespace
