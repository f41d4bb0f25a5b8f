/*
 * Finds rows of the consumable tables by their list text and turns four such texts into the
 * factors of a mass computation. The lookups return pointers into constant tables, null when no
 * name fits, and consumableFactors passes any such miss on as an empty optional. The two mass
 * functions then work on the factors alone.
 */
#include "welding/consumables.h"

namespace welding {

namespace {

// The comparison is exact, case and spaces included, and the first match wins.
template <class Row, std::size_t N>
const Row* byName(const std::array<Row, N>& rows, std::string_view name)
{
    for (const Row& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

const BaseMetal* baseMetal(std::string_view name) { return byName(МатериалыСварка, name); }
const Position* position(std::string_view name) { return byName(ПоложенияСварка, name); }
const WireProcess* wireProcess(std::string_view name) { return byName(ПроволокаСварка, name); }
const ElectrodeGroup* electrodeGroup(std::string_view name) { return byName(ГруппыЭлектродов, name); }

double КоэфЭлектрода(std::string_view name)
{
    // A brand standing in two groups has one coefficient: the first found.
    for (const ElectrodeGroup& g : ГруппыЭлектродов)
        for (int i = 0; i < g.count; ++i)
            if (g.brands[i].name == name) return g.brands[i].coefficient;
    return 0;
}

std::optional<Factors> consumableFactors(std::string_view metal, std::string_view positionText, std::string_view brand,
                                         std::string_view wire)
{
    const BaseMetal* m = baseMetal(metal);
    const WireProcess* w = wireProcess(wire);
    const Position* p = position(positionText);
    if (!m || !w || !p) return std::nullopt;
    double kE = m->electrodeFactor;
    if (!brand.empty()) {
        kE = КоэфЭлектрода(brand);
        // Zero means the brand was not found; refusing it also keeps a zero brand coefficient out
        // of the division in wireMass.
        if (kE == 0) return std::nullopt;
    }
    return Factors{m->density, kE, p->factor, w->factor};
}

double electrodeMass(double volume, const Factors& f) { return volume * f.density * f.electrode * f.position / 1e6; }

// Takes the electrode mass of a single seam and removes its electrode factor first: 1.6 kg at
// factor 1.6 with wire factor 1.2 gives 1.2 kg per seam.
double wireMass(double electrodeMassOfOne, double seams, const Factors& f)
{
    return electrodeMassOfOne * f.wire / f.electrode * seams;
}

}  // namespace welding
