// Retaining-ring tables: every stored row against the fields the tables
// print and its length, the rows the tables quote in full, touching fields,
// the angle by position and lookups without a selection.
#include "fasteners/retaining_rings_tables.h"

#include "retaining_rings_printed_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fasteners;

// Checks one ring's eight sizes against the printed ones, with fields counted from 1 in a failure
// message. EXPECT_DOUBLE_EQ allows only a few units in the last place, so a field cut one
// character off shows up.
void сравнить(const РазмерыКольца& р, const double (&п)[8])
{
    // The order is that of the printed columns and must match the order in which the expected
    // array was written.
    const double з[8] = {р.d2, р.d3, р.s, р.b, р.L, р.D1, р.m, р.h};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(з[i], п[i]) << "field " << i + 1;
}

TEST(RetainingRingTables, ShaftRowsReadAsPrinted)
{
    // Equal lengths let one k index both the printed and the stored list.
    ASSERT_EQ(std::size(печатныеКольцаВалов), диаметрыКолецВалов.size());
    for (int k = 0; k < 80; ++k) {
        SCOPED_TRACE(k);
        const auto& п = печатныеКольцаВалов[k];
        EXPECT_EQ(диаметрыКолецВалов[std::size_t(k)], std::string_view(п.диаметр));
        // The row is fixed width: 5, 3, 3, 4, 3, 4, 3 and 4 characters, 29 in all. A lost trailing
        // space would already fail here.
        EXPECT_EQ(строкаКольцаВала(k).size(), 29u);
        const auto р = кольцоВала(k);
        ASSERT_TRUE(р);
        сравнить(*р, п.поля);
    }
}

TEST(RetainingRingTables, BoreRowsReadAsPrinted)
{
    ASSERT_EQ(std::size(печатныеКольцаОтверстий), диаметрыКолецОтверстий.size());
    for (int k = 0; k < 92; ++k) {
        SCOPED_TRACE(k);
        const auto& п = печатныеКольцаОтверстий[k];
        EXPECT_EQ(диаметрыКолецОтверстий[std::size_t(k)], std::string_view(п.диаметр));
        // One character more than a shaft row, because D1 takes five characters here instead of
        // four.
        EXPECT_EQ(строкаКольцаОтверстия(k).size(), 30u);
        const auto р = кольцоОтверстия(k);
        ASSERT_TRUE(р);
        сравнить(*р, п.поля);
    }
}

TEST(RetainingRingTables, QuotedRowsAndTouchingFields)
{
    EXPECT_EQ(строкаКольцаВала(0), "3,5  0  0,40,8 0,83,6 0,50,6 ");
    EXPECT_EQ(строкаКольцаВала(7), "11   0  1  2   3  11,31,21,1 ");
    // Cut by width this reads 122,5 then 3,5 then 3, 10,5, 12, 125, 3,4 and 7,5; no separator
    // stands between fields that fill their width.
    EXPECT_EQ(строкаКольцаВала(66), "122,53,53  10,512 125 3,47,5 ");
    EXPECT_EQ(строкаКольцаВала(79), "192  3,53  10,514 195 3,47,5 ");
    EXPECT_EQ(строкаКольцаОтверстия(0), "8,8  0  0,81   3  8,5  0,90,75");
    EXPECT_EQ(строкаКольцаОтверстия(91), "331  3,53  10,534 328  3,412  ");

    const auto в7 = *кольцоВала(7);  // "11,31,21,1 "
    EXPECT_DOUBLE_EQ(в7.D1, 11.3);
    EXPECT_DOUBLE_EQ(в7.m, 1.2);
    EXPECT_DOUBLE_EQ(в7.h, 1.1);
    const auto о2 = *кольцоОтверстия(2);  // "3,510,5 "
    EXPECT_DOUBLE_EQ(о2.L, 3.5);
    EXPECT_DOUBLE_EQ(о2.D1, 10.5);
    const auto о54 = *кольцоОтверстия(54);  // "100,52  "
    EXPECT_DOUBLE_EQ(о54.d2, 100.5);
    EXPECT_DOUBLE_EQ(о54.d3, 2);
    // d3 turns from 0 to 2 between these neighbouring positions, 46 and 47 for bores, 34 and 35
    // for shafts.
    EXPECT_DOUBLE_EQ(кольцоОтверстия(46)->d3, 0);
    EXPECT_DOUBLE_EQ(кольцоОтверстия(47)->d3, 2);
    EXPECT_DOUBLE_EQ(кольцоВала(34)->d3, 0);
    EXPECT_DOUBLE_EQ(кольцоВала(35)->d3, 2);
}

TEST(RetainingRingTables, OuterDiameterAndAngleOfShaftRings)
{
    const auto в0 = *кольцоВала(0);
    // The ring's width counts on both sides: 3.5 + 2·0.8 = 5.1, and below 192 + 2·10.5 = 213.
    EXPECT_DOUBLE_EQ(наружныйДиаметрКольцаВала(в0.d2, в0.b), 5.1);
    const auto в79 = *кольцоВала(79);
    EXPECT_DOUBLE_EQ(наружныйДиаметрКольцаВала(в79.d2, в79.b), 213);
    // The angle changes between positions 40 and 41; a position outside 0 to 79 gives an empty
    // text.
    const struct {
        int k;
        std::string_view угол;
    } углы[] = {{0, "60°"}, {40, "60°"}, {41, "90°"}, {79, "90°"}, {-1, ""}, {80, ""}};
    for (const auto& у : углы) EXPECT_EQ(уголКольцаВала(у.k), у.угол) << у.k;
}

TEST(RetainingRingTables, NoSelectionOrPositionPastTheTableGivesNothing)
{
    // -1 stands for no selection, and 80 is the first position past the last shaft row, as 92 is
    // for bores.
    for (int k : {-1, 80, 1000}) {
        EXPECT_TRUE(строкаКольцаВала(k).empty()) << k;
        EXPECT_FALSE(кольцоВала(k)) << k;
    }
    for (int k : {-1, 92}) {
        EXPECT_TRUE(строкаКольцаОтверстия(k).empty()) << k;
        EXPECT_FALSE(кольцоОтверстия(k)) << k;
    }
}

}  // namespace
