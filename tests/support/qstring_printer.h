// Included in every test file (by the build): a failed comparison of texts
// prints the texts themselves, not the bytes of the QString object.
#pragma once

#include <QString>
#include <ostream>

// Found by argument-dependent lookup, so it lives where QString does.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
