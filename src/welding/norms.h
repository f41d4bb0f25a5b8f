// Electrode norms of the two norm windows: the joints of steel structures
// with their thickness lists and norms, the fillet welds of sheets with
// their norms by leg, the electrode brands with type and coefficient, and
// the position and seam factors. Norms and coefficients are kept as the
// comma texts the windows show and read.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace welding {

// ---- joints of steel structures ----------------------------------------------

struct NormJoint {
    std::string_view name;
    int group;          // column of НормыРасхода
    int thicknessList;  // row of the thickness lists
    std::string_view tooltip;
};
extern const std::array<NormJoint, 18> соединенияНорм;

// Thicknesses offered per list (up to 25 texts each; empty texts end a list).
extern const std::array<std::array<std::string_view, 25>, 5> толщиныНорм;

// НормыРасхода: kg of electrodes per metre at coefficient 1.7, by thickness
// (rows) and group (columns); an empty text where the group has no norm.
struct NormRow {
    std::string_view thickness;
    std::array<std::string_view, 10> norms;
};
extern const std::array<NormRow, 31> НормыРасхода;

const NormJoint* normJoint(std::string_view name);
// The norm text of the joint at the thickness text, none when the joint or
// the thickness names no tabulated norm.
std::optional<std::string_view> normText(std::string_view joint, std::string_view thickness);

// ---- electrode brands -----------------------------------------------------------

struct NormBrand {
    std::string_view name;
    std::string_view type;
    std::string_view coefficient;  // comma text
    bool corrosionResistant;       // one of the five brands of the sheet window only
};
extern const std::array<NormBrand, 26> маркиЭлектродов;
const NormBrand* normBrand(std::string_view name, bool withCorrosionResistant);

// ---- positions and seams ----------------------------------------------------------

extern const std::array<std::string_view, 5> положенияНорм;
extern const std::array<double, 5> множителиПоложений;
// The position factor, none for a text that is no position.
std::optional<double> positionFactor(std::string_view name);
// 1 for a continuous seam, 2 for an intermittent one, none otherwise.
std::optional<double> seamDivisor(std::string_view name);

// Mass in kg of electrodes by the norm (kg/m at coefficient 1.7), the seam
// length in mm, the seam divisor, the position factor and the brand's
// coefficient, multiplied in the order of the electrodes window.
double jointElectrodeMass(double norm, double length, double divisor, double position, double coefficient);

// ---- fillet welds of sheets ---------------------------------------------------------

struct SheetJoint {
    std::string_view name;
    int group;  // row of НормыШва, 1..3
    std::string_view tooltip;
};
extern const std::array<SheetJoint, 6> соединенияЛистов;
extern const std::array<std::string_view, 18> катетыШва;
// НормыШва: the three groups' norms by leg, in the order of катетыШва.
extern const std::array<std::array<double, 18>, 3> НормыШва;

struct ApplicationField {
    std::string_view name;
    std::string_view description;
    std::array<std::string_view, 17> brands;  // empty texts end the list
    std::string_view brandSet;
};
extern const std::array<ApplicationField, 4> областиПрименения;

const SheetJoint* sheetJoint(std::string_view name);
// The norm of the joint at a leg given as a number, none when either names
// no cell.
std::optional<double> sheetNorm(std::string_view joint, double leg);

// Mass in kg, multiplied in the order of the sheets window.
double sheetElectrodeMass(double norm, double position, double coefficient, double length, double divisor);

}  // namespace welding
