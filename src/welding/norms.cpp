/*
 * Looks up electrode norms and the factors that scale them, for structural joints by thickness and
 * for sheet joints by weld leg, and holds the two mass formulas. Lookups match names exactly and
 * report a miss as null or an empty optional, so callers must test the result before computing.
 */
#include "welding/norms.h"

#include <charconv>

namespace welding {

const NormJoint* normJoint(std::string_view name)
{
    for (const NormJoint& j : соединенияНорм)
        if (j.name == name) return &j;
    return nullptr;
}

std::optional<std::string_view> normText(std::string_view joint, std::string_view thickness)
{
    const NormJoint* j = normJoint(joint);
    if (!j) return std::nullopt;
    // Only a thickness the joint offers has a norm.
    bool offered = false;
    for (std::string_view t : толщиныНорм[std::size_t(j->thicknessList)])
        if (!t.empty() && t == thickness) offered = true;
    if (!offered) return std::nullopt;
    for (const NormRow& r : НормыРасхода)
        if (r.thickness == thickness) {
            // The joint's group picks the column, counted from 0. An empty cell means the table
            // has no norm for this pair.
            const std::string_view n = r.norms[std::size_t(j->group)];
            if (n.empty()) return std::nullopt;
            return n;
        }
    return std::nullopt;
}

const NormBrand* normBrand(std::string_view name, bool withCorrosionResistant)
{
    for (const NormBrand& b : маркиЭлектродов)
        if (b.name == name && (withCorrosionResistant || !b.corrosionResistant)) return &b;
    return nullptr;
}

std::optional<double> positionFactor(std::string_view name)
{
    for (std::size_t i = 0; i < положенияНорм.size(); ++i)
        if (положенияНорм[i] == name) return множителиПоложений[i];
    return std::nullopt;
}

std::optional<double> seamDivisor(std::string_view name)
{
    // An intermittent seam counts as half the length of a continuous one.
    if (name == "сплошной") return 1;
    if (name == "прерывистый") return 2;
    return std::nullopt;
}

// Norm times length in metres, per seam kind, then position and brand
// relative to the tabulated coefficient 1.7.
double jointElectrodeMass(double norm, double length, double divisor, double position, double coefficient)
{
    // A norm of 0.34 over 2500 mm, intermittent, with position factor 1 and coefficient 1.7 gives
    // 0.34 · 2.5 / 2 = 0.425 kg.
    return norm * length / 1000 / divisor * position * coefficient / 1.7;
}

const SheetJoint* sheetJoint(std::string_view name)
{
    for (const SheetJoint& j : соединенияЛистов)
        if (j.name == name) return &j;
    return nullptr;
}

std::optional<double> sheetNorm(std::string_view joint, double leg)
{
    const SheetJoint* j = sheetJoint(joint);
    if (!j) return std::nullopt;
    for (std::size_t i = 0; i < катетыШва.size(); ++i) {
        int value = 0;
        const std::string_view t = катетыШва[i];
        std::from_chars(t.data(), t.data() + t.size(), value);
        // The leg must equal a tabulated whole number: 4.5 finds nothing, with no rounding to a
        // neighbour. Sheet groups count from 1, unlike those of normText, hence the - 1.
        if (value == leg) return НормыШва[std::size_t(j->group - 1)][i];
    }
    return std::nullopt;
}

double sheetElectrodeMass(double norm, double position, double coefficient, double length, double divisor)
{
    // Same scaling as jointElectrodeMass, but the arguments come in a different order, and all are
    // doubles, so a swapped pair would compile unnoticed.
    return position * norm * coefficient / 1.7 * length / 1000 / divisor;
}

}  // namespace welding
