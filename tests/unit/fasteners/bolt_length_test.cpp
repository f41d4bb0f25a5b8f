// The bolt length window's tables and its length rule: limits rows, thread
// lists by standard, the allowance, the three cases and the largest A.
#include "fasteners/bolt_length_calc.h"
#include "fasteners/bolts_calc.h"
#include "fasteners/length_materials.h"
#include "fasteners/metiz.h"
#include "kit/numtext.h"
#include "shell/shared/packed_row.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace fasteners;

// The limits table as the text prints it: size, row, minimum, maximum.
struct Пределы {
    double d;
    const char* строка;
    double минимум, максимум;
};
const Пределы напечатанные[] = {
    {2, "3 18 ", 3, 18},    {2.5, "3 25", 3, 25},   {3, "4 30 ", 4, 30},    {4, "6 60 ", 6, 60},
    {5, "6 80 ", 6, 80},    {6, "8 90 ", 8, 90},    {8, "8 100", 8, 100},   {10, "10200", 10, 200},
    {12, "14260", 14, 260}, {14, "16300", 16, 300}, {16, "18300", 18, 300}, {18, "20300", 20, 300},
    {20, "25300", 25, 300}, {22, "30300", 30, 300}, {24, "32300", 32, 300}, {27, "35300", 35, 300},
    {30, "40300", 40, 300}, {36, "50300", 50, 300}, {42, "55300", 55, 300}, {48, "65300", 65, 300}};

// Read as the window reads its hidden row: the first two characters and the last three.
double минимумИз(std::string_view строка) { return shared::fieldNumber(строка, 1, 2); }
double максимумИз(std::string_view строка) { return shared::fieldNumber(строка, int(строка.size()) - 2, 3); }

TEST(BoltLengthCalc, LimitsRowsByExactDiameterReadAsPrinted)
{
    ASSERT_EQ(std::size(напечатанные), пределыБолтов.size());
    for (const auto& п : напечатанные) {
        const std::string_view строка = строкаПределовБолта(п.d);
        EXPECT_EQ(строка, п.строка) << п.d;
        EXPECT_EQ(минимумИз(строка), п.минимум) << п.d;
        EXPECT_EQ(максимумИз(строка), п.максимум) << п.d;
    }
    EXPECT_EQ(строкаПределовБолта(2.5).size(), 4u);
    for (double d : {0.0, 1.0, 2.49, 33.0, 39.0, 45.0, 100.0}) EXPECT_TRUE(строкаПределовБолта(d).empty()) << d;
}

TEST(BoltLengthCalc, ThreadListsAreTailsOfOneSequence)
{
    struct Case {
        const char* стандарт;
        size_t count;
        const char* first;
    };
    const Case cases[] = {{"7795-70", 15, "М6"},  {"7796-70", 14, "М8"},  {"7798-70", 15, "М6"},
                          {"7805-70", 20, "М2"},  {"7808-70", 14, "М8"},  {"7811-70", 15, "М6"},
                          {"15589-70", 8, "М20"}, {"15590-70", 8, "М20"}, {"15591-70", 8, "М20"}};
    ASSERT_EQ(std::size(cases), std::size(стандартыБолтов));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(стандартыБолтов[i].номер, cases[i].стандарт);
        const auto list = резьбыСтандартаБолта(cases[i].стандарт);
        ASSERT_EQ(list.size(), cases[i].count) << cases[i].стандарт;
        EXPECT_EQ(list.front(), cases[i].first);
        EXPECT_EQ(list.back(), "М48");
        // Every size has a coarse pitch and a limits row.
        for (std::string_view р : list) {
            const double d = kit::parseTableNumber(QString::fromUtf8(р.substr(2).data(), qsizetype(р.size() - 2)));
            EXPECT_TRUE(ШагКрупный(d)) << р;
            EXPECT_FALSE(строкаПределовБолта(d).empty()) << р;
        }
        EXPECT_FALSE(названиеСтандарта(cases[i].стандарт).empty());
    }
    // Cyrillic М throughout; no list for another text.
    EXPECT_EQ(резьбыБолтов[1], "М2,5");
    EXPECT_TRUE(резьбыСтандартаБолта("7798-70 ").empty());
    EXPECT_TRUE(резьбыСтандартаБолта("").empty());
    EXPECT_EQ(резьбыБолтовНачальные[5], "M16");
}

TEST(BoltLengthCalc, Allowance)
{
    // M16 through: three pitches of 2, spring washers 3,5 twice, nut 13.
    EXPECT_DOUBLE_EQ(припускБолта(true, 2, 32, 3.5, 3.5, 13), 26);
    // Tapped: the depth and the head washer; the other washer and the nut do not count.
    EXPECT_DOUBLE_EQ(припускБолта(false, 2, 32, 3.5, 3.5, 13), 35.5);
}

TEST(BoltLengthCalc, ThreeCasesAgainstTheLimits)
{
    using С = СлучайБолта;
    struct Case {
        std::optional<double> A;
        double припуск, глубина, s1, мин, макс;
        С случай;
        std::optional<double> длина;
        double метка5;
    };
    const std::optional<double> нет;
    const Case cases[] = {
        {нет, 9.4, 8, 1.4, 8, 90, С::БезА, нет, 8},
        {20, 9.4, 8, 1.4, 8, 90, С::ПоРяду, 30, 8.6},
        {80.6, 9.4, 8, 1.4, 8, 90, С::ПоРяду, 90, 8},  // on the maximum: allowed
        {80.7, 9.4, 8, 1.4, 8, 90, С::Превышена, нет, 8},
        // M20, reduced washer 3: below the minimum the shortest bolt, and its
        // engagement still counts the washer (25 - 1 - 3).
        {1, 23, 20, 3, 25, 300, С::Кратчайший, 25, 21},
        {0, 23, 20, 3, 25, 300, С::Кратчайший, 25, 22},
        {2, 23, 20, 3, 25, 300, С::ПоРяду, 25, 20},  // on the minimum: the series
        {2.1, 23, 20, 3, 25, 300, С::ПоРяду, 28, 22.9},
        {277, 23, 20, 3, 25, 300, С::ПоРяду, 300, 20},
        {277.01, 23, 20, 3, 25, 300, С::Превышена, нет, 20},
    };
    for (const auto& c : cases) {
        const auto р = длинаБолта(c.A, c.припуск, c.глубина, c.s1, c.мин, c.макс);
        const std::string what = c.A ? std::to_string(int(*c.A * 100)) : std::string("empty");
        EXPECT_EQ(р.случай, c.случай) << what;
        EXPECT_EQ(р.длина, c.длина) << what;
        EXPECT_NEAR(р.метка5, c.метка5, 1e-9) << what;
    }
}

// For every size, group, washer and nut the window can show: the largest A
// as its label writes it reads back to a length that is accepted and lands on
// the maximum, and a hundredth more is the excess.
TEST(BoltLengthCalc, LargestAShownIsAccepted)
{
    int checked = 0;
    for (const auto& п : напечатанные) {
        const double d = п.d, P = *ШагКрупный(d);
        std::vector<double> припуски;
        for (const auto& ш : шайбыДлины) {
            const auto s1 = ТолщинаШайбы(ш.номер, d);
            ASSERT_TRUE(s1) << ш.номер << " " << d;
            for (const auto& г : группыМатериала)
                припуски.push_back(припускБолта(false, P, *глубинаЗавинчивания(г.имя, d, P), *s1, 0, 0));
            for (const auto& ш2 : шайбыДлины)
                for (std::string_view г : гайкиДляДиаметра(d))
                    припуски.push_back(припускБолта(true, P, 0, *s1, *ТолщинаШайбы(ш2.номер, d), *ВысотаГайки(г, d)));
        }
        for (double припуск : припуски) {
            const QString текст = kit::formatNumber(п.максимум - припуск);
            const double A = kit::parseNumber(текст);
            const auto р = длинаБолта(A, припуск, 0, 0, п.минимум, п.максимум);
            EXPECT_EQ(р.случай, СлучайБолта::ПоРяду) << d << " " << текст.toStdString();
            EXPECT_EQ(р.длина, п.максимум) << d << " " << текст.toStdString();
            EXPECT_EQ(длинаБолта(A + 0.01, припуск, 0, 0, п.минимум, п.максимум).случай, СлучайБолта::Превышена);
            ++checked;
        }
    }
    EXPECT_GT(checked, 3000);
}

}  // namespace
