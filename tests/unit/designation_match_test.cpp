// Typed designations: look-alike letters of the two alphabets, the letter З
// and the digit 3, small and capital letters read alike; nothing else does.
#include "shell/shared/designation_match.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignationMatch, LookAlikesReadAlike)
{
    const std::pair<std::string_view, std::string_view> same[] = {
        {"60ШЗ", "60Ш3"},
        {"20K1", "20К1"},
        {"20к1", "20К1"},
        {"20k1", "20К1"},
        {"18Ca", "18Са"},
        {"М8х1", "М8x1"},
        {"M8X1", "М8x1"},
        {"АВЕКМНОРСТХУ", "ABEKMHOPCTXY"},
        {"авекмнорстху", "ABEKMHOPCTXY"},
        {"20б1", "20Б1"},
        {"26ш2", "26Ш2"},
        {"з", "3"},
        {"ё", "Ё"},
        {"", ""},
    };
    for (const auto& [a, b] : same) EXPECT_TRUE(shared::sameDesignation(a, b)) << a << " " << b;
    const std::pair<std::string_view, std::string_view> different[] = {
        {"20Б1", "20В1"}, {"20Б1", "2061"}, {"20К1", "20К2"}, {"60Ш3", "60Ш"}, {"30", "3О"},      {"Д", "D"},
        {"Ш", "W"},       {"И", "N"},       {"Г", "r"},       {"П", "n"},      {"20К1", "20К1 "},
    };
    for (const auto& [a, b] : different) EXPECT_FALSE(shared::sameDesignation(a, b)) << a << " " << b;
}

TEST(DesignationMatch, BrokenTextIsReadByteByByte)
{
    // A cut UTF-8 sequence neither throws nor matches a whole letter.
    EXPECT_FALSE(shared::sameDesignation(std::string_view("\xD0", 1), "К"));
    EXPECT_EQ(shared::foldedDesignation(std::string_view("a\xE2\x82", 3)), std::u32string(U"А\u00E2\u0082"));
    EXPECT_EQ(shared::foldedDesignation("М10x1,25"), std::u32string(U"М10Х1,25"));
}

}  // namespace
