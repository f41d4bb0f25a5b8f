// Small helpers every section window uses: wiring an input box's key
// filter, and putting the program's table numbers into input boxes.
#pragma once

#include "kit/controls.h"
#include "kit/numtext.h"
#include "shell/shared/module1.h"

#include <QString>
#include <string_view>

namespace shared {

// Table data is kept as UTF-8 text in plain C++.
inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// A number of the program's tables (written with a comma) as a window puts
// it into an input box: in the user's locale, so that it reads back as typed.
inline QString tableNumberForInput(std::string_view tableText)
{
    return kit::formatNumber(kit::parseTableNumber(qs(tableText)));
}

// The key handler of an input box: only the characters of `set` and Backspace.
inline void filterKeys(kit::Control& c, const QString& set)
{
    c.KeyPress = [set](int& key) { key = Модуль1::ФильтрКлавиш(key, set); };
}

}  // namespace shared
