// Texts of the two welding reference windows: the seam standards with
// their method codes, the auxiliary signs, and the terms of welded joints.
#pragma once

#include <array>
#include <string_view>

namespace welding {

struct SeamStandard {
    std::string_view name;
    std::string_view title;
    std::string_view scope;
    std::string_view seams;
    std::array<std::string_view, 11> codes;  // empty texts end the list
};
extern const std::array<SeamStandard, 8> стандартыШвов;

struct MethodCode {
    std::string_view code;
    std::array<std::string_view, 2> standards;  // empty when one
    std::string_view description;
};
extern const std::array<MethodCode, 39> способыСварки;

// The description of a code under a standard; empty when the pair has none.
std::string_view methodDescription(std::string_view standard, std::string_view code);

extern const std::array<std::string_view, 7> вспомогательныеЗнаки;

struct WeldTerm {
    std::string_view term;
    std::string_view definition;
    int picture;  // 1..13, 0 for none
};
extern const std::array<WeldTerm, 36> терминыСварки;

}  // namespace welding
