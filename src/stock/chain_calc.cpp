/*
 * Turns the mass or length of a chain into a whole number of links and back, working in
 * millimetres and kilograms on sizes that the caller has already put length first.
 */
#include "stock/chain_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"
#include "stock/sheet_materials.h"

#include <cmath>

namespace stock {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

bool typedWidthFirst(const ChainLink& l) { return l.width > l.length; }

ChainLink lengthFirst(const ChainLink& l)
{
    return typedWidthFirst(l) ? ChainLink{l.width, l.length, l.wire} : l;
}

std::optional<double> chainUnitFactor(std::string_view unit)
{
    if (unit == "мм") return 1.0;
    if (unit == "см") return 1e-1;
    if (unit == "дм") return 1e-2;
    if (unit == "м") return 1e-3;
    return std::nullopt;
}

double linkCentreLine(const ChainLink& l) { return Пи * (l.width - l.wire) + 2 * (l.length - l.width); }

double linkMass(const ChainLink& l) { return ПлотностьСтали * linkCentreLine(l) * Пи * l.wire * l.wire / 4 / 1e6; }

double linksByMass(const ChainLink& l, double mass) { return kit::decimalStepsLiteral(mass / linkMass(l), 0); }

double linksByLength(const ChainLink& l, double length, double u)
{
    // For the same link 1 m gives (1000 − 16) / 24 = 41 links, which chainLength turns back into 1
    // m.
    return kit::decimalStepsLiteral((length / u - 2 * l.wire) / (l.length - 2 * l.wire), 0);
}

// A wire of 0 gives no ratio at all, so no link either.
bool widthProportionOk(const ChainLink& l) { return l.wire != 0 && l.width / l.wire > 3; }
bool lengthProportionOk(const ChainLink& l) { return l.wire != 0 && l.length / l.wire > 4; }

double chainLength(const ChainLink& l, double n, double u) { return u * (n * l.length - 2 * (n - 1) * l.wire); }

}  // namespace stock
