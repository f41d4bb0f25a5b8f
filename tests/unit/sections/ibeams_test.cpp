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

struct Dims {
    double h, b, s, t, R, r;
};

Dims cut(const IBeamRow& row, const IBeamLayout& l)
{
    auto f = [&](IBeamField x) { return x.length ? shared::fieldNumber(row.text, x.start, x.length) : 0.0; };
    return {f(l.h), f(l.b), f(l.s), f(l.t), f(l.R), f(l.r)};
}

// The data file writes every К Cyrillic and the З of 60ШЗ, 70ШЗ as a digit.
QString sameLetters(std::string_view d)
{
    QString s = QString::fromUtf8(d.data(), qsizetype(d.size()));
    s.replace(QChar(0x004B), QChar(0x041A));
    s.replace(QChar(0x0417), QChar('3'));
    return s;
}

template <std::size_t N>
void expectRowsAsReference(const std::array<IBeamRow, N>& table, const IBeamLayout& layout,
                           std::span<const ReferenceDims> reference)
{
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
        EXPECT_EQ(sameLetters(row.designation), QString::fromUtf8(reference26020[i].designation));
        const Dims d = cut(row, layout26020);
        const double area = parallelIBeamArea(d.h, d.b, d.s, d.t, d.r) / 100;
        const double deviation = std::abs(area / reference26020[i].area - 1);
        EXPECT_LT(deviation, 0.005);
        worst = std::max(worst, deviation);
    }
    EXPECT_LT(worst, 0.003);
}

TEST(IBeamTables, RowsKeepTheirWidths)
{
    for (const auto& row : ibeams8239) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 20);
    for (const auto& row : ibeams19425) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 21);
    for (const auto& row : ibeams26020) EXPECT_EQ(QString::fromUtf8(row.text.data(), row.text.size()).size(), 20);
    EXPECT_EQ(ibeams8239[0].text, "10055 4,57,2 7   2,5");
    EXPECT_EQ(ibeams19425[0].text, "14080 5,5 9,1 7,5 3,8");
    EXPECT_EQ(findIBeam(ibeams26020, "50\u0414\u04281")->text, "496,2303,814,221,026");
}

TEST(IBeamTables, DesignationsAsTheListsWriteThem)
{
    // Latin K in eleven, Cyrillic К in seven.
    const std::vector<std::string_view> k{
        "20\u004B1", "20\u004B2", "23\u004B1", "23\u004B2", "26\u004B1", "26\u004B2", "26\u004B3", "30\u004B1", "30\u004B2",
        "30\u041A3", "35\u041A1", "35\u041A2", "35\u004B3", "40\u041A1", "40\u041A2", "40\u004B3", "40\u041A4", "40\u041A5"};
    EXPECT_EQ(std::vector<std::string_view>(ibeamSeriesK.begin(), ibeamSeriesK.end()), k);
    EXPECT_EQ(ibeamSeriesSh[19], "60\u0428\u0417");
    EXPECT_EQ(ibeamSeriesSh[23], "70\u0428\u0417");
    EXPECT_EQ(ibeamSeriesD[2], "36\u0414\u04111");
    EXPECT_EQ(ibeamSeriesD[3], "35\u0414\u04111");
    EXPECT_EQ(ibeamSeriesC[2], "20\u0421\u0430");
    EXPECT_EQ(ibeamSeriesM[0], "18\u041C");
    // Each is found as written, and only so.
    EXPECT_NE(findIBeam(ibeams26020, "20\u004B1"), nullptr);
    EXPECT_NE(findIBeam(ibeams26020, "30\u041A3"), nullptr);
    EXPECT_EQ(findIBeam(ibeams26020, "20\u041A1"), nullptr);
    EXPECT_EQ(findIBeam(ibeams26020, "60\u04283"), nullptr);
    EXPECT_EQ(findIBeam(ibeams19425, "20C"), nullptr);  // Latin C

    // The lists, series by series, are the table in its order.
    std::vector<std::string_view> lists;
    for (auto series : {std::span<const std::string_view>(ibeamSeriesB), std::span<const std::string_view>(ibeamSeriesSh),
                        std::span<const std::string_view>(ibeamSeriesK), std::span<const std::string_view>(ibeamSeriesD)})
        lists.insert(lists.end(), series.begin(), series.end());
    ASSERT_EQ(lists.size(), ibeams26020.size());
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i], ibeams26020[i].designation);
    lists.assign(ibeamSeriesC.begin(), ibeamSeriesC.end());
    lists.insert(lists.end(), ibeamSeriesM.begin(), ibeamSeriesM.end());
    ASSERT_EQ(lists.size(), ibeams19425.size());
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i], ibeams19425[i].designation);
}

// Areas in cm2, rounded as the windows show them.
TEST(IBeamTables, AreasOfTheExamples)
{
    struct Case {
        std::span<const IBeamRow> table;
        IBeamLayout layout;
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
        const double a = c.sloped ? slopedIBeamArea(d.h, d.b, d.s, d.t, d.R, d.r) : parallelIBeamArea(d.h, d.b, d.s, d.t, d.r);
        EXPECT_DOUBLE_EQ(std::floor(a + 0.5) / 100, c.area);
    }
}

}  // namespace
