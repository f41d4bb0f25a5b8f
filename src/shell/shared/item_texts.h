// The texts of a list made from a table in one go, for the lists' AddItems:
// filling a long list item by item re-lays it and rewrites its text for
// every item.
#pragma once

#include <QStringList>

namespace shared {

template <class Range, class Text>
QStringList textsOf(const Range& range, Text text)
{
    QStringList texts;
    for (const auto& item : range) texts << text(item);
    return texts;
}

}  // namespace shared
