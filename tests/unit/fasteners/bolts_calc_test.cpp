// Tables of the bolts window checked against the rows the tables print and
// against the rules their values follow.
#include "fasteners/bolts_calc.h"
#include "shell/shared/fastener_materials.h"

#include "bolts_printed_rows.h"

#include <gtest/gtest.h>

#include <charconv>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using namespace fasteners;

// A number written with a point or a comma, whatever the C library's locale
// (std::stod follows it and reads "0,5" as 0 under ru_RU).
double number(std::string s)
{
    // std::from_chars takes a point as the decimal sign in every locale, so the comma has to go
    // first.
    std::replace(s.begin(), s.end(), ',', '.');
    // std::from_chars does not skip spaces, and the fields are padded on the left. A blank field
    // keeps the 0, and reading stops at the first character that cannot belong to the number: "8 "
    // gives 8.
    const auto b = s.find_first_not_of(' ');
    double v = 0;
    if (b != std::string::npos) std::from_chars(s.data() + b, s.data() + s.size(), v);
    return v;
}

// A field of an ASCII row, 1-based, as a number with the comma.
double field(const std::string& row, size_t start, size_t length) { return number(row.substr(start - 1, length)); }

// int(v) drops a fraction, so 8.5 would pass as 8; use it for whole lengths.
bool inSeries(double v) { return std::find(РядДлин.begin(), РядДлин.end(), int(v)) != РядДлин.end(); }

TEST(BoltLengthRows, PrintedRowsAreReproduced)
{
    for (const auto& p : printedLengthRows)
        EXPECT_EQ(строкаДлины(p.subHead ? "7795-70" : "7798-70", p.size), p.row) << p.size;
    // Read by its letters the row is pitch 1, lengths 8 to 100, then 25, then 22, which is 2 * 8 +
    // 6. The dashes stand where the longest length is not above 150.
    EXPECT_EQ(строкаДлины("7808-70", "М8x1"), "   1A  8B100C 25D 22E---");
}

TEST(BoltLengthRows, EveryRowFollowsTheRules)
{
    int other = 0, sub = 0;
    for (const auto& р : размерыБолтов) {
        // One standard stands for each of the two groups of rows. A size that a standard does not
        // offer gives an empty row and is skipped, so the counts at the end prove that the loop
        // did check something.
        for (const char* стандарт : {"7798-70", "15590-70"}) {
            const std::string row = строкаДлины(стандарт, р.размер);
            if (row.empty()) continue;
            (std::string(стандарт) == "7798-70" ? other : sub)++;
            SCOPED_TRACE(std::string(стандарт) + " " + std::string(р.размер));
            // This has to stop the test when it fails: the lines below index the row up to
            // position 20 and cut it from 21.
            ASSERT_EQ(row.size(), 24u);
            EXPECT_EQ(std::string() + row[4] + row[8] + row[12] + row[16] + row[20], "ABCDE");
            // Starts are 1-based and step over the letters: the pitch takes characters 1 to 4, A
            // is the fifth, and the next field begins at 6.
            const double d = р.d, lmin = field(row, 6, 3), lmax = field(row, 10, 3), lfull = field(row, 14, 3),
                         b1 = field(row, 18, 3);
            EXPECT_LT(lmin, lmax);
            EXPECT_TRUE(inSeries(lmin) && inSeries(lmax));
            EXPECT_GE(lfull, b1);
            // The two small sizes break the rule: 2d + 6 would give 9.2 for М1,6 and 11 for М2,5,
            // while the table has 8 and 10.
            const double expectedB1 = р.размер == "М1,6" ? 8 : р.размер == "М2,5" ? 10 : 2 * d + 6;
            EXPECT_EQ(b1, expectedB1);
            // The last field is filled just for sizes that reach beyond 150, and 150 itself still
            // has dashes. For d = 20 a filled field holds 2 * 20 + 12 = 52.
            if (lmax <= 150) EXPECT_EQ(row.substr(21), "---");
            else EXPECT_EQ(field(row, 22, 3), 2 * d + 12);
            // The pitch: coarse from the table, fine the number after "x".
            const auto x = р.размер.find('x');
            // A fine size carries its own pitch: "М10x1,25" must have 1.25 in the first field. A
            // coarse size has no "x" and passes by.
            if (x != std::string_view::npos) {
                std::string pitch(р.размер.substr(x + 1));
                std::replace(pitch.begin(), pitch.end(), ',', '.');
                EXPECT_EQ(field(row, 1, 4), number(pitch));
            }
        }
    }
    EXPECT_EQ(other, 35);
    EXPECT_EQ(sub, 29);
}

TEST(BoltLengthRows, LengthsOfASize)
{
    struct Case {
        const char* стандарт;
        const char* размер;
        size_t count;
        int first, last;
    };
    for (const Case& c : {Case{"7798-70", "М6", 25, 8, 90}, Case{"7795-70", "М6", 16, 28, 90},
                          Case{"7805-70", "М1,6", 9, 2, 14}, Case{"7811-70", "М8x1", 15, 35, 100},
                          Case{"15590-70", "М48", 11, 150, 300}, Case{"7796-70", "М10", 39, 10, 200}}) {
        const std::string row = строкаДлины(c.стандарт, c.размер);
        // The limits come from the same row fields as in the rules test, and both ends belong to
        // the list: 8 and 90 for М6 of 7798-70 are its first and last lengths.
        const auto lengths = длиныОтДо(field(row, 6, 3), field(row, 10, 3));
        EXPECT_EQ(lengths.size(), c.count) << c.стандарт << " " << c.размер;
        EXPECT_EQ(lengths.front(), c.first);
        EXPECT_EQ(lengths.back(), c.last);
    }
}

TEST(BoltLists, SizeListsAndDefaults)
{
    EXPECT_EQ(размерыРезьбы("крупный", "7798-70").размеры.size(), 15u);
    EXPECT_EQ(размерыРезьбы("крупный", "7796-70").размеры.size(), 14u);
    const auto s7805 = размерыРезьбы("крупный", "7805-70");
    EXPECT_EQ(s7805.размеры.size(), 21u);
    EXPECT_EQ(s7805.размеры.front(), "М1,6");
    EXPECT_EQ(s7805.поУмолчанию, "М4");
    EXPECT_EQ(размерыРезьбы("крупный", "15591-70").размеры.front(), "М20");
    EXPECT_EQ(размерыРезьбы("крупный", "15591-70").размеры.size(), 8u);
    // The fine list does not depend on the standard, so even a text that is no standard gets it.
    // The coarse list needs the exact number: "7798" without its ending gives nothing.
    const auto fine = размерыРезьбы("мелкий", "anything");
    EXPECT_EQ(fine.размеры.size(), 14u);
    EXPECT_EQ(fine.поУмолчанию, "М8x1");
    EXPECT_EQ(fine.размеры.back(), "М48x3");
    EXPECT_TRUE(размерыРезьбы("крупный", "7798").размеры.empty());
}

// The head row of a pair as the window picks it: the exact pairs, else the
// number in the size's second and third characters.
std::string headRow(std::string_view стандарт, std::string_view размер)
{
    // The order matters: a pair with a row of its own must win over the row found by diameter
    // alone.
    std::string row = головкаПоПаре(стандарт, размер);
    if (!row.empty()) return row;
    // "М" takes two bytes; the digits after it.
    std::string digits(размер.substr(2, 2));
    // "М8x1" yields "8x", cut to "8"; "М10x1,25" yields "10"; "М6" has a single digit and stays.
    // The cast keeps std::isdigit defined for bytes above 127, which a signed char would pass as
    // negative.
    if (digits.size() == 2 && !std::isdigit(static_cast<unsigned char>(digits[1]))) digits.resize(1);
    return головкаПоДиаметру(стандарт, number(digits));
}

TEST(BoltHeadRows, EveryOfferedPairHasARow)
{
    int pairs = 0;
    for (const auto& с : стандартыБолтов) {
        const std::string_view стандарт = с.номер;
        std::vector<std::string_view> sizes = размерыРезьбы("крупный", стандарт).размеры;
        // The fine sizes are offered where the thread kind is.
        if (std::string_view(стандарт).substr(0, 1) == "7") {
            // Six of the nine standards begin with 7 and add 14 fine sizes each, 84 together; with
            // 118 coarse sizes that makes the 202 pairs counted below.
            const auto fine = размерыРезьбы("мелкий", стандарт).размеры;
            sizes.insert(sizes.end(), fine.begin(), fine.end());
        }
        for (std::string_view размер : sizes) {
            ++pairs;
            EXPECT_FALSE(headRow(стандарт, размер).empty()) << стандарт << " " << размер;
        }
    }
    EXPECT_EQ(pairs, 202);
}

TEST(BoltHeadRows, TheMassIsThatOfASteelHexagonalPrism)
{
    // A set, because sizes share heads: equal rows fall together and 29 different ones remain.
    std::set<std::string> rows;
    for (const auto& г : головкиПоРазмеру)
        for (const auto& h : {г.обычная, г.уменьшенная})
            if (!h.S.empty()) rows.insert(строкаГоловки(h));
    for (const auto& г : головкиПоДиаметру) rows.insert({строкаГоловки(г.обычная), строкаГоловки(г.уменьшенная)});
    EXPECT_EQ(rows.size(), 29u);
    for (const std::string& row : rows) {
        // S, H and M with two three-character fields take nine characters, so the mass is whatever
        // follows: eight characters in "S 13H5,5M0,006319", nine in "S3,2H1,1M0,0000766".
        EXPECT_TRUE(row.size() == 17 || row.size() == 18) << row;
        const double S = field(row, 2, 3), H = field(row, 6, 3), M = field(row, 10, row.size() - 9);
        // The hexagon's area is √3/2 · S², and dividing by 1e6 turns mm³ times g/cm³ into
        // kilograms. S 13 and H 5.5 give about 804.97 mm³ and 0.006319 kg. The result is rounded
        // to seven decimals as in the table, so the tolerance below covers floating-point noise
        // alone.
        const double expected = std::round(std::sqrt(3.0) / 2 * S * S * H * 7.85 / 1e6 * 1e7) / 1e7;
        EXPECT_NEAR(M, expected, 1e-12) << row;
    }
}

TEST(BoltHeadRows, PairsOfBothGroups)
{
    EXPECT_EQ(headRow("7805-70", "М1,6"), "S3,2H1,1M0,0000766");
    EXPECT_EQ(headRow("7795-70", "М6"), headRow("7798-70", "М6"));
    // The same thread has a different head under another standard: S 13 here, S 12 on the next
    // line. A lookup by size alone would mix them up.
    EXPECT_EQ(headRow("7798-70", "М8x1"), "S 13H5,5M0,006319");
    EXPECT_EQ(headRow("7808-70", "М8x1"), "S 12H  5M0,0048948");
    EXPECT_EQ(headRow("7811-70", "М10x1,25"), "S 14H  6M0,0079948");
    EXPECT_EQ(headRow("15590-70", "М20"), "S 27H 11M0,0545156");
    EXPECT_EQ(headRow("15589-70", "М20"), "S 30H 13M0,0795401");
    EXPECT_EQ(headRow("7798-70", "М48"), "S 75H 30M1,147213");
    // Pairs outside the lists have none.
    EXPECT_TRUE(headRow("15589-70", "М18").empty());
    // These two ask the exact table directly, since headRow would go on to the diameter and could
    // hide a wrong pair.
    EXPECT_TRUE(головкаПоПаре("15589-70", "М8x1").empty());
    EXPECT_TRUE(головкаПоПаре("7796-70", "М6").empty());
}

TEST(BoltHexMass, BatchMassOfEachExecution)
{
    // "7798-70" М10 x 50, steel, 1000 bolts: the plain shank and the thread.
    ГеометрияБолта g{false, true, 50, 10, 1.5, 30, 0, 17, 7, 0.013753, 2.5, 2.5, 1};
    EXPECT_NEAR(массаПартииБолтов(массаБолтаСталь(g), 7.85, 1000), 41.15, 0.005);
    // E is the sole field that changes between the three checks, so the drop from 41.15 to 40.8
    // and 39.94 comes from the execution.
    g.E = 2;
    EXPECT_NEAR(массаПартииБолтов(массаБолтаСталь(g), 7.85, 1000), 40.8, 0.05);
    g.E = 3;
    EXPECT_NEAR(массаПартииБолтов(массаБолтаСталь(g), 7.85, 1000), 39.94, 0.005);
    // Aluminium is steel times 0.356.
    const double steel = массаБолтаСталь(g);
    EXPECT_NEAR(массаПартииБолтов(steel, *Модуль1::плотностьИзСписка(Модуль1::МатериалыМетиз, u"алюминий"), 1),
                steel * 0.356, 1e-15);
    // The list yields no density for steel, so a caller has to supply 7.85 itself, as the checks
    // above do.
    EXPECT_FALSE(Модуль1::плотностьИзСписка(Модуль1::МатериалыМетиз, u"Сталь").has_value());
}

TEST(BoltDesignation, ExecutionLeftOutForExecutionOneAndSmallSizes)
{
    EXPECT_EQ(обозначениеБолта("1", 1, "М6", "8", "7798-70"), "Болт М6x8 ГОСТ 7798-70");
    EXPECT_EQ(обозначениеБолта("2", 2, "М10", "50", "7798-70"), "Болт 2М10x50 ГОСТ 7798-70");
    // Execution 2 is asked for, yet М2 is written without it, unlike М10 above.
    EXPECT_EQ(обозначениеБолта("2", 2, "М2", "10", "7805-70"), "Болт М2x10 ГОСТ 7805-70");
    EXPECT_EQ(обозначениеБолта("1", 1, "М8x1", "40", "7798-70"), "Болт М8x1x40 ГОСТ 7798-70");
}

// ---- T-slot bolts --------------------------------------------------------------------

TEST(SlotBoltRows, PrintedRowsAreReproduced)
{
    for (const auto& p : printedSlotRows) {
        // Codes below 1000 get a leading zero, as the lookup compares the whole text: 351 becomes
        // "7002-0351".
        const ПазовыйБолт* б = пазовыйБолт("7002-" + std::string(p.code < 1000 ? "0" : "") + std::to_string(p.code));
        ASSERT_NE(б, nullptr) << p.code;
        EXPECT_EQ(строкаПазового(*б), p.row) << p.code;
    }
    for (const auto& p : printedPairRows) {
        for (auto [code, g, d0] : {std::tuple{p.code1, p.g1, true}, std::tuple{p.code2, p.g2, false}}) {
            const ПазовыйБолт* б = пазовыйБолт("7002-" + std::to_string(code));
            ASSERT_NE(б, nullptr);
            EXPECT_EQ(б->L, p.L);
            EXPECT_EQ(б->I, p.I);
            EXPECT_EQ(б->G, g);
            EXPECT_EQ(б->D == 0, d0);
        }
    }
}

TEST(SlotBoltRows, CodeListsAndRowsFollowTheSizeTables)
{
    const std::pair<СтандартПазовых, size_t> lists[] = {
        {СтандартПазовых::Г12201, 42}, {СтандартПазовых::Г13152, 260}, {СтандартПазовых::Г14724, 81}};
    size_t total = 0;
    for (auto [с, count] : lists) {
        const auto коды = кодыПазовых(с);
        EXPECT_EQ(коды.size(), count);
        total += коды.size();
        for (const auto& к : коды) {
            const ПазовыйБолт* б = пазовыйБолт(к);
            ASSERT_NE(б, nullptr) << к;
            const std::string row = строкаПазового(*б);
            // "М" is two bytes: 25 to 28 characters are 26 to 29 bytes.
            EXPECT_GE(row.size(), 26u);
            EXPECT_LE(row.size(), 29u);
            // Skips the two bytes of "М"; the padding after a short size, as in "М8 ", ends the
            // number.
            const double d = number(std::string(б->резьба.substr(2)));
            if (с == СтандартПазовых::Г12201) {
                EXPECT_EQ(б->b, d) << к;
            }
            if (с == СтандартПазовых::Г14724) {
                std::string h(б->H);
                std::replace(h.begin(), h.end(), ',', '.');
                // H is stored as text with a comma, so it is parsed before it is compared: the
                // head diameter must be twice the head height.
                EXPECT_EQ(2 * number(h), б->D) << к;
            }
            if (с == СтандартПазовых::Г13152) {
                // Odd codes are execution 1; the even code after it is the
                // same bolt with the head diameter.
                if (б->код % 2 == 1) {
                    EXPECT_EQ(б->D, 0) << к;
                    // Stepping to the next element works just while the table keeps each even code
                    // directly after its odd one. Inserting or sorting rows otherwise breaks this
                    // pairing.
                    const ПазовыйБолт* пара = б + 1;
                    EXPECT_EQ(пара->код, б->код + 1);
                    EXPECT_NE(пара->D, 0);
                    // The mass G is left out on purpose of the comparison: the two bolts of a pair
                    // are listed with masses of their own.
                    EXPECT_EQ(std::tie(пара->резьба, пара->L, пара->b, пара->H, пара->I),
                              std::tie(б->резьба, б->L, б->b, б->H, б->I));
                }
            }
        }
    }
    // 42 + 260 + 81 = 383: a bolt added to the table without a place in one of the three lists
    // shows up here.
    EXPECT_EQ(total, пазовыеБолты.size());
    EXPECT_EQ(кодыПазовых(СтандартПазовых::Г13152).back(), "7002-2720");
    // Exact whole texts only.
    for (const char* no : {"", "7002-0393", "7002-0550", "7002-351", " 7002-0351", "7002-0351 ", "7OO2-0351"})
        EXPECT_EQ(пазовыйБолт(no), nullptr) << no;
}

TEST(SlotBoltRows, EnlargedThreadFollowsItsRule)
{
    // The keys keep the padding of the table's thread texts, "М8 " with its space. A thread
    // missing here makes at() throw and the test fail.
    const std::map<std::string, double> pitch{{"М5 ", 0.8}, {"М6 ", 1},   {"М8 ", 1.25}, {"М10", 1.5}, {"М12", 1.75},
                                              {"М16", 2},   {"М20", 2.5}, {"М24", 3},    {"М30", 3.5}, {"М36", 4}};
    int unchanged = 0;
    for (const auto& з : УвеличеннаяРезьба) {
        const std::string код = "7002-0" + std::to_string(з.код);
        const ПазовыйБолт* б = пазовыйБолт(код);
        ASSERT_NE(б, nullptr);
        EXPECT_GE(з.длина, б->I);
        if (з.длина == б->I) ++unchanged;
        const double d = number(std::string(б->резьба.substr(2)));
        // d2 is the thread's pitch diameter, and k the grams lost for each millimetre of shank
        // that becomes thread. For М10 with pitch 1.5, d2 is about 9.026 and k about 0.114, so a
        // thread 10 mm longer makes the bolt some 1.14 g lighter.
        const double d2 = d - 0.649519052838329 * pitch.at(std::string(б->резьба));
        const double k = M_PI / 4 * (d * d - d2 * d2) * 7.85 / 1000;
        EXPECT_NEAR(з.масса, б->G - (з.длина - б->I) * k, 1.1e-8) << код;
        // Compares addresses: the lookup must return the table's own row, and a second row with
        // the same code would fail here.
        EXPECT_EQ(увеличеннаяРезьба(код), &з);
    }
    // In these ten rows the longer thread equals the ordinary one, so their mass must equal G.
    EXPECT_EQ(unchanged, 10);
    EXPECT_EQ(увеличеннаяРезьба("7002-0351"), nullptr);
}

TEST(SlotBoltMass, BatchOfSteelAndOtherMetals)
{
    // The bolt's mass goes in as grams and the batch comes out in kilograms: 1000 bolts of 20 g
    // weigh 20 kg. Another metal scales by its density over 7.85, and 20 * 0.356 gives the 7.12
    // below.
    EXPECT_DOUBLE_EQ(массаПартииПазовых(20, 7.85, 1000), 20);
    EXPECT_NEAR(массаПартииПазовых(20, *Модуль1::плотностьИзСписка(Модуль1::МатериалыМетиз, u"алюминий"), 1000), 7.12,
                1e-12);
    EXPECT_DOUBLE_EQ(массаПартииПазовых(10, 7.85, 1), 0.01);
    EXPECT_DOUBLE_EQ(массаПартииПазовых(20, 7.85, 50000), 1000);
}

}  // namespace
