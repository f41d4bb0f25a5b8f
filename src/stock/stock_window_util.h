// Small helpers the stock windows share: table texts as the user's locale
// writes numbers, the windows' bold font, and key filters by set.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/style.h"
#include "shell/shared/module1.h"

#include <QString>
#include <string_view>

namespace stock {

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// A number of the program's tables (written with a comma) as the window puts
// it into an input box: in the user's locale, so that it reads back as typed.
inline QString tableNumberForInput(std::string_view tableText)
{
    return kit::formatNumber(kit::parseTableNumber(qs(tableText)));
}

// The windows' font: every control of the window, the inner edit fields of
// the lists included.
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

// The key handler of an input box: only the characters of `set` and Backspace.
inline void filterKeys(kit::Control& c, const QString& set)
{
    c.KeyPress = [set](int& key) { key = Модуль1::ФильтрКлавиш(key, set); };
}

}  // namespace stock
