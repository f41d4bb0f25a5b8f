// Type-ahead in the lists and combo boxes (the controls' own).
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringView>
#include <Qt>
#include <functional>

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

// The letters typed into a list, as one search: a letter typed within the
// keyboard's input interval of the one before adds to it ("g", then "g6"),
// a later one starts afresh after the current item; the same letter again
// and again walks the items that begin with it. Letters are found in either
// case.
class TypedSearch {
public:
    // The item the letters typed so far find, from the current one on
    // (-1: none current), wrapping round; -1 when no item that may be
    // chosen begins with them. An empty text starts the next search afresh.
    int find(const QString& typed, int current, int count, const std::function<QString(int)>& item,
             const std::function<bool(int)>& mayChoose = {});
    // The next letter starts a search afresh.
    void reset() { m_typedAt.invalidate(); }

private:
    QString m_typed;          // the letters so far
    QElapsedTimer m_typedAt;  // since the last of them
};

}  // namespace kit
