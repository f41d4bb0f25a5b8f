/*
 * Brings designations to one spelling so that two typings can be compared character by character.
 * foldedDesignation walks the bytes with an index that next moves on, and passes each decoded
 * character through folded; sameDesignation compares two such results.
 */
#include "shell/shared/designation_match.h"

namespace shared {

namespace {

// Decodes one UTF-8 sequence at s[i] and moves i past it; a broken sequence
// gives its first byte as it stands.
char32_t next(std::string_view s, std::size_t& i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The high bits of the lead byte give the length; 0 marks a byte that can't start a sequence,
    // such as a continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > s.size()) {
        ++i;
        return c;
    }
    char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len; ++k) {
        if ((b(i + std::size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (b(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(len);
    return cp;
}

char32_t folded(char32_t c)
{
    // Capitals come first, so the switch needs no small letters: з becomes З here and 3 below.
    if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
    else if (c >= U'а' && c <= U'я') c -= U'а' - U'А';
    else if (c == U'ё') c = U'Ё';
    switch (c) {
    case U'A': return U'А';
    case U'B': return U'В';
    case U'C': return U'С';
    case U'E': return U'Е';
    case U'H': return U'Н';
    case U'K': return U'К';
    case U'M': return U'М';
    case U'O': return U'О';
    case U'P': return U'Р';
    case U'T': return U'Т';
    case U'X': return U'Х';
    case U'Y': return U'У';
    case U'З': return U'3';
    default: return c;
    }
}

}  // namespace

std::u32string foldedDesignation(std::string_view utf8)
{
    std::u32string out;
    // Each character takes at least one byte, so the byte count is room enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += folded(next(utf8, i));
    return out;
}

bool sameDesignation(std::string_view a, std::string_view b) { return foldedDesignation(a) == foldedDesignation(b); }

}  // namespace shared
