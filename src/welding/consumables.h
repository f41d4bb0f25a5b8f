// Welding consumables of the geometric welding windows: base metals,
// welding positions, wire processes, electrode groups with their brands and
// the brand coefficients, and the four factors a computation takes from them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace welding {

struct BaseMetal {
    std::string_view name;
    double density;          // g/cm3
    double electrodeFactor;  // electrodes per deposited metal without a brand
};
extern const std::array<BaseMetal, 7> МатериалыСварка;

struct Position {
    std::string_view name;
    double factor;
};
extern const std::array<Position, 5> ПоложенияСварка;

struct WireProcess {
    std::string_view name;
    double factor;  // wire per deposited metal
    std::string_view description;
};
extern const std::array<WireProcess, 8> ПроволокаСварка;

struct Brand {
    std::string_view name;
    double coefficient;
};

struct ElectrodeGroup {
    std::string_view name;
    std::string_view baseMetal;
    const Brand* brands;
    int count;
};
extern const std::array<ElectrodeGroup, 9> ГруппыЭлектродов;

// The group list's default and the wire process shown at load.
inline constexpr std::string_view defaultGroup = "Углеродистая и низколегированная сталь";
inline constexpr std::string_view defaultWire = "газовая";

const BaseMetal* baseMetal(std::string_view name);
const Position* position(std::string_view name);
const WireProcess* wireProcess(std::string_view name);
const ElectrodeGroup* electrodeGroup(std::string_view name);

// The coefficient of the brand whose list text is `name`, 0 for any other
// text (the empty one included).
double КоэфЭлектрода(std::string_view name);

// ρ, Kэ, Kп and Kпр of one computation.
struct Factors {
    double density;
    double electrode;
    double position;
    double wire;
};

// The factors of the four texts; none when a base metal, position or wire
// text names no row or a non-empty brand text is no brand. An empty brand
// takes the base metal's own electrode factor.
std::optional<Factors> consumableFactors(std::string_view metal, std::string_view positionText, std::string_view brand,
                                         std::string_view wire);

// Masses of one seam's filler: electrodes m = V·ρ·Kп·Kэ/10^6 kg for the
// deposited volume V mm3, and the wire n·m·Kпр/Kэ for n seams.
double electrodeMass(double volume, const Factors& f);
double wireMass(double electrodeMassOfOne, double seams, const Factors& f);

}  // namespace welding
