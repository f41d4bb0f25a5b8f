// Reading the pipe windows' table texts: cutting a size text or a record at
// 1-based character places, and reading a piece the program holds as table
// data (list items, captions, records it wrote) as a number.
#pragma once

#include <QString>
#include <string_view>

namespace pipes {

// Characters start..start+length-1 (1-based); a piece that reaches past the
// end reads what is there, one that starts past it is empty.
QString cut(const QString& text, int start, int length);

// A table text as a number: either decimal sign, every blank ignored, so a
// listed item reads the same in every locale. Run-time error 13 when the text
// holds no number (an empty one included).
double tableNumber(const QString& text);
double tableNumber(std::string_view utf8);

// The piece at start..start+length-1 read as a table number.
double tableNumberAt(const QString& text, int start, int length);

}  // namespace pipes
