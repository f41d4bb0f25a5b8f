// The prisms, parallelepipeds and pyramids of the solids window against their
// worked examples (three decimals, angles in degrees), their refusals and
// their failures.
#include "geometry/solids_calc.h"
#include "solids_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace s = geometry::solids;
using solids_outcome::messageText;
using solids_outcome::shown;

namespace {

// One calculation as a table row writes it: solid, variant, boxes, then the rarer settings, which
// can be left off at the end. The order of the fields matters, since the tables fill them by
// position. Unreadable boxes cannot be expressed here; tests of those fill s::Inputs themselves.
struct Given {
    int n, variant;
    std::array<double, 6> g{};  // the rest of the six boxes stay 0
    double count = 0;
    // Picks which group of results is returned for solids that have several: for solid 18, 0 gives
    // lengths and angles with the volume, 1 the areas and 2 the diagonals.
    int section = 0;
    // The k of the N-sided solids: how many sides the chord of a diagonal section spans. It is a
    // double and comes after section, so a row that needs it has to write the 0 for section first.
    double faces = 0;
};

// Goes through s::compute, the same entry for each solid, so checks, arithmetic and rounding are
// tested together. Fields of Inputs that Given lacks keep their defaults.
s::Outcome run(const Given& w)
{
    s::Inputs in;
    in.n = w.n;
    in.variant = w.variant;
    for (size_t i = 0; i < w.g.size(); ++i) in.g[i] = w.g[i];
    in.count = w.count;
    in.section = w.section;
    in.faces = w.faces;
    return s::compute(in);
}

// Rows are listed in the order in which the solid returns them. Values that were given are not
// repeated among the results, so the same quantity can stand in another row under another variant.
struct Example {
    const char* what;
    Given given;
    std::vector<double> rows;
};

// A solid the given values cannot make (a division by nothing, a root of a
// negative): refused with the message that names a given value, no rows.
::testing::AssertionResult degenerate(const s::Outcome& o)
{
    // Returns an AssertionResult instead of asserting, so that a caller looping over cases can
    // append which one failed.
    const std::string text = messageText(o);
    if (o.status != s::Status::Refused) return ::testing::AssertionFailure() << "not refused";
    if (!o.rows.empty()) return ::testing::AssertionFailure() << "rows beside the refusal";
    // rfind with position 0 is a test for the prefix: only the start of the message is fixed here,
    // whereas checkRefusals compares the whole text.
    if (text.rfind("при заданных исходных данных тело не существует", 0) != 0)
        return ::testing::AssertionFailure() << "message: " << text;
    // A negative focus means that no box is named.
    if (o.focus < 0) return ::testing::AssertionFailure() << "no input named";
    return ::testing::AssertionSuccess();
}

// Compares a table of successful cases. The ASSERT lines leave the function at the first failure,
// so later examples in the same table are then not run.
void check(const std::vector<Example>& examples)
{
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        const s::Outcome o = run(e.given);
        ASSERT_EQ(o.status, s::Status::Done) << messageText(o);
        // The count has to match before the loop indexes both lists; it also holds for tables that
        // leave values unchecked.
        ASSERT_EQ(o.rows.size(), e.rows.size());
        for (size_t i = 0; i < e.rows.size(); ++i)
            if (!std::isnan(e.rows[i])) {
                // The expected numbers carry three decimals, and the tolerance is far below that
                // step, so the comparison is with the value as shown: 866.0254 has to come out as
                // 866.025 exactly. A result that rounds the other way fails.
                EXPECT_NEAR(shown(o.rows[i]), e.rows[i], 1e-9) << "row " << i;
            }
    }
}

// Marks a row whose value is not compared but which still counts towards the number of rows. NaN
// is unequal even to itself, so it can only be recognised with isnan, never with ==.
const double any = NAN;

// The message is compared character for character, including its \r, \n and double blanks. focus
// is the index of the box the refusal points to, counted from 0.
struct Refusal {
    const char* what;
    Given given;
    std::string message;
    int focus;
};

// Like check, stops at the first case that is not refused at all; a wrong text or box is reported
// and the loop goes on.
void checkRefusals(const std::vector<Refusal>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const s::Outcome o = run(c.given);
        ASSERT_EQ(o.status, s::Status::Refused);
        EXPECT_EQ(messageText(o), c.message);
        EXPECT_EQ(o.focus, c.focus);
        EXPECT_TRUE(o.rows.empty());
    }
}

}  // namespace

// Solids 8, 16 and 9 are the triangular, quadrangular and hexagonal prism, 11 the box. For the
// regular prisms variant 0 takes side and height, 1 side and lateral area, 2 side and volume, 3
// height and volume, and the variants of one prism have to lead to the same body.
TEST(PrismsCalc, RegularPrismsAndRectangularParallelepiped)
{
    // Box 3, 4, 12: the base diagonal is 5, the space diagonal √(25 + 144) = 13, its angle
    // arctan(12 / 5) = 67.38 and the sphere's radius 13 / 2 = 6.5. From the areas 12, 36 and 48
    // the volume is √(12 · 36 · 48) = 144, and dividing it by each area gives the edges 12, 4 and
    // 3. A diagonal of 5.0001 still leaves a height of 0.032.
    check({
        {"triangular a 10 H 20",
         {8, 0, {10, 20}},
         {600, 866.025, 22.361, 11.547, 66.587, 43.301, 200, 686.603, 108.972}},
        {"triangular a 10 V", {8, 2, {10, 866.025}}, {20, 600, 22.361, any, any, 43.301, 200, any, any}},
        {"triangular H 20 V", {8, 3, {20, 866.025}}, {10, 600, any, any, any, any, any, any, any}},
        {"triangular a 3 H 4", {8, 0, {3, 4}}, {36, any, 5, any, any, any, any, any, any}},
        {"triangular flat", {8, 0, {10, 0}}, {0, 0, 10, any, 0, 43.301, 0, 86.603, 43.301}},
        {"quadrangular a 10 H 20",
         {16, 0, {10, 20}},
         {2000, 800, 100, 200, 1000, 223.607, 282.843, 22.361, 14.142, 24.495, 63.435, 54.736, 12.247}},
        {"quadrangular H 20 V 2000",
         {16, 3, {20, 2000}},
         {10, 800, 100, 200, 1000, 223.607, 282.843, 22.361, 14.142, 24.495, 63.435, 54.736, 12.247}},
        {"quadrangular a 10 lateral 800",
         {16, 1, {10, 800}},
         {20, 2000, 100, any, any, any, any, any, any, any, any, any, any}},
        {"quadrangular flat", {16, 0, {10, 0}}, {0, 0, any, any, any, any, any, any, any, any, 0, 0, any}},
        {"hexagonal a 2 H 3",
         {9, 0, {2, 3}},
         {31.177, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 2 lateral 36",
         {9, 1, {2, 36}},
         {3, 31.177, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 2 V",
         {9, 2, {2, 31.177}},
         {3, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal H 3 V",
         {9, 3, {3, 31.177}},
         {2, 36, 10.392, 6, 56.785, 12, 10.392, 3.606, 5, 4.583, 36.87, 40.893, 2.5}},
        {"hexagonal a 10 H 20",
         {9, 0, {10, 20}},
         {any, any, any, any, any, any, any, any, 28.284, any, 45, any, 14.142}},
        {"hexagonal no side", {9, 0, {0, 3}}, {0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 90, 90, 1.5}},
        {"box 3 4 12",
         {11, 0, {3, 4, 12}},
         {13, 67.38, 144, 12, 36, 48, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box diagonal 5.0001",
         {11, 1, {3, 4, 5.0001}},
         {0.032, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"box areas",
         {11, 2, {12, 36, 48}},
         {3, 4, 12, 13, 67.38, 144, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box base, face, volume",
         {11, 3, {12, 36, 144}},
         {3, 4, 12, 13, 67.38, 48, 168, 192, 49.477, 37.947, 5, 12.649, 12.369, 6.5}},
        {"box angle 0", {11, 4, {3, 4, 0}}, {0, 5, 0, 12, 0, 0, 0, 24, 12, 12, 5, 4, 3, 2.5}},
        {"box angle 89.9",
         {11, 4, {3, 4, 89.9}},
         {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"box flat", {11, 0, {3, 4, 0}}, {5, 0, 0, 12, 0, 0, 0, 24, 12, 12, 5, 4, 3, 2.5}},
    });
}

// The volume in the outcome is not rounded to the three decimals of the rows, since an error there
// would be carried into the mass.
TEST(PrismsCalc, VolumeLeftForTheMass)
{
    EXPECT_NEAR(run({8, 0, {10, 20}}).volume, 866.0254037844386, 1e-9);
    // A volume that was typed in comes back unchanged, hence the exact comparison; worked back
    // through the height it could differ in the last digits.
    EXPECT_EQ(run({8, 2, {10, 866.025}}).volume, 866.025);
    EXPECT_EQ(run({11, 3, {12, 36, 144}}).volume, 144);
    // Here the volume comes from a root of the product of the areas, so it is only near 144.
    EXPECT_NEAR(run({11, 2, {12, 36, 48}}).volume, 144, 1e-9);
}

TEST(PrismsCalc, RefusalsAndFailures)
{
    // The diagonal has to exceed √(9 + 16) = 5, so 5 itself is refused. The bound in the message
    // is rounded up: √2 = 1.41421 is shown as 1.415, and the number shown is therefore one that
    // would be accepted. A zero among the inputs is pointed to by its own index, and with three
    // zeros the first one is named.
    checkRefusals({
        {"box diagonal too short",
         {11, 1, {3, 4, 5}},
         "при заданных сторонах основания\n\rдиагональ должна быть более <5.000000>",
         2},
        {"box diagonal bound at three decimals",
         {11, 1, {1, 1, 1}},
         "при заданных сторонах основания\n\rдиагональ должна быть более <1.415000>",
         2},
        {"box angle 90", {11, 4, {3, 4, 90}}, "угол должен быть менее 90°", 2},
        // The value that is nothing is named.
        {"box area 0", {11, 2, {12, 0, 48}}, "уточните исходные данные", 1},
        {"box base 0 with volume", {11, 3, {0, 36, 144}}, "уточните исходные данные", 0},
        {"box all edges 0", {11, 0, {0, 0, 0}}, "уточните исходные данные", 0},
    });
    // The regular prisms of no base side are refused at their divisions.
    for (const Given& g : std::vector<Given>{{8, 1, {0, 10}},
                                             {8, 2, {0, 10}},
                                             {8, 3, {0, 10}},
                                             {16, 1, {0, 10}},
                                             {16, 3, {0, 10}},
                                             {9, 2, {0, 10}},
                                             {9, 3, {0, 10}}}) {
        // In variant 3 the zero is the height, in the others the side; either way the missing
        // dimension would be a quotient with nothing to divide by.
        EXPECT_TRUE(degenerate(run(g))) << g.n << " variant " << g.variant;
    }
}

// Solids 0, 1 and 2 have a fixed number of sides, while solid 3 takes it from count. The variants
// give two of side, height, edge and angles, and the rows then start with what was not given.
TEST(PyramidsCalc, RegularPyramids)
{
    // Side 10 and height 10: edge √(100 + 50) = 12.247, apothem √(100 + 25) = 11.18, inner sphere
    // 3V / S = 1000 / 323.607 = 3.09, outer sphere 150 / 20 = 7.5. Kept apart because solid 3 with
    // N = 4 has to return the very same rows as solid 1.
    const std::vector<double> square = {12.247, 54.736, 63.435, 48.19,   101.537, 11.18,  3.09,
                                        7.5,    100,    55.902, 223.607, 323.607, 333.333};
    // The inverse variants get their inputs with many digits, as a rounded 12.247 could shift the
    // third decimal of the results. The row for N = 200 checks only that a large N is computed and
    // returns 13 rows.
    check({
        // Row 3 is the whole angle at the apex of a face.
        {"square a 10 H 10", {1, 0, {10, 10}}, square},
        {"square a 10 L",
         {1, 1, {10, 12.2474487139159}},
         {10, 54.736, 63.435, 48.19, 101.537, 11.18, 3.09, 7.5, 100, 55.902, 223.607, 323.607, 333.333}},
        {"square H 10 L",
         {1, 4, {10, 12.2474487139159}},
         {10, 54.736, 63.435, 48.19, 101.537, 11.18, 3.09, 7.5, 100, 55.902, 223.607, 323.607, 333.333}},
        {"square a 10 face 63.435",
         {1, 3, {10, 63.4349488229220}},
         {12.247, 10, 54.736, any, any, any, any, any, any, any, any, any, any}},
        {"square L and edge angle",
         {1, 7, {12.2474487139159, 54.7356103172453}},
         {10, 10, 63.435, any, any, any, any, any, any, any, any, any, 333.333}},
        {"square H and face angle",
         {1, 6, {10, 63.4349488229220}},
         {10, 12.247, 54.736, any, any, any, any, any, any, any, any, any, 333.333}},
        {"tetrahedral a 6 H",
         {0, 0, {6, 4.89897948556636}},
         {6, any, any, 60, 70.529, any, any, any, any, any, any, any, any}},
        {"N 200", {3, 0, {1, 50}, 200}, {any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"N 4 as the square", {3, 0, {10, 10}, 4}, square},
    });
    EXPECT_NEAR(run({1, 0, {10, 10}}).volume, 1000.0 / 3, 1e-9);
}

TEST(PyramidsCalc, RegularPyramidRefusals)
{
    // One text serves for failures of the arithmetic, so the box named is what tells such cases
    // apart.
    const std::string failure = "ошибка в исходных данных. Уточните их.";
    // For side 10 the circumscribed radius is 7.071, and an edge of 7 would need the root of 49 -
    // 50. No input is zero there, so the first box is named; with angle 0 or height 0 the zero
    // itself is. The limit of 90° is checked for its own sake, before the arithmetic, and has its
    // own text.
    checkRefusals({
        {"angle 90", {1, 2, {10, 90}}, "Угол должен быть менее 90°!", 1},
        {"angle 95, height given", {3, 5, {10, 95}, 7}, "Угол должен быть менее 90°!", 1},
        // A failure of the arithmetic names the value that is nothing, else
        // the first.
        {"angle 0", {1, 2, {10, 0}}, failure, 1},
        {"edge shorter than R", {1, 1, {10, 7}}, failure, 0},
        {"edge not longer than H", {1, 4, {10, 10}}, failure, 0},
        {"side 0", {0, 0, {0, 10}}, failure, 0},
        // A flat pyramid has no face apothem: H / sin 0.
        {"height 0", {2, 0, {1, 0}}, failure, 1},
    });
    // The limit is strict at 90° but leaves the angles just below it usable, however high the
    // pyramid becomes.
    EXPECT_EQ(run({1, 2, {10, 89.99}}).status, s::Status::Done);
}

// Solids 25, 26 and 27 are the triangular, square and hexagonal frustum, and 28 takes N from count
// and k from faces. Variant 0 gives both sides and the edge, 1 both sides and the height, 2 to 4
// the lower side and the height with an edge or an angle.
TEST(PyramidsCalc, TruncatedPyramids)
{
    // Sides 10 and 4 with edge 5: the half-diagonals differ by 6 / √2 = 4.243, so the height is
    // √(25 - 18) = 2.646. A face at 45° moves in by the height on both sides: 10 - 2 · 3 = 4. Two
    // limits are allowed: an upper side of 0 gives the whole pyramid, 100 · 6 / 3 = 200, and an
    // angle of 90° gives a prism, 100 · 3 = 300.
    check({
        {"square a 10 b 4 L 5",
         {26, 0, {10, 4, 5}},
         {2.646, 9.682, 31.948, 53.13, 41.41, 124.229, 100, 16, 28, 112, 228, 26.192, 137.579}},
        {"square a 10 H 3 face 45",
         {26, 4, {10, 3, 45}},
         {4, 5.196, any, any, any, 120, any, any, any, any, any, any, 156}},
        // The trapezoid between the medians: √3·(6 + 3)·4/4.
        {"triangle a 6 b 3 H 4",
         {25, 1, {6, 3, 4}},
         {4.359, any, any, any, any, any, 15.588, 3.897, any, any, any, 15.588, 36.373}},
        {"hexagon a 6 b 3 H 4",
         {27, 1, {6, 3, 4}},
         {5, any, any, any, any, any, any, any, any, any, any, 33.297, 36, 218.238}},
        {"N 6, k 2",
         {28, 1, {6, 3, 4}, 6, 0, 2},
         {5, any, any, any, any, any, any, any, any, any, any, 33.297, 218.238}},
        {"N 6, k 3", {28, 1, {6, 3, 4}, 6, 0, 3}, {5, any, any, any, any, any, any, any, any, any, any, 36, 218.238}},
        {"whole pyramid", {26, 1, {10, 0, 6}}, {any, any, any, any, any, any, 100, 0, any, any, any, any, 200}},
        {"edge 4.243", {26, 0, {10, 4, 4.243}}, {0.055, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"edge angle 90", {26, 3, {10, 3, 90}}, {10, 3, any, 90, 90, any, any, any, any, any, any, any, 300}},
        {"face angle 90", {26, 4, {10, 3, 90}}, {10, 3, any, 90, 90, any, any, any, any, any, any, any, 300}},
    });
    // k and N − k span the same chord.
    EXPECT_NEAR(run({28, 1, {6, 3, 4}, 7, 0, 5}).rows.at(11).value, run({28, 1, {6, 3, 4}, 7, 0, 2}).rows.at(11).value,
                1e-9);
}

TEST(PyramidsCalc, TruncatedPyramidRefusals)
{
    // Used where the upper side is a result, not an input. With height 3 and a face angle of 10°
    // it would be 10 - 2 · 3 / tan 10° = -24.
    const std::string negative = "при выбранных данных сторона верхнего основания отрицательна!";
    // The edge must be longer than 4.24264, the difference of the half-diagonals, so 4.2426 is
    // refused while the table above accepts 4.243. For angles 90° itself is allowed and 90.001 is
    // not. In variant 2 a height equal to the edge gets a different text from a height above it.
    checkRefusals({
        {"edge 4.2426", {26, 0, {10, 4, 4.2426}}, "боковое ребро \rдолжна быть более <4.243000>!", 2},
        {"equal sides with an edge",
         {26, 0, {10, 10, 5}},
         "сторона нижнего основания должна быть больше стороны верхнего основания!",
         1},
        {"upper side larger",
         {25, 1, {5, 6, 5}},
         "сторона нижнего основания не может быть меньше стороны верхнего основания!",
         1},
        {"height above the edge", {27, 2, {6, 5.0001, 5}}, "высота не может быть больше боковой стороны!", 1},
        {"height as long as the edge", {26, 2, {10, 5, 5}}, "высота должна быть меньше боковой стороны!", 1},
        {"edge too slanted", {26, 2, {10, 3, 30}}, negative, 1},
        {"edge angle too flat", {26, 3, {10, 3, 10}}, negative, 1},
        {"face angle too flat", {26, 4, {10, 3, 10}}, negative, 1},
        {"edge angle 90.001",
         {26, 3, {10, 3, 90.001}},
         "угол между боковым ребром и  нижним основанием должен быть не более 90°!",
         2},
        {"face angle 90.001",
         {28, 4, {10, 3, 90.001}, 5, 0, 2},
         "угол между боковой гранью и  нижним основанием должен быть не более 90°!",
         2},
    });
    for (const Given& g :
         std::vector<Given>{{26, 1, {10, 10, 5}}, {26, 3, {10, 3, 0}}, {26, 4, {10, 3, 0}}, {26, 1, {10, 4, 0}}}) {
        // Variant 1 occurs twice in the list, so the third box is printed as well to tell the
        // cases apart. Equal sides with a given height, an angle of 0 and a height of 0 pass the
        // checks with texts of their own and are refused as degenerate.
        EXPECT_TRUE(degenerate(run(g))) << g.n << " variant " << g.variant << " " << g.g[2];
    }
}

// With equal edges the apex stands over the centre of the rectangle, at half a diagonal from each
// corner; the height, the edge and the angle limits follow from that distance.
TEST(PyramidsCalc, EqualEdgesOnARectangle)
{
    // For sides 3 and 4 half the diagonal is 2.5, so edge 6.5 gives height √(42.25 - 6.25) = 6 and
    // volume 12 · 6 / 3 = 24. The rows made only of unchecked values lie just inside a limit and
    // test that a result is returned there.
    check({
        {"3 4 edge 6.5", {29, 0, {3, 4, 6.5}}, {6, any, any, any, any, 5, any, 12, any, any, any, any, 15, 24}},
        {"3 4 height 6", {29, 1, {3, 4, 6}}, {6.5, any, any, any, any, 5, any, 12, any, any, any, any, 15, 24}},
        {"10 2 edge 6",
         {29, 0, {10, 2, 6}},
         {3.162, any, 72.452, 32.312, 104.763, any, 5.692, 20, any, any, any, any, any, any}},
        {"square base",
         {29, 0, {4, 4, 5}},
         {4.123, any, 64.123, 64.123, any, any, any, 16, 9.165, 9.165, any, any, any, any}},
        {"edge 2.5001",
         {29, 0, {3, 4, 2.5001}},
         {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"angle 89.9", {29, 2, {3, 4, 89.9}}, {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
    });
    // An edge of 2.5 would put the apex into the base, so equality is refused. Zero height and
    // zero angle have texts of their own here, unlike the zero side below, which ends as
    // degenerate.
    checkRefusals({
        {"height 0", {29, 1, {3, 4, 0}}, "высота должна быть более 0", 2},
        {"angle 0", {29, 2, {3, 4, 0}}, "угол должен быть более 0°", 2},
        {"edge equal to half the diagonal", {29, 0, {3, 4, 2.5}}, "боковое ребро \rдолжно быть более <2.500000>!", 2},
        {"angle 90", {29, 2, {3, 4, 90}}, "угол между боковым ребром и основанием должен быть менее 90° ", 2},
    });
    EXPECT_TRUE(degenerate(run({29, 1, {0, 4, 5}})));
}

// A list pick recomputes with the boxes as they stand: an unreadable box ends
// in the solid's own error handling, which tells of it, or silently.
TEST(PrismsCalc, UnreadableInputsAfterAListPick)
{
    // Solids differ in what they do with a box that cannot be read: some refuse with their usual
    // text, others fail without one. The expected status and text are therefore listed per solid.
    const struct {
        int n, variant;
        s::Status status;
        std::string message;
    } cases[] = {
        {11, 0, s::Status::Refused, "уточните исходные данные"},
        {0, 0, s::Status::Refused, "ошибка в исходных данных. Уточните их."},
        {3, 4, s::Status::Refused, "ошибка в исходных данных. Уточните их."},
        {8, 0, s::Status::Failed, ""},
        {29, 0, s::Status::Failed, ""},
        {26, 1, s::Status::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        s::Inputs in;
        in.n = c.n;
        in.variant = c.variant;
        // The numbers are positive and usable, so a refusal can only come from the unreadable
        // flag. Setting count keeps solid 3 from being refused for its number of sides.
        in.g = {10, 10, 10, 10, 10, 10};
        in.count = 5;
        in.unreadable = true;
        in.unreadableBox = 2;
        // Calls compute directly, because run cannot set the unreadable flags.
        const s::Outcome o = s::compute(in);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(messageText(o), c.message);
        // A refusal names the box that does not read.
        EXPECT_EQ(o.focus, c.status == s::Status::Refused ? 2 : -1);
        EXPECT_TRUE(o.rows.empty());
    }
}

// Solid 34 takes AB, BC, AC in variant 0, AB, BC and angle B in variant 1, AB with angles A and B
// in variant 2. The fourth box is the height of the prism in each.
TEST(PrismsCalc, RightPrismOnATriangle)
{
    // Sides 3, 4, 5 with height 10: base 6, circumscribed radius 2.5, sphere √(6.25 + 25) = 5.59,
    // lateral area 12 · 10 = 120, whole surface 132, volume 60. For sides 3, 4, 6 the cosine of B
    // is (9 + 16 - 36) / 24 = -0.458, which has to give 117.28 and not its acute counterpart. A
    // height of 0 is allowed and leaves the base values.
    check({
        {"sides 3 4 5, H 10", {34, 0, {3, 4, 5, 10}}, {53.13, 90, 36.87, 12, 2.5, 5.59, 6, 30, 40, 50, 120, 132, 60}},
        {"AB 3, A 60, B 45",
         {34, 2, {3, 60, 45, 10}},
         {2.196, 2.69, 75, any, any, any, any, 30, 26.897, 21.962, any, any, any}},
        {"two sides and B 90", {34, 1, {3, 4, 90, 10}}, {5, 53.13, 36.87, 12, 2.5, 5.59, 6, 30, 40, 50, 120, 132, 60}},
        // An obtuse angle from the arccosine's negative branch.
        {"obtuse B", {34, 0, {3, 4, 6, 1}}, {any, 117.28, any, 13, any, any, any, any, any, any, any, any, any}},
        {"equilateral as the regular prism",
         {34, 0, {10, 10, 10, 20}},
         {60, 60, 60, 30, 5.774, 11.547, 43.301, any, any, any, 600, 686.603, 866.025}},
        {"height 0", {34, 0, {3, 4, 5, 0}}, {any, any, any, 12, 2.5, 2.5, 6, 0, 0, 0, 0, 12, 0}},
    });
    EXPECT_EQ(run({34, 0, {3, 4, 5, 10}}).volume, 60);
    // A side equal to the sum of the other two is refused as well: 8 = 3 + 5. The box named is
    // that of the side too long. For two angles the sum counts, and 100 + 80 = 180 already leaves
    // nothing for C.
    checkRefusals({
        {"BC as the sum",
         {34, 0, {3, 8, 5, 10}},
         "сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !",
         1},
        {"AC too long",
         {34, 0, {3, 4, 7.5, 10}},
         "сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !",
         2},
        {"AB too long",
         {34, 0, {9, 4, 5, 10}},
         "сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !",
         0},
        {"B 180", {34, 1, {3, 4, 180, 10}}, "угол B должен быть менее 180 !", 2},
        {"A + B 180", {34, 2, {3, 100, 80, 10}}, "сумма углов A и  B должна быть менее 180 !", 2},
    });
    // An angle just below 180° still gives a triangle, so the check must not cut off more than the
    // limit.
    EXPECT_EQ(run({34, 1, {3, 4, 179.9, 10}}).status, s::Status::Done);
    // A zero angle passes the checks and ends as a degenerate triangle, refused.
    EXPECT_TRUE(degenerate(run({34, 2, {3, 0, 45, 10}})));
}

// Variant 0 of solid 18 gives the slanted edge and its angles with two base sides, variant 1 the
// height and the angles of two faces with the base. In both, boxes 1 and 2 are the base sides and
// box 3 the base angle.
TEST(PrismsCalc, InclinedParallelepiped)
{
    // Areas for edges 50, 30, 20: 30 · 20 · sin 70° = 563.816, 50 · 30 · sin 60° = 1299.038, 50 ·
    // 20 · sin 75° = 965.926. With right angles throughout the body has to become the box 10, 30,
    // 20: volume 6000, surface 2 · (600 + 300 + 200) = 2200, four equal diagonals √1400 = 37.417.
    // The same boxes are used with different sections, as each section returns only its own rows.
    check({
        {"c 50 a 30 b 20, 70 60 75",
         {18, 0, {50, 30, 20, 70, 60, 75}},
         {43.048, 61.84, 23.466, 50.085, 43.202, 25.128, 18.684, 83.806, 63.042, 59.426, 75.276, 60.8, 70.77, any}},
        {"areas", {18, 0, {50, 30, 20, 70, 60, 75}, 0, 1}, {563.816, 1299.038, 965.926, any, any, any}},
        {"diagonals",
         {18, 0, {50, 30, 20, 70, 60, 75}, 0, 2},
         {41.357, 29.826, 58.461, 48.809, 70, 43.589, 78.918, 46.827, 49.063, 66.121}},
        {"H 40, faces 70 and 80",
         {18, 1, {40, 30, 20, 60, 70, 80}},
         {45.671, any, any, any, any, any, any, 62.79, 68.754, any, any, any, any, any}},
        {"H 40 diagonals",
         {18, 1, {40, 30, 20, 60, 70, 80}, 0, 2},
         {any, any, any, any, any, any, 76.817, any, any, any}},
        {"a box", {18, 1, {10, 30, 20, 90, 90, 90}}, {10, 30, 20, 30, 20, 30, 20, 90, 90, 90, 90, 90, 90, 6000}},
        {"a box's areas", {18, 1, {10, 30, 20, 90, 90, 90}, 0, 1}, {600, 300, 200, 2200, 360.555, 360.555}},
        {"a box's diagonals",
         {18, 1, {10, 30, 20, 90, 90, 90}, 0, 2},
         {36.056, 36.056, 22.361, 22.361, 31.623, 31.623, 37.417, 37.417, 37.417, 37.417}},
        // A right parallelepiped on a parallelogram: both faces square to the base.
        {"right on a parallelogram",
         {18, 0, {10, 30, 20, 60, 90, 90}},
         {10, any, any, any, any, any, any, 90, 90, 90, 60, any, any, 5196.152}},
        {"alpha 90", {18, 0, {10, 30, 20, 90, 90, 90}}, {10, 30, 20, 30, 20, 30, 20, 90, 90, 90, 90, 90, 90, 6000}},
    });
    // Shared by bodies whose angles do not fit together and by failures of the arithmetic; the
    // focus tells them apart.
    const std::string impossible = "Измените исходные данные.\rПри этих данных расчет невозможен!";
    // Angles 80, 30, 30 cannot meet at a corner, because 30 + 30 is less than 80. Angles 60, 30,
    // 85 can, but the foot of the edge falls on the outer side of AB, as cos 85° = 0.087 is less
    // than cos 60° · cos 30° = 0.433; box 4 is named for that. The right angles of the table above
    // are accepted, so these limits start only beyond 90°.
    checkRefusals({
        {"alpha 90.001", {18, 0, {50, 30, 20, 90.001, 60, 75}}, "угол основания BAD не должен быть более 90°", 3},
        {"alpha 90.001, variant 1",
         {18, 1, {40, 30, 20, 90.001, 70, 80}},
         "угол основания BAD не должен быть более 90°",
         3},
        {"beta 91", {18, 0, {50, 30, 20, 70, 91, 75}}, "угол BAE не должен быть более 90°", 4},
        {"gamma 91", {18, 0, {50, 30, 20, 70, 60, 91}}, "угол DAE не должен быть более 90°", 5},
        {"psi2 91",
         {18, 1, {40, 30, 20, 60, 91, 80}},
         "угол между гранью ADHE и основанием не должен быть более 90°",
         4},
        {"psi1 91",
         {18, 1, {40, 30, 20, 60, 70, 91}},
         "угол между гранью ABFE и основанием не должен быть более 90°",
         5},
        // A face leaning out names the angle at A that lies in it; a failure
        // of the arithmetic, the value that is nothing, else the first.
        {"no trihedral angle", {18, 0, {50, 30, 20, 80, 30, 30}}, impossible, 0},
        {"face leaning out", {18, 0, {50, 30, 20, 60, 30, 85}}, impossible, 4},
        {"edge 0", {18, 0, {0, 30, 20, 70, 60, 75}}, impossible, 0},
        {"height 0", {18, 1, {0, 30, 20, 60, 70, 80}}, impossible, 0},
    });
}

// Solid 23 takes N from count and the span of the diagonal from faces, so the rows write count,
// the section 0 and then that span.
TEST(PrismsCalc, RegularNGonalPrism)
{
    // For N = 5 and side 10 the chord over two sides is 16.18: the section is 16.18 · 20 = 323.607
    // and its diagonal √(261.8 + 400) = 25.726. For N = 6 and span 3 the chord is the full
    // diameter 20, so with height 20 the angle is 45°. The variants with a volume need its many
    // digits to return 20 and 10 cleanly.
    check({
        {"N 5 a 10 h 20",
         {23, 0, {10, 20}, 5, 0, 2},
         {3440.955, 1000, 172.048, 200, 1344.095, 323.607, 22.361, 16.18, 25.726, 51.027, 13.129}},
        {"N 5 a 10 lateral 1000",
         {23, 1, {10, 1000}, 5, 0, 2},
         {20, 3440.955, 172.048, 200, 1344.095, 323.607, 22.361, 16.18, 25.726, 51.027, 13.129}},
        {"N 5 h 20 volume",
         {23, 3, {20, 3440.95480117794}, 5, 0, 2},
         {10, 1000, 172.048, any, any, any, any, any, any, any, any}},
        {"N 5 a 10 volume",
         {23, 2, {10, 3440.95480117794}, 5, 0, 2},
         {20, 1000, any, any, any, any, any, any, any, any, any}},
        {"N 6 K 3", {23, 0, {10, 20}, 6, 0, 3}, {any, any, any, any, any, 400, any, 20, 28.284, 45, any}},
        // ArcSin(0) is 0.
        {"height 0", {23, 0, {10, 0}, 5, 0, 2}, {0, 0, 172.048, 0, 344.095, 0, 10, 16.18, 16.18, 0, 8.507}},
        {"N 300 K 150", {23, 0, {1, 1}, 300, 0, 150}, {any, 300, any, any, any, any, any, any, any, any, any}},
    });
    EXPECT_NEAR(run({23, 0, {10, 20}, 5, 0, 2}).volume, 3440.95480117794, 1e-6);
    // A side of 0 or a height of 0 leaves the other dimension as volume divided by nothing.
    EXPECT_TRUE(degenerate(run({23, 2, {0, 10}, 5, 0, 2})));
    EXPECT_TRUE(degenerate(run({23, 3, {0, 10}, 5, 0, 2})));
}

// Solid 35 has one set of inputs, two sides, the angle A and the height, and two sections: 0 with
// perimeter, areas and volume, 1 with angles and diagonals.
TEST(PrismsCalc, RightPrismOnAParallelogram)
{
    // Sides 3 and 5 at 60° have the diagonals √(34 + 15) = 7 and √(34 - 15) = 4.359, and the
    // sections are these times the height, 70 and 43.589. Swapping the sides swaps the two angles
    // between the diagonals, 58.374 and 121.626, so their order is part of the result. At angle 0
    // the diagonals are 5 + 3 = 8 and 5 - 3 = 2.
    check({
        {"3 5 60 10", {35, 0, {3, 5, 60, 10}}, {16, 12.99, 30, 50, 160, 185.981, 70, 43.589, 129.904}},
        {"3 5 60 10 angles",
         {35, 0, {3, 5, 60, 10}, 0, 1},
         {120, 58.374, 121.626, 7, 4.359, 10.44, 11.18, 12.207, 10.909}},
        {"5 3 60 10 angles", {35, 0, {5, 3, 60, 10}, 0, 1}, {120, 121.626, 58.374, 7, 4.359, any, any, any, any}},
        {"a rectangle", {35, 0, {3, 4, 90, 10}, 0, 1}, {90, 73.74, 106.26, 5, 5, any, any, any, any}},
        // A rhombus: the diagonals are square, whatever rounding gives the sine.
        {"a rhombus", {35, 0, {5, 5, 60, 10}, 0, 1}, {120, 90, 90, 8.66, 5, any, any, any, any}},
        {"a rhombus 37", {35, 0, {7, 7, 37, 1}, 0, 1}, {143, 90, 90, any, any, any, any, any, any}},
        {"angle 0", {35, 0, {3, 5, 0, 10}, 0, 1}, {180, 0, 180, 8, 2, any, any, any, any}},
    });
    // The volume is set also when the section with the angles, which has no volume row, is asked
    // for.
    EXPECT_NEAR(run({35, 0, {3, 5, 60, 10}, 0, 1}).volume, 129.9038105676658, 1e-6);
    checkRefusals({{"angle 90.5", {35, 0, {3, 5, 90.5, 10}}, "угол А не должен быть более 90° !", 2}});
    // In a rhombus closed to angle 0 one diagonal has no length, 5 - 5 = 0, and nothing can be
    // divided by it. The sides 3 and 5 above keep a diagonal of 2 at the same angle.
    EXPECT_TRUE(degenerate(run({35, 0, {5, 5, 0, 10}})));
}

// The boxes of solid 36 are AB, BC, CD, AD and the height; AD is the lower base and BC the upper
// one, which may be 0 or equal to none but a smaller length than AD.
TEST(PrismsCalc, RightPrismOnATrapezoid)
{
    // Legs 5 over bases 10 and 4: each leg moves in by 3, so the trapezoid is 4 high, its area 28
    // and its diagonals √(49 + 16) = 8.062. In the obtuse case B lies at 11 along AD, 1 above it,
    // and so beyond D at 10. With an upper base of 0 the base is the right triangle 3, 4, 5 with
    // area 6.
    check({
        {"isosceles", {36, 0, {5, 4, 5, 10, 10}}, {24, 28, 50, 40, 50, 100, 240, 296, 80.623, 80.623, 280}},
        {"isosceles angles",
         {36, 0, {5, 4, 5, 10, 10}, 0, 1},
         {53.13, 126.87, 53.13, 126.87, 120.51, 59.49, 8.062, 8.062, 11.18, 10.77, 11.18, 14.142, 12.845, 12.845}},
        {"right trapezoid",
         {36, 0, {4, 3, 5, 6, 1}, 0, 1},
         {90, 90, 53.13, 126.87, 93.18, 86.82, any, any, any, any, any, any, any, any}},
        // The upper base reaches beyond D: the angle ADB is obtuse.
        {"obtuse ADB",
         {36, 0, {std::sqrt(122.0), 2, std::sqrt(10.0), 10, 1}, 0, 1},
         {any, any, any, any, 40.601, 139.399, any, any, any, any, any, any, any, any}},
        {"upper base 0", {36, 0, {4, 0, 5, 3, 1}}, {12, 6, 4, 0, 5, 3, 12, 24, any, any, 6}},
        {"height 0",
         {36, 0, {5, 4, 5, 10, 0}, 0, 1},
         {any, any, any, any, any, any, 8.062, 8.062, 5, 4, 5, 10, 8.062, 8.062}},
    });
    EXPECT_EQ(run({36, 0, {5, 4, 5, 10, 10}}).volume, 280);
    // Legs 2 and 2 cannot bridge the difference 10 - 1 = 9. With equal bases the text speaks of
    // the longer leg, AB when both are alike, while the box named is the other leg's: 2 for CD in
    // the first case, 0 for AB in the second.
    checkRefusals({
        {"BC above AD", {36, 0, {5, 11, 5, 10, 10}}, "сторона ''BC'' не может быть более сторон ''AD'' !", 1},
        {"difference too large",
         {36, 0, {2, 1, 2, 10, 10}},
         "разность сторон  ''AD'' и ''BC'' должна быть менее суммы сторон ''AB''  и ''CD'' !",
         0},
        {"equal bases, AB >= CD",
         {36, 0, {5, 10, 5, 10, 10}},
         "сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !",
         2},
        {"equal bases, CD > AB",
         {36, 0, {4, 10, 5, 10, 10}},
         "сторона ''CD'' должна быть менее суммы стороны ''AB''  с разностью сторон  ''AD'' и ''BC'' !",
         0},
    });
    // Filled by hand because of the unreadable flag. unreadableBox is not set here, and the
    // refusal names the first box.
    s::Inputs in;
    in.n = 36;
    in.g = {5, 4, 5, 10, 0, 0};
    in.unreadable = true;
    const s::Outcome o = s::compute(in);
    EXPECT_EQ(messageText(o), "уточните исходные данные");
    EXPECT_EQ(o.focus, 0);
}

// Apart from the case at the edge's limit, the six variants of solid 30 describe one pyramid: legs
// 3 and 4, hypotenuse 5, height 6, edge 6.5. Only the first three rows depend on what was given.
TEST(PyramidsCalc, EqualEdgesOnARightTriangle)
{
    // The values common to the variants. The apex stands over the middle of the hypotenuse, hence
    // the 90° of that face; the sphere's radius is 42.25 / 12 = 3.521 and the volume 6 · 6 / 3 =
    // 12.
    const std::vector<double> rest = {71.565, 75.964, 90, 3.521, 6, 9.487, 12.369, 15, 36.856, 42.856, 12};
    // Puts the three values a variant has to find in front of the common ones: a leg or the
    // hypotenuse, then two of height, edge and angle.
    const auto rows = [&](double a, double b, double c) {
        std::vector<double> r = {a, b, c};
        r.insert(r.end(), rest.begin(), rest.end());
        return r;
    };
    // The angle is arctan(6 / 2.5) = 67.38; it is given with many digits where it is an input, so
    // that height 6 and edge 6.5 come back to three decimals.
    check({
        {"legs 3 4, edge 6.5", {30, 0, {3, 4, 6.5}}, rows(5, 6, 67.38)},
        {"legs 3 4, height 6", {30, 1, {3, 4, 6}}, rows(5, 6.5, 67.38)},
        {"leg 3, hypotenuse 5, edge 6.5", {30, 3, {3, 5, 6.5}}, rows(4, 6, 67.38)},
        {"leg 3, hypotenuse 5, height 6", {30, 4, {3, 5, 6}}, rows(4, 6.5, 67.38)},
        {"legs and angle", {30, 2, {3, 4, 67.3801350519596}}, rows(5, 6, 6.5)},
        {"leg, hypotenuse and angle", {30, 5, {3, 5, 67.3801350519596}}, rows(4, 6, 6.5)},
        {"edge 2.5001", {30, 0, {3, 4, 2.5001}}, {5, any, any, any, any, 90, any, 6, any, any, any, any, any, any}},
    });
    // A hypotenuse equal to the leg is refused. The case 6, 5, 95 breaks two rules and fixes their
    // order: the triangle is checked before the angle. The edge limit is half the hypotenuse, 2.5,
    // whether the hypotenuse is given or worked out from the legs.
    checkRefusals({
        {"angle 0", {30, 2, {3, 4, 0}}, "угол должен быть более 0°", 2},
        {"height 0", {30, 1, {3, 4, 0}}, "высота должна быть более 0", 2},
        {"edge 2.5", {30, 0, {3, 4, 2.5}}, "боковое ребро \rдолжно быть более <2.500000>!", 2},
        {"edge 2.5 from the hypotenuse", {30, 3, {3, 5, 2.5}}, "боковое ребро \rдолжно быть более <2.500000>!", 2},
        {"leg as the hypotenuse", {30, 4, {5, 5, 6}}, "гипотенуза должна быть больше катета ", 1},
        {"hypotenuse before angle", {30, 5, {6, 5, 95}}, "гипотенуза должна быть больше катета ", 1},
        {"angle 90", {30, 2, {3, 4, 90}}, "угол между боковым ребром и основанием должен быть менее 90° ", 2},
        {"angle 90 with hypotenuse",
         {30, 5, {3, 5, 90}},
         "угол между боковым ребром и основанием должен быть менее 90° ",
         2},
    });
    EXPECT_EQ(run({30, 2, {3, 4, 89.9}}).status, s::Status::Done);
    // A leg of 0 breaks none of the rules above, since edge 3 is longer than half of 4 or 5, and
    // is caught only as degenerate.
    EXPECT_TRUE(degenerate(run({30, 0, {0, 4, 3}})));
    EXPECT_TRUE(degenerate(run({30, 3, {0, 5, 3}})));
}

// The boxes of solid 31 are the leg AB, the base side BC and then edge, height or angle. The apex
// stands over the centre of the circumscribed circle, whose radius is AB squared over twice the
// triangle's height.
TEST(PyramidsCalc, EqualEdgesOnAnIsoscelesTriangle)
{
    // For 5 and 6 the triangle is 4 high and the radius 25 / 8 = 3.125, so edge 5 gives height
    // √(25 - 9.766) = 3.903. At 45° height and radius are equal. For 5 and 8 the centre lies
    // outside the triangle, beyond BC, and the face over BC leans the other way.
    check({
        {"5 6 edge 5",
         {31, 0, {5, 6, 5}},
         {3.903, 51.318, 77.364, 64.341, 73.74, 4, 3.203, 12, 12, 10.825, 33.651, 45.651, 7.806, 15.612}},
        {"5 6 height 4", {31, 1, {5, 6, 4}}, {5.076, any, any, any, any, any, any, 12, any, any, any, any, 8, 16}},
        {"5 6 angle 45",
         {31, 2, {5, 6, 45}},
         {3.125, 4.419, any, any, any, any, 3.125, any, any, any, any, any, any, any}},
        {"edge 3.126", {31, 0, {5, 6, 3.126}}, {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"obtuse at A",
         {31, 0, {5, 8, 5}},
         {2.764, any, 67.115, 39.664, 106.26, 3, any, any, any, any, any, any, any, 11.055}},
        // A right angle at A: the face over BC stands upright.
        {"right angle at A",
         {31, 1, {5, 5 * std::sqrt(2.0), 3}},
         {any, any, 90, any, 90, any, any, 12.5, any, any, any, any, any, 12.5}},
        {"angle 89.9", {31, 2, {5, 6, 89.9}}, {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
    });
    EXPECT_NEAR(run({31, 0, {5, 6, 5}}).volume, 15.61249, 1e-5);
    // BC equal to twice AB is refused. With both sides 0 the same rule answers, as 0 is not less
    // than 0, so that case does not reach the arithmetic. An edge of exactly the radius 3.125
    // would leave no height.
    checkRefusals({
        {"height 0", {31, 1, {5, 6, 0}}, "высота должна быть более 0", 2},
        {"BC twice AB",
         {31, 0, {5, 10, 6}},
         "уточните стороны основания \rсторона ''BC'' должна быть менее удвоенной стороны ''AB''",
         0},
        {"AB 0",
         {31, 1, {0, 0, 6}},
         "уточните стороны основания \rсторона ''BC'' должна быть менее удвоенной стороны ''AB''",
         0},
        {"edge as R", {31, 0, {5, 6, 3.125}}, "боковое ребро \rдолжно быть более <3.125000>!", 2},
        {"angle 90", {31, 2, {5, 6, 90}}, "угол  между боковым ребром и  основанием должен быть менее 90°", 2},
    });
    // BC = 0 does satisfy the rule 0 < 10 and is caught only as degenerate.
    EXPECT_TRUE(degenerate(run({31, 0, {5, 0, 6}})));
}

// The boxes of solid 32 are AB, BC, AC and then edge, height or angle, so the last one has index
// 3.
TEST(PyramidsCalc, EqualEdgesOnAnArbitraryTriangle)
{
    // Sides 3, 4, 5 with edge 6.5 repeat the pyramid on the right triangle, and the common values
    // have to agree with it. For 4, 5, 6 the radius is 120 / (4 · 9.922) = 3.024, at 60° the
    // height 3.024 · √3 = 5.237 and the volume 17.321. With 4, 5, 8 the centre lies outside the
    // triangle.
    check({
        {"3 4 5 edge 6.5",
         {32, 0, {3, 4, 5, 6.5}},
         {6, 67.38, 71.565, 75.964, 90, 2.5, 3.521, 6, 9.487, 12.369, 15, 36.856, 42.856, 12}},
        {"4 5 6 angle 60",
         {32, 2, {4, 5, 6, 60}},
         {5.237, 6.047, any, any, any, 3.024, 3.491, 9.922, any, any, any, any, any, 17.321}},
        {"obtuse 4 5 8",
         {32, 0, {4, 5, 8, 10}},
         {any, any, 62.914, 64.283, 72.138, 4.889, any, any, any, any, any, any, any, any}},
        {"3 4 5 height 6",
         {32, 1, {3, 4, 5, 6}},
         {6.5, 67.38, 71.565, 75.964, 90, any, any, any, any, any, any, any, any, 12}},
        {"edge 2.5001",
         {32, 0, {3, 4, 5, 2.5001}},
         {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
    });
    const std::string sides = "уточните стороны основания \r";
    // In the first three side cases another side in turn is as long as the other two together;
    // equality is refused and the box of the longest side named.
    checkRefusals({
        {"angle 0", {32, 2, {4, 5, 6, 0}}, "угол должен быть более 0°", 3},
        {"2 1 1", {32, 0, {2, 1, 1, 5}}, sides + "сторона ''AB'' должна быть менее суммы сторон ''BC'' и ''AC'' ", 0},
        {"1 3 1", {32, 0, {1, 3, 1, 5}}, sides + "сторона ''BC'' должна быть менее суммы сторон ''AB'' и ''AC'' ", 1},
        {"1 2 3", {32, 0, {1, 2, 3, 5}}, sides + "сторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' ", 2},
        {"edge 2.5", {32, 0, {3, 4, 5, 2.5}}, "боковое ребро \rдолжно быть более <2.500000>!", 3},
        {"angle 90", {32, 2, {3, 4, 5, 90}}, "угол  между боковым ребром и  основанием должен быть менее 90°", 3},
    });
    // A flat pyramid has no apex and no circumscribed sphere.
    EXPECT_EQ(run({32, 1, {3, 4, 5, 0}}).status, s::Status::Refused);
}

// The boxes of solid 33 are the leg AB, the bases BC and AD, and then edge, height or angle. AD
// must not be shorter than BC, but equal bases are allowed and give a rectangle.
TEST(PyramidsCalc, EqualEdgesOnAnIsoscelesTrapezoid)
{
    // For 5, 6, 8 each leg moves in by 1, the area is 7 · √24 = 34.293 and the radius 4.36. With
    // bases 4 and 10 and leg 5 the radius 5.039 exceeds half of AD, as the centre lies beyond AD.
    // With leg √20 and bases 6 and 10 the radius is exactly 5, the centre lies on AD and its face
    // is upright.
    check({
        {"rectangle 6 by 8",
         {33, 0, {8, 6, 6, 13}},
         {12, 67.38, 75.964, 71.565, 71.565, 5, 7.042, 48, 49.477, 37.947, 37.947, 174.849, 222.849, 192}},
        {"5 6 8 edge 10",
         {33, 0, {5, 6, 8, 10}},
         {8.999, 64.15, 68.35, 70.63, 79.087, 4.36, 5.556, 34.293, 24.206, 28.618, 36.661, 113.691, 147.984, 102.872}},
        {"5 6 8 height",
         {33, 1, {5, 6, 8, 8.99944442729}},
         {10, any, any, any, any, 4.36, any, any, any, any, any, any, any, any}},
        {"centre beyond AD",
         {33, 0, {5, 4, 10, 8}},
         {any, any, any, any, any, 5.039, any, any, any, any, any, any, any, any}},
        {"leg 3.1", {33, 1, {3.1, 4, 10, 5}}, {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"edge 4.361",
         {33, 0, {5, 6, 8, 4.361}},
         {any, any, any, any, any, any, any, any, any, any, any, any, any, any}},
        // The centre on AD: the face ADE stands upright.
        {"centre on AD",
         {33, 1, {std::sqrt(20.0), 6, 10, 3}},
         {any, any, any, any, 90, 5, any, any, any, any, any, any, any, any}},
    });
    // The leg has to span half the difference of the bases: (10 - 4) / 2 = 3. This bound is
    // printed as it is, 3.0001 for AD = 10.0002, whereas the bound of the edge is rounded up to
    // three decimals, from 4.36009 to 4.361.
    checkRefusals({
        {"BC above AD", {33, 0, {5, 7, 6, 10}}, "сторона ''AD'' должна быть не менее стороны ''BC''", 2},
        {"leg too short",
         {33, 0, {2.5, 4, 10, 10}},
         "при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее <3.000000>",
         0},
        {"leg bound unrounded",
         {33, 0, {1, 4, 10.0002, 10}},
         "при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее <3.000100>",
         0},
        {"edge 4", {33, 0, {5, 6, 8, 4}}, "боковое ребро \rдолжно быть более <4.361000>!", 3},
        {"angle 90", {33, 2, {5, 6, 8, 90}}, "угол  между боковым ребром и  основанием должен быть менее 90°", 3},
    });
    // A leg of exactly 3 meets its bound, which includes equality, but the trapezoid then has no
    // height.
    EXPECT_TRUE(degenerate(run({33, 1, {3, 4, 10, 5}})));
    // A flat pyramid has no apex and no circumscribed sphere.
    for (const Given& g : std::vector<Given>{{33, 2, {5, 6, 8, 0}}, {33, 1, {5, 6, 8, 0}}})
        EXPECT_EQ(run(g).status, s::Status::Refused) << g.g[0] << " " << g.g[3];
    // Equal bases make a rectangle of 5 by 6, which no check may turn away.
    EXPECT_EQ(run({33, 1, {5, 6, 6, 4}}).status, s::Status::Done);
}

// In solid 37 the height AD stands over the acute corner A, in 38 the height CD over the right
// corner C. The variants are alike in both: two legs, leg and hypotenuse, leg and angle twice,
// hypotenuse and angle, three edges.
TEST(PyramidsCalc, HeightThroughAVertexOfARightTriangle)
{
    // Legs 3 and 4 with height 12: over A the edges are √(25 + 144) = 13 and √(9 + 144) = 12.369,
    // over C they are 12.369 and √(16 + 144) = 12.649; the volume is 24 in both. From the edges
    // 20, 15, 9 follow AC = √(225 - 81) = 12 and BC = √(400 - 225) = 13.229. Solid 37 returns
    // zeros for a leg as long as the hypotenuse.
    check({
        {"acute: legs 3 4, AD 12",
         {37, 0, {3, 4, 12}},
         {5, 53.13, 36.87, 13, 12.369, 67.38, 75.964, 75.964, 6, 30, 24.739, 18, 78.739, 24}},
        {"acute: leg 3, hypotenuse 5",
         {37, 1, {3, 5, 12}},
         {4, 53.13, 36.87, 13, 12.369, 67.38, 75.964, 75.964, 6, 30, 24.739, 18, 78.739, 24}},
        {"acute: edges 20 15 9",
         {37, 5, {20, 15, 9}},
         {12, 13.229, 17.861, 47.788, 42.212, 26.744, 36.87, 36.87, 79.373, 80.373, 99.216, 54, 312.961, 238.118}},
        {"acute: adjacent angle",
         {37, 2, {3, 53.1301023541560, 12}},
         {4, 5, 36.87, 13, 12.369, any, any, any, 6, any, any, any, any, 24}},
        {"acute: opposite angle",
         {37, 3, {3, 36.8698976458440, 12}},
         {4, 5, 53.13, 13, 12.369, any, any, any, 6, any, any, any, any, 24}},
        {"acute: hypotenuse and angle",
         {37, 4, {5, 53.1301023541560, 12}},
         {3, 4, 36.87, 13, 12.369, any, any, any, 6, any, any, any, any, 24}},
        {"acute: leg as hypotenuse", {37, 1, {5, 5, 12}}, {0, 0, 90, any, any, any, any, any, 0, any, 0, any, any, 0}},
        {"acute: angle 0", {37, 2, {3, 0, 12}}, {0, 3, 90, any, any, any, any, any, 0, any, any, any, any, 0}},
        {"acute: height 0", {37, 0, {3, 4, 0}}, {5, any, any, 5, 3, 0, 0, 0, 6, 0, any, 0, any, 0}},
        {"right vertex: legs 3 4, CD 12",
         {38, 0, {3, 4, 12}},
         {5, 53.13, 36.87, 12.369, 12.649, 75.964, 71.565, 78.69, 6, 30.594, 24, 18, 78.594, 24}},
        {"right vertex: leg 3, hypotenuse 5",
         {38, 1, {3, 5, 12}},
         {4, 53.13, 36.87, 12.369, 12.649, 75.964, 71.565, 78.69, 6, 30.594, 24, 18, 78.594, 24}},
        {"right vertex: edges 15 20 12",
         {38, 5, {15, 20, 12}},
         {9, 16, 18.358, 60.642, 29.358, 53.13, 36.87, 56.828, 72, 131.59, 96, 54, 353.59, 288}},
        {"right vertex: height 0", {38, 0, {3, 4, 0}}, {5, any, any, 3, 4, 0, 0, 0, 6, 6, 0, 0, 12, 0}},
        {"right vertex: equal legs",
         {38, 0, {4, 4, 3}},
         {any, 45, 45, any, any, 36.87, 36.87, any, any, any, any, any, any, any}},
    });
    // The escapes are Cyrillic letters that look like the Latin A and C but do not compare equal
    // to them. The edges 15, 15, 20 break more than one rule, and the comparison of BD with CD
    // comes first. A leg must exceed the hypotenuse to be refused here; equality passes this
    // check.
    checkRefusals({
        {"acute: leg above hypotenuse", {37, 1, {10, 9, 12}}, "катет не может быть больше гипотенузы !", 1},
        {"acute: angle A 90", {37, 2, {3, 90, 12}}, "угол \u0410 должен быть менее 90° !", 1},
        {"acute: angle B 90", {37, 3, {3, 90, 12}}, "угол B должен быть менее 90° !", 1},
        {"acute: hypotenuse and A 90", {37, 4, {5, 90, 12}}, "угол \u0410 должен быть менее 90° !", 1},
        {"acute: BD = CD", {37, 5, {15, 15, 20}}, "ребро CD должно быть менее ребра BD !", 1},
        {"acute: BD <= AD", {37, 5, {15, 10, 15}}, "ребро AD (высота пирамиды) должно быть менее ребра BD !", 2},
        {"acute: CD <= AD", {37, 5, {20, 10, 10}}, "ребро AD (высота пирамиды) должно быть менее ребра \u0421D !", 2},
        {"right vertex: AD = CD", {38, 5, {12, 5, 12}}, "ребро CD (высота пирамиды) должно быть менее ребра AD !", 2},
        {"right vertex: BD <= CD", {38, 5, {15, 12, 12}}, "ребро CD (высота пирамиды) должно быть менее ребра BD !", 2},
        {"right vertex: leg above hypotenuse", {38, 1, {10, 9, 12}}, "катет не может быть больше гипотенузы !", 1},
    });
    EXPECT_EQ(run({37, 1, {9, 10, 12}}).status, s::Status::Done);
    EXPECT_EQ(run({37, 2, {3, 89.9, 12}}).status, s::Status::Done);
    // Solid 38 appears here with a leg equal to the hypotenuse and with angle 0 in variant 2, both
    // of which solid 37 computes in the table above. A change to one of the two solids must not be
    // copied to the other without regard to this.
    for (const Given& g : std::vector<Given>{{37, 3, {3, 0, 12}},
                                             {37, 0, {0, 4, 12}},
                                             {38, 1, {5, 5, 12}},
                                             {38, 2, {3, 0, 12}},
                                             {38, 3, {3, 0, 12}},
                                             {38, 4, {5, 0, 12}}})
        EXPECT_TRUE(degenerate(run(g))) << g.n << " variant " << g.variant;
}

// In solid 39 the height stands over a corner of the rectangle. Section 0 gives lengths and
// angles, section 1 areas and volume.
TEST(PyramidsCalc, HeightThroughAVertexOfARectangle)
{
    // Sides 3 and 4, height 12: the edges are √(16 + 144) = 12.649, √(25 + 144) = 13 and √(9 +
    // 144) = 12.369. The faces 18.974, 24.739, 18 and 24 add up to 85.712, and the base 12 makes
    // it 97.712. The section through the height is 5 · 12 / 2 = 30. A height of 0 is computed, a
    // side of 0 is not.
    check({
        {"3 4 12 lengths and angles",
         {39, 0, {3, 4, 12}},
         {5, 14, 12.649, 13, 12.369, 71.565, 67.38, 75.964, 71.565, 75.964}},
        {"3 4 12 areas", {39, 0, {3, 4, 12}, 0, 1}, {12, 18.974, 24.739, 18, 24, 85.712, 97.712, 30.594, 30, 48}},
        {"height 0", {39, 0, {3, 4, 0}, 0, 1}, {12, 6, 6, 0, 0, 12, 24, 6, 0, 0}},
    });
    // Asked for in both sections, because the mass needs the volume whichever group of results is
    // on view.
    EXPECT_EQ(run({39, 0, {3, 4, 12}, 0, 1}).volume, 48);
    EXPECT_EQ(run({39, 0, {3, 4, 12}}).volume, 48);
    EXPECT_TRUE(degenerate(run({39, 0, {3, 0, 12}})));
    EXPECT_TRUE(degenerate(run({39, 0, {0, 4, 12}, 0, 1})));
}

// Equal face angles put the apex over the centre of the inscribed circle. Variants 0 to 2 of solid
// 40 give the triangle in three ways with the height, 3 to 5 the same three ways with the face
// angle in the fourth box.
TEST(PyramidsCalc, EqualFaceAnglesOnATriangle)
{
    // Sides 13, 14, 15 have the area 84 and the half perimeter 21, so the inscribed radius is 84 /
    // 21 = 4. Height 3 then gives the apothem 5, the face angle arctan(3 / 4) = 36.87, the lateral
    // area 21 · 5 = 105 and the volume 84. At 45° the height equals the radius, 4, and the volume
    // is 112. A face angle of 0 is computed as a flat body.
    check({
        {"13 14 15, H 3",
         {40, 0, {13, 14, 15, 3}},
         {59.49, 67.38, 53.13, 36.87, 20.41, 22.589, 18.542, 4, 8.125, 42, 8.602, 7.81, 9.434, 5}},
        {"13 14 15, H 3 areas", {40, 0, {13, 14, 15, 3}, 0, 1}, {84, 32.5, 35, 37.5, 105, 189, 84}},
        {"13 14 15, face 45",
         {40, 3, {13, 14, 15, 45}},
         {any, any, any, 4, any, any, any, 4, any, any, 9, any, any, 5.657}},
        {"13 14 15, face 45 areas", {40, 3, {13, 14, 15, 45}, 0, 1}, {any, any, any, any, any, any, 112}},
        {"two sides and B",
         {40, 1, {13, 14, 67.38, 3}},
         {15, 59.49, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"two sides and B, face 45",
         {40, 4, {13, 14, 67.3801350519596, 45}},
         {15, any, any, 4, any, any, any, any, any, any, any, any, any, any}},
        {"two sides and B, face 45 areas",
         {40, 4, {13, 14, 67.3801350519596, 45}, 0, 1},
         {any, any, any, any, any, any, 112}},
        {"side and angles",
         {40, 2, {13, 59.49, 67.38, 3}},
         {15, 14, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"side and angles, face",
         {40, 5, {13, 59.49, 67.38, 45}},
         {15, 14, any, any, any, any, any, any, any, any, any, any, any, any}},
        {"right triangle", {40, 0, {3, 4, 5, 1}}, {any, 90, any, 45, any, any, any, 1, 2.5, 12, any, any, any, any}},
        {"right triangle volume", {40, 0, {3, 4, 5, 1}, 0, 1}, {6, any, any, any, any, any, 2}},
        {"equilateral",
         {40, 0, {10, 10, 10, 5}},
         {60, 60, 60, any, any, any, any, 2.887, 5.774, 30, 7.638, 7.638, 7.638, any}},
        {"equilateral faces", {40, 0, {10, 10, 10, 5}, 0, 1}, {any, 28.868, 28.868, 28.868, any, any, any}},
        {"face angle 0", {40, 3, {13, 14, 15, 0}}, {any, any, any, 0, 0, 0, 0, 4, any, any, any, any, any, 4}},
    });
    // As the last case shows, the triangle is checked before the face angle: B 180 is named
    // although the face angle is 90 too. For two angles whose sum is too large the first of them
    // is named, box 1.
    checkRefusals({
        {"BC as the sum",
         {40, 0, {1, 2, 1, 3}},
         "сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !",
         1},
        {"AB as the sum",
         {40, 3, {2, 1, 1, 30}},
         "сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !",
         0},
        {"AC too long", {40, 0, {1, 1, 3, 3}}, "сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !", 2},
        {"B 180", {40, 1, {13, 14, 180, 3}}, "угол \u0412 должен быть менее 180° !", 2},
        {"A + B 180", {40, 2, {13, 100, 80, 3}}, "сумма углов \u0410 и \u0412 должна быть менее 180° !", 1},
        {"face 90", {40, 3, {13, 14, 15, 90}}, "угол между боковыми гранями и  основанием должен быть менее 90° !", 3},
        {"B 180 before the face", {40, 4, {13, 14, 180, 90}}, "угол \u0412 должен быть менее 180° !", 2},
    });
    EXPECT_EQ(run({40, 1, {13, 14, 179.99, 3}}).status, s::Status::Done);
    EXPECT_EQ(run({40, 3, {13, 14, 15, 89.99}}).status, s::Status::Done);
    // B = 0 passes the upper limit, and AC = 14 - 13 = 1 leaves a triangle without area.
    EXPECT_TRUE(degenerate(run({40, 1, {13, 14, 0, 3}})));
}

// Solid 41 takes the rhombus as side and angle A in variants 0 and 2, as two diagonals in 1 and 3;
// the third box is the height in the first two variants and the face angle in the others.
TEST(PyramidsCalc, EqualFaceAnglesOnARhombus)
{
    // Side 10 at 60° is 8.66 high, so the inscribed radius is 4.33 and height 12 gives the volume
    // 86.603 · 12 / 3 = 346.41. Diagonals 16 and 12 give the side √(64 + 36) = 10, the area 96 and
    // the radius 96 / 20 = 4.8; at 45° this is also the height, and the volume is 96 · 4.8 / 3 =
    // 153.6.
    check({
        {"a 10, A 60, H 12",
         {41, 0, {10, 60, 12}},
         {17.321, 10, 120, 70.158, 54.182, 67.38, 4.33, 40, 14.799, 13, 12.757}},
        {"a 10, A 60, H 12 areas", {41, 0, {10, 60, 12}, 0, 1}, {86.603, 63.787, 255.147, 341.75, 103.923, 60, 346.41}},
        {"diagonals 16 12, H 10", {41, 1, {16, 12, 10}}, {10, 73.74, 106.26, 64.359, any, any, 4.8, 40, any, any, any}},
        {"diagonals 16 12, H 10 areas", {41, 1, {16, 12, 10}, 0, 1}, {96, any, any, any, 80, 60, 320}},
        {"diagonals 16 12, face 45", {41, 3, {16, 12, 45}}, {10, 73.74, 106.26, 4.8, any, any, 4.8, 40, any, any, any}},
        {"diagonals 16 12, face 45 volume", {41, 3, {16, 12, 45}, 0, 1}, {any, any, any, any, any, any, 153.6}},
        {"a square", {41, 2, {10, 90, 45}}, {14.142, 14.142, 90, 5, 35.264, 35.264, 5, 40, any, any, any}},
        {"face angle 0", {41, 2, {10, 60, 0}}, {any, any, any, 0, 0, 0, any, any, any, any, any}},
        {"face angle 0 areas", {41, 2, {10, 60, 0}, 0, 1}, {any, any, any, any, 0, 0, 0}},
    });
    // The tolerance is 0: the section must not change the volume even in its last digit.
    EXPECT_NEAR(run({41, 0, {10, 60, 12}}).volume, run({41, 0, {10, 60, 12}, 0, 1}).volume, 0);
    // With A = 200 and a face angle of 95 both limits are broken, and the angle of the rhombus is
    // reported first.
    checkRefusals({
        {"A 180", {41, 0, {10, 180, 12}}, "угол \u0410  должен быть менее 180° !", 1},
        {"A 200 and face 95", {41, 2, {10, 200, 95}}, "угол \u0410  должен быть менее 180° !", 1},
        {"face 90", {41, 2, {10, 60, 90}}, "угол между боковой гранью и  основанием  должен быть менее 90° !", 2},
        {"face 90 on diagonals",
         {41, 3, {16, 12, 90}},
         "угол между боковой гранью и  основанием  должен быть менее 90° !",
         2},
    });
    EXPECT_EQ(run({41, 0, {10, 179.9, 12}}).status, s::Status::Done);
    // A zero side, angle or diagonal breaks no upper limit, so these cases get past the checks
    // above and are refused as degenerate.
    for (const Given& g :
         std::vector<Given>{{41, 0, {0, 60, 12}}, {41, 0, {10, 0, 12}}, {41, 1, {0, 12, 10}}, {41, 3, {16, 0, 45}}})
        EXPECT_TRUE(degenerate(run(g))) << g.variant;
}
