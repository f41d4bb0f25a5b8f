// The run-out tables of both run-out windows: every stored row, the fields
// cut from it, and the lookups from the selections to the label texts.
#include "threads/runout_lookup.h"
#include "kit/numtext.h"
#include "shell/shared/packed_row.h"
#include "threads/runout_tables.h"

#include <gtest/gtest.h>

using namespace threads;
using namespace threads::runout;

namespace {

// Fields are cut by character position, and texts such as "ф" and "°" take two bytes each in
// UTF-8, so literals are decoded before they are compared or used as keys.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
// A number text as the locale writes it (the cases are written with the comma).
QString n(const char* commaText) { return q(commaText).replace(QLatin1Char(','), kit::decimalSign()); }

// The lookups cut fields by fixed column, so a row that is one character short or long would shift
// every later field. This test pins the row lengths, then checks that each listed size leads to a
// stored row.
TEST(RunoutTables, RowLengths)
{
    // 37 is the end of the last field cut from such a row: it starts at column 35 and is 3 wide.
    // The length is taken after decoding, in characters.
    for (const KeyedRow& r : сбегМетрическаяНаружная)
        EXPECT_EQ(QString::fromUtf8(r.row.data(), qsizetype(r.row.size())).size(), 37) << r.key;
    for (const KeyedRow& r : сбегМетрическаяВнутренняя)
        EXPECT_EQ(QString::fromUtf8(r.row.data(), qsizetype(r.row.size())).size(), 34) << r.key;
    // These sizes come straight from the stored UTF-8 and so count bytes. They equal the column
    // count only while no character in the row takes more than one byte.
    for (const TwoSideRow& r : проточкиТрапецеидальная) {
        EXPECT_EQ(r.external.size(), 14u) << r.key;
        EXPECT_EQ(r.internal.size(), 14u) << r.key;
    }
    // The lengths stand in the same order as the six pieces gathered from each group below; a
    // change to one array needs the same change in the other.
    const std::size_t длины[] = {21, 11, 10, 10, 10, 9};
    for (const GroupRows& g : сбегТрубныеГруппы) {
        const std::string_view строки[] = {g.pipeExternal,  g.pipeInternal, g.taperExternal,
                                           g.taperInternal, g.inchExternal, g.inchInternal};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(строки[i].size(), длины[i]) << g.group << i;
    }
    for (const TwoSideRow& r : выходКрепёжных) {
        EXPECT_EQ(r.external.size(), 23u) << r.key;
        EXPECT_EQ(r.internal.size(), 40u) << r.key;
    }
    EXPECT_EQ(размеры(0).size(), 24);
    EXPECT_EQ(размеры(1).size(), 27);
    EXPECT_EQ(размеры(2).size(), 16);
    EXPECT_EQ(размеры(3).size(), 10);
    EXPECT_EQ(размеры(4).size(), 23);
    // The three leading blanks belong to the key. NothingChosen expects "1/16" without them to
    // find nothing.
    EXPECT_EQ(размеры(1).first(), q("   1/16"));
    EXPECT_EQ(размеры(3).last(), q("2"));
    // Kinds run from 0 to 4; the first index past them gives an empty list.
    EXPECT_TRUE(размеры(5).isEmpty());
    // Every listed size has its row or groove diameter.
    for (int kind = 0; kind < 5; ++kind)
        for (int side = 0; side < 2; ++side)
            for (const QString& key : размеры(kind)) {
                // The fields are kind, side, key, angle, undercut, type and width. The last four
                // are indices of chosen list items, 0 being the first, and -1 means that nothing
                // is chosen.
                Выбор в{kind, side, key, 0, 0, 0, 0};
                EXPECT_FALSE(найти(в).row.isEmpty()) << kind << side << key.toStdString();
            }
}

// Ties the column layout to the lookup: the record is first cut by hand, then найти must return
// the same whole record for pitch 1.
TEST(RunoutTables, FieldsCutFromARecord)
{
    const QString внешняя = q("1,81,20,73  2  3  2  3,6 d-1,52   1  ");
    // Pairs of start column, counted from 1, and width. They cover the record without gaps: 26 + 5
    // = 31 starts the next field, and 35 + 3 - 1 = 37 is the row's length.
    const int поля[][2] = {{1, 3},  {4, 3},  {7, 3},  {10, 3}, {13, 3}, {16, 3},
                           {19, 3}, {22, 4}, {26, 5}, {31, 4}, {35, 3}};
    // Cutting keeps the padding blanks. That is why later cases expect "3   max": the field "3  "
    // followed by " max".
    const char* ждём[] = {"1,8", "1,2", "0,7", "3  ", "2  ", "3  ", "2  ", "3,6 ", "d-1,5", "2   ", "1  "};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(shared::cutField(внешняя, поля[i][0], поля[i][1]), q(ждём[i]));
    const Тексты т = найти({0, 0, q("1"), 0, 0, 0, 0});
    EXPECT_EQ(т.row, внешняя);
    EXPECT_EQ(найти({0, 1, q("3"), 0, 0, 0, 0}).row, q(" - 5,7 - 9   106   11,4d+1,24  2,5"));
}

// One lookup case: the members up to width are the selection passed to найти, the rest are the
// texts and the note flag expected back.
struct Случай {
    int kind, side;
    const char* key;
    int angle, undercut, type, width;
    const char *undercutText, *runoutText, *widthText, *diameter, *chamfer;
    bool note;
};

// Undercut and run-out as the label shows them; the chamfer with the comma.
TEST(RunoutLookup, MetricAndTrapezoidal)
{
    // With the record of pitch 1, angle 0 gives the run-out 1,8 and angle 2 gives 0,7, the first
    // and third fields. Type 0 takes the chamfer 1 from column 35, type 1 takes 2 from column 31.
    // On the internal side angle is -1 and a run-out still appears, because there the undercut
    // index picks both: for pitch 3, index 1 gives "9    max" with "5,7 max". The note is expected
    // just where the chosen width carries an asterisk.
    const Случай cases[] = {
        {0, 0, "1", 0, 0, 0, 0, "3   max", "1,8 max", "3  ", "d-1,5", "1x45°", false},
        {0, 0, "1", 0, 0, 1, 0, "3   max", "1,8 max", "3,6 ", "d-1,5", "2x45°", false},
        {0, 0, "1", 2, 1, 0, 1, "2   max", "0,7 max", "2  ", "d-1,5", "1x45°", false},
        {0, 0, "0,2", 0, 0, 0, 0, "0,5 max", "0,4 max", " - ", " - ", "0,2x45°", false},
        {0, 0, "0,2", 0, 0, 1, 0, "0,5 max", "0,4 max", " -  ", " -  ", "-", false},
        {0, 0, "4,5", 0, 0, 1, 0, "10  max", "8   max", "12,9", "d-6,5", "9,5x45°", false},
        {0, 1, "0,5", -1, 0, 0, 0, "3,5 max", "1,2 max", "2*", "d+0,3", "0,5x45°", true},
        {0, 1, "0,5", -1, 0, 0, 1, "3,5 max", "1,2 max", " -  ", " -  ", "0,5x45°", false},
        {0, 1, "0,75", -1, 0, 0, 1, "4   max", "1,9 max", "1,6*", "d+0,4", "1x45°", true},
        {0, 1, "3", -1, 0, 0, 0, " -  max", " -  max", "10", "d+1,2", "2,5x45°", false},
        {0, 1, "3", -1, 1, 0, 0, "9    max", "5,7 max", "10", "d+1,2", "2,5x45°", false},
        {0, 1, "6", -1, 1, 0, 0, " -   max", " -  max", "16", "d+2  ", "4x45°", false},
        {0, 1, "0,2", -1, 0, 0, 0, "1,2 max", "0,5 max", "- ", "- ", "0,2x45°", false},
        {4, 0, "8", 0, 0, 0, 0, "", "", "12 ", "d - 10,2", "4,5x45°", false},
        {4, 1, "44", 0, 0, 0, 0, "", "", "60 ", "d + 4   ", "25x45°", false},
        {4, 1, "48", 0, 0, 0, 0, "", "", "60 ", "d + 4   ", "25x45°", false},
    };
    for (const Случай& c : cases) {
        const Тексты т = найти({c.kind, c.side, q(c.key), c.angle, c.undercut, c.type, c.width});
        const std::string где = std::to_string(c.kind) + "/" + std::to_string(c.side) + " " + c.key;
        // Compared through q, since these texts keep the comma and the blanks of the stored row
        // whatever the locale.
        EXPECT_EQ(т.undercut, q(c.undercutText)) << где;
        EXPECT_EQ(т.runout, q(c.runoutText)) << где;
        EXPECT_EQ(т.width, q(c.widthText)) << где;
        EXPECT_EQ(т.diameter, q(c.diameter)) << где;
        // The chamfer is written with the locale's decimal sign, so its expected text goes through
        // n.
        EXPECT_EQ(т.chamfer, n(c.chamfer)) << где;
        EXPECT_EQ(т.note, c.note) << где;
    }
}

// Run-outs and undercuts of the pipe cylindrical thread are numbers in the
// locale; the taper kinds' fields stay as cut.
TEST(RunoutLookup, PipeAndInchTaper)
{
    // On the external side the choices act separately: for "   1/16" angle 1 changes only the
    // run-out, from 1,6 to 1, undercut 1 only the undercut, from 2,5 to 1,6, and width 1 only the
    // width. On the internal side undercut 1 changes both: for "   3/4" the undercut goes from 8
    // to 5 and the run-out from 4,8 to 3.
    const Случай cases[] = {
        {1, 0, "   1/16", 0, 0, 0, 0, "2,5 max", "1,6 max", "2,5", "ф6", "1x45°", false},
        {1, 0, "   1/16", 1, 0, 0, 0, "2,5 max", "1 max", "2,5", "ф6", "1x45°", false},
        {1, 0, "   1/16", 0, 1, 0, 0, "1,6 max", "1,6 max", "2,5", "ф6", "1x45°", false},
        {1, 0, "   1/16", 0, 0, 0, 1, "2,5 max", "1,6 max", "1,6", "ф6", "1x45°", false},
        {1, 0, "1 1/2", 0, 0, 0, 0, "6 max", "4,1 max", "6  ", "ф44", "2,5x45°", false},
        {1, 1, "   3/4", 0, 0, 0, 0, "8 max", "4,8 max", "8 ", "ф27", "1,6x45°", false},
        {1, 1, "   3/4", 0, 1, 0, 0, "5 max", "3 max", "8 ", "ф27", "1,6x45°", false},
        {1, 1, "   3/4", 0, 0, 0, 1, "8 max", "4,8 max", "5  ", "ф27", "1,6x45°", false},
        {1, 1, "   3/8", 0, 0, 0, 0, "5 max", "3,3 max", "5 ", "ф17", "1x45°", false},
        {1, 1, "   1/2", 0, 0, 0, 0, "8 max", "4,8 max", "8 ", "ф21,5", "1,6x45°", false},
        {2, 0, "   1/16", 0, 0, 0, 0, "3,5", "2  ", "2", "ф6", "1x45°", false},
        {2, 1, "6", 0, 0, 0, 0, "14 ", "7  ", "8", "ф165", "2x45°", false},
        {3, 1, "2", 0, 0, 0, 0, "14", "6,5", "7", "ф60,5", "2x45°", false},
        {3, 1, "   1/2", 0, 0, 0, 0, "11", "5,5", "6", "ф22", "1,6x45°", false},
        {3, 0, "2", 0, 0, 0, 0, "7  ", "5,5", "5", "ф55", "2x45°", false},
        {2, 0, "2", 0, 0, 0, 0, "8  ", "4,5", "5", "ф56", "2x45°", false},
        // The variant lists play no part for the taper kinds.
        {2, 0, "2", -1, -1, -1, -1, "8  ", "4,5", "5", "ф56", "2x45°", false},
    };
    for (const Случай& c : cases) {
        const Тексты т = найти({c.kind, c.side, q(c.key), c.angle, c.undercut, c.type, c.width});
        const std::string где = std::to_string(c.kind) + "/" + std::to_string(c.side) + " " + c.key;
        // Kind 1 is reformatted as a number, so its padding is gone and the sign follows the
        // locale. Kinds 2 and 3 keep blanks and comma, as in "2  ", and get no " max".
        EXPECT_EQ(т.undercut, c.kind == 1 ? n(c.undercutText) : q(c.undercutText)) << где;
        EXPECT_EQ(т.runout, c.kind == 1 ? n(c.runoutText) : q(c.runoutText)) << где;
        EXPECT_EQ(т.width, q(c.widthText)) << где;
        EXPECT_EQ(т.diameter, q(c.diameter)) << где;
        EXPECT_EQ(т.chamfer, n(c.chamfer)) << где;
        EXPECT_FALSE(т.note) << где;
    }
}

// A list without a chosen item leaves what it governs empty; a key that is
// no item, or no kind or side, leaves everything empty.
TEST(RunoutLookup, NothingChosen)
{
    // Angle governs just the run-out on the external side, so the undercut stays.
    Тексты т = найти({0, 0, q("1"), -1, 0, 0, 0});
    EXPECT_EQ(т.runout, QString());
    EXPECT_EQ(т.undercut, q("3   max"));
    // Type decides both which width and which chamfer is read, so both go empty without it; the
    // diameter depends on neither list.
    т = найти({0, 0, q("1"), 0, 0, -1, 0});
    EXPECT_EQ(т.width, QString());
    EXPECT_EQ(т.chamfer, QString());
    EXPECT_EQ(т.diameter, q("d-1,5"));
    // The width list matters to the width alone: the chamfer remains because the type is still
    // chosen.
    т = найти({0, 0, q("1"), 0, 0, 0, -1});
    EXPECT_EQ(т.width, QString());
    EXPECT_EQ(т.chamfer, n("1x45°"));
    т = найти({1, 1, q("1"), 0, 0, 0, -1});
    EXPECT_EQ(т.width, QString());
    EXPECT_EQ(т.runout, n("6 max"));
    // Keys must match a whole item: "1," is only the beginning of a pitch such as 1,25, and "1/16"
    // lacks its blanks. The others are an empty key, a kind or side of -1, and sizes that their
    // kind does not have.
    for (const Выбор& в :
         {Выбор{0, 0, q("1,"), 0, 0, 0, 0}, Выбор{0, 0, QString(), 0, 0, 0, 0}, Выбор{-1, 0, q("1"), 0, 0, 0, 0},
          Выбор{0, -1, q("1"), 0, 0, 0, 0}, Выбор{1, 0, q("1/16"), 0, 0, 0, 0}, Выбор{2, 0, q("   5/8"), 0, 0, 0, 0},
          Выбор{3, 1, q("2 1/2"), 0, 0, 0, 0}, Выбор{4, 0, q("1"), 0, 0, 0, 0}}) {
        т = найти(в);
        // Joining the six texts checks them together: the result is empty only if each of them is.
        EXPECT_EQ(т.row + т.undercut + т.runout + т.width + т.diameter + т.chamfer, QString()) << в.key.toStdString();
        EXPECT_FALSE(т.note);
    }
}

// As Случай, but for the fastener lookup: side, key and three list indices go in, six label texts
// come out.
struct СлучайКрепёжных {
    int side;
    const char* key;
    int runout, undercut, groove;
    const char *runoutText, *undercutText, *diameter, *widthMin, *widthMax, *radius;
};

TEST(FastenerRunouts, Lookup)
{
    // For pitch 0,35 the undercut choices 0, 1 and 2 give 1,05, 0,7 and 1,4, while the largest
    // groove width stays 1,05: it does not follow the undercut choice. On the internal side groove
    // picks the width pair: for pitch 1, 4 to 5,2 or 2,5 to 3,7, a difference of 1,2 both times.
    const СлучайКрепёжных cases[] = {
        {0, "0,2", 0, 0, 0, "0,5 max", "0,6 max", "d - 0,3", "0,32 min", "0,6 max", "R0,1"},
        {0, "0,25", 0, 0, 0, "0,6 max", "0,75 max", "d - 0,4", "0,4 min", "0,75 max", "R0,12"},
        {0, "0,3", 1, 0, 0, "0,4 max", "0,9 max", "d - 0,5", "0,5 min", "0,9 max", "R0,16"},
        {0, "0,35", 0, 0, 0, "0,9 max", "1,05 max", "d - 0,6", "0,6 min", "1,05 max", "R0,16"},
        {0, "0,35", 0, 1, 0, "0,9 max", "0,7 max", "d - 0,6", "0,6 min", "1,05 max", "R0,16"},
        {0, "0,35", 0, 2, 0, "0,9 max", "1,4 max", "d - 0,6", "0,6 min", "1,05 max", "R0,16"},
        {0, "1,75", 1, 0, 0, "2,2 max", "5,25 max", "d - 2,6", "3 min", "5,25 max", "R1"},
        {1, "1", 2, 2, 1, "4 max", "10 min", "d + 0,5", "2,5 min", "3,7 max", "R0,6"},
        {1, "1", 0, 0, 0, "2 max", "6 min", "d + 0,5", "4 min", "5,2 max", "R0,6"},
        // The narrow groove's larger width of pitch 0,45 exceeds its smaller one.
        {1, "0,45", 0, 0, 1, "0,9 max", "3 min", "d + 0,2", "1,1 min", "1,7 max", "R0,2"},
        {1, "0,45", 0, 0, 0, "0,9 max", "3 min", "d + 0,2", "1,8 min", "2,4 max", "R0,2"},
        {1, "6", 1, 1, 1, "9 max", "13 min", "d + 0,5", "15 min", "21 max", "R3,2"},
    };
    for (const СлучайКрепёжных& c : cases) {
        const ТекстыКрепёжных т = найтиКрепёжных({c.side, q(c.key), c.runout, c.undercut, c.groove});
        const std::string где = std::to_string(c.side) + " " + c.key;
        // All six fastener texts follow the locale's decimal sign, so each expected text goes
        // through n.
        EXPECT_EQ(т.runout, n(c.runoutText)) << где;
        EXPECT_EQ(т.undercut, n(c.undercutText)) << где;
        EXPECT_EQ(т.diameter, n(c.diameter)) << где;
        EXPECT_EQ(т.widthMin, n(c.widthMin)) << где;
        EXPECT_EQ(т.widthMax, n(c.widthMax)) << где;
        EXPECT_EQ(т.radius, n(c.radius)) << где;
    }
    // The narrow groove's maximum exceeds its minimum by as much as the normal one's does in every row.
    for (const TwoSideRow& r : выходКрепёжных) {
        const QString row = QString::fromUtf8(r.internal.data(), qsizetype(r.internal.size()));
        // Compared as numbers, because as text "9" would rank above "10". Equal widths fail as
        // well.
        EXPECT_GT(shared::fieldNumber(row, 30, 4), shared::fieldNumber(row, 22, 4)) << r.key;
    }
    // A list without its item, or a pitch that is no item: nothing shown.
    ТекстыКрепёжных т = найтиКрепёжных({0, q("1"), -1, -1, -1});
    // The run-out and undercut each need their own list item; the radius checked next follows from
    // side and pitch alone.
    EXPECT_EQ(т.runout + т.undercut, QString());
    EXPECT_EQ(т.radius, n("R0,6"));
    т = найтиКрепёжных({1, q("1"), 0, 0, -1});
    // Without a groove choice on the internal side neither limit of the width is shown.
    EXPECT_EQ(т.widthMin + т.widthMax, QString());
    for (const ВыборКрепёжных& в : {ВыборКрепёжных{0, q("0,"), 0, 0, 0}, ВыборКрепёжных{1, q("1,"), 0, 0, 0},
                                    ВыборКрепёжных{-1, q("1"), 0, 0, 0}}) {
        т = найтиКрепёжных(в);
        EXPECT_EQ(т.runout + т.undercut + т.diameter + т.widthMin + т.widthMax + т.radius, QString());
    }
    // The pitch list takes no side: external and internal selections draw on the same 24 items.
    EXPECT_EQ(шагиКрепёжных().size(), 24);
}

}  // namespace
