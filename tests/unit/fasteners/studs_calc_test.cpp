// Stud tables and formulas: the family rule, the rows and their length
// ranges, the screw-in ends against d, 2d and 2,5d, the thread lengths at
// their limits, the designation and the mass.
#include "fasteners/studs_calc.h"
#include "kit/vb.h"
#include "shell/shared/packed_row.h"

#include "screws_printed_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace fasteners;

// The position and width come from the layout of the stud family, so a row must be read with the
// layout of its own family.
double поле(std::string_view row, Поле f) { return shared::fieldNumber(row, f.начало, f.ширина); }

TEST(StudFamily, BorderAtTwentyTwoThousandAndFortyTwo)
{
    EXPECT_FALSE(сквознаяШпилька("22032-76"));
    EXPECT_FALSE(сквознаяШпилька("22041-76"));
    EXPECT_TRUE(сквознаяШпилька("22042-76"));
    EXPECT_TRUE(сквознаяШпилька("22043-76"));
    // Texts that are no standard: the placeholder, empty, shortened ones.
    EXPECT_FALSE(сквознаяШпилька("Комбо1"));
    EXPECT_FALSE(сквознаяШпилька(""));
    EXPECT_FALSE(сквознаяШпилька("2204"));
    // A shortened suffix does not change the family, but losing a digit of the number itself does,
    // as "2204" shows.
    EXPECT_TRUE(сквознаяШпилька("22042-7"));
    EXPECT_TRUE(сквознаяШпилька("22042"));
}

TEST(StudRows, PrintedExamplesAndEveryRowsLayout)
{
    for (const auto& e : printedStudExamples) {
        const bool сквозная = сквознаяШпилька(e.standard);
        const std::string_view row = строкаШпильки(сквозная, e.size);
        EXPECT_EQ(row, e.row);
        // The number is written back with a decimal comma so that it can be compared with the
        // printed text.
        EXPECT_EQ(kit::formatNumberComma(поле(row, поляШпильки(сквозная).lmin)).toStdString(), e.lmin);
        EXPECT_EQ(kit::formatNumberComma(поле(row, поляШпильки(сквозная).lmax)).toStdString(), e.lmax);
    }
    const std::string_view m48x3 = строкаШпильки(false, "M48x3");
    EXPECT_EQ(поле(m48x3, поляШпильки(false).lmin), 80);
    EXPECT_EQ(поле(m48x3, поляШпильки(false).lmax), 300);
    EXPECT_EQ(строкаШпильки(false, "М8"), "");  // a Cyrillic М names no size
    EXPECT_EQ(строкаШпильки(true, ""), "");

    for (bool сквозная : {false, true}) {
        const auto& p = поляШпильки(сквозная);
        // The letters inside a row, read in order, must be exactly this sequence, which skips I. A
        // dropped or swapped column shows up here before its numbers are compared.
        const std::string letters = сквозная ? "ABCDEFGH" : "ABCDEFGHJ";
        for (const auto& с : строкиШпилек) {
            const std::string row(сквозная ? с.сквозная : с.резьбовая);
            SCOPED_TRACE(row);
            ASSERT_EQ(row.size(), сквозная ? 35u : 39u);
            std::string seen;
            // The cast matters because std::isalpha is undefined for a negative char.
            for (char ch : row)
                if (std::isalpha(static_cast<unsigned char>(ch))) seen += ch;
            EXPECT_EQ(seen, letters);
            const double lmin = поле(row, p.lmin), lmax = поле(row, p.lmax), L0 = поле(row, p.L0), L1 = поле(row, p.L1),
                         L2 = поле(row, p.L2);
            EXPECT_LT(lmin, lmax);
            // The three length limits must not decrease, because they divide the stud lengths into
            // the ranges from which the thread length is chosen.
            EXPECT_LE(L0, L1);
            EXPECT_LE(L1, L2);
            // The thread for a longer range is never shorter than the one for the range before it.
            EXPECT_LE(поле(row, p.b01), поле(row, p.b02));
            EXPECT_LE(поле(row, p.b02), поле(row, p.b03));
            EXPECT_FALSE(длиныШпильки(lmin, lmax).empty());
        }
    }
    // A tapped-hole row does not cut into numbers with the through layout.
    EXPECT_THROW(поле(строкаШпильки(false, "M2"), поляШпильки(true).lmin), kit::RuntimeError);
}

TEST(StudRows, FineSizesAndLengthLists)
{
    const auto fine = размерыШпилекМелкие();
    // The size is asserted first because the checks below index into the list, and they also fix
    // its order.
    ASSERT_EQ(fine.size(), 14u);
    EXPECT_EQ(fine[3], "M14x1,5");
    EXPECT_EQ(fine[5], "M18x1,5");
    EXPECT_EQ(fine[9], "M27x2");
    EXPECT_EQ(длиныШпильки(10, 80).size(), 24u);
    EXPECT_EQ(длиныШпильки(10, 40).size(), 14u);
    // Both ends of the range are included. The steps are 20 up to 420, then the list goes on with
    // 450, 480 and 500.
    const std::vector<int> m48{260, 280, 300, 320, 340, 360, 380, 400, 420, 450, 480, 500};
    EXPECT_EQ(длиныШпильки(260, 500), m48);
}

TEST(StudScrewInEnd, DTwoDAndTwoAndAHalfDWithTheListedExceptions)
{
    for (const auto& к : ввинчиваемыеКонцы) {
        SCOPED_TRACE(к.d);
        const double d = к.d;
        EXPECT_EQ(*ввинчиваемыйКонец("22032-76", d), d == 2 || d == 2.5 ? 3 : d);
        EXPECT_EQ(*ввинчиваемыйКонец("22033-76", d), d == 2 || d == 2.5 ? 3 : d);
        // For d = 48 the table gives 95 where doubling would give 96.
        EXPECT_EQ(*ввинчиваемыйКонец("22038-76", d), d == 48 ? 95 : 2 * d);
        // Five diameters depart from 2.5d: 6.25 becomes 6, 12.5 becomes 12, 15 becomes 16, 67.5
        // becomes 68 and 90 becomes 88.
        double e = 2.5 * d;
        if (d == 2.5) e = 6;
        if (d == 5) e = 12;
        if (d == 6) e = 16;
        if (d == 27) e = 68;
        if (d == 36) e = 88;
        EXPECT_EQ(*ввинчиваемыйКонец("22041-76", d), e);
        // 1,25d and 1,6d lie between d and 2d.
        EXPECT_GE(*ввинчиваемыйКонец("22034-76", d), d);
        EXPECT_LE(*ввинчиваемыйКонец("22037-76", d), 2 * d);
    }
    EXPECT_EQ(*ввинчиваемыйКонец("22040-76", 3), 7.5);
    // The value is the tabulated one and not the product: 1.6 · 4 is 6.4, the table has 6.5.
    EXPECT_EQ(*ввинчиваемыйКонец("22036-76", 4), 6.5);
    // No value comes back for a through stud, for a cut designation or for a diameter outside the
    // table. Unlike the family rule, this lookup does not accept "22032-7".
    EXPECT_FALSE(ввинчиваемыйКонец("22042-76", 8));
    EXPECT_FALSE(ввинчиваемыйКонец("22032-7", 8));
    EXPECT_FALSE(ввинчиваемыйКонец("22032-76", 7));
}

TEST(StudShank, ReducedDiameters)
{
    EXPECT_EQ(*уменьшенныйСтержень("M8"), 7.1);
    // The key is the whole size text, so the fine thread has its own diameter, 7.3 against 7.1 for
    // plain M8.
    EXPECT_EQ(*уменьшенныйСтержень("M8x1"), 7.3);
    EXPECT_EQ(*уменьшенныйСтержень("M27x2"), 25.6);
    EXPECT_EQ(*уменьшенныйСтержень("M48"), 44.6);
    EXPECT_FALSE(уменьшенныйСтержень("M9"));
    for (const auto& с : строкиШпилек) EXPECT_TRUE(уменьшенныйСтержень(с.размер)) << с.размер;
}

// Turns a packed row into the numbers the thread rule takes. The values are matched by position,
// so their order here must stay that of the structure's fields: pitch, three length limits, three
// thread lengths.
РядШпильки ряд(std::string_view row, bool сквозная)
{
    const auto& p = поляШпильки(сквозная);
    return {поле(row, p.P),   поле(row, p.L0),  поле(row, p.L1), поле(row, p.L2),
            поле(row, p.b01), поле(row, p.b02), поле(row, p.b03)};
}

TEST(StudThread, LengthsAtEachLimit)
{
    const РядШпильки м8 = ряд(строкаШпильки(false, "M8"), false);  // L0 25, L1 120, L2 200
    struct Case {
        double L, b7;
    };
    // Up to and including L0 the nut-end thread is L − d/2 − 2P, rounded: 20 − 4 − 2.5 = 13.5
    // gives 14. Above L0 it is 22 through L1 = 120 inclusive, then 28.
    for (const Case c : {Case{20, 14}, Case{25, 19}, Case{26, 22}, Case{120, 22}, Case{130, 28}, Case{200, 28}}) {
        const auto р = резьбаШпильки(false, м8, 8, c.L, 8);
        EXPECT_EQ(р.b7, c.b7) << c.L;
        // The screw-in end is passed in as the last argument and comes back unchanged, whatever
        // the length.
        EXPECT_EQ(р.b6, 8);
        EXPECT_FALSE(р.полная);
    }
    const РядШпильки с8 = ряд(строкаШпильки(true, "M8"), true);  // L0 50, L1 120, L2 200
    EXPECT_TRUE(резьбаШпильки(true, с8, 8, 40, 0).полная);
    EXPECT_TRUE(резьбаШпильки(true, с8, 8, 50, 0).полная);
    // A fully threaded stud reports zero for both lengths, so callers need the flag to tell it
    // from a stud without thread. Past L2, as at 220, the third length 41 applies, and both ends
    // are equal.
    for (const Case c : {Case{40, 0}, Case{55, 22}, Case{100, 22}, Case{130, 28}, Case{220, 41}}) {
        const auto р = резьбаШпильки(true, с8, 8, c.L, 0);
        EXPECT_EQ(р.b6, c.b7) << c.L;
        EXPECT_EQ(р.b7, c.b7) << c.L;
    }
    // The nominal length of a tapped-hole stud leaves out the screw-in end, so 20 + 8 = 28; a
    // through stud's length is already the whole.
    EXPECT_EQ(общаяДлинаШпильки(false, 20, 8), 28);
    EXPECT_EQ(общаяДлинаШпильки(true, 20, 8), 20);
}

// The nut-end thread of a half millimetre rounds up, also where the double
// of L − d/2 − 2P lies below the half (9 − 0,8 − 0,7).
TEST(StudThread, LengthOnAHalfRoundsUp)
{
    // L0 is set to 200 so that every case stays in the formula's range; a wrong branch would
    // return 10. For L = 129 the formula gives 127.5, hence 128.
    const РядШпильки р{0.35, 200, 200, 200, 10, 10, 10};
    struct Case {
        double L, b7;
    };
    for (const Case c : {Case{9, 8}, Case{129, 128}, Case{10, 9}})
        EXPECT_EQ(резьбаШпильки(false, р, 1.6, c.L, 3).b7, c.b7) << c.L;
}

TEST(StudDesignation, TheTwoOfExecutionTwo)
{
    EXPECT_EQ(обозначениеШпильки(true, false, "M8", "40", "22032-76"), "Шпилька M8x40 ГОСТ 22032-76");
    // The 2 is written only when the first flag is false and the stud is not a through one; the
    // last case has the first flag false too and still gets no 2.
    EXPECT_EQ(обозначениеШпильки(false, false, "M10x1,25", "60", "22034-76"), "Шпилька 2 M10x1,25x60 ГОСТ 22034-76");
    EXPECT_EQ(обозначениеШпильки(false, true, "M20", "80", "22042-76"), "Шпилька M20x80 ГОСТ 22042-76");
}

TEST(StudMass, MassByShankAndThreadLengths)
{
    // M8, 22032-76, L 40: Lt 48, both threads 8 and 22.
    EXPECT_NEAR(1000 * массаШпильки(true, 7.85, 8, 1.25, 48, 8, 22), 16.659, 5e-4);
    // With the first flag false the unthreaded part is also taken at d2, so all 48 mm weigh alike
    // and the thread lengths make no difference.
    EXPECT_NEAR(1000 * массаШпильки(false, 7.85, 8, 1.25, 48, 8, 22), 15.291, 5e-4);
    // M8 through, L 40, fully threaded: the whole length at d2.
    EXPECT_NEAR(1000 * массаШпильки(false, 7.85, 8, 1.25, 40, 0, 0), 12.742, 5e-4);
    // The two-diameter body against its parts.
    const double d2 = 8 - 0.649519053 * 1.25;
    // Of the 48 mm, 48 − 8 − 22 = 18 stay at the full diameter, squared 64, and the 30 threaded
    // ones count at d2. The factor 1e-6 turns mm³ times g/cm³ into kilograms.
    EXPECT_NEAR(массаШпильки(true, 7.85, 8, 1.25, 48, 8, 22), 7.85 * M_PI / 4 * (64 * 18 + d2 * d2 * 30) * 1e-6, 1e-12);
}

}  // namespace
