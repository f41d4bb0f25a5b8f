// Cylinder or pipe standing on its base, its top cut by a plane inclined at
// angle A to the base: side H on one side, h on the other.
#pragma once

namespace stock {

struct CutCylinderInput {
    bool pipe = false;
    double outer = 0;   // D
    double inner = 0;   // d, pipe only
    double height = 0;  // H
    double angle = 0;   // A, degrees
};

enum class CutCylinderCheck {
    Ok,
    InnerNotSmaller,  // pipe with d >= D
    AngleOutOfRange,  // |A| >= 90
    NegativeHeight,   // h < 0
};

struct CutCylinderResult {
    CutCylinderCheck check = CutCylinderCheck::Ok;
    double h = 0;  // height of the opposite side (valid from the angle check on)
    double volume = 0;
    double base = 0;
    double side = 0;
    double cut = 0;  // area of the cut face
    double total() const { return base + side + cut; }
};

// Checks in the order: inner diameter, angle, height h; the results are
// filled only when all pass.
CutCylinderResult cutCylinder(const CutCylinderInput& in);

}  // namespace stock
