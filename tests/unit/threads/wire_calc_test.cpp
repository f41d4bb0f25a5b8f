// The size over three wires against the geometry of the profile itself: a
// circle laid in the groove tangent to both flanks, its centre found by
// halving, the flanks drawn from the standards' crest and root flats, not
// from the formulas under test.
#include "threads/wire_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace threads;

namespace {

const double pi = std::acos(-1.0);

struct Point {
    double x, y;  // along the axis from the groove's middle; from the axis (radius)
};

// The groove's right flank, from its top (the crest) down to where the
// straight flank ends at the root, and the radius of the crests a
// micrometer rests on.
struct Flank {
    Point top, bottom;
    double outside;
};

// Metric 60°: H = P·√3/2; the groove is 7P/8 wide at d (the crest flat is
// P/8) and P/4 wide at D1 = d − 5H/4, where the root radius H/6 takes over.
Flank metricFlank(double d, double P)
{
    const double H = P * std::sqrt(3.0) / 2;
    return {{7 * P / 16, d / 2}, {P / 8, d / 2 - 5 * H / 8}, d / 2};
}

// The 55° profile as its standard draws it: working height h = 0,640327·P,
// crest and root rounded with r = 0,137329·P. The flank runs through the
// pitch line P/4 from the groove's middle; it ends where the rounds touch
// it, the feet of the perpendiculars from their centres (the crest's at
// P/2, r below d/2; the root's on the middle, r above d1/2).
Flank flank55(double d, double P)
{
    const double b = 27.5 * pi / 180, h = 0.640327 * P, r = 0.137329 * P;
    const Point through{P / 4, (d - h) / 2};
    const Point along{std::sin(b), std::cos(b)};
    const auto foot = [&](Point c) {
        const double s = (c.x - through.x) * along.x + (c.y - through.y) * along.y;
        return Point{through.x + s * along.x, through.y + s * along.y};
    };
    return {foot({P / 2, d / 2 - r}), foot({0, d / 2 - h + r}), d / 2};
}

// Trapezoidal 30°: the crest flat P/2·(1 − tg 15°), the flank straight down
// to d3 = d − 2·(P/2 + ac).
Flank trapezoidFlank(double d, double P, double ac)
{
    const double t = std::tan(pi / 12);
    const double crestFlat = P / 2 * (1 - t);
    const double top = (P - crestFlat) / 2, depth = P / 2 + ac;
    return {{top, d / 2}, {top - depth * t, d / 2 - depth}, d / 2};
}

double halve(const std::function<bool(double)>& below, double lo, double hi)
{
    for (int i = 0; i < 300; ++i) {
        const double m = (lo + hi) / 2;
        (below(m) ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

// A wire of radius r in the groove: its centre on the groove's middle line
// at the height where its distance to the flank is r, and the foot of that
// distance, its point of contact.
struct Laid {
    Point centre, contact;
};

Laid lay(const Flank& f, double r)
{
    const double dx = f.top.x - f.bottom.x, dy = f.top.y - f.bottom.y, len = std::hypot(dx, dy);
    const auto distance = [&](double y) { return std::abs(dx * (y - f.bottom.y) - dy * (0 - f.bottom.x)) / len; };
    // Where the flank, drawn on, meets the middle line: the apex of the groove.
    const double apex = f.bottom.y - f.bottom.x * dy / dx;
    const double y = halve([&](double y) { return distance(y) < r; }, apex, apex + 1000);
    const double s = ((0 - f.bottom.x) * dx + (y - f.bottom.y) * dy) / (len * len);
    return {{0, y}, {f.bottom.x + s * dx, f.bottom.y + s * dy}};
}

double overWires(const Flank& f, double dw) { return 2 * (lay(f, dw / 2).centre.y + dw / 2); }
double contactDiameter(const Flank& f, double dw) { return 2 * lay(f, dw / 2).contact.y; }

// The wire whose contact, or whose top, lies at the height y.
double wireTouchingAt(const Flank& f, double y)
{
    return halve([&](double dw) { return lay(f, dw / 2).contact.y < y; }, 1e-9, 10 * f.top.x);
}
double wireLevelWith(const Flank& f, double y)
{
    return halve([&](double dw) { return overWires(f, dw) / 2 < y; }, 1e-9, 10 * f.top.x);
}

// The 55° flanks with d2 at the working height from d.
wires::Flanks pipe55(double d, double P) { return wires::pipe55(d, P, d - 0.640327 * P); }

struct Case {
    const char* name;
    wires::Flanks flanks;
    Flank flank;
};

std::vector<Case> cases()
{
    return {
        {"M10 x 1,5", wires::metric(10, 1.5), metricFlank(10, 1.5)},
        {"M20 x 2,5", wires::metric(20, 2.5), metricFlank(20, 2.5)},
        {"M1 x 0,25", wires::metric(1, 0.25), metricFlank(1, 0.25)},
        {"M68 x 6", wires::metric(68, 6), metricFlank(68, 6)},
        {"M600 x 6", wires::metric(600, 6), metricFlank(600, 6)},
        {"Tr 8 x 1,5", wires::trapezoid(8, 1.5), trapezoidFlank(8, 1.5, 0.15)},
        {"Tr 40 x 7", wires::trapezoid(40, 7), trapezoidFlank(40, 7, 0.5)},
        {"Tr 20 x 4", wires::trapezoid(20, 4), trapezoidFlank(20, 4, 0.25)},
        {"Tr 300 x 44", wires::trapezoid(300, 44), trapezoidFlank(300, 44, 1)},
        {"G 1/2", pipe55(20.955, 25.4 / 14), flank55(20.955, 25.4 / 14)},
        {"G 1/8", pipe55(9.728, 25.4 / 28), flank55(9.728, 25.4 / 28)},
        {"2 inch", pipe55(50.8, 25.4 / 4.5), flank55(50.8, 25.4 / 4.5)},
    };
}

}  // namespace

TEST(ThreeWires, SizeOverTheWiresOfEachFlankForm)
{
    const struct {
        wires::Flanks flanks;
        double d2, dw, M;
    } examples[] = {
        {wires::metric(20, 2.5), 18.376, 1.443, 20.541},
        {wires::metric(10, 1.5), 9.026, 0.866, 10.325},
        {wires::trapezoid(40, 7), 36.5, 3.623, 41.061},
    };
    for (const auto& e : examples) {
        EXPECT_NEAR(e.flanks.d2, e.d2, 0.0005);
        const double dw = wires::best(e.flanks);
        EXPECT_NEAR(dw, e.dw, 0.0005);
        EXPECT_NEAR(wires::overWires(e.flanks, dw), e.M, 0.0005);
    }
    // The factors of the best wire: 0,57735·P at 60°, 0,51764·P at 30°.
    EXPECT_NEAR(wires::best(wires::metric(10, 1)), 0.57735, 5e-6);
    EXPECT_NEAR(wires::best(wires::trapezoid(10, 1)), 0.51764, 5e-6);
}

// G 1/2 over the best wire, with the d2 of the standard's table, and the
// shop's factors of 55°: dw = 0,56369097·P, M = d2 + 3,16568057·dw − 0,96049106·P.
TEST(ThreeWires, The55DegreeProfile)
{
    const wires::Flanks g12 = wires::pipe55(20.955, 25.4 / 14, 19.793);
    const double dw = wires::best(g12);
    EXPECT_NEAR(dw, 1.02269648037161, 1e-13);
    EXPECT_NEAR(wires::overWires(g12, dw), 21.2879251619436, 1e-12);

    const wires::Flanks unit = wires::pipe55(1, 1, 0);
    EXPECT_NEAR(wires::best(unit), 0.56369097, 5e-9);
    EXPECT_NEAR(wires::overWires(unit, 1) - wires::overWires(unit, 0), 3.16568057, 5e-9);
    EXPECT_NEAR(-wires::overWires(unit, 0), 0.96049106, 5e-9);
    // A micrometer rests on d itself, not where the flank ends under the crest's round.
    EXPECT_EQ(g12.outside, 20.955);
    EXPECT_LT(g12.crest, 20.955);
}

// The size over the wires and the contact of any wire between the limits
// as the circle laid in the groove gives them; the best wire touches at d2.
TEST(ThreeWires, SizeAndContactAsTheCircleInTheGrooveGivesThem)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const double best = wires::best(c.flanks);
        EXPECT_NEAR(contactDiameter(c.flank, best), c.flanks.d2, 1e-9);
        for (double k : {0.9, 1.0, 1.1, 1.3}) {
            const double dw = best * k;
            EXPECT_NEAR(wires::overWires(c.flanks, dw), overWires(c.flank, dw), 1e-9) << dw;
            EXPECT_NEAR(wires::contactDiameter(c.flanks, dw), contactDiameter(c.flank, dw), 1e-9) << dw;
        }
    }
}

// The most wire touches the flanks at the crest; the least touches them at
// the root or stands level with the crests, whichever is thicker: in these
// profiles it is always the crests. Both are named in whole micrometres on
// the side that works.
TEST(ThreeWires, TheLeastAndTheMostWireFromTheProfile)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const double most = wireTouchingAt(c.flank, c.flank.top.y);
        const double onRoot = wireTouchingAt(c.flank, c.flank.bottom.y);
        const double level = wireLevelWith(c.flank, c.flank.outside);
        EXPECT_GT(level, onRoot);
        EXPECT_EQ(wires::thinner(c.flanks), wires::Fault::BelowCrests);
        const double least = std::max(level, onRoot);

        const double namedLeast = wires::least(c.flanks), namedMost = wires::most(c.flanks);
        EXPECT_GE(namedLeast, least - 1e-12);
        EXPECT_LT(namedLeast - 0.001, least);
        EXPECT_LE(namedMost, most + 1e-12);
        EXPECT_GT(namedMost + 0.001, most);
        EXPECT_NEAR(namedLeast * 1000, std::round(namedLeast * 1000), 1e-9);
        EXPECT_NEAR(namedMost * 1000, std::round(namedMost * 1000), 1e-9);

        EXPECT_EQ(wires::fault(c.flanks, namedLeast), wires::Fault::None);
        EXPECT_EQ(wires::fault(c.flanks, namedMost), wires::Fault::None);
        EXPECT_EQ(wires::fault(c.flanks, wires::best(c.flanks)), wires::Fault::None);
        EXPECT_EQ(wires::fault(c.flanks, least * (1 - 1e-9)), wires::Fault::BelowCrests);
        EXPECT_EQ(wires::fault(c.flanks, onRoot * 0.99), wires::Fault::BelowCrests);
        EXPECT_EQ(wires::fault(c.flanks, most * (1 + 1e-9)), wires::Fault::AboveCrest);
        EXPECT_EQ(wires::fault(c.flanks, 0), wires::Fault::NotPositive);
        EXPECT_EQ(wires::fault(c.flanks, -1), wires::Fault::NotPositive);
        EXPECT_EQ(wires::fault(c.flanks, std::nan("")), wires::Fault::NotPositive);
    }
    // At 60° the wires run from (d − d2 + P/2·ctg 30°)/3 = 0,50518·P to 7√3/12·P = 1,01036·P.
    EXPECT_EQ(wires::least(wires::metric(10, 1)), 0.506);
    EXPECT_EQ(wires::most(wires::metric(10, 1)), 1.01);
}

// A profile whose flanks end high above the root (here at d2) refuses a
// thin wire for its contact below them, before it would sink.
TEST(ThreeWires, AShortFlankRefusesByTheRoot)
{
    const wires::Flanks full = wires::metric(10, 1.5);
    const wires::Flanks shortFlank{full.alpha, full.P, full.d2, full.crest, full.d2, full.outside};
    const Flank f{metricFlank(10, 1.5).top, {1.5 / 4, full.d2 / 2}, 5};
    const double onRoot = wireTouchingAt(f, f.bottom.y);
    EXPECT_NEAR(onRoot, wires::best(full), 1e-9);
    EXPECT_EQ(wires::thinner(shortFlank), wires::Fault::BelowRoot);
    EXPECT_EQ(wires::fault(shortFlank, onRoot * (1 - 1e-9)), wires::Fault::BelowRoot);
    EXPECT_EQ(wires::fault(shortFlank, wireLevelWith(f, f.outside) * 0.99), wires::Fault::BelowRoot);
    EXPECT_EQ(wires::least(shortFlank), std::ceil(onRoot * 1000) / 1000);
    EXPECT_EQ(wires::fault(shortFlank, wires::least(shortFlank)), wires::Fault::None);
}
