// The look the section windows share: one font on every control (the inner
// edit fields of lists included), the program's bold "MS Sans Serif", and
// option buttons as wide as their captions.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/style.h"

#include <QFont>

namespace shared {

inline void useFontEverywhere(kit::Form& window, const QFont& font)
{
    window.client()->setFont(font);
    for (QWidget* w : window.client()->findChildren<QWidget*>()) w->setFont(font);
}

inline QFont boldSansSerif() { return kit::font(QStringLiteral("MS Sans Serif"), 8.25, true); }

// An option button as wide as its circle and caption, so that a click on
// the button lands on it.
inline void fitToCaption(kit::OptionButton& o)
{
    o.Move(o.Left(), o.Top(), kit::tw(o.sizeHint().width() + 4), o.Height());
}

}  // namespace shared
