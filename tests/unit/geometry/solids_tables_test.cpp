// The solids window's menu, variant lists and rows, the angle text and the
// taper list of the body of rotation.
#include "geometry/solids_tables.h"
#include "geometry/body_of_rotation_calc.h"
#include "geometry/ugol.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace s = geometry::solids;

TEST(SolidsTables, MenuCommands)
{
    ASSERT_EQ(s::menuCommands.size(), 48u);
    std::set<int> reached;
    std::map<int, int> commandsPerSolid;
    for (const auto& c : s::menuCommands) {
        reached.insert(c.n);
        ++commandsPerSolid[c.n];
    }
    for (int n = 0; n <= 41; ++n) EXPECT_TRUE(reached.count(n)) << n;
    EXPECT_EQ(reached.size(), 42u);
    EXPECT_EQ(commandsPerSolid[0], 2);
    EXPECT_EQ(commandsPerSolid[11], 2);
    EXPECT_EQ(commandsPerSolid[1], 3);
    EXPECT_EQ(commandsPerSolid[3], 3);
    // Spot checks of captions, numbers and titles, blanks included.
    const auto find = [](std::string_view name) -> const s::MenuCommand& {
        for (const auto& c : s::menuCommands)
            if (c.name == name) return c;
        throw std::runtime_error("no command");
    };
    EXPECT_EQ(find("mn_2").caption, "Гексаэдр (куб)");
    EXPECT_EQ(find("mn_2").title, "Куб");
    EXPECT_EQ(find("wr_3").caption, "Конус усеченный");
    EXPECT_EQ(find("wr_3").title, "Усеченный конус");
    EXPECT_EQ(find("wr_3").n, 17);
    EXPECT_EQ(find("pir_b_6").caption, "в основании квадрат ");
    EXPECT_EQ(find("pir_b_6").submenu, "Пирамиды с равными боковыми ребрами ");
    EXPECT_EQ(
        find("Piramid42").title,
        "Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника ");
    EXPECT_EQ(find("priz_pryam").n, 11);
    EXPECT_EQ(find("priz_pryam").menu, "Призмы");
    EXPECT_EQ(find("pro_1").n, 21);
    EXPECT_EQ(s::menuCommands.front().name, "par_pr");
    EXPECT_EQ(s::menuCommands.back().name, "wr_9");
}

// A solid's variant list, as a value to compare.
std::vector<std::string_view> variants(int n)
{
    auto v = s::variantsOf(n);
    return {v.begin(), v.end()};
}

TEST(SolidsTables, VariantListsAndRows)
{
    EXPECT_EQ(variants(1).size(), 9u);
    EXPECT_EQ(variants(3), variants(0));
    EXPECT_EQ(variants(4).size(), 8u);
    EXPECT_EQ(variants(107), variants(7));
    EXPECT_EQ(variants(7)[0], "Радиус шара и расстояние от центра до плоскости сечения ");
    EXPECT_EQ(variants(119)[2], "Хорда ''a'', хорда ''b'', высота слоя");
    EXPECT_EQ(variants(16), variants(8));
    EXPECT_EQ(variants(33), variants(29));
    EXPECT_EQ(variants(38).size(), 6u);
    EXPECT_EQ(variants(15), variants(14));
    for (int n : {20, 21, 22, 24, 35, 36, 39}) EXPECT_EQ(variants(n).size(), 1u) << n;
    EXPECT_EQ(variants(42).front(), "Нет");

    struct R {
        int n, in, res;
    };
    for (const R r : {R{4, 0, 6}, R{5, 1, 9}, R{6, 0, 1}, R{7, 1, 6}, R{107, 1, 6}, R{10, 1, 7}, R{12, 0, 8},
                      R{13, 0, 7}, R{14, 0, 6}, R{17, 2, 8}, R{18, 5, 13}, R{19, 2, 5}, R{119, 2, 5}, R{20, 1, 5},
                      R{21, 3, 9}, R{22, 1, 3}, R{24, 2, 6}, R{27, 2, 13}, R{36, 4, 10}}) {
        EXPECT_EQ(s::rowsOf(r.n).lastInput, r.in) << r.n;
        EXPECT_EQ(s::rowsOf(r.n).lastResult, r.res) << r.n;
    }
    EXPECT_FALSE(s::descriptionOf(4).empty());
    for (int n : {12, 13, 14, 15}) EXPECT_FALSE(s::descriptionOf(n).empty()) << n;
    EXPECT_TRUE(s::descriptionOf(5).empty());
    EXPECT_TRUE(s::descriptionOf(16).empty());
}

TEST(Ugol, UnitsDecimalsAndCarries)
{
    const double deg = 3.14159265358979 / 180;
    struct C {
        double degrees;
        int unit, k;
        const char* ru;
    };
    for (const C c :
         {C{30, 2, 3, "30°00'00''"}, C{29.99999, 2, 3, "30°00'00''"}, C{53.13, 2, 3, "53°07'48''"},
          C{73.74, 2, 0, "73°44'24''"}, C{30.0853, 2, 3, "30°05'07''"}, C{60, 0, 3, "60"}, C{45, 1, 3, "0,785"},
          C{60, 1, 3, "1,047"}, C{53.13, 0, 0, "53"}, C{53.13, 0, 1, "53,1"}, C{59.99999999, 2, 5, "60°00'00''"},
          C{5.5, 2, 3, "5°30'00''"}, C{120.00125, 2, 3, "120°00'05''"}, C{-53.13, 2, 3, "-53°07'48''"}}) {
        SCOPED_TRACE(c.ru);
        QString expected = QString::fromUtf8(c.ru);
        if (!kit::commaLocale()) expected.replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_EQ(geometry::Ugol(c.degrees * deg, c.unit, c.k), expected);
    }
    EXPECT_EQ(geometry::Ugol(1, -1, 3), QString());
    EXPECT_EQ(geometry::Ugol(NAN, 0, 3), QString());
}

TEST(TeloWCalc, TaperListAndApexAngles)
{
    namespace t = geometry::telow;
    ASSERT_EQ(t::tapers.size(), 36u);
    EXPECT_EQ(t::tapers.front().item, "нет");
    EXPECT_EQ(t::tapers.back().item, "1 : 0,289");
    // Every item's ratio gives the apex angle listed beside it.
    for (const auto& x : t::tapers) EXPECT_NEAR(t::apexAngle(x.a, x.b), x.apexDegrees, 6e-5) << x.item;
    const t::Taper* morse = t::taperItem("Морзе №1");
    ASSERT_NE(morse, nullptr);
    EXPECT_EQ(morse->b, 20.047);
    EXPECT_EQ(t::taperItem("1 : 4,0"), nullptr);
    // One shaft 100 x 100: a cylinder, and the same with 1 : 10 (d = 90).
    EXPECT_NEAR(t::elementVolume(true, 100, 100, 1, 0), M_PI / 4 * 100 * 100 * 100 / 1e6, 1e-9);
    EXPECT_NEAR(t::elementVolume(true, 100, 100, 1, t::apexAngle(1, 10)) * 7.85, 5.56939, 5e-6);
    EXPECT_NEAR(t::elementVolume(false, 100, 100, 2, 0), -2 * M_PI / 4 * 1e6 / 1e6, 1e-9);
}

// What the window can judge of a part without the elements' positions: each
// case a few rows, the fault expected and the row it lies in.
TEST(TeloWCalc, PartsNoShaftCanBe)
{
    namespace t = geometry::telow;
    using F = t::BodyFault;
    const t::Element shaft{true, 60, 100, 1, 0};
    const struct {
        const char* what;
        std::vector<t::Element> rows;
        F fault;
        int row;
    } cases[] = {
        {"a hole through the middle", {shaft, {false, 30, 50, 1, 0}}, F::None, -1},
        {"a hole wider than the shaft", {shaft, {false, 80, 10, 1, 0}}, F::HoleWider, 1},
        {"wider than one shaft, within the widest", {shaft, {true, 20, 50, 1, 0}, {false, 40, 10, 1, 0}}, F::None, -1},
        {"a wide hole not yet long", {shaft, {false, 80, 0, 1, 0}}, F::None, -1},
        {"holes longer than the shaft", {shaft, {false, 20, 60, 1, 0}, {false, 10, 50, 1, 0}}, F::HolesLonger, 2},
        {"a hole counted twice", {shaft, {false, 20, 60, 2, 0}}, F::HolesLonger, 1},
        {"a hole of the shaft's own size", {shaft, {false, 60, 100, 1, 0}}, F::NothingLeft, 1},
        {"a cone of 120°", {{true, 60, 100, 1, 120}}, F::PastTip, 0},
        {"a cone just short of its tip", {{true, 60, 0.999 * 30 / std::tan(M_PI / 3), 1, 120}}, F::None, -1},
        {"a straight angle", {shaft, {true, 60, 10, 1, 180}}, F::ApexAngle, 1},
        {"rows not filled in", {{true, 0, 0, 1, 0}, {false, 30, 0, 1, 0}}, F::None, -1},
    };
    for (const auto& c : cases) {
        const t::Body b = t::body(c.rows);
        EXPECT_EQ(b.fault, c.fault) << c.what;
        EXPECT_EQ(b.row, c.row) << c.what;
    }
    // The volume and the shafts' length of a good part: cylinders apart.
    const t::Body good = t::body({shaft, {false, 30, 50, 1, 0}});
    EXPECT_NEAR(good.volume, M_PI / 4 * (60 * 60 * 100 - 30 * 30 * 50) / 1e6, 1e-12);
    EXPECT_NEAR(good.volume * 7.85, 1.942, 5e-4);
    EXPECT_EQ(good.shaftLength, 100);
}

// A hole wider than a shaft it must pass through, the elements in any
// order: the shafts at least as wide as the hole, end to end, must hold it
// and every hole at least as wide. Boundaries on both sides of each case.
TEST(TeloWCalc, HoleThroughANarrowerShaft)
{
    namespace t = geometry::telow;
    using F = t::BodyFault;
    const t::Element wide{true, 60, 90, 1, 0}, step{true, 20, 10, 1, 0};
    // The apex angle of a cone narrowing by Δ over the length L.
    const auto taper = [](double Δ, double L) { return 2 * std::atan(Δ / 2 / L) * 180 / M_PI; };
    const auto hole = [](double D, double L, double n = 1, double apex = 0) {
        return t::Element{false, D, L, n, apex};
    };
    const struct {
        const char* what;
        std::vector<t::Element> rows;
        F fault;
        int row;
    } cases[] = {
        {"a through hole wider than the step", {wide, step, hole(30, 100)}, F::HolesTooLong, 2},
        {"the step listed first", {step, wide, hole(30, 100)}, F::HolesTooLong, 2},
        {"a through hole as wide as the step", {wide, {true, 30, 10, 1, 0}, hole(30, 100)}, F::None, -1},
        {"a through hole a hair wider", {wide, {true, 30, 10, 1, 0}, hole(30.001, 100)}, F::HolesTooLong, 2},
        {"a through hole narrower than the step", {wide, step, hole(19.5, 100)}, F::None, -1},
        {"a blind hole within the wide shaft", {wide, step, hole(30, 90)}, F::None, -1},
        {"a blind hole reaching the step", {wide, step, hole(30, 90.001)}, F::HolesTooLong, 2},
        {"two such holes within it", {wide, step, hole(30, 45, 2)}, F::None, -1},
        {"two such holes reaching the step", {wide, step, hole(30, 46, 2)}, F::HolesTooLong, 2},
        // Each fits alone: the longer of the two is named.
        {"two rows of holes reaching the step", {wide, step, hole(30, 45), hole(40, 46)}, F::HolesTooLong, 3},
        {"a wider hole in the wide part, a narrow one through the step",
         {wide, step, hole(40, 90), hole(20, 10)},
         F::None,
         -1},
        {"three widths, each hole in a shaft as wide",
         {{true, 60, 50, 1, 0}, {true, 40, 50, 1, 0}, step, hole(50, 50), hole(30, 50)},
         F::None,
         -1},
        {"the wide holes crowd the wide shafts",
         {{true, 60, 50, 1, 0}, {true, 40, 50, 1, 0}, step, hole(50, 60), hole(30, 40)},
         F::HolesTooLong,
         3},
        // Judged along its length: wider than the step over its last 10 mm.
        {"a tapered hole narrowing to the step", {wide, step, hole(30, 100, 1, taper(10, 100))}, F::HolesTooLong, 2},
        {"a tapered hole narrowing to the step within the wide shaft",
         {wide, step, hole(30, 90, 1, taper(10, 100))},
         F::None,
         -1},
        {"a tapered hole narrowing to wider than the step",
         {wide, step, hole(30, 100, 1, taper(5, 100))},
         F::HolesTooLong,
         2},
        // A cone counts only over the length where it is as wide as the hole.
        {"a tapered step as wide as the hole only at its end",
         {wide, {true, 30, 10, 1, taper(10, 10)}, hole(30, 100)},
         F::HolesTooLong,
         2},
        {"a tapered step half of it as wide", {wide, {true, 30, 10, 1, taper(10, 10)}, hole(25, 95)}, F::None, -1},
        {"a tapered step, a hair more", {wide, {true, 30, 10, 1, taper(10, 10)}, hole(25, 95.001)}, F::HolesTooLong, 2},
        {"a tapered step as wide all along", {wide, {true, 30, 10, 1, taper(10, 10)}, hole(20, 100)}, F::None, -1},
        {"a cone Ø60 to Ø10, at least Ø30 over 60", {{true, 60, 100, 1, taper(50, 100)}, hole(30, 60)}, F::None, -1},
        {"the hole as long as the cone", {{true, 60, 100, 1, taper(50, 100)}, hole(30, 100)}, F::HolesTooLong, 1},
        {"a cone that is Ø30 at its large end only",
         {{true, 30, 100, 1, taper(20, 100)}, hole(30, 10)},
         F::ThroughNarrower,
         1},
        {"lengths whose sum carries rounding noise",
         {{true, 60, 0.3, 1, 0}, hole(30, 0.1), hole(30, 0.2)},
         F::None,
         -1},
        {"a hole not yet long", {wide, step, hole(30, 0)}, F::None, -1},
        // Ø60 x 50 + Ø20 x 100 and a hole Ø60 to Ø10 over 100: wider than 20
        // over 80 mm, the shaft wider than 20 over 50 only; one that keeps to
        // the wide shaft fits.
        {"a tapered hole cutting the narrow shaft through",
         {{true, 60, 50, 1, 0}, {true, 20, 100, 1, 0}, hole(60, 100, 1, taper(50, 100))},
         F::HolesTooLong,
         2},
        {"a tapered hole within the wide shaft",
         {{true, 60, 50, 1, 0}, {true, 20, 100, 1, 0}, hole(60, 50, 1, taper(50, 100))},
         F::None,
         -1},
        // A typed 1:5 angle to four places: the cone Ø50 over 49.99994 mm.
        {"a boundary met to the digits typed", {{true, 60, 100, 1, 11.4212}, hole(50, 50)}, F::None, -1},
        {"a hole a hundredth too long", {{true, 60, 100, 1, 11.4212}, hole(50, 50.01)}, F::HolesTooLong, 1},
        {"a ten-decimal angle on the other side of a hair",
         {{true, 20, 100, 1, 0}, {true, 60, 50, 1, 0}, hole(20.0000000001, 100)},
         F::None,
         -1},
    };
    for (const auto& c : cases) {
        const t::Body b = t::body(c.rows);
        EXPECT_EQ(b.fault, c.fault) << c.what;
        EXPECT_EQ(b.row, c.row) << c.what;
    }
    // What the message names, and the cone's mass with the hole that fits:
    // the frustum Ø60 to Ø10 over 100 less a Ø30 x 60 cylinder.
    const t::Element cone{true, 60, 100, 1, taper(50, 100)};
    const t::Body tooLong = t::body({cone, hole(30, 100)});
    EXPECT_DOUBLE_EQ(tooLong.holeWidth, 30);
    EXPECT_NEAR(tooLong.room, 60, 1e-9);
    EXPECT_DOUBLE_EQ(tooLong.holesLength, 100);
    EXPECT_FALSE(tooLong.wider);
    // Just wider than the narrow shaft: 80 of hole, 50 of shaft.
    const t::Body through =
        t::body({{true, 60, 50, 1, 0}, {true, 20, 100, 1, 0}, hole(60, 100, 1, taper(50, 100))});
    EXPECT_DOUBLE_EQ(through.holeWidth, 20);
    EXPECT_TRUE(through.wider);
    EXPECT_NEAR(through.room, 50, 1e-9);
    EXPECT_NEAR(through.holesLength, 80, 1e-9);
    const double frustum = M_PI * 100 / 12 * (60 * 60 + 60 * 10 + 10 * 10), bore = M_PI / 4 * 30 * 30 * 60;
    EXPECT_NEAR(t::body({cone, hole(30, 60)}).volume, (frustum - bore) / 1e6, 1e-12);
    EXPECT_NEAR((frustum - bore) / 1e6 * 7.85, 0.551, 5e-4);
    // Valid parts keep their masses in steel, rounded as the window does.
    const t::Element shaft{true, 60, 100, 1, 0};
    EXPECT_NEAR(t::body({shaft, hole(30, 100)}).volume * 7.85, 1.665, 5e-4);
    EXPECT_NEAR(t::body({shaft, hole(30, 50)}).volume * 7.85, 1.942, 5e-4);
}
