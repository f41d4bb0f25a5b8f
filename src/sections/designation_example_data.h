// The texts of the designation example window: product kinds and their
// standards, purpose groups and their meaning, worded examples, and what
// each example's picture shows.
#pragma once

#include <array>
#include <string_view>

namespace sections {

struct ItemText {
    std::string_view item, text;
};
struct DesignationPicture {
    std::string_view name, upper, lower;  // the name, then the fraction
};

extern const std::array<ItemText, 14> productKinds;
extern const std::array<ItemText, 3> purposeGroups;
extern const std::array<ItemText, 5> designationExamples;
extern const std::array<DesignationPicture, 5> designationPictures;

}  // namespace sections
