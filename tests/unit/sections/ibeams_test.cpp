// The I-beam tables: the rows against the standards' data files, every
// parallel-flange area against its tabulated area, the designations' letters
// and list order, and the areas of the windows' examples.
#include "sections/ibeams_calc.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string>
#include <vector>

namespace {

#include "ibeams_reference.inc"

using namespace sections;

// The order of the members matters: cut fills them by position, and the reference rows are
// compared in the same order.
struct Dims {
    double h, b, s, t, R, r;
};

Dims cut(const IBeamRow& row, const IBeamLayout& l)
{
    // A field of length zero is one the layout does not have. It reads as 0 without touching the
    // row's text.
    auto f = [&](IBeamField x) { return x.length ? shared::fieldNumber(row.text, x.start, x.length) : 0.0; };
    return {f(l.h), f(l.b), f(l.s), f(l.t), f(l.R), f(l.r)};
}

template <std::size_t N>
void expectRowsAsReference(const std::array<IBeamRow, N>& table, const IBeamLayout& layout,
                           std::span<const ReferenceDims> reference)
{
    // A failed ASSERT leaves only this helper, so the caller still goes on to its next table. It
    // also keeps the loop from indexing past the end of the reference.
    ASSERT_EQ(table.size(), reference.size());
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(std::string(table[i].designation));
        EXPECT_EQ(table[i].designation, reference[i].designation);
        const Dims d = cut(table[i], layout);
        const double got[6] = {d.h, d.b, d.s, d.t, d.R, d.r};
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(got[k], reference[i].v[k]) << "field " << k;
    }
}

TEST(IBeamTables, SlopedRowsHoldTheStandardsDimensions)
{
    expectRowsAsReference(ibeams8239, layout8239, reference8239);
    expectRowsAsReference(ibeams19425, layout19425, reference19425);
}

TEST(IBeamTables, EveryParallelFlangeAreaIsTheTabulatedOne)
{
    ASSERT_EQ(std::size(reference26020), ibeams26020.size());
    double worst = 0;
    for (std::size_t i = 0; i < ibeams26020.size(); ++i) {
        const IBeamRow& row = ibeams26020[i];
        SCOPED_TRACE(std::string(row.designation));
        // The standard's spelling, as its data file has it.
        EXPECT_EQ(row.designation, std::string_view(reference26020[i].designation));
        const Dims d = cut(row, layout26020);
        // The dimensions give mm2, and dividing by 100 turns that into the cm2 of the reference.
        // Only the radius r enters the parallel-flange formula.
        const double area = parallelIBeamArea(d.h, d.b, d.s, d.t, d.r) / 100;
        const double deviation = std::abs(area / reference26020[i].area - 1);
        // This looser limit is checked per row, where the trace names the designation. The check
        // after the loop is tighter: a deviation of 0.004 passes here and fails there.
        EXPECT_LT(deviation, 0.005);
        worst = std::max(worst, deviation);
    }
    EXPECT_LT(worst, 0.003);
}

TEST(IBeamTables, RowsKeepTheirWidths)
{
    // Fields are cut by position, so one character too many or too few would shift those after it.
    // The size is taken from a QString to count characters, not UTF-8 bytes.
    for (const auto& row : ibeams8239) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 20);
    for (const auto& row : ibeams19425) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 21);
    for (const auto& row : ibeams26020) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 20);
    EXPECT_EQ(ibeams8239[0].text, "10055 4,57,2 7   2,5");
    EXPECT_EQ(ibeams19425[0].text, "14080 5,5 9,1 7,5 3,8");
    EXPECT_EQ(findIBeam(ibeams26020, "50\u0414\u04281")->text, "496,2303,814,221,026");
}

TEST(IBeamTables, DesignationsAsTheStandardWritesThem)
{
    // ГОСТ 26020-83: the Cyrillic К throughout series К, the digit 3 in 60Ш3 and 70Ш3.
    const std::vector<std::string_view> k{"20\u041A1", "20\u041A2", "23\u041A1", "23\u041A2", "26\u041A1", "26\u041A2",
                                          "26\u041A3", "30\u041A1", "30\u041A2", "30\u041A3", "35\u041A1", "35\u041A2",
                                          "35\u041A3", "40\u041A1", "40\u041A2", "40\u041A3", "40\u041A4", "40\u041A5"};
    // Comparing whole vectors checks the number of names, their spelling and their order at once.
    EXPECT_EQ(std::vector<std::string_view>(ibeamSeriesK.begin(), ibeamSeriesK.end()), k);
    EXPECT_EQ(ibeamSeriesSh[19], "60\u04283");
    EXPECT_EQ(ibeamSeriesSh[23], "70\u04283");
    EXPECT_EQ(ibeamSeriesD[2], "36\u0414\u04111");
    // 35ДБ1 follows 36ДБ1, so the list is not in ascending order and must not be sorted.
    EXPECT_EQ(ibeamSeriesD[3], "35\u0414\u04111");
    EXPECT_EQ(ibeamSeriesC[2], "20\u0421\u0430");
    EXPECT_EQ(ibeamSeriesM[0], "18\u041C");
    // No name holds a Latin letter or the letter З.
    for (auto table : {std::span<const IBeamRow>(ibeams8239), std::span<const IBeamRow>(ibeams19425),
                       std::span<const IBeamRow>(ibeams26020)})
        for (const IBeamRow& row : table) {
            // In a QString each of these Cyrillic letters is a single QChar, while in UTF-8 it
            // takes two bytes, so the range test below works on whole letters.
            const QString d = QString::fromUtf8(row.designation.data(), qsizetype(row.designation.size()));
            for (QChar c : d)
                EXPECT_TRUE(c.isDigit() || (c.unicode() >= 0x0410 && c.unicode() <= 0x044F && c != QChar(0x0417)))
                    << row.designation;
        }

    // The lists, series by series, are the table in its order.
    std::vector<std::string_view> lists;
    // The order of the four series here is part of the check, since the joined list is compared
    // with the table index by index.
    for (auto series :
         {std::span<const std::string_view>(ibeamSeriesB), std::span<const std::string_view>(ibeamSeriesSh),
          std::span<const std::string_view>(ibeamSeriesK), std::span<const std::string_view>(ibeamSeriesD)})
        lists.insert(lists.end(), series.begin(), series.end());
    ASSERT_EQ(lists.size(), ibeams26020.size());
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i], ibeams26020[i].designation);
    // The assign drops the names gathered for the previous table before the other two series are
    // joined.
    lists.assign(ibeamSeriesC.begin(), ibeamSeriesC.end());
    lists.insert(lists.end(), ibeamSeriesM.begin(), ibeamSeriesM.end());
    ASSERT_EQ(lists.size(), ibeams19425.size());
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i], ibeams19425[i].designation);
}

// A typed name finds its row whichever look-alike letters it was typed
// with, and finds only that row.
TEST(IBeamTables, TypedNamesFindTheirRowsWithLookAlikeLetters)
{
    struct Case {
        std::span<const IBeamRow> table;
        std::string_view typed, found;
    };
    const Case cases[] = {
        {ibeams26020, "60\u0428\u0417", "60\u04283"},         // 60ШЗ, the letter З
        {ibeams26020, "70\u04283", "70\u04283"},              // 70Ш3
        {ibeams26020, "70\u0448\u0437", "70\u04283"},         // 70шз
        {ibeams26020, "20\u004B1", "20\u041A1"},              // Latin K
        {ibeams26020, "20\u041A1", "20\u041A1"},              // Cyrillic К
        {ibeams26020, "40k5", "40\u041A5"},                   // Latin k
        {ibeams26020, "35\u043A3", "35\u041A3"},              // Cyrillic к
        {ibeams26020, "20\u04311", "20\u04111"},              // 20б1
        {ibeams26020, "26\u04482", "26\u04282"},              // 26ш2
        {ibeams26020, "50\u0434\u04481", "50\u0414\u04281"},  // 50дш1
        {ibeams19425, "20C", "20\u0421"},                     // Latin C
        {ibeams19425, "20Ca", "20\u0421\u0430"},              // Latin C and a
        {ibeams19425, "18M", "18\u041C"},                     // Latin M
    };
    for (const Case& c : cases) {
        // The search folds case and look-alike letters, so 40k5 typed with a Latin k finds 40К5.
        // The result points into the table passed in, as the address comparison at the end of this
        // test requires.
        const IBeamRow* row = findIBeam(c.table, c.typed);
        ASSERT_NE(row, nullptr) << c.typed;
        // The designation must be the table's spelling, not the typed one: 60ШЗ with the letter
        // comes back as 60Ш3 with the digit.
        EXPECT_EQ(row->designation, c.found) << c.typed;
    }
    // The whole name has to match. The beginnings 20 and 60Ш find nothing although longer names
    // start with them, and neither does an empty string.
    for (std::string_view none : {"20\u041A7", "60\u0428", "20", "20\u04211", "", "20\u0421\u0430 "})
        EXPECT_EQ(findIBeam(ibeams26020, none), nullptr) << none;
    // No two names of a table read alike, so a name finds one row only.
    for (auto table : {std::span<const IBeamRow>(ibeams8239), std::span<const IBeamRow>(ibeams19425),
                       std::span<const IBeamRow>(ibeams26020)})
        for (const IBeamRow& row : table) EXPECT_EQ(findIBeam(table, row.designation), &row) << row.designation;
}

// Areas in cm2, rounded as the windows show them.
TEST(IBeamTables, AreasRoundedAsTheWindowsShowThem)
{
    struct Case {
        std::span<const IBeamRow> table;
        IBeamLayout layout;
        // Chooses the area formula: the sloped one takes both radii, the parallel one only r.
        bool sloped;
        const char* designation;
        double area;
    };
    const Case cases[] = {
        {ibeams8239, layout8239, true, "10", 12.08},
        {ibeams8239, layout8239, true, "50", 100.2},
        {ibeams8239, layout8239, true, "24", 34.86},
        {ibeams19425, layout19425, true, "18\u041C", 32.94},
        {ibeams19425, layout19425, true, "14\u0421", 21.51},
        {ibeams19425, layout19425, true, "45\u041C", 98.75},
        {ibeams19425, layout19425, true, "27\u0421\u0430", 59.85},
        {ibeams19425, layout19425, true, "27\u0421", 54.48},
        {ibeams26020, layout26020, false, "10\u04111", 10.32},
        {ibeams26020, layout26020, false, "100\u04114", 400.59},
        {ibeams26020, layout26020, false, "50\u0414\u04281", 197.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        const IBeamRow* row = findIBeam(c.table, c.designation);
        ASSERT_NE(row, nullptr);
        const Dims d = cut(*row, c.layout);
        const double a =
            c.sloped ? slopedIBeamArea(d.h, d.b, d.s, d.t, d.R, d.r) : parallelIBeamArea(d.h, d.b, d.s, d.t, d.r);
        // The area is rounded to a whole mm2 and then divided by 100, which leaves two decimals in
        // cm2. An area of 1207.6 would become 1208 and then 12.08.
        EXPECT_DOUBLE_EQ(std::floor(a + 0.5) / 100, c.area);
    }
}

}  // namespace
