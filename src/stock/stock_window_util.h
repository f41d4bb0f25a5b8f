// What the stock windows share beyond the shared window helpers and the
// shared look: the unit captions of the solids.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "kit/style.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <QString>
#include <string_view>

namespace stock {

using shared::filterKeys;
using shared::qs;
using shared::tableNumberForInput;
using shared::useFontEverywhere;
using shared::boldSansSerif;
using shared::fitToCaption;

// A result rounded by `round` to the decimals in `decimals`, a list that also
// takes typing: a typed count too large for the number is that box's to mend.
inline double roundedTo(double (*round)(double, double), double x, kit::ComboBox& decimals)
{
    const double k = kit::parseNumber(decimals.Text());
    try {
        return round(x, k);
    } catch (const kit::RuntimeError&) {
        throw kit::Failed{QStringLiteral("Уточните количество знаков после запятой!"), &decimals};
    }
}

// The unit captions beside the area, volume and mass of a solid.
inline void captionUnits(kit::Label& area, kit::Label& volume, kit::Label& mass, const QString& unit)
{
    mass.setCaption(QStringLiteral(" кг "));
    volume.setCaption(unit + QStringLiteral(" куб. "));
    area.setCaption(unit + QStringLiteral(" кв. "));
}

}  // namespace stock
