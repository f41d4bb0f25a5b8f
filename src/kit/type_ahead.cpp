#include "kit/type_ahead.h"

#include <algorithm>

namespace kit {

namespace {

// The Latin letters and the Cyrillic ones that look alike, each pair in the
// case their glyphs agree in (the small т, м, к, н, в do not look like t, m,
// k, h, b; the capital У does not look like Y). Where the case does not
// count, a pair joins its letters in either case.
constexpr char16_t lookAlikes[][2] = {
    {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'},
    {u'M', u'М'}, {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
    {u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'},
};

bool startsWith(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    const auto same = [cs](QChar a, QChar b) { return lookAlike(a, cs) == lookAlike(b, cs); };
    return std::mismatch(typed.begin(), typed.end(), item.begin(), item.end(), same).first == typed.end();
}

bool isFigure(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QChar lookAlike(QChar c, Qt::CaseSensitivity cs)
{
    if (c == u'.') return u',';
    if (cs == Qt::CaseSensitive) {
        for (const auto& p : lookAlikes)
            if (c == p[1]) return p[0];
        return c;
    }
    const QChar folded = c.toCaseFolded();
    for (const auto& p : lookAlikes)
        if (QChar(p[1]).toCaseFolded() == folded) return QChar(p[0]).toCaseFolded();
    return folded;
}

bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    if (typed.isEmpty()) return false;
    const auto text = std::find_if(item.begin(), item.end(), [](QChar c) { return !c.isSpace(); });
    if (startsWith(QStringView(text, item.end()), typed, cs)) return true;
    if (!isFigure(typed.front())) return false;
    // A designation's number: the figures right after its letters ("М12",
    // "Т1"); a range's "св. 120" has none.
    const auto number = std::find_if(text, item.end(), [](QChar c) { return !c.isLetter(); });
    return startsWith(QStringView(number, item.end()), typed, cs);
}

QModelIndexList ListItems::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                 Qt::MatchFlags flags) const
{
    // Only the search by the text's beginning is the type-ahead's; a list
    // here is one column of rows without children (a recursive search is
    // this one).
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith)
        return QStandardItemModel::match(start, role, value, hits, flags);
    const QString typed = value.toString();
    const Qt::CaseSensitivity cs = (flags & Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int rows = rowCount(), from = std::max(start.row(), 0);
    QModelIndexList found;
    for (int n = 0; n < rows && (hits < 0 || found.size() < hits); ++n) {
        const int row = from + n;
        if (row >= rows && !(flags & Qt::MatchWrap)) break;
        const QModelIndex i = index(row % rows, 0);
        if (beginsWithTyped(i.data(Qt::DisplayRole).toString(), typed, cs)) found << i;
    }
    return found;
}

}  // namespace kit
