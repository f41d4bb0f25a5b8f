// Holes on a circle, checked by what the layout must be: every hole on the
// circle, neighbours a chord apart measured between their centres, the
// holes balanced about the centre, the first where it was asked for, and
// each angle where a protractor laid from the chosen zero, the chosen way
// round, puts it.
#include "geometry/hole_circle_calc.h"

#include "kit/numtext.h"
#include "shell/shared/limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <utility>
#include <complex>

namespace {

namespace holes = geometry::holes;
using holes::Направление;
using holes::Отсчет;

holes::Раскладка круг(int n, double D, double first, double cx = 0, double cy = 0, double pitch = 0,
                      Отсчет from = Отсчет::ОтОсиX, Направление way = Направление::ПротивЧасовой)
{
    return {n, D, first, pitch, cx, cy, from, way};
}

// Where a hole at `a` degrees as counted lies, by the protractor: the zero's
// direction turned by a the chosen way.
void byProtractor(const holes::Раскладка& р, double a, double& x, double& y)
{
    const double pi = std::acos(-1.0);
    const double zero = р.отсчет == Отсчет::ОтОсиX ? 0 : 90;
    const double sense = р.направление == Направление::ПротивЧасовой ? 1 : -1;
    const double t = (zero + sense * a) * pi / 180;
    x = р.cx + р.диаметр / 2 * std::cos(t);
    y = р.cy + р.диаметр / 2 * std::sin(t);
}

TEST(HoleCircle, EveryLayoutIsEvenAndOnItsCircle)
{
    struct Case {
        int n;
        double D, first, cx, cy;
    };
    const Case cases[] = {
        {2, 50, 0, 0, 0},    {3, 100, -30, 10, -5.5},  {8, 120, 0, 0, 0},     {7, 33.3, 12.5, -100, 200},
        {12, 250, 15, 0, 0}, {360, 1000, 359.9, 1, 1}, {5, 0.001, 720, 0, 0}, {17, 1e6, -1e3, 3, 4},
    };
    for (const Case& c : cases)
        for (Отсчет from : {Отсчет::ОтОсиX, Отсчет::От12})
            for (Направление way : {Направление::ПротивЧасовой, Направление::ПоЧасовой}) {
                SCOPED_TRACE(testing::Message() << c.n << " on " << c.D << " from " << c.first << " zero " << int(from)
                                                << " way " << int(way));
                const holes::Раскладка р = круг(c.n, c.D, c.first, c.cx, c.cy, 0, from, way);
                const auto h = holes::layout(р);
                ASSERT_EQ(int(h.size()), c.n);
                const double tol = 1e-12 * std::max(1.0, c.D);
                double sx = 0, sy = 0;
                for (int i = 0; i < c.n; ++i) {
                    const auto& a = h[std::size_t(i)];
                    const auto& b = h[std::size_t((i + 1) % c.n)];
                    EXPECT_NEAR(std::hypot(a.x - c.cx, a.y - c.cy), c.D / 2, tol);
                    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), holes::chord(р), tol);
                    EXPECT_GE(a.angle, 0);
                    EXPECT_LT(a.angle, 360);
                    double x = 0, y = 0;
                    byProtractor(р, a.angle, x, y);
                    EXPECT_NEAR(a.x, x, tol);
                    EXPECT_NEAR(a.y, y, tol);
                    sx += a.x - c.cx;
                    sy += a.y - c.cy;
                }
                EXPECT_NEAR(sx, 0, tol * c.n);
                EXPECT_NEAR(sy, 0, tol * c.n);
                // the first hole where it was asked for, the rest on by the step
                double x = 0, y = 0;
                byProtractor(р, c.first, x, y);
                EXPECT_NEAR(h[0].x, x, tol);
                EXPECT_NEAR(h[0].y, y, tol);
                const double step = std::fmod(h[1].angle - h[0].angle + 360, 360);
                EXPECT_NEAR(step, 360.0 / c.n, 1e-9);
            }
}

// On an axis a coordinate is the centre's exactly: no 3,7E-15 left of a sine.
TEST(HoleCircle, HolesOnTheAxesLieExactlyOnThem)
{
    const auto h = holes::layout(круг(8, 120, 0));
    EXPECT_EQ(h[0].x, 60);
    EXPECT_EQ(h[0].y, 0);
    EXPECT_EQ(h[2].x, 0);
    EXPECT_EQ(h[2].y, 60);
    EXPECT_EQ(h[4].x, -60);
    EXPECT_EQ(h[4].y, 0);
    EXPECT_EQ(h[6].x, 0);
    EXPECT_EQ(h[6].y, -60);
    EXPECT_NEAR(h[1].x, 42.426406871192853, 1e-12);
    EXPECT_EQ(holes::chord(круг(2, 50, 0)), 50);
    EXPECT_NEAR(holes::chord(круг(8, 120, 0)), 45.922, 0.0005);
    const auto turned = holes::layout(круг(4, 10, -90, 1, 1));
    EXPECT_EQ(turned[0].angle, 270);
    EXPECT_EQ(turned[0].x, 1);
    EXPECT_EQ(turned[0].y, -4);
}

// As a drawing counts them: from 12 o'clock clockwise, 6 holes on Ø100 put
// hole 1 at (0; 50) and hole 2 at (43,301; 25); counter-clockwise from 12
// hole 2 lies left, at (−43,301; 25); clockwise from 3 o'clock hole 2 lies
// below the axis.
TEST(HoleCircle, FromTwelveOClockAndClockwise)
{
    const auto cw12 = holes::layout(круг(6, 100, 0, 0, 0, 0, Отсчет::От12, Направление::ПоЧасовой));
    EXPECT_EQ(cw12[0].x, 0);
    EXPECT_EQ(cw12[0].y, 50);
    EXPECT_NEAR(cw12[1].x, 43.30127018922193, 1e-12);
    EXPECT_NEAR(cw12[1].y, 25, 1e-12);
    EXPECT_NEAR(cw12[1].angle, 60, 1e-12);
    EXPECT_EQ(cw12[3].y, -50);
    const auto ccw12 = holes::layout(круг(6, 100, 0, 0, 0, 0, Отсчет::От12, Направление::ПротивЧасовой));
    EXPECT_NEAR(ccw12[1].x, -43.30127018922193, 1e-12);
    EXPECT_NEAR(ccw12[1].y, 25, 1e-12);
    const auto cw3 = holes::layout(круг(4, 100, 0, 0, 0, 0, Отсчет::ОтОсиX, Направление::ПоЧасовой));
    EXPECT_EQ(cw3[1].x, 0);
    EXPECT_EQ(cw3[1].y, -50);
    // a first angle of 90 clockwise from 12 is 3 o'clock
    const auto at3 = holes::layout(круг(2, 10, 90, 0, 0, 0, Отсчет::От12, Направление::ПоЧасовой));
    EXPECT_EQ(at3[0].x, 5);
    EXPECT_EQ(at3[0].y, 0);
}

// On an arc: n holes at the pitch from the first, the chord between
// neighbours at the pitch. 5 holes at 15° on Ø200: the last at 60°.
TEST(HoleCircle, HolesOnAnArcAtAPitch)
{
    const holes::Раскладка arc = круг(5, 200, 0, 0, 0, 15);
    const auto h = holes::layout(arc);
    ASSERT_EQ(h.size(), 5u);
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i].angle, 15.0 * double(i), 1e-12);
    EXPECT_NEAR(h[4].x, 50, 1e-12);
    EXPECT_NEAR(h[4].y, 86.60254037844386, 1e-12);
    EXPECT_NEAR(holes::chord(arc), 2 * 100 * std::sin(7.5 * std::acos(-1.0) / 180), 1e-12);
    EXPECT_NEAR(std::hypot(h[1].x - h[0].x, h[1].y - h[0].y), holes::chord(arc), 1e-12);
    // past 360° on the way: 3 holes at 100° from 300° are at 300, 40, 140
    const auto wrap = holes::layout(круг(3, 10, 300, 0, 0, 100));
    EXPECT_NEAR(wrap[1].angle, 40, 1e-12);
    EXPECT_NEAR(wrap[2].angle, 140, 1e-12);
    // the most pitch that keeps the holes within a turn
    EXPECT_EQ(holes::наибольшийШаг(8), 45);
    EXPECT_EQ(holes::шагРаскладки(круг(8, 1, 0)), 45);
    EXPECT_EQ(holes::шагРаскладки(круг(8, 1, 0, 0, 0, 30)), 30);
}

// A first angle of any size, once taken to one turn, spaces the holes
// evenly: the window hands the turn over, and the layout's own reduction
// is exact on a double too.
TEST(HoleCircle, AnyFirstAngleGivesEvenSpacing)
{
    for (double first : {1e16, 1.2345678901234568e17, -1e16, 1e300, 7e22})
        for (int n : {4, 7, 360}) {
            const auto h = holes::layout(круг(n, 100, first));
            for (int i = 0; i < n; ++i) {
                const double step = std::fmod(h[std::size_t((i + 1) % n)].angle - h[std::size_t(i)].angle + 360, 360);
                EXPECT_NEAR(step, 360.0 / n, 1e-9) << first << " " << n << " at " << i;
            }
        }
}

// The most pitch a refusal names, at three decimals rounded down, is taken;
// one unit of its last digit more is not, at every count.
TEST(HoleCircle, TheMostPitchNamedIsTheMostThatWorks)
{
    for (int n = holes::наименьшееЧисло; n <= holes::наибольшееЧисло; ++n) {
        const double named = shared::граница(holes::наибольшийШаг(n), shared::вниз);
        EXPECT_TRUE(holes::шагУмещается(named, n)) << n;
        EXPECT_TRUE(holes::шагУмещается(360.0 / n, n)) << n;
        EXPECT_FALSE(holes::шагУмещается(named + 0.001, n)) << n;
    }
    EXPECT_EQ(shared::граница(holes::наибольшийШаг(7), shared::вниз), 51.428);
}

// A figure as the table shows it, at three decimals.
std::string at3(double v) { return kit::formatPicture(v, QStringLiteral("0.000")).toStdString(); }

// Whether the first two holes at a step on the diameter can show in rows
// with the same angle or the same centre, or their chord as 0: each put
// where it is likeliest, their midpoint on the middle of a thousandth, the
// first angle so for the angles, the centre so for the coordinates, at
// first angles all round in tenths of a degree and about the four where
// the chord runs at 45°.
bool someRowsMeet(double D, double step)
{
    if (at3(D * std::sin(step / 2 * std::acos(-1.0) / 180)) == at3(0)) return true;
    const auto angles = holes::layout(круг(2, D, 10 - step / 2, 0, 0, step));
    if (at3(angles[0].angle) == at3(angles[1].angle)) return true;
    std::vector<double> firsts;
    for (int i = 0; i < 3600; ++i) firsts.push_back(i / 10.0);
    for (int k = 0; k < 4; ++k)
        for (int j = -20; j <= 20; ++j) firsts.push_back(45 + 90 * k - step / 2 + j * 0.0001);
    for (double first : firsts) {
        const auto at0 = holes::layout(круг(2, D, first, 0, 0, step));
        const double mx = (at0[0].x + at0[1].x) / 2, my = (at0[0].y + at0[1].y) / 2;
        const auto h = holes::layout(круг(2, D, first, 5 - mx, 7 - my, step));
        if (at3(h[0].x) == at3(h[1].x) && at3(h[0].y) == at3(h[1].y)) return true;
    }
    return false;
}

// The least angular pitch a refusal names for a diameter, and the least
// diameter for a count or a pitch, at three decimals rounded up: at the
// figure named no first angle or centre brings two rows together, and one
// unit of its last digit less some does. Small diameters are bound by the
// chord, large ones by the angles' own thousandth.
TEST(HoleCircle, TheLeastNamedPartsTheHolesAndOneUnitLessDoesNot)
{
    struct Pitch {
        double D;
        double named;
    };
    // Ø100, 0,0001° asked: 2·asin(√2·0,001/100) = 0,00162°
    for (const Pitch c : {Pitch{100, 0.002}, {1, 0.163}, {10, 0.017}, {0.01, 16.261}, {0.0015, 141.058},
                          {1000, 0.001}, {10000, 0.001}}) {
        SCOPED_TRACE(testing::Message() << "D " << c.D);
        const double named = shared::граница(holes::наименьшийУгловойШаг(c.D), shared::вверх);
        EXPECT_EQ(named, c.named);
        EXPECT_TRUE(holes::расходятся(c.D, named));
        EXPECT_FALSE(someRowsMeet(c.D, named));
        // at a thousandth, the angles' bound: a pitch is more than 0
        const double less = named > 0.001 ? named - 0.001 : 0.0009;
        EXPECT_FALSE(holes::расходятся(c.D, less));
        EXPECT_TRUE(someRowsMeet(c.D, less));
    }
    // Under √2·0,001 even two holes across do not part: no pitch does.
    EXPECT_TRUE(std::isinf(holes::наименьшийУгловойШаг(0.0014)));
    EXPECT_TRUE(someRowsMeet(0.0014, 180));
    struct Diameter {
        double step;
        double named;
    };
    // two, four, eight and 360 holes sharing the circle, and pitches
    // (at four the chord runs at 45° with the holes, 0,002 just parts them)
    for (const Diameter c : {Diameter{180, 0.002}, {90, 0.002}, {45, 0.004}, {1, 0.163}, {0.5, 0.325},
                             {7.5, 0.022}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        const double named = shared::граница(holes::наименьшийДиаметр(c.step), shared::вверх);
        EXPECT_EQ(named, c.named);
        EXPECT_TRUE(holes::расходятся(named, c.step));
        EXPECT_FALSE(someRowsMeet(named, c.step));
        EXPECT_FALSE(holes::расходятся(named - 0.001, c.step));
        EXPECT_TRUE(someRowsMeet(named - 0.001, c.step));
    }
}

// Whether the first two holes of a line, at a pitch along an angle, can
// show at one centre: their midpoint put on the middle of a thousandth.
bool someCentresMeet(double pitch, double angle)
{
    const auto at0 = holes::layout(holes::Прямая{2, 0, 0, pitch, angle});
    const auto h = holes::layout(holes::Прямая{2, 3 - at0[1].x / 2, 4 - at0[1].y / 2, pitch, angle});
    return at3(h[0].x) == at3(h[1].x) && at3(h[0].y) == at3(h[1].y);
}

// On a line, and along a grid's rows and columns, the least pitch follows
// the direction: a thousandth along an axis, √2·0,001 at 45°, rounded up
// at three decimals as named. At it no first hole brings two centres
// together; a hair below the least itself some does.
TEST(HoleLine, TheLeastPitchFollowsTheAngle)
{
    struct Case {
        double angle;
        double named;
    };
    for (const Case c : {Case{0, 0.001}, {90, 0.001}, {-180, 0.001}, {30, 0.002}, {45, 0.002},
                         {135, 0.002}, {10, 0.002}, {1, 0.002}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.angle);
        const double least = holes::наименьшийШагПоНаправлению(c.angle);
        const double named = shared::граница(least, shared::вверх);
        EXPECT_EQ(named, c.named);
        EXPECT_TRUE(holes::шагРасходится(named, c.angle));
        EXPECT_FALSE(someCentresMeet(named, c.angle));
        EXPECT_TRUE(holes::шагРасходится(least, c.angle));
        EXPECT_FALSE(holes::шагРасходится(least * 0.999, c.angle));
        EXPECT_TRUE(someCentresMeet(least * 0.999, c.angle));
    }
    EXPECT_NEAR(holes::наименьшийШагПоНаправлению(45), std::sqrt(2.0) * 0.001, 1e-17);
    EXPECT_EQ(holes::наименьшийШагПоНаправлению(270), 0.001);
    // Across a grid's rows the direction is a quarter turn on: the same least.
    for (double turn : {0.0, 20.0, 45.0, 77.7})
        EXPECT_NEAR(holes::наименьшийШагПоНаправлению(turn), holes::наименьшийШагПоНаправлению(turn + 90), 1e-17);
}

const double pi = std::acos(-1.0);

// A hole's place as a point on the complex plane: the first, then the
// offset turned by the angle.
std::complex<double> turned(double x0, double y0, std::complex<double> offset, double degrees)
{
    return std::complex<double>(x0, y0) + offset * std::polar(1.0, degrees * pi / 180);
}

TEST(HoleLine, EachHoleAWholeNumberOfPitchesFromTheFirstAlongTheAngle)
{
    struct Case {
        int n;
        double x0, y0, pitch, angle;
    };
    const Case cases[] = {
        {5, 10, 20, 25, 30},        {2, 0, 0, 1, 0},   {360, -5, 7, 0.001, 123.4}, {12, 1e3, -1e3, 7.5, -45},
        {7, 0.5, 0.25, 1e4, 359.9}, {3, 0, 0, 2, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " at " << c.pitch << " along " << c.angle);
        const auto h = holes::layout(holes::Прямая{c.n, c.x0, c.y0, c.pitch, c.angle});
        ASSERT_EQ(int(h.size()), c.n);
        const double tol = 1e-12 * std::max({1.0, std::fabs(c.x0), std::fabs(c.y0), c.pitch * c.n});
        for (int i = 0; i < c.n; ++i) {
            const auto z = turned(c.x0, c.y0, c.pitch * i, c.angle);
            EXPECT_NEAR(h[std::size_t(i)].x, z.real(), tol) << i;
            EXPECT_NEAR(h[std::size_t(i)].y, z.imag(), tol) << i;
            if (i == 0) continue;
            const auto& a = h[std::size_t(i - 1)];
            const auto& b = h[std::size_t(i)];
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), c.pitch, tol);
            // the way from each hole to the next is the line's
            EXPECT_NEAR(std::remainder(std::atan2(b.y - a.y, b.x - a.x) * 180 / pi - c.angle, 360.0), 0, 1e-6);
        }
    }
    // 5 from 10; 20 at 25 along 30°: hole 3 at 10 + 50·√3/2; 20 + 50/2
    const auto h = holes::layout(holes::Прямая{5, 10, 20, 25, 30});
    EXPECT_NEAR(h[2].x, 53.3012701892219, 1e-12);
    EXPECT_NEAR(h[2].y, 45, 1e-12);
}

// Along an axis a coordinate stays the first hole's exactly.
TEST(HoleLine, AlongAnAxisTheOtherCoordinateIsExact)
{
    const struct {
        double angle, dx, dy;
    } cases[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {-90, 0, -1}, {450, 0, 1}, {-3690, 0, -1}};
    for (const auto& c : cases) {
        const auto h = holes::layout(holes::Прямая{4, 10, 20, 2.5, c.angle});
        for (std::size_t i = 0; i < h.size(); ++i) {
            EXPECT_EQ(h[i].x, 10 + c.dx * 2.5 * double(i)) << c.angle;
            EXPECT_EQ(h[i].y, 20 + c.dy * 2.5 * double(i)) << c.angle;
        }
    }
}

TEST(HoleGrid, RowsAndColumnsAtTheirPitchesSquareToEachOther)
{
    struct Case {
        int rows, columns;
        double x0, y0, px, py, angle;
    };
    const Case cases[] = {
        {3, 4, 0, 0, 20, 15, 0},      {3, 4, 0, 0, 20, 15, 30},    {1, 2, 5, 5, 1, 0, 0},
        {18, 20, -10, 3, 2.5, 4, 17}, {360, 1, 0, 0, 0, 0.5, -60}, {2, 3, 1e3, 1e3, 0.01, 1e3, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns << " turned " << c.angle);
        const auto h = holes::layout(holes::Сетка{c.rows, c.columns, c.x0, c.y0, c.px, c.py, c.angle});
        ASSERT_EQ(int(h.size()), c.rows * c.columns);
        const double tol = 1e-12 * std::max({1.0, std::fabs(c.x0), std::fabs(c.y0), c.px * c.columns, c.py * c.rows});
        const auto at = [&](int r, int k) { return h[std::size_t(r * c.columns + k)]; };
        for (int r = 0; r < c.rows; ++r)
            for (int k = 0; k < c.columns; ++k) {
                // row by row, each row by its columns
                const auto z = turned(c.x0, c.y0, {c.px * k, c.py * r}, c.angle);
                EXPECT_NEAR(at(r, k).x, z.real(), tol);
                EXPECT_NEAR(at(r, k).y, z.imag(), tol);
                if (k > 0) {
                    EXPECT_NEAR(std::hypot(at(r, k).x - at(r, k - 1).x, at(r, k).y - at(r, k - 1).y), c.px, tol);
                }
                if (r > 0) {
                    EXPECT_NEAR(std::hypot(at(r, k).x - at(r - 1, k).x, at(r, k).y - at(r - 1, k).y), c.py, tol);
                }
            }
        if (c.rows > 1 && c.columns > 1) {
            const double ux = at(0, 1).x - at(0, 0).x, uy = at(0, 1).y - at(0, 0).y;
            const double vx = at(1, 0).x - at(0, 0).x, vy = at(1, 0).y - at(0, 0).y;
            EXPECT_NEAR(ux * vx + uy * vy, 0, tol * std::max(c.px, c.py));
            // the rows go up from the first when the grid is not turned
            EXPECT_GT(ux * vy - uy * vx, 0);
        }
    }
}

TEST(HoleGrid, TheLastHoleAndQuarterTurnsAreExact)
{
    // 3 × 4 at 20 and 15 from 0; 0: the last hole at 60; 30
    const auto h = holes::layout(holes::Сетка{3, 4, 0, 0, 20, 15, 0});
    EXPECT_EQ(h.back().x, 60);
    EXPECT_EQ(h.back().y, 30);
    EXPECT_EQ(h[4].x, 0);
    EXPECT_EQ(h[4].y, 15);
    // a quarter turn counter-clockwise takes the rows to −X
    const auto q = holes::layout(holes::Сетка{3, 4, 100, 0, 20, 15, 90});
    EXPECT_EQ(q.back().x, 70);
    EXPECT_EQ(q.back().y, 60);
    const auto half = holes::layout(holes::Сетка{3, 4, 0, 0, 20, 15, -180});
    EXPECT_EQ(half.back().x, -60);
    EXPECT_EQ(half.back().y, -30);
    EXPECT_TRUE(holes::layout(holes::Сетка{0, 4, 0, 0, 1, 1, 0}).empty());
}

// At the ends of the ranges every coordinate keeps within its column: the
// table's X and Y are 15 wide, so at three decimals a figure (its sign
// too) takes 14 at most and a blank stays between columns. The farthest
// hole of each layout is found by the turned offsets' own bound.
TEST(HoleRanges, EveryCoordinateAtTheEndsFitsItsColumn)
{
    const double m = holes::наибольшаяКоордината, p = holes::наибольшийШагМм;
    const auto fits = [](double v) {
        char text[64];
        const int width = std::snprintf(text, sizeof text, "%.3f", v);
        return std::isfinite(v) && width <= 14;
    };
    const double angles[] = {0, 30, 45, 90, 135, 180, 225, 270, 333.3};
    for (const double corner : {m, -m})
        for (const double a : angles) {
            const holes::Прямая line{holes::наибольшееЧисло, corner, -corner, p, a};
            for (const holes::Центр& h : holes::layout(line)) {
                ASSERT_TRUE(fits(h.x) && fits(h.y)) << corner << " " << a << " " << h.x << " " << h.y;
                // the last hole as far as the pitches reach
                EXPECT_LE(std::hypot(h.x - corner, h.y + corner), p * (holes::наибольшееЧисло - 1) * (1 + 1e-12));
            }
            for (const auto& [rows, columns] : {std::pair{18, 20}, {1, 360}, {360, 1}, {2, 180}}) {
                const holes::Сетка grid{rows, columns, corner, corner, p, p, a};
                for (const holes::Центр& h : holes::layout(grid))
                    ASSERT_TRUE(fits(h.x) && fits(h.y)) << rows << "x" << columns << " " << a;
            }
            const holes::Раскладка circle = круг(holes::наибольшееЧисло, holes::наибольшийДиаметр, a, corner, -corner);
            for (const holes::Hole& h : holes::layout(circle)) ASSERT_TRUE(fits(h.x) && fits(h.y));
        }
}

}  // namespace
