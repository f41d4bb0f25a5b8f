/*
 * Looks up default edge dimensions by wall or diameter and computes weld volumes. The tables are
 * chains of inclusive upper bounds in rising order, so the first match wins and the order of the
 * lines matters. A volume is a sum of cross-section areas, each multiplied by π and the diameter
 * at which that part lies. Nothing is stored between calls.
 */
#include "welding/pipe_joints_calc.h"

#include "shell/shared/constants.h"
#include "welding/consumables.h"

#include <cmath>

namespace welding {

namespace {
using Модуль1::Пи;
double tanDeg(double a) { return std::tan(a * Пи / 180); }
}  // namespace

std::optional<ButtJoint> buttJoint(std::string_view name)
{
    if (name == "С17") return ButtJoint::С17;
    if (name == "С8") return ButtJoint::С8;
    if (name == "С2") return ButtJoint::С2;
    return std::nullopt;
}

std::optional<ButtEdges> buttEdges(ButtJoint j, double S)
{
    if (j == ButtJoint::С2) {
        // С2 is the only joint with an upper limit: above 5 it has no row, and the callers turn
        // that into a failure.
        if (S <= 2) return ButtEdges{0.5, 0, 1.5};
        if (S <= 3) return ButtEdges{1, 0, 1.5};
        if (S <= 4) return ButtEdges{1.5, 0, 2};
        if (S <= 5) return ButtEdges{2, 0, 2};
        return std::nullopt;
    }
    if (S <= 2) return ButtEdges{0, 0, 0};
    if (S <= 4) return ButtEdges{1, 0.5, 2};
    if (S <= 7) return ButtEdges{1.5, 1, 2};
    if (S <= 8) return ButtEdges{2, 1, 2};
    if (S <= 14) return ButtEdges{2, 1, 2.5};
    if (S <= 20) return ButtEdges{2.5, 1.5, 2.5};
    // The one row where С17 and С8 differ.
    return ButtEdges{j == ButtJoint::С17 ? 3.5 : 3, 2, 3.5};
}

std::optional<double> buttAngle(ButtJoint j)
{
    switch (j) {
    case ButtJoint::С17: return 30;
    case ButtJoint::С8: return 50;
    case ButtJoint::С2: break;
    }
    return std::nullopt;
}

// Terms summed in order: the gap swept along D − S, the bevel (two triangles
// for С17, one for С8) along D − S + c, the reinforcement along D + g.
Seam buttSeam(ButtJoint j, double D, double S, double b, double c, double angleDeg, double g)
{
    double e = b + 4;
    double V = Пи * S * b * (D - S);
    if (j == ButtJoint::С17) {
        const double t = tanDeg(angleDeg);
        // With S = 3, b = 1, c = 0.5 and 30° the width is 1 + 2 · 2.5 · 0.577 + 4, about 7.9.
        e = b + 2 * (S - c) * t + 4;
        // Two triangles of half (S − c)² · t each, hence no factor 0.5.
        V += Пи * t * (S - c) * (S - c) * (D - S + c);
    } else if (j == ButtJoint::С8) {
        const double t = tanDeg(angleDeg);
        e = b + (S - c) * t + 4;
        V += 0.5 * Пи * t * (S - c) * (S - c) * (D - S + c);
    }
    // Has to follow the branches, since it needs the final e.
    V += 0.75 * Пи * e * g * (D + g);
    return {e, V};
}

std::optional<FlangeJoint> flangeJoint(std::string_view name)
{
    if (name == "У5") return FlangeJoint::У5;
    if (name == "У7") return FlangeJoint::У7;
    if (name == "У8") return FlangeJoint::У8;
    return std::nullopt;
}

double flangeLeg(double S) { return S > 3 ? 3 : S; }

// The first bound depends on the joint: a diameter of 57 gives 1 for У5 but 0.5 for У7 and У8.
double flangeGap(FlangeJoint j, double D)
{
    const double bound = j == FlangeJoint::У5 ? 45 : 57;
    if (D <= bound) return 0.5;
    if (D <= 194) return 1;
    return 1.5;
}

double flangeConvexityУ5(double S)
{
    if (S <= 3) return 1;
    if (S <= 6) return 1.5;
    if (S <= 10) return 2;
    return 3;
}

FlangeBevel flangeBevel(double D)
{
    if (D <= 25) return {2, 1};
    if (D <= 57) return {3, 1};
    if (D <= 159) return {4, 1.5};
    if (D <= 194) return {5, 1.5};
    if (D <= 219) return {6, 1.5};
    if (D <= 245) return {7, 2};
    if (D <= 325) return {8, 2};
    return {9, 3};
}

// The gap over the flange less the inner leg, then the outer and the inner fillet.
double volumeУ5(double D, double b, double S1, double K, double K1, double g)
{
    // S1 below K1 would make the gap term negative; the window refuses it beforehand. The outer
    // fillet lies at D + K, the inner at D − K1.
    return b * (S1 - K1) * Пи * (D + b) + (0.5 * K * K + 1.05 * K * g) * Пи * (D + K)
        + (0.5 * K1 * K1 + 1.05 * K1 * g) * Пи * (D - K1);
}

double volumeУ7(double D, double b, double angleDeg, double K, double K1, double g)
{
    // K − 1 is the chamfer, as the window passes K = f + 1.
    const double t = tanDeg(angleDeg);
    return (4 + (K - 1) * t) * b * Пи * (D + b) + 0.5 * (K - 1) * (K - 1) * t * Пи * (D + b + K - 1)
        + (0.5 * K * K + 1.05 * K * g) * Пи * (D + K) + (0.5 * K1 * K1 + 1.05 * K1 * g) * Пи * (D - K1);
}

// The bevel term has no factor 0.5 here, as the joint has always been computed.
double volumeУ8(double D, double b, double angleDeg, double K, double f, double g, double g1, double e)
{
    // f enters only the diameter of the last term, the reinforcement; the bevel is taken from K −
    // 1.
    const double t = tanDeg(angleDeg);
    return (4 + (K - 1) * t) * b * Пи * (D + b) + (K - 1) * (K - 1) * t * Пи * (D + b + K - 1)
        + (0.5 * K * K + 1.05 * K * g) * Пи * (D + K) + 0.75 * e * g1 * Пи * (D + b + f);
}

}  // namespace welding
