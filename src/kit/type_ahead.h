// Type-ahead in the lists and combo boxes (the controls' own).
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringView>
#include <Qt>
#include <functional>

namespace kit {

// Type-ahead: an item is found by the characters typed, from its first
// character or from its first after leading blanks (lists line their
// numbers up with blanks: "  12 х 6" is found by typing 12). A typed point
// or comma finds either: the program's figures read with the comma in every
// locale, and a user of the point locale types a point.
bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs);

// What a list searches by: a printable character, not a blank (Space opens
// a drop-down list and picks in a list box).
inline bool searchesList(QChar c) { return c.isPrint() && !c.isSpace(); }

// The characters typed into a list, as one search: one typed within the
// keyboard's input interval of the one before adds to it ("g", then "g6";
// "6", then "60"), a later one starts afresh after the current item; the
// same character again and again walks the items that begin with it, unless
// an item begins with them all ("11"). Letters are found in either case.
class TypedSearch {
public:
    // The item the characters typed so far find, from the current one on
    // (-1: none current), wrapping round; -1 when no item that may be
    // chosen begins with them. An empty text starts the next search afresh.
    int find(const QString& typed, int current, int count, const std::function<QString(int)>& item,
             const std::function<bool(int)>& mayChoose = {});
    // The next character starts a search afresh.
    void reset() { m_typedAt.invalidate(); }

private:
    QString m_typed;          // the characters so far
    QElapsedTimer m_typedAt;  // since the last of them
};

}  // namespace kit
