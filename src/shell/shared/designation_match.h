// Designations typed by hand: a user types a Latin C for the Cyrillic С,
// the letter З for the digit 3, a small letter for a capital. A look-up of a
// typed designation takes all such look-alikes as one character, so that
// "60ШЗ", "60ш3" and "60Ш3" name the same row. Without Qt: the tables'
// look-ups use it.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// The designation (UTF-8) with every look-alike written one way: letters as
// capitals, the Latin capitals that look like Cyrillic ones as those
// (A В C Е Н К М О Р Т Х У), the letter З as the digit 3.
std::u32string foldedDesignation(std::string_view utf8);

// Whether two designations read the same, look-alikes aside.
bool sameDesignation(std::string_view a, std::string_view b);

}  // namespace shared
