/*
 * Checks the reader of fixed-column table rows under both decimal signs: each test runs once with
 * the comma and once with the point. The sign is a program-wide setting, so the fixture saves it
 * before each test and puts it back afterwards.
 */
#include "shell/shared/packed_row.h"

#include "kit/numtext.h"
#include "kit/vb.h"

#include <gtest/gtest.h>

namespace {

class PackedRowTest : public ::testing::TestWithParam<QChar> {
protected:
    void SetUp() override
    {
        m_sign = kit::decimalSign();
        kit::setDecimalSign(GetParam());
    }
    void TearDown() override { kit::setDecimalSign(m_sign); }

private:
    QChar m_sign;
};

TEST_P(PackedRowTest, CutsAtOneBasedPositions)
{
    const std::string_view row = "100x63x6  9,59 7  2,3";
    EXPECT_EQ(shared::cutField(row, 1, 8), QStringLiteral("100x63x6"));
    EXPECT_EQ(shared::cutField(row, 11, 4), QStringLiteral("9,59"));
    // Past the end: empty; running over the end: cut.
    EXPECT_EQ(shared::cutField(row, 40, 3), QString());
    // The row has 21 characters, so ten places from 18 give only the last four, leading blank
    // included.
    EXPECT_EQ(shared::cutField(row, 18, 10), QStringLiteral(" 2,3"));
    EXPECT_EQ(shared::cutField(row, 0, 3), QString());
}

TEST_P(PackedRowTest, ReadsFieldsWithTheCommaInEveryLocale)
{
    // Places count characters, not UTF-8 bytes: the five letters and signs of "Г-обр" take nine
    // bytes, yet 12,75 starts at place 8.
    const std::string_view row = "Г-обр  12,75   0,5 ";
    EXPECT_DOUBLE_EQ(shared::fieldNumber(row, 8, 6), 12.75);
    EXPECT_DOUBLE_EQ(shared::fieldNumber(row, 15, 5), 0.5);
}

TEST_P(PackedRowTest, NonNumericFieldRaisesTypeMismatch)
{
    const std::string_view row = "12.75 abc";
    try {
        shared::fieldNumber(row, 1, 5);
        FAIL() << "a point is no table number";
    } catch (const kit::RuntimeError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_THROW(shared::fieldNumber(row, 7, 3), kit::RuntimeError);
    EXPECT_THROW(shared::fieldNumber(row, 30, 3), kit::RuntimeError);
}

INSTANTIATE_TEST_SUITE_P(Locales, PackedRowTest, ::testing::Values(QChar(u','), QChar(u'.')));

}  // namespace
