// Type-ahead in the lists and combo boxes: Qt's own search
// (QAbstractItemView::keyboardSearch, which a closed combo box hands its
// characters to as well) over the kit's model, whose match() says what the
// characters typed find. Qt keeps the characters typed within the
// keyboard's input interval as one search, starts a later one after the
// current item, and takes the same character again and again ("11") as a
// search for the items that begin with them all, after the current one.
#pragma once

#include <QChar>
#include <QStandardItemModel>
#include <QStringView>
#include <Qt>

namespace kit {

// Whether an item is found by the characters typed: compared from its
// first character after leading blanks (lists line their numbers up with
// blanks: "  12 х 6" is found by typing 12), and a text typed that begins
// with a figure also from the figures that follow the letters an item
// begins with (a designation's number: "12" finds "М12"). A point finds a comma and the other way round (the program's
// figures read with the comma in every locale, and a user of the point
// locale types a point); a Latin letter finds the Cyrillic letter it looks
// like and the other way round (lookAlike). Nothing typed finds nothing,
// nor does a blank typed first.
bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs);

// The character a typed or listed one is compared as: the point as the
// comma, a Cyrillic letter as its Latin look-alike, folded to one case
// where the case does not count.
QChar lookAlike(QChar c, Qt::CaseSensitivity cs);

// What a list searches by when its key handler refuses the character: a
// printable character, not a blank (Space opens a drop-down list and picks
// in a list box).
inline bool searchesList(QChar c) { return c.isPrint() && !c.isSpace(); }

// The items of a list box or a combo box: Qt's type-ahead asks match() for
// the item, from the current one on, that begins with what was typed; here
// that is what beginsWithTyped finds.
class ListItems : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
};

}  // namespace kit
