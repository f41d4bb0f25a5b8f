// Tubular rivet tables and formulas: the head rows against the D and k the
// table prints, the length lists against their printed counts, every offered
// choice completed by a head row and a wall, the walls by class, and the
// flat-head volume against a tube and a flat ring.
#include "fasteners/tubular_rivets_calc.h"
#include "shell/shared/packed_row.h"

#include "tubular_rivets_printed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace fasteners;
using П = Пустотелая;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
double число(std::string_view s) { return kit::parseTableNumber(q(s)); }

TEST(TubularRivetsCalc, HeadRowsCutToThePrintedDiameterAndHeight)
{
    int n = 0;
    for (const auto& г : печатныеГоловкиПустотелых) {
        SCOPED_TRACE(std::string(г.диаметр) + " " + std::to_string(г.набор));
        const П п = г.набор == 0 ? П::Г12638 : г.набор == 1 ? П::Г12639 : П::Г12640;
        const auto строка = строкаГоловкиПустотелой(п, г.набор == 3 ? 2 : 1, г.диаметр);
        ASSERT_EQ(строка, std::string_view(г.строка));
        if (п == П::Г12639) {
            EXPECT_DOUBLE_EQ(число(строка), г.D);
        } else {
            EXPECT_DOUBLE_EQ(shared::fieldNumber(строка, 1, 3), г.D);
            EXPECT_EQ(shared::cutField(строка, 4, 9), QString::fromUtf8(г.k));
        }
        ++n;
    }
    EXPECT_EQ(n, 16 + 13 + 11 + 6);
    // Execution 3 of the countersunk head takes set A like execution 1.
    EXPECT_EQ(строкаГоловкиПустотелой(П::Г12640, 3, "4,0"), "5,00,8");
    EXPECT_EQ(строкаГоловкиПустотелой(П::Г12640, 2, "4,0"), "6,00,5");
    EXPECT_EQ(строкаГоловкиПустотелой(П::Г12639, 1, "4.0"), "");
}

// Every diameter of a list with every execution offered for it has a head
// row, a length list of the printed count from the shortest to the longest
// length and a wall for every group offered.
TEST(TubularRivetsCalc, EveryOfferedChoiceIsComplete)
{
    int строк = 0;
    for (П п : {П::Г12638, П::Г12639, П::Г12640}) {
        for (std::string_view диаметр : диаметрыПустотелой(п)) {
            SCOPED_TRACE(std::string(инфоПустотелой(п).номер) + " " + std::string(диаметр));
            const double d = число(диаметр);
            const ДлиныПустотелой* р = длиныПоДиаметру(п, диаметр);
            ASSERT_NE(р, nullptr);
            ++строк;
            const auto длины = длиныПустотелой(р->мин, р->макс, п != П::Г12640);
            EXPECT_EQ(int(длины.size()), р->длин);
            EXPECT_EQ(число(длины.front()), р->мин);
            EXPECT_EQ(число(длины.back()), р->макс);
            for (std::string_view и : исполненияПустотелой(п, d > 2.5))
                EXPECT_FALSE(строкаГоловкиПустотелой(п, число(и), диаметр).empty()) << и;
            for (std::string_view код : группыПоДиаметру(п, d))
                EXPECT_FALSE(стенкиПустотелой(п, d, группаПустотелой(код)->класс).empty()) << код;
        }
    }
    EXPECT_EQ(строк, 40);
    EXPECT_EQ(длиныПоДиаметру(П::Г12640, "1,4"), nullptr);
    EXPECT_EQ(длиныПоДиаметру(П::Г12638, "1,60"), nullptr);
}

TEST(TubularRivetsCalc, LengthListsTakeTwoAndAHalfOutsideTheCountersunkHead)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(длиныПустотелой(2, 6, true), (V{"2", "2,5", "3", "4", "5", "6"}));
    EXPECT_EQ(длиныПустотелой(2, 6, false), (V{"2", "3", "4", "5", "6"}));
    const auto р = *длиныПоДиаметру(П::Г12639, "3,0");
    EXPECT_EQ(длиныПустотелой(р.мин, р.макс, true).front(), "2,5");
    EXPECT_EQ(длиныПоДиаметру(П::Г12640, "4,0")->макс, 28);
    EXPECT_EQ(длиныПоДиаметру(П::Г12638, "4,0")->макс, 36);
}

TEST(TubularRivetsCalc, WallsByStandardDiameterAndClass)
{
    using V = std::vector<std::string_view>;
    const struct {
        П п;
        double d;
        const char* класс;
        V стенки;
    } случаи[] = {
        {П::Г12638, 1.0, "Сталь", {"0,1", "0,2"}},
        {П::Г12638, 2.0, "Латунь", {"0,2", "0,25", "0,3"}},
        {П::Г12638, 2.0, "Алюм", {"0,3"}},
        {П::Г12638, 2.5, "Алюм", {"0,3", "0,4"}},
        {П::Г12638, 5.0, "Медь", {"0,5", "0,75", "1"}},
        {П::Г12638, 5.0, "Алюм", {"0,5", "1"}},
        {П::Г12638, 10.0, "Сталь", {"0,75", "1", "1,5", "2"}},
        {П::Г12638, 20.0, "Алюм", {"1,5", "2", "2,5"}},
        {П::Г12638, 0.5, "Сталь", {"0,1", "0,2"}},        // below the first row: the first row
        {П::Г12638, 30.0, "Сталь", {"1,5", "2", "2,5"}},  // any other: the last row
        {П::Г12639, 1.4, "Медь", {"0,1"}},
        {П::Г12640, 2.5, "Алюм", {"0,25"}},
        {П::Г12639, 3.0, "Сталь", {"0,3"}},
        {П::Г12639, 3.0, "Латунь", {"0,4"}},
        {П::Г12639, 3.0, "Медь", {"0,5"}},
        {П::Г12639, 3.0, "Алюм", {"0,4"}},
        {П::Г12640, 10.0, "Сталь", {"1"}},
        {П::Г12640, 10.0, "Латунь", {"1"}},
        {П::Г12640, 10.0, "Медь", {"2"}},
        {П::Г12640, 10.0, "Алюм", {"1,5"}},
        {П::Г12639, 6.0, "Алюм", {"1"}},
        {П::Г12639, 12.0, "Сталь", {}},  // not a diameter of the one-wall table
        {П::Г12639, 3.0, "", {"0,4"}},   // a class none of the four
        {П::Г12639, 8.0, "", {"1"}},
        {П::Г12639, 10.0, "", {}},
    };
    for (const auto& с : случаи)
        EXPECT_EQ(стенкиПустотелой(с.п, с.d, с.класс), с.стенки) << int(с.п) << " " << с.d << " " << с.класс;
}

TEST(TubularRivetsCalc, GroupsAndExecutionsByDiameter)
{
    EXPECT_EQ(группыПоДиаметру(П::Г12638, 1.8).size(), 7u);
    EXPECT_EQ(группыПоДиаметру(П::Г12638, 2.0).size(), 12u);
    EXPECT_EQ(группыПоДиаметру(П::Г12639, 2.5).size(), 7u);
    EXPECT_EQ(группыПоДиаметру(П::Г12640, 3.0).size(), 12u);
    EXPECT_EQ(группыПоДиаметру(П::Г12640, 2.5).back(), "23");
    EXPECT_EQ(группаПустотелой("38")->плотность, 8.92);
    EXPECT_EQ(группаПустотелой("21")->плотность, 7.9);
    EXPECT_EQ(группаПустотелой("21")->вид, "Коррозионно - стойкие стали");
    EXPECT_EQ(группаПустотелой("0"), nullptr);
    using V = std::vector<std::string_view>;
    EXPECT_EQ(исполненияПустотелой(П::Г12640, false), (V{"1", "3"}));
    EXPECT_EQ(исполненияПустотелой(П::Г12640, true), (V{"1", "2", "3"}));
    EXPECT_EQ(исполненияПустотелой(П::Г12638, true), (V{"1", "2"}));
}

// Volume over π and the batch mass.
TEST(TubularRivetsCalc, VolumeOverPiAndBatchMass)
{
    const struct {
        П п;
        double исп, d, L, s, D, k, V, плотность, M;
    } случаи[] = {
        {П::Г12638, 1, 1, 2, 0.1, 2, 0.3, 0.278, 7.85, 0.0068559},
        {П::Г12639, 1, 3, 10, 0.3, 5, 0.3, 9.543, 7.85, 0.235345},
        {П::Г12640, 2, 4, 10, 0.5, 6, 0.5, 20.6725, 2.65, 0.172103},
        {П::Г12640, 3, 4, 10, 0.5, 5, 0.8, 18.2475, 2.65, 0.151914},
        {П::Г12638, 2, 3, 8, 0.3, 5, 0.7, 7.691839, 7.85, 0.189692},
        {П::Г12638, 1, 20, 70, 1.5, 26, 2.5, 2102.1375, 7.85, 51.84187},
    };
    for (const auto& с : случаи) {
        const double V = объемПустотелойНаПи(с.п, с.исп, с.d, с.L, с.s, с.D, с.k);
        EXPECT_NEAR(V, с.V, 1e-6 * с.V) << с.d;
        EXPECT_NEAR(массаПустотелых(V, 1000, с.плотность), с.M, 1e-5 * с.M) << с.d;
    }
    EXPECT_EQ(массаПустотелых(0.278, 1000, 0), 0);
    EXPECT_EQ(массаПустотелых(0.278, 0, 7.85), 0);
}

// A flat-head rivet of execution 1 is a tube of the shank's length plus a
// flat ring as thick as the wall from the bore out to the head diameter.
TEST(TubularRivetsCalc, FlatHeadIsATubePlusAFlatRing)
{
    int n = 0;
    for (std::string_view диаметр : диаметрыПустотелой(П::Г12639)) {
        const double d = число(диаметр);
        const double D = число(строкаГоловкиПустотелой(П::Г12639, 1, диаметр));
        const auto* р = длиныПоДиаметру(П::Г12639, диаметр);
        for (const char* класс : {"Сталь", "Латунь", "Медь", "Алюм"})
            for (std::string_view стенка : стенкиПустотелой(П::Г12639, d, класс))
                for (std::string_view длина : длиныПустотелой(р->мин, р->макс, true)) {
                    const double s = число(стенка), L = число(длина);
                    const double ro = d / 2, ri = d / 2 - s, R = D / 2;
                    const double трубка = (ro * ro - ri * ri) * L;
                    const double кольцо = (R * R - ri * ri) * s;
                    EXPECT_NEAR(объемПустотелойНаПи(П::Г12639, 1, d, L, s, D, s), трубка + кольцо,
                                1e-12 * (трубка + кольцо))
                        << диаметр << " " << стенка << " " << длина;
                    ++n;
                }
    }
    EXPECT_GT(n, 300);
}

}  // namespace
