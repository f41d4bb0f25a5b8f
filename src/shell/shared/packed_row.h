// Rows of the standards' tables kept as packed fixed-position texts (angle
// records, I-beam rows, fastener rows): a field is cut at 1-based positions
// and, when numeric, read with the comma whatever the user's locale.
#pragma once

#include "kit/numtext.h"

#include <QString>
#include <string_view>

namespace shared {

// Characters start..start+length-1 (1-based, as the rows are laid out);
// a field past the row's end is empty, a field that runs over it is cut.
inline QString cutField(const QString& row, int start, int length)
{
    if (start < 1 || length <= 0 || start > row.size()) return {};
    return row.mid(start - 1, length);
}

// The field with its blanks trimmed.
inline QString fieldText(const QString& row, int start, int length) { return cutField(row, start, length).trimmed(); }

// The field as a number written with a comma; raises run-time error 13
// (as the number reader does) when it holds no number.
inline double fieldNumber(const QString& row, int start, int length)
{
    return kit::parseTableNumber(fieldText(row, start, length));
}

// The same for rows held as UTF-8 in plain C++ tables.
inline QString cutField(std::string_view utf8Row, int start, int length)
{
    return cutField(QString::fromUtf8(utf8Row.data(), qsizetype(utf8Row.size())), start, length);
}
inline double fieldNumber(std::string_view utf8Row, int start, int length)
{
    return fieldNumber(QString::fromUtf8(utf8Row.data(), qsizetype(utf8Row.size())), start, length);
}

}  // namespace shared
