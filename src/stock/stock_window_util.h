// What the stock windows share beyond the shared window helpers: their bold
// font on every control.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/style.h"
#include "shell/shared/window_helpers.h"

#include <QString>
#include <string_view>

namespace stock {

using shared::filterKeys;
using shared::qs;
using shared::tableNumberForInput;

// The windows' font: every control of the window, the inner edit fields of
// the lists included.
inline void useFontEverywhere(kit::Form& window, const QFont& font)
{
    window.client()->setFont(font);
    for (QWidget* w : window.client()->findChildren<QWidget*>()) w->setFont(font);
}

// The unit captions beside the area, volume and mass of a solid.
inline void captionUnits(kit::Label& area, kit::Label& volume, kit::Label& mass, const QString& unit)
{
    mass.setCaption(QStringLiteral(" кг "));
    volume.setCaption(unit + QStringLiteral(" куб. "));
    area.setCaption(unit + QStringLiteral(" кв. "));
}

inline QFont boldSansSerif() { return kit::font(QStringLiteral("MS Sans Serif"), 8.25, true); }

// An option button as wide as its circle and caption, so that a click on
// the button lands on it.
inline void fitToCaption(kit::OptionButton& o)
{
    o.Move(o.Left(), o.Top(), kit::tw(o.sizeHint().width() + 4), o.Height());
}

}  // namespace stock
