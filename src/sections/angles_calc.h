// Hot-rolled steel angles, equal-leg and unequal-leg: the table, the packed
// record (ЗаписьУголка) of a size and the places of its fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sections {

// Texts with a decimal comma; legs and thickness are those of the designation.
struct AngleRow {
    std::string_view designation;   // "70x70x4,5", "100x63x10"
    std::string_view R;             // inner corner radius, mm: "3,5"
    std::string_view r;             // toe radius, mm: "1,2"
    std::string_view massPerMetre;  // kg/m: "0,89", "128,51"
};

extern const std::array<AngleRow, 89> equalAngles;    // list order
extern const std::array<AngleRow, 62> unequalAngles;  // list order, the longer leg first

// The record of a size: three-character fields, right-aligned, with the
// comma, then the mass per metre: legs (one for an equal-leg angle, both
// for an unequal-leg one), t, R, r, m1. " 20  33,51,20,89" is 20x20x3.
std::string angleRecord(const AngleRow& row, bool equalLeg);

// Where the fields of a record lie (1-based start, length).
struct AngleRecordLayout {
    int firstLeg, secondLeg, t, R, r, mass;  // secondLeg 0: the first repeated
    static constexpr int fieldLength = 3;
    static constexpr int massLength = 10;
};
inline constexpr AngleRecordLayout equalAngleLayout{1, 0, 4, 7, 10, 13};
inline constexpr AngleRecordLayout unequalAngleLayout{1, 4, 7, 10, 13, 16};

}  // namespace sections
