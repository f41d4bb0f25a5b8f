/*
 * Checks the rules that size and judge blanks by calling their functions directly, with no window
 * open. Most tests walk a table of inputs and expected results, chosen at the edges where one band
 * or verdict gives way to the next. The question whether parts fit a block is checked differently:
 * someGrid tries the possible grids by brute force, leastByScan searches with it for the smallest
 * sufficient size, and two sweeps compare the rules' answers with theirs. The tests share no state
 * and can run in any order.
 */
#include "blanks/blank_rules.h"

#include "shell/shared/module1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using namespace blanks;

// In this table a thickness goes up to the next even number, 10.2 to 12 and 13 to 14, while 3, 15,
// 25 and 35 stay as they are. An excess as small as 0.00005 is dropped: 10.00005 gives 10, not 12.
TEST(BlankRules, ThicknessRounding)
{
    const struct {
        double finished, blank;
    } cases[] = {
        {3, 3},   {3.05, 4}, {10, 10},   {10.00005, 10}, {10.2, 12}, {13, 14}, {15, 15},
        {16, 16}, {17, 18},  {20.5, 22}, {21, 22},       {25, 25},   {35, 35}, {300.5, 302},
    };
    for (const auto& c : cases) EXPECT_EQ(ОкруглитьТолщину(c.finished), c.blank) << c.finished;
}

// A band includes its upper edge: 20 still gives 1.5 and 20.5 gives 2. Below 4 and above 300 the
// result is 0. The value is half a cut, so 1.5 stands for the cut of 3 used in the layout tests
// below.
TEST(BlankRules, HalfCutWidthAtBandEdges)
{
    const struct {
        double t, a;
    } cases[] = {
        {3.99, 0}, {4, 1.5}, {20, 1.5}, {20.5, 2}, {40, 2},  {41, 2.5}, {80, 2.5}, {81, 3},
        {100, 3},  {101, 5}, {200, 5},  {201, 7},  {300, 7}, {301, 0},  {302, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ПолуширинаРеза(c.t), c.a) << c.t;
}

// The allowance table of the sheet-blank rules, written out here as the
// design gives it, against the by-hand column of the cutting tables.
TEST(BlankRules, AllowancePerSideAtEveryBandEdge)
{
    const double table[8][4] = {
        {5, 6, 7, 8},    {6, 7, 8, 9},     {7, 8, 9, 11},    {8, 9, 11, 13},
        {9, 11, 13, 15}, {11, 13, 15, 17}, {13, 15, 17, 19}, {15, 17, 19, 21},
    };
    // The greatest thickness of each table row, itself included in the row.
    const double rowEdges[8] = {10, 20, 40, 60, 80, 100, 200, 300};
    // Sizes on both sides of each column edge, with the column expected. A size under 20 takes the
    // last column, the same as one over 2000.
    const struct {
        double S;
        int column;
    } sizes[] = {
        {19.9, 3}, {20, 0}, {500, 0}, {500.5, 1}, {1000, 1}, {1001, 2}, {2000, 2}, {2001, 3}, {15, 3},
    };
    for (int r = 0; r < 8; ++r)
        for (const auto& s : sizes) {
            EXPECT_EQ(ПрипускНаСторону(rowEdges[r], s.S), table[r][s.column]) << rowEdges[r] << " " << s.S;
            if (r > 0) {
                // Half a millimetre past the previous edge must already fall in this row: 10.5
                // with S = 20 gives 6, where 10 gives 5. The first row has no previous edge; its
                // lower end, 4, is checked after the loop.
                EXPECT_EQ(ПрипускНаСторону(rowEdges[r - 1] + 0.5, s.S), table[r][s.column]);
            }
        }
    EXPECT_EQ(ПрипускНаСторону(4, 20), 5);
    // Outside 4 to 300 there is no allowance, which matches the range of the half cut width.
    for (double t : {3.0, 3.99, 300.5, 302.0}) EXPECT_EQ(ПрипускНаСторону(t, 100), 0) << t;
}

// The results are positions 0 to 2 of the arguments, not sizes. Among equal sizes the earlier
// argument takes the larger role: 1, 2, 2 gives largest 1, middle 2, smallest 0.
TEST(BlankRules, OrderingOfThreeSizes)
{
    const struct {
        double x0, x1, x2;
        int largest, middle, smallest;
    } cases[] = {
        {3, 2, 1, 0, 1, 2}, {3, 1, 2, 0, 2, 1}, {2, 3, 1, 1, 0, 2}, {1, 3, 2, 1, 2, 0}, {2, 1, 3, 2, 0, 1},
        {1, 2, 3, 2, 1, 0}, {2, 2, 2, 0, 1, 2}, {2, 2, 1, 0, 1, 2}, {1, 2, 2, 1, 2, 0}, {2, 1, 2, 0, 2, 1},
    };
    for (const auto& c : cases) {
        const auto o = упорядочить(c.x0, c.x1, c.x2);
        EXPECT_EQ(o.наибольший, c.largest) << c.x0 << c.x1 << c.x2;
        EXPECT_EQ(o.средний, c.middle) << c.x0 << c.x1 << c.x2;
        EXPECT_EQ(o.наименьший, c.smallest) << c.x0 << c.x1 << c.x2;
    }
}

// The larger the mass, the fewer decimals remain: three up to 10, two up to 100, one up to 1000
// and none above. So 12.3775032 becomes 12.38, 100.06 becomes 100.1 and 1000.6 becomes 1001.
TEST(BlankRules, MassRoundingBands)
{
    const struct {
        double x, rounded;
    } cases[] = {
        {10, 10},     {10.0004, 10},  {9.99951, 10},  {12.3775032, 12.38}, {100, 100},      {100.06, 100.1},
        {1000, 1000}, {1000.4, 1000}, {1000.6, 1001}, {1701.9, 1702},      {0.0005, 0.001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Модуль1::ОкруглитьДоБуквально(c.x, знаковМассыЗаготовки(c.x)), c.rounded) << c.x;
    // The edges belong to the finer band. The rounded values above can't show this, since 10, 100
    // and 1000 round to themselves at any of these settings.
    EXPECT_EQ(знаковМассыЗаготовки(1000), 1);
    EXPECT_EQ(знаковМассыЗаготовки(100), 2);
    EXPECT_EQ(знаковМассыЗаготовки(10), 3);
}

// The thickness and size are looked up as texts, not numbers. The marking allowance exceeds the
// one per side by 1.5 in the rows here, except in the thickest, where 24 becomes 31.
TEST(GasCutting, AllowancesBySteelMethodThicknessAndSize)
{
    const struct {
        std::string_view steel;
        bool byHand;
        std::string_view thickness, size;
        double A, d, marking;
    } cases[] = {
        {низкоуглеродистая, true, "от 4 до 10", "от 20 до 500", 5, 3, 6.5},
        {среднеуглеродистая, true, "св. 200 до 300", "св. 2000 до 5000", 24, 13, 31},
        {среднеуглеродистая, false, "св. 20 до 40", "от 20 до 500", 6, 2, 7.5},
        {низкоуглеродистая, false, "от 4 до 10", "от 20 до 500", 3, 1, 4.5},
        {низкоуглеродистая, false, "от 4 до 10", "св. 500 до 1000", 3, 1.5, 4.5},
        {низкоуглеродистая, false, "св. 10 до 20", "от 20 до 500", 3, 1.5, 4.5},
    };
    for (const auto& c : cases) {
        const auto r = припускиРезки(c.steel, c.byHand, c.thickness, c.size);
        // Must come before the result is dereferenced: a combination not found gives an empty one.
        ASSERT_TRUE(r) << c.thickness;
        EXPECT_EQ(r->наСторону, c.A) << c.thickness << " " << c.size;
        EXPECT_EQ(r->отклонение, c.d) << c.thickness << " " << c.size;
        EXPECT_EQ(r->разметки, c.marking) << c.thickness << " " << c.size;
    }
    // The thickness lacks its last digit. It must find nothing, so texts are matched whole and not
    // by their beginning.
    EXPECT_FALSE(припускиРезки(низкоуглеродистая, true, "от 4 до 1", "от 20 до 500"));
    EXPECT_FALSE(припускиРезки(низкоуглеродистая, true, "от 4 до 10", ""));
    // A steel text shortened by Backspace is neither steel.
    EXPECT_FALSE(припускиРезки("низкоуглеродистой и низколегированной стал", true, "от 4 до 10", "от 20 до 500"));
    EXPECT_FALSE(припускиРезки("", false, "от 4 до 10", "от 20 до 500"));
}

// A fraction is judged before the range: 0.5 and 100000.5 are reported as fractional though they
// also lie outside 1 to 100000. Infinity and 1e300 count as out of range. With any fault the count
// is 0.
TEST(BlankRules, CountOfPartsIsAWholeNumberFromOneToTheShopsLimit)
{
    using enum НеверноеКоличество;
    const struct {
        double typed;
        НеверноеКоличество fault;
        int count;
    } cases[] = {
        {1, нет, 1},
        {2, нет, 2},
        {255, нет, 255},
        {256, нет, 256},
        {100000, нет, 100000},
        {0, вне, 0},
        {-1, вне, 0},
        {100001, вне, 0},
        {1e300, вне, 0},
        {2.5, дробное, 0},
        {3.5, дробное, 0},
        {1.5, дробное, 0},
        {0.5, дробное, 0},
        {0.4, дробное, 0},
        {100000.5, дробное, 0},
        {2.0000001, дробное, 0},
        {std::numeric_limits<double>::infinity(), вне, 0},
    };
    for (const auto& c : cases) {
        const Количество к = количествоДеталей(c.typed);
        EXPECT_EQ(к.ошибка, c.fault) << c.typed;
        EXPECT_EQ(к.n, c.count) << c.typed;
    }
    // Only requires that NaN is refused, leaving open which fault is reported.
    EXPECT_NE(количествоДеталей(std::nan("")).ошибка, нет);
}

// Drops a tiny excess, 2.00005 to 2, but doesn't go up to the next sheet: 10.2 stays 10.2, where
// ОкруглитьТолщину gives 12.
TEST(BlankRules, ThinnestSheetForAPartIsItsRoundedThicknessOrLess)
{
    const struct {
        double ho, least;
    } cases[] = {{2, 2}, {2.00005, 2}, {2.001, 2.001}, {2.5, 2.5}, {10.2, 10.2}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(тончайшийЛист(c.ho), c.least) << c.ho;
}

// Lays out every grid of rows, columns and layers of n parts, each turned
// every way with its faces parallel to the block's (a sheet: one layer, the
// part's thickness along the sheet's), and measures it, a size allowed the
// limits' tolerance.
bool someGrid(const Размеры3& block, const Размеры3& part, int n, double cut, bool sheet)
{
    // Which part size lies along each block axis. It has to start in ascending order, because
    // next_permutation returns false once it wraps round, and only from there are all six orders
    // visited.
    std::array<int, 3> order{0, 1, 2};
    do {
        // In a do-while, continue goes to the condition, so the next permutation is still taken.
        if (sheet && order[0] != 0) continue;
        const double p[3] = {part[std::size_t(order[0])], part[std::size_t(order[1])], part[std::size_t(order[2])]};
        for (int layers = 1; layers <= (sheet ? 1 : n); ++layers)
            for (int rows = 1; rows <= n; ++rows) {
                // Division rounded up, the fewest columns that give at least n places. Seven parts
                // in one layer of two rows need (7 + 2 - 1) / 2 = 4 columns, with one place left
                // empty.
                const int columns = (n + layers * rows - 1) / (layers * rows);
                const int count[3] = {layers, rows, columns};
                bool fits = true;
                // For a sheet the thickness is not compared here, only the two sizes in its plane.
                for (int i = sheet ? 1 : 0; i < 3; ++i) {
                    // Cuts lie only between parts, one fewer than the parts: three of 100 with a
                    // cut of 7 need 314.
                    const double need = count[i] * p[i] + (count[i] - 1) * cut;
                    // The tolerance is a hundred-thousandth of the block's size, 0.001 at 100, and
                    // stops growing at 0.005, reached at 500.
                    fits = fits && need <= block[std::size_t(i)] + std::min(block[std::size_t(i)] * 1e-5, 0.005);
                }
                if (fits) return true;
            }
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

// The least of size i, to the hundredth, that some grid takes, the others
// as given: more room never holds fewer, so the hundredths are halved down
// to the first that some grid takes.
std::optional<double> leastByScan(Размеры3 block, int i, const Размеры3& part, int n, double cut, bool sheet, double upTo)
{
    // Works in whole hundredths so that the search steps are exact integers, and overwrites size i
    // in the function's own copy of the block.
    const auto takes = [&](long h) {
        block[std::size_t(i)] = h / 100.0;
        return someGrid(block, part, n, cut, sheet);
    };
    // Starts at the first hundredth above the present size, which the caller has already found too
    // small.
    long lo = long(std::floor(block[std::size_t(i)] * 100)) + 1, hi = long(upTo * 100);
    // If even the upper bound doesn't help, no smaller value can, and the search below would have
    // no valid end to close in on.
    if (lo > hi || !takes(hi)) return std::nullopt;
    // Throughout, hi is a size that works and everything tried below lo is not, so the two meet at
    // the least that works.
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (takes(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo / 100.0;
}

// Sweeps blocks from far too small to roomy, with one to nine parts, with and without cuts, as
// solid blocks and as sheets, and requires the same answer from the rule and the brute-force
// search.
TEST(BlankRules, PartsFitABlockExactlyWhenSomeGridDoes)
{
    int fits = 0, total = 0;
    for (int n = 1; n <= 9; ++n)
        for (double cut : {0.0, 7.0})
            for (double X = 15; X <= 120; X += 21)
                for (double Y = 30; Y <= 250; Y += 43)
                    for (double Z = 90; Z <= 500; Z += 97)
                        for (const Размеры3& part : {Размеры3{20, 40, 100}, Размеры3{25, 25, 25}, Размеры3{10, 60, 70}})
                            for (bool sheet : {false, true}) {
                                const Размеры3 block{X, Y, Z};
                                const bool want = someGrid(block, part, n, cut, sheet);
                                EXPECT_EQ(деталиВБлоке(block, part, n, cut, sheet), want)
                                    << X << " x " << Y << " x " << Z << " n " << n << " sheet " << sheet;
                                fits += want;
                                ++total;
                            }
    // Both answers are met often.
    EXPECT_GT(fits, total / 5);
    // Together with the check above, keeps the sweep meaningful: a rule that gave one constant
    // answer would otherwise agree too often to be noticed.
    EXPECT_LT(fits, total * 4 / 5);
}

// Whatever the block, the size a refusal blames is one that alone makes it
// hold the parts, short by the least of those, and the least it names is
// the first hundredth that does.
TEST(BlankRules, TheSizeBlamedIsTheOneShortByTheLeastAndItsLeastWorks)
{
    int blamed = 0, none = 0;
    for (int n : {1, 2, 3, 4, 7})
        for (double X = 5; X <= 110; X += 19)
            for (double Y = 15; Y <= 220; Y += 37)
                for (double Z = 60; Z <= 420; Z += 71)
                    for (bool sheet : {false, true}) {
                        const Размеры3 block{X, Y, Z}, part{20, 40, 100};
                        const double cut = sheet ? 3 : 7;
                        // чтоМало is asked only about blocks that don't hold the parts.
                        if (someGrid(block, part, n, cut, sheet)) continue;
                        const Нехватка н = чтоМало(block, part, n, cut, sheet);
                        std::optional<double> best;
                        // Stays -1 when no single size can cure the block, and the rule must
                        // report the same value.
                        int bestSize = -1;
                        for (int i = sheet ? 1 : 0; i < 3; ++i) {
                            // 1200 is ample: seven parts of 100 with six cuts of 7 need only 742,
                            // so an empty result means that enlarging this size alone never helps.
                            const auto least = leastByScan(block, i, part, n, cut, sheet, 1200);
                            // Compares shortfalls, not sizes. The strict comparison leaves a tie
                            // with the earlier size, and testing best first keeps bestSize = -1
                            // from being used as an index.
                            if (least && (!best || *least - block[std::size_t(i)] < *best - block[std::size_t(bestSize)])) {
                                best = least;
                                bestSize = i;
                            }
                        }
                        SCOPED_TRACE(testing::Message() << X << " x " << Y << " x " << Z << " n " << n << " sheet " << sheet);
                        ASSERT_EQ(н.размер, bestSize);
                        if (!best) {
                            ++none;
                            continue;
                        }
                        ++blamed;
                        EXPECT_NEAR(н.неМенее, *best, 1e-9);
                    }
    // Both outcomes must occur often enough, or the loop could pass having compared little.
    EXPECT_GT(blamed, 50);
    EXPECT_GT(none, 5);
}

// The plane sizes may be swapped, so 400 x 60 is short in length by 40, with 400 taking the part's
// 300. In 200 x 200 both are short by 100 and the width is named. A blank of 50 x 60 can't be
// cured by one size, which the neither flag marks. Thickness is reported ahead of the others.
TEST(BlankRules, SheetBlankTooSmallForItsPartNamesTheSize)
{
    using enum МалыйРазмер;
    // One part 10 x 100 x 300 and its theoretical blank 10 x 110 x 310: the
    // layout plays no part, the blank holds it either way round.
    const struct {
        double t, B, L;
        МалыйРазмер size;
        double least;
        bool neither = false;
    } cases[] = {
        {10, 110, 310, нет, 0},      {10, 100, 300, нет, 0},       {10, 300, 100, нет, 0},
        {10, 400, 120, нет, 0},      {9.9, 110, 310, толщина, 10}, {10, 99, 310, ширина, 100},
        {10, 400, 60, длина, 100},   {10, 110, 299, длина, 300},   {10, 299, 110, ширина, 300},
        {10, 200, 200, ширина, 300}, {10, 50, 60, ширина, 0, true}, {0, 0, 0, толщина, 10},
    };
    for (const auto& c : cases)
        for (Раскладка р : {Раскладка::поШирине, Раскладка::поДлине}) {
            const ЛистДляДеталей л = листДляДеталей(c.t, c.B, c.L, 10, 100, 300, 1, р);
            EXPECT_EQ(л.размер, c.size) << c.t << " x " << c.B << " x " << c.L;
            EXPECT_EQ(л.одинНеВместит, c.neither) << c.t << " x " << c.B << " x " << c.L;
            // With neither size enough alone, no least is compared.
            if (c.size != нет && !c.neither) {
                EXPECT_EQ(л.неМенее, c.least) << c.t << " x " << c.B << " x " << c.L;
            }
            EXPECT_EQ(л.ширина, 100);
            EXPECT_EQ(л.длина, 300);
            EXPECT_EQ(л.толщина, 10);
        }
}

// The layout asked for doesn't bind the verdict: two parts end to end are accepted in 303 x 303,
// where only side by side fits, 203 x 300. For 202 x 299 the width is blamed with 300: that is 98
// more and lets the parts lie across, 203 of the 299 long, while the length would have to grow to
// 603.
TEST(BlankRules, SheetBlankHoldsItsPartsInSomeGridWithTheCutsBetween)
{
    using enum МалыйРазмер;
    using enum Раскладка;
    // Parts 10 x 100 x 300: a cut is 3 wide at t = 10 (a = 1.5), 4 at t = 25,
    // none below 4 mm.
    const struct {
        double t, B, L;
        int n;
        Раскладка р;
        МалыйРазмер size;
        double least;
    } cases[] = {
        // Ten side by side: 300 x 1027; the theoretical 310 x 1127 and the row itself hold.
        {10, 310, 1127, 10, поШирине, нет, 0},
        {10, 300, 1027, 10, поШирине, нет, 0},
        {10, 1027, 300, 10, поШирине, нет, 0},
        {10, 300, 1026.9, 10, поШирине, длина, 1027},
        {10, 1026.9, 300, 10, поШирине, ширина, 1027},
        // 110 x 310 needs ten side by side, 1027 wide; 1127 long holds ten
        // parts turned end to end across it, 300 wide.
        {10, 110, 310, 10, поШирине, ширина, 1027},
        {10, 299, 1127, 10, поШирине, ширина, 300},
        // Three side by side, the length edited to 110: 300 holds them across.
        {10, 310, 110, 3, поШирине, длина, 300},
        {10, 310, 306, 3, поШирине, нет, 0},
        {10, 305.9, 310, 3, поШирине, нет, 0},
        {10, 300, 305.9, 3, поШирине, длина, 306},
        // Three end to end: 100 x 906; the theoretical 110 x 936.
        {10, 110, 936, 3, поДлине, нет, 0},
        {10, 100, 906, 3, поДлине, нет, 0},
        {10, 110, 905.9, 3, поДлине, длина, 906},
        {10, 99, 936, 3, поДлине, ширина, 100},
        // A thicker blank cuts wider: 3 x 100 + 2 x 4.
        {25, 300, 307.9, 3, поШирине, длина, 308},
        {25, 300, 308, 3, поШирине, нет, 0},
        // Two parts side by side or end to end.
        {10, 303, 603, 2, поДлине, нет, 0},
        {10, 303, 303, 2, поДлине, нет, 0},
        {10, 202, 299, 2, поДлине, ширина, 300},
        {10, 300, 203, 2, поШирине, нет, 0},
        {10, 202, 300, 2, поШирине, ширина, 203},
        // Four as two rows of two (203 x 603), four or three end to end; a
        // 2 x 2 blank 223 x 623 with its width made 200 needs 203 of it, not
        // four end to end.
        {10, 203, 603, 4, поШирине, нет, 0},
        {10, 603, 203, 4, поДлине, нет, 0},
        {10, 100, 1209, 4, поШирине, нет, 0},
        {10, 100, 906, 3, поШирине, нет, 0},
        {10, 202.9, 603, 4, поШирине, ширина, 203},
        {10, 203, 602.9, 4, поШирине, длина, 603},
        {10, 100, 1208.9, 4, поДлине, длина, 1209},
        {10, 200, 623, 4, поШирине, ширина, 203},
    };
    for (const auto& c : cases) {
        const ЛистДляДеталей л = листДляДеталей(c.t, c.B, c.L, 10, 100, 300, c.n, c.р);
        EXPECT_EQ(л.размер, c.size) << c.t << " x " << c.B << " x " << c.L << " n " << c.n;
        // Each of these blanks can be cured by enlarging one size.
        EXPECT_FALSE(л.одинНеВместит) << c.t << " x " << c.B << " x " << c.L << " n " << c.n;
        if (c.size != нет) {
            EXPECT_EQ(л.неМенее, c.least) << c.t << " x " << c.B << " x " << c.L << " n " << c.n;
        }
    }
    // Below 4 mm there is no cut: the parts touch.
    EXPECT_EQ(листДляДеталей(3, 300, 1000, 3, 100, 300, 10, поШирине).размер, нет);
    EXPECT_EQ(листДляДеталей(3, 300, 999, 3, 100, 300, 10, поШирине).размер, длина);
}

// The tolerance applies to the part's thickness, not the blank's: a part of 2.00005 is content
// with 2, but a blank of 1.9999 is still too thin. The limit is not the rounded sheet either, so
// 10.2 is enough for 10.2.
TEST(BlankRules, SheetBlankThicknessIsJudgedAsTheRoundingTakesIt)
{
    using enum МалыйРазмер;
    const struct {
        double t, ho;
        МалыйРазмер size;
    } cases[] = {
        {2, 2.00005, нет},   {2, 2.001, толщина}, {3, 2.001, нет},       {1.9999, 2.00005, толщина},
        {10, 10.00005, нет}, {10.2, 10.2, нет},   {10.1, 10.2, толщина}, {12, 10.2, нет},
    };
    for (const auto& c : cases)
        EXPECT_EQ(листДляДеталей(c.t, 110, 310, c.ho, 100, 300, 1, Раскладка::поШирине).размер, c.size)
            << c.t << " for " << c.ho;
    // The disc check follows the same limit: 2 is enough for 2.00005 and too thin for 2.001.
    EXPECT_EQ(кругМалДляДетали(false, 2, 312, 0, 2.00005, 300, 0), нет);
    EXPECT_EQ(кругМалДляДетали(false, 2, 312, 0, 2.001, 300, 0), толщина);
}

// The hole must be strictly smaller than the outside diameter. Equal values leave no wall and are
// refused, and so are two zeros.
TEST(BlankRules, RingBlankHoleMustLeaveARing)
{
    EXPECT_EQ(стенкаКольца(616, 615.9), МалыйРазмер::нет);
    EXPECT_EQ(стенкаКольца(616, 616), МалыйРазмер::отверстие);
    EXPECT_EQ(стенкаКольца(616, 700), МалыйРазмер::отверстие);
    EXPECT_EQ(стенкаКольца(0, 0), МалыйРазмер::отверстие);
}

// The hole is judged only for a ring, where it may equal the finished bore of 100 but not exceed
// it, since 101 would already remove metal the part needs. For a disc even a hole of 500 changes
// nothing.
TEST(BlankRules, DiscOrRingBlankTooSmallForItsPartNamesTheSize)
{
    using enum МалыйРазмер;
    const struct {
        bool ring;
        double t, Db, db;
        МалыйРазмер size;
    } cases[] = {
        // A disc 20 x 300: its hole is not read.
        {false, 20, 312, 500, нет},
        {false, 20, 300, 0, нет},
        {false, 20, 100, 0, диаметр},
        {false, 19, 312, 0, толщина},
        // A ring 20 x 300 with a bore of 100.
        {true, 20, 312, 88, нет},
        {true, 20, 312, 100, нет},
        {true, 20, 312, 101, отверстие},
        {true, 20, 299, 88, диаметр},
    };
    for (const auto& c : cases)
        EXPECT_EQ(кругМалДляДетали(c.ring, c.t, c.Db, c.db, 20, 300, 100), c.size)
            << c.ring << " " << c.t << " " << c.Db << " " << c.db;
}

}  // namespace
