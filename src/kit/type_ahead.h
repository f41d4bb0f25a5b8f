// Type-ahead in the lists and combo boxes (the controls' own).
#pragma once

#include <QStringView>
#include <Qt>

namespace kit {

// Type-ahead: an item is found by the letters typed, from its first
// character or from its first after leading blanks (lists line their
// numbers up with blanks: "  12 х 6" is found by typing 12).
inline bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    if (item.startsWith(typed, cs)) return true;
    qsizetype i = 0;
    while (i < item.size() && item[i].isSpace()) ++i;
    return i > 0 && item.mid(i).startsWith(typed, cs);
}

}  // namespace kit
