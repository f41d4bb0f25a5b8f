// The solids' calculations against the worked examples (three decimals,
// angles in degrees), their refusals with the box to focus, and run-time
// errors that leave nothing to show.
#include "geometry/solids_calc.h"
#include "solids_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace s = geometry::solids;
using solids_outcome::messageText;
using solids_outcome::shown;

namespace {

s::Outcome run(int n, int variant, std::initializer_list<double> g, double count = 0)
{
    s::Inputs in;
    in.n = n;
    in.variant = variant;
    int i = 0;
    for (double x : g) in.g[size_t(i++)] = x;
    in.count = count;
    return s::compute(in);
}

struct Example {
    const char* what;
    int n, variant;
    std::vector<double> g;
    std::vector<double> rows;
    double count = 0;
};

}  // namespace

TEST(SolidsCalc, SolidsFromTheirGivenQuantities)
{
    const std::vector<Example> examples = {
        {"cube edge 10", 4, 0, {10}, {100, 600, 1000, 14.142, 17.321, 5, 8.66}},
        {"cube volume 1000", 4, 3, {1000}, {10, 100, 600, 14.142, 17.321, 5, 8.66}},
        {"cylinder R 5 H 10", 10, 0, {5, 10}, {78.54, 314.159, 471.239, 785.398, 14.142, 100, 45, 7.071}},
        {"cone R 3 H 4", 5, 0, {3, 4}, {5, 53.13, 73.74, 216, 1.5, 3.125, 28.274, 47.124, 75.398, 37.699}},
        {"cone radius 5 generatrix 3",
         5,
         1,
         {5, 3},
         {4, 53.13, 73.74, 216, 1.5, 3.125, 28.274, 47.124, 75.398, 37.699}},
        {"cone generatrix 10 angle 30",
         5,
         3,
         {10, 30},
         {8.66, 5, 120, 311.769, 2.321, 10, 235.619, 272.07, 507.689, 392.699}},
        {"sphere radius 5", 6, 0, {5}, {314.159, 523.599}},
        {"sphere surface 314.159", 6, 1, {314.159}, {5, 523.598}},
        {"sphere volume 1000", 6, 2, {1000}, {6.204, 483.598}},
        {"segment A R 10 d 6", 7, 0, {10, 6}, {8, 4, 50.265, 201.062, 251.327, 452.389, 435.634}},
        {"segment A R 10 r 8", 7, 1, {10, 8}, {6, 4, 50.265, 201.062, 251.327, 452.389, 435.634}},
        {"segment A r 8 h 4", 7, 2, {8, 4}, {10, 6, 50.265, 201.062, 251.327, 452.389, 435.634}},
        {"segment A r 5 h 5", 7, 2, {5, 5}, {5, 0, 31.416, 78.54, 157.08, 235.619, 261.799}},
        {"segment B R 5 d 3", 107, 0, {5, 3}, {4, 8, 25.133, 50.265, 251.327, 301.593, 469.145}},
        {"segment A R 5 d 3", 7, 0, {5, 3}, {4, 2, 25.133, 50.265, 62.832, 113.097, 54.454}},
        {"segment B r 4 h 8", 107, 2, {4, 8}, {5, 3, 25.133, 50.265, 251.327, 301.593, 469.145}},
        {"tetrahedron edge 1", 12, 0, {1}, {0.816, 0.204, 0.612, 0.433, 1.732, 0.118, 54.736, 70.529, 180}},
        {"tetrahedron height 1", 12, 1, {1}, {1.225, 0.25, 0.75, 0.65, 2.598, 0.217, 54.736, 70.529, 180}},
        {"tetrahedron face 1", 12, 4, {1}, {1.52, 1.241, 0.31, 0.931, 4, 0.414, 54.736, 70.529, 180}},
        {"tetrahedron volume 1000",
         12,
         6,
         {1000},
         {20.396, 16.654, 4.163, 12.49, 180.141, 720.562, 54.736, 70.529, 180}},
        {"octahedron edge 1", 13, 0, {1}, {1.414, 0.408, 0.707, 0.433, 3.464, 0.471, 109.471, 240}},
        {"octahedron circumscribed 1", 13, 3, {1}, {1.414, 2, 0.577, 0.866, 6.928, 1.333, 109.471, 240}},
        {"octahedron volume 1000", 13, 6, {1000}, {12.849, 18.171, 5.246, 9.086, 71.489, 571.911, 109.471, 240}},
        {"dodecahedron edge 1", 14, 0, {1}, {1.114, 1.401, 1.72, 20.646, 7.663, 116.565, 324}},
        {"dodecahedron face 1", 14, 3, {1}, {0.762, 0.849, 1.068, 12, 3.396, 116.565, 324}},
        {"dodecahedron volume 1000", 14, 5, {1000}, {5.072, 5.648, 7.107, 44.263, 531.161, 116.565, 324}},
        {"icosahedron edge 1", 15, 0, {1}, {0.756, 0.951, 0.433, 8.66, 2.182, 138.19, 300}},
        {"icosahedron circumscribed 1", 15, 2, {1}, {1.051, 0.795, 0.479, 9.575, 2.536, 138.19, 300}},
        {"icosahedron total 1", 15, 4, {1}, {0.34, 0.257, 0.323, 0.05, 0.086, 138.19, 300}},
        {"truncated cone 2 1 3", 17, 0, {2, 1, 3}, {3.162, 71.565, 3.142, 12.566, 29.804, 45.512, 9, 21.991, 2.236}},
        {"truncated cone 1 2 generatrix 3",
         17,
         1,
         {1, 2, 3},
         {2.828, 70.529, 3.142, 12.566, 28.274, 43.982, 8.485, 20.733, 2.187}},
        {"truncated cone upper 1 H 3 60°",
         17,
         2,
         {1, 3, 60},
         {2.732, 3.464, 3.142, 23.449, 40.615, 67.206, 11.196, 35.174, 2.765}},
        {"truncated cone lower 2 H 3 60°",
         17,
         3,
         {2, 3, 60},
         {0.268, 3.464, 0.226, 12.566, 24.682, 37.474, 6.804, 14.476, 2.171}},
        {"layer A R 10 a 16 h 2", 19, 0, {10, 16, 2}, {12, 201.062, 113.097, 125.664, 439.823, 318.348}},
        {"layer A R 10 b 12 h 8", 19, 1, {10, 12, 8}, {20, 314.159, 113.097, 502.655, 929.911, 1977.109}},
        {"sector R 10 r 6", 20, 0, {10, 6}, {2, 73.74, 188.496, 125.664, 314.159, 418.879}},
        {"sector r = R = 5", 20, 0, {5, 5}, {5, 180, 78.54, 157.08, 235.619, 261.799}},
        {"star N 6",
         21,
         0,
         {10, 8, 5, 5},
         {4.004, 164.955, 104.955, 9.125, 7.3, 60, 49.961, 145.031, 254.992, 274.519},
         6},
        {"torus 10 2", 22, 0, {10, 2}, {25.133, 3.142, 157.914, 78.957}},
        {"torus 4 2", 22, 0, {4, 2}, {6.283, 3.142, 39.478, 19.739}},
        {"fillet 2 1 4", 24, 0, {2, 1, 4}, {1.866, 2.134, 11.725, 6.704, 0.785, 19.214, 5.811}},
        {"fillet 2 2 3", 24, 0, {2, 2, 3}, {1, 2, 6.283, 12.566, 3.142, 21.991, 8.378}},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        s::Inputs in;
        in.n = e.n;
        in.variant = e.variant;
        for (size_t i = 0; i < e.g.size(); ++i) in.g[i] = e.g[i];
        in.count = e.count;
        const s::Outcome o = s::compute(in);
        ASSERT_EQ(o.status, s::Status::Done);
        ASSERT_EQ(o.rows.size(), e.rows.size());
        for (size_t i = 0; i < e.rows.size(); ++i) EXPECT_NEAR(shown(o.rows[i]), e.rows[i], 1e-9) << "row " << i;
    }
}

TEST(SolidsCalc, VolumeLeftForTheMass)
{
    // The cube's volume is recomputed from its edge; the sphere's and the
    // polyhedra's given volume stays as typed.
    EXPECT_NEAR(run(4, 3, {1000}).volume, 1000, 1e-9);
    EXPECT_EQ(run(6, 2, {1000}).volume, 1000);
    EXPECT_EQ(run(12, 6, {1000}).volume, 1000);
    EXPECT_EQ(run(14, 5, {1000}).volume, 1000);
    // Half a sphere each way: the two segments of one cut make the sphere.
    EXPECT_NEAR(run(7, 0, {5, 3}).volume + run(107, 0, {5, 3}).volume, 4.0 / 3 * s::Пи * 125, 1e-9);
}

TEST(SolidsCalc, ConeAndTruncatedConeReorderTheirTypedValues)
{
    const s::Outcome cone = run(5, 2, {5, 4});
    ASSERT_EQ(cone.rewrites.size(), 2u);
    EXPECT_EQ(cone.rewrites[0], (std::pair<int, double>{0, 4}));
    EXPECT_EQ(cone.rewrites[1], (std::pair<int, double>{1, 5}));
    EXPECT_TRUE(run(5, 0, {5, 4}).rewrites.empty());
    // The truncated cone rewrites its radii even when it then refuses.
    const s::Outcome refused = run(17, 1, {2, 1, 1});
    EXPECT_EQ(refused.status, s::Status::Refused);
    EXPECT_EQ(refused.rewrites.size(), 2u);
    EXPECT_EQ(refused.rewrites[0].second, 1);
}

TEST(SolidsCalc, TruncatedConeWithEqualOrNearEqualRadii)
{
    const s::Outcome equal = run(17, 0, {5, 5, 10});
    ASSERT_EQ(equal.status, s::Status::Done);
    EXPECT_NEAR(shown(equal.rows[4]), 314.159, 1e-9);  // lateral area of the cylinder
    EXPECT_NEAR(shown(equal.rows[7]), 785.398, 1e-9);  // its volume
    const s::Outcome near = run(17, 0, {9.9999, 10, 100});
    EXPECT_NEAR(shown(near.rows[4]), 6283.154, 1e-9);
    // Against the frustum integrated numerically.
    double V = 0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const double r = 9.9999 + 0.0001 * (i + 0.5) / steps;
        V += M_PI * r * r * 100.0 / steps;
    }
    EXPECT_NEAR(near.volume, V, 1e-3);
}

TEST(SolidsCalc, RefusalsWithTheirTextsAndFocus)
{
    struct Case {
        const char* what;
        int n, variant;
        std::vector<double> g;
        std::string message;
        int focus;
        double count = 0;
    };
    const std::vector<Case> cases = {
        {"cone angle 90", 5, 3, {10, 90}, "угол должен быть меньше 90°", 1},
        {"cone angle 0", 5, 3, {10, 0}, "угол должен быть больше 0°", 1},
        {"cone height 0", 5, 0, {10, 0}, "высота должна быть больше 0", 1},
        {"cone generatrix equal to the radius", 5, 1, {10, 10}, "образующая должна быть больше радиуса основания, более <10.000000>", 1},
        {"cylinder bases take the whole surface",
         10,
         2,
         {10, 20},
         "площадь полной поверхности должна быть более <20.000000>",
         1},
        {"segment d = R", 7, 0, {10, 10}, "радиус шара должен быть больше расстояния от центра до сечения", 1},
        {"segment r > R", 7, 1, {10, 11}, "радиус шара должен быть не менее радиуса сечения", 1},
        {"segment A h > r", 7, 2, {4, 5}, "высота сегмента должна быть не более радиуса сечения", 1},
        {"segment B h < r", 107, 2, {4, 2}, "высота сегмента должна быть не менее радиуса сечения ", 1},
        {"truncated cone short generatrix",
         17,
         1,
         {1, 2, 1},
         "при заданных радиусах образующая\n\rдолжна быть более <1.000000>",
         2},
        {"truncated cone angle 90", 17, 2, {1, 3, 90}, "угол должен быть менее 90°", 2},
        {"truncated cone angle 90, lower radius", 17, 3, {1, 3, 95}, "угол должен быть менее 90°", 2},
        {"truncated cone angle 0", 17, 2, {1, 3, 0}, "угол должен быть более 0°", 2},
        {"truncated cone angle 0, lower radius", 17, 3, {1, 3, 0}, "угол должен быть более 0°", 2},
        // A slope too flat for the height would put the upper radius below zero.
        {"truncated cone upper radius below zero",
         17,
         3,
         {50, 100, 60},
         "при заданных радиусе и высоте угол\n\rдолжен быть более <63.435000>°",
         2},
        {"truncated cone upper radius zero",
         17,
         3,
         {1, 1, 45},
         "при заданных радиусе и высоте угол\n\rдолжен быть более <45.000000>°",
         2},
        {"layer a > 2R", 19, 0, {10, 21, 2}, "хорда ''a'' не может превышать диаметра шара!", 1},
        {"layer b > 2R", 119, 1, {10, 21, 2}, "хорда ''b'' не может превышать диаметра шара!", 1},
        {"layer A b > a", 19, 2, {10, 12, 2}, "хорда ''b'' не может превышать хорды ''a''!", 1},
        {"layer A too high",
         19,
         0,
         {10, 16, 5},
         "при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более <4.000000>!",
         2},
        {"layer B outside its bounds",
         119,
         0,
         {10, 16, 2},
         "при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  <16.000000> и не менее <6.000000>!",
         2},
        {"layer B bounds cut and rounded",
         119,
         0,
         {10, 17, 2},
         "при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  <15.267000> и не менее <5.268000>!",
         2},
        {"layer A variant 1 too high",
         19,
         1,
         {10, 12, 9},
         "при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более <8.000000>!",
         2},
        {"layer B variant 1",
         119,
         1,
         {10, 12, 1},
         "при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более <18.000000> и не менее <8.000000>!",
         2},
        {"layer B chords",
         119,
         2,
         {6, 8, 1},
         "при  данном варианте и указанных значениях хорд\rвысота слоя должна быть не менее <2.646000>!",
         2},
        {"sector r > R", 20, 0, {5, 5.001}, "радиус сечения ''r'' не может превышать радиус шара!", 1},
        {"star root too large",
         21,
         0,
         {100, 60, 5, 5},
         "при заданном диаметре ''d3'' и количестве зубьев \rдиаметр основания по впадинам должен быть менее <50.000000>!",
         1,
         3},
        {"star B above 90", 21, 0, {10, 8, 5, 91}, "угол ''В'' должен быть не более 90°", 3, 6},
        {"star B 90",
         21,
         0,
         {10, 8, 5, 90},
         "при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен ",
         0,
         6},
        {"torus D < 2d", 22, 0, {3, 2}, "Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!", 1},
        {"fillet d > D", 24, 0, {1, 2, 5}, "диаметр цилиндра должен быть менее диаметра сферической части !", 1},
        // The bound 1,8660254: the least figure of three decimals above it named.
        {"fillet too short", 24, 0, {2, 1, 1.5}, "общая длина галтели\rдолжна быть более <1.867000>!", 2},
        {"fillet at the bound", 24, 0, {2, 1, 1.866}, "общая длина галтели\rдолжна быть более <1.867000>!", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s::Inputs in;
        in.n = c.n;
        in.variant = c.variant;
        for (size_t i = 0; i < c.g.size(); ++i) in.g[i] = c.g[i];
        in.count = c.count;
        const s::Outcome o = s::compute(in);
        ASSERT_EQ(o.status, s::Status::Refused);
        EXPECT_EQ(messageText(o), c.message);
        EXPECT_EQ(o.focus, c.focus);
        EXPECT_TRUE(o.rows.empty());
    }
}

TEST(SolidsCalc, AcceptedAtTheirBounds)
{
    EXPECT_EQ(run(5, 3, {10, 89.999}).status, s::Status::Done);
    EXPECT_EQ(run(7, 1, {5, 5}).status, s::Status::Done);    // r = R: hemisphere
    EXPECT_EQ(run(107, 2, {4, 4}).status, s::Status::Done);  // h = r
    EXPECT_EQ(run(22, 0, {4, 2}).status, s::Status::Done);   // D = 2d
    const s::Outcome fillet = run(24, 0, {2, 1, 1.867});
    ASSERT_EQ(fillet.status, s::Status::Done);
    EXPECT_NEAR(shown(fillet.rows[1]), 0.001, 1e-9);
    EXPECT_EQ(run(19, 0, {10, 20, 10}).status, s::Status::Done);  // a = 2R, h = R
    EXPECT_EQ(run(119, 0, {10, 20, 10}).status, s::Status::Done);
    // A star whose top tip circle shrinks to a point.
    const double B = std::atan(1.0 / 1) * 180 / s::Пи;  // tan B = 1: d1 = 10 − 2·5
    const s::Outcome star = run(21, 0, {10, 8, 5, B}, 6);
    ASSERT_EQ(star.status, s::Status::Done);
    EXPECT_NEAR(star.rows[3].value, 0, 1e-9);
}

// A bound that a message quotes to three decimals rounds a half up where its
// double lies below it: the fillet 0,045 / 0,027 needs more than 0,0405.
TEST(SolidsCalc, BoundOnAHalfRoundsUp)
{
    s::Inputs in;
    in.n = 24;
    for (const auto& [D, d, message] :
         {std::tuple{0.045, 0.027, "общая длина галтели\rдолжна быть более <0.041000>!"},
          std::tuple{0.095, 0.057, "общая длина галтели\rдолжна быть более <0.086000>!"}}) {
        in.g[0] = D;
        in.g[1] = d;
        in.g[2] = 0.01;
        const s::Outcome o = s::compute(in);
        ASSERT_EQ(o.status, s::Status::Refused);
        EXPECT_EQ(messageText(o), message);
    }
}

TEST(SolidsCalc, DegenerateSolidsAreRefusedNamingAnInput)
{
    // The cone and the frustum name the limit; any other division by zero
    // or root of a negative names the first given value that is nothing
    // (else the first) by its caption. No rows either way.
    const struct {
        const char* what;
        s::Outcome o;
        const char* message;  // null: the general one
        int focus;
    } cases[] = {
        {"cone, height as long as its generatrix", run(5, 2, {5, 5}), "образующая должна быть больше высоты, более <5.000000>", 1},
        {"cone of radius 0 and a height", run(5, 0, {0, 4}), "радиус основания должен быть больше 0", 0},
        {"cone of radius 0 and a generatrix", run(5, 1, {0, 4}), "радиус основания должен быть больше 0", 0},
        {"cone of no generatrix", run(5, 3, {0, 30}), "образующая должна быть больше 0", 0},
        {"frustum of height 0", run(17, 0, {1, 2, 0}), "высота должна быть больше 0", 2},
        {"frustum of no bases", run(17, 0, {0, 0, 5}), "радиус нижнего основания должен быть больше 0", 1},
        {"frustum of height 0 by an angle", run(17, 2, {5, 0, 45}), "высота должна быть больше 0", 1},
        {"frustum of no lower base by an angle", run(17, 3, {0, 5, 45}),
         "радиус нижнего основания должен быть больше 0", 0},
        {"segment", run(7, 2, {8, 0}), nullptr, 1},
        {"cylinder", run(10, 1, {0, 5}), nullptr, 0},
        {"cylinder by areas", run(10, 4, {0, 5}), nullptr, 0},
        {"cylinder of nothing", run(10, 0, {0, 0}), nullptr, 0},
        {"layer", run(19, 2, {16, 12, 0}), nullptr, 2},
        {"sector", run(20, 0, {0, 0}), nullptr, 0},
        {"star", run(21, 0, {10, 8, 0, 5}, 6), nullptr, 2},
        {"cube of a negative area", run(4, 1, {-4}), nullptr, 0},
        {"tetrahedron", run(12, 6, {-1}), nullptr, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.o.status, s::Status::Refused) << c.what;
        EXPECT_TRUE(c.o.rows.empty()) << c.what;
        EXPECT_EQ(c.o.focus, c.focus) << c.what;
        const std::string text = messageText(c.o);
        if (c.message) {
            EXPECT_EQ(text, c.message) << c.what;
        } else {
            EXPECT_EQ(text.rfind("при заданных исходных данных тело не существует, уточните ''", 0), 0u) << text;
        }
    }
    // Equal height and generatrix are refused after the exchange was made.
    EXPECT_EQ(run(5, 2, {5, 5}).rewrites.size(), 2u);
    // A solid without procedures computes nothing.
    EXPECT_EQ(run(99, 0, {1, 2, 3}).status, s::Status::Failed);
}

TEST(SolidsCalc, NoNegativeOrHugeValueComesOut)
{
    // A total area below twice the base area would give a negative height:
    // refused, naming the least total area.
    const s::Outcome c = run(10, 2, {100, 150});
    ASSERT_EQ(c.status, s::Status::Refused);
    EXPECT_TRUE(c.rows.empty());
    // The cone with the angle 0 would have a sphere radius of 1E+16.
    const s::Outcome flat = run(5, 3, {5, 0});
    ASSERT_EQ(flat.status, s::Status::Refused);
    EXPECT_TRUE(flat.rows.empty());
    // Just inside the bounds the values stand, positive.
    for (const s::Outcome& o : {run(10, 2, {100, 200.001}), run(5, 3, {5, 0.001}), run(17, 3, {50, 100, 63.5})}) {
        ASSERT_EQ(o.status, s::Status::Done);
        for (const auto& row : o.rows) EXPECT_GE(row.value, 0);
        EXPECT_GT(o.volume, 0);
    }
}
