// The pyramids with equal lateral edges on a rectangle (29), a right (30),
// an isosceles (31) and an arbitrary triangle (32) and an isosceles trapezoid (33).
#include "geometry/solids_parts.h"
#include "shell/shared/limits.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

namespace {

// The area of a triangle by Heron's formula, for an isosceles one with legs L
// and base c.
double isosceles(double L, double c)
{
    // With two legs L the half perimeter is L + c / 2, and p − L occurs twice, hence the square.
    // For L = 5 and c = 6, p is 8 and the product 8 · 9 · 2 = 144, an area of 12. The base c must
    // not exceed 2 · L, or p − c turns negative; the callers refuse edges that short beforehand.
    const double p = L + c / 2;
    return root(p * sq(p - L) * (p - c));
}

}  // namespace

// The captions pair with the rows of ravno29 by position: two that depend on the variant, then
// twelve fixed ones. A change of order or number here needs the same change there.
Captions podpis29(int v, int)
{
    Captions c{{"Сторона основания AB", "Сторона основания AD"}, {}};
    const std::string_view α = "Угол между боков. ребром и  основанием";
    switch (v) {
    case 0:
        c.inputs.push_back("Боковое ребро");
        c.results = {"Высота", α};
        break;
    case 1:
        c.inputs.push_back("Высота");
        c.results = {"Боковое ребро", α};
        break;
    case 2:
        c.inputs.push_back("Угол между боковым ребром и  основанием");
        c.results = {"Высота", "Боковое ребро"};
        break;
    // Two blank captions keep the fixed ones starting at position 2.
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Угол между бок. гр. ABE и  основанием", "Угол между бок. гр. ADE и  основанием",
                   "Угол между боков. гранями ABE и ADE", "Диагональ AC", "Радиус описанного шара ",
                   "Площадь основания", "Площадь боковой грани ABE", "Площадь боковой грани ADE",
                   "Площадь боковой поверхности", "Площадь полной поверхности", "Площадь сечения BDE", "Объем"})
        c.results.push_back(t);
    return c;
}

// Equal lateral edges put the foot of the height at the centre of the rectangle, half a diagonal
// from each corner, so d / 2, H and L form a right triangle. For sides 6 and 8 and an edge of 13,
// d is 10, H is 12 and the volume 6 · 8 · 12 / 3 = 192.
void ravno29(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], AD = in.g[1];
    const double d = root(sq(AB) + sq(AD));
    double L = 0, H = 0, α = 0;
    switch (in.variant) {
    case 0:
        L = in.g[2];
        // Equality is refused too: an edge of exactly half the diagonal lies in the base and
        // leaves no height. The closing 2 is the index of the offending input, as in in.g.
        if (d / 2 >= L)
            return refuse(out,
                          {text("боковое ребро \rдолжно быть более "), number(shared::граница(d / 2, shared::вверх)),
                           text("!")},
                          2);
        H = root(sq(L) - sq(d / 2));
        α = shared::ArcSin(Div(H, L));
        break;
    case 1:
        H = in.g[2];
        if (H <= 0) return refuse(out, {text("высота должна быть более 0")}, 2);
        L = root(sq(d) / 4 + sq(H));
        α = shared::ArcSin(Div(H, L));
        break;
    default: {
        const double t = in.g[2];
        α = t / 180 * Пи;
        // Both ends are shut out because the tangent grows without bound towards 90° and gives no
        // height at 0°.
        if (t >= 90) return refuse(out, {text("угол между боковым ребром и основанием должен быть менее 90° ")}, 2);
        if (t <= 0) return refuse(out, {text("угол должен быть более 0°")}, 2);
        H = (d / 2) * std::tan(α);
        L = Div(d / 2, std::cos(α));
        break;
    }
    }
    // The divisors look swapped but are right: the centre lies AD / 2 away from side AB, so the
    // slope of ABE depends on AD. With sides 6 and 8 and H = 12, ABE has atan(24 / 8) = 71.57° and
    // ADE atan(24 / 6) = 75.96°.
    const double βABE = std::atan(Div(2 * H, AD)), βADE = std::atan(Div(2 * H, AB));
    // These are the angles at corner A between the lateral edge and the two sides. The foot of a
    // face's own height halves its side, hence AB / 2 and AD / 2 over L.
    const double γB = shared::ArcCos(Div(AB / 2, L)), γD = shared::ArcCos(Div(AD / 2, L));
    // The spherical law of cosines at corner A gives the angle between the faces along their
    // common edge; cos(Пи / 2) stands for the right angle of the base. With cosines 3/13 and 4/13
    // the quotient is about −0.0767 and the angle 94.4°. It is obtuse whenever both cosines are
    // positive.
    const double φ =
        shared::ArcCos(Div(Div(std::cos(Пи / 2) - std::cos(γB) * std::cos(γD), std::sin(γB)), std::sin(γD)));
    // cos(Пи / 2 − α) is sin α, so this is L / (2 · sin α), the same as L² / (2 · H): 169 / 24 ≈
    // 7.04 for L = 13 and H = 12. The refusals above keep α over zero.
    const double Rs = Div(L / 2, std::cos(Пи / 2 - α));
    const double base = AB * AD;
    const double ABE = isosceles(L, AB), ADE = isosceles(L, AD);
    const double lateral = 2 * ABE + 2 * ADE;
    const double total = base + lateral;
    // The section through the apex and a diagonal has the lateral edges as legs. For L = 13 and d
    // = 10 its area is 60, equal to d · H / 2.
    const double BDE = isosceles(L, d);
    const double V = AB * AD * H / 3;
    // The first two rows are the quantities that were not given, in the order of the captions in
    // podpis29.
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(H), ang(α)}; break;
    case 1: rows = {len(L), ang(α)}; break;
    default: rows = {len(H), len(L)}; break;
    }
    rows.insert(rows.end(),
                {ang(βABE), ang(βADE), ang(φ), len(d), len(Rs), len(base), len(ABE), len(ADE), len(lateral), len(total),
                 len(BDE), len(V)});
    done(out, rows, V);
}

// ---- equal lateral edges on a right triangle (30) -----------------------------------

namespace {

// Names the input when the angle is given and a result when it is computed.
const std::string_view edgeAngle = "Угол между боков. ребром и  основанием";

// "боковое ребро", a lone CR, "должно быть более " and the bound at three decimals.
Message edgeTooShort(double bound)
{
    return {text("боковое ребро \rдолжно быть более "), number(shared::граница(bound, shared::вверх)), text("!")};
}

const char* const angleBelow90 = "угол  между боковым ребром и  основанием должен быть менее 90°";

// H and L of a pyramid whose apex stands over the centre of the base's
// circumcircle of radius R, from the edge, the height or the angle given as
// g; false after a refusal.
struct Apex {
    // Filled by apexOver, with α in radians. After a refusal only part of it is set, so the
    // callers return without reading it.
    double H = 0, L = 0, α = 0;
};

// The foot of the height is R away from each base corner, so R, H and L form a right triangle and
// one of H, L and the angle gives the rest: R = 5 and an edge of 13 give H = 12. box is the input
// index to refuse at, 2 after two sides and 3 after three. A true result means that H and the
// angle are above zero.
bool apexOver(double R, int variant, double g, int box, const char* angleMessage, Outcome& out, Apex& a)
{
    switch (variant) {
    case 0:
        a.L = g;
        // The comma records the refusal in out first and then returns false. An edge equal to R is
        // refused as well, since the pyramid would be flat.
        if (R >= a.L) return refuse(out, edgeTooShort(R), box), false;
        a.H = root(sq(a.L) - sq(R));
        a.α = shared::ArcSin(Div(a.H, a.L));
        break;
    case 1:
        a.H = g;
        // A flat pyramid has no apex: its circumscribed sphere has no radius.
        if (g <= 0) return refuse(out, {text("высота должна быть более 0")}, box), false;
        a.L = root(sq(R) + sq(a.H));
        a.α = shared::ArcSin(Div(a.H, a.L));
        break;
    // The limits are tested on g in degrees, before the tangent is taken. The edge follows from H
    // and R by Pythagoras: R = 5 and 45° give H = 5 and L ≈ 7.07.
    default:
        a.α = g * Пи / 180;
        if (g >= 90) return refuse(out, {text(angleMessage)}, box), false;
        if (g <= 0) return refuse(out, {text("угол должен быть более 0°")}, box), false;
        a.H = R * std::tan(a.α);
        a.L = root(sq(a.H) + sq(R));
        break;
    }
    return true;
}

// Rows 0 and 1 of the pyramids given by edge, height or angle (31 to 33).
std::vector<Row> apexRows(int variant, const Apex& a)
{
    // The order has to match the two results set in apexCaptions.
    switch (variant) {
    case 0: return {len(a.H), ang(a.α)};
    case 1: return {len(a.L), ang(a.α)};
    default: return {len(a.H), len(a.L)};
    }
}

// The input and first two result captions of 31 to 33, by variant.
void apexCaptions(Captions& c, int v)
{
    // The added input comes after the sides already in c, which makes it in.g[2] for solid 31 and
    // in.g[3] for 32 and 33. The results are assigned, not appended, so this has to run before the
    // fixed captions are added.
    switch (v) {
    case 0:
        c.inputs.push_back("Боковое ребро");
        c.results = {"Высота", "Угол между боков. ребром и основанием"};
        break;
    case 1:
        c.inputs.push_back("Высота");
        c.results = {"Боковое ребро", "Угол между боков. ребром и основанием"};
        break;
    case 2:
        c.inputs.push_back("Угол между боковым ребром и основанием");
        c.results = {"Высота", "Боковое ребро"};
        break;
    // Blank entries keep the number of inputs and leading results the same as in the known
    // variants.
    default:
        c.inputs.push_back({});
        c.results = {{}, {}};
        break;
    }
}

}  // namespace

// Variants 0 to 2 give both legs and 3 to 5 a leg and the hypotenuse; v % 3 tells whether the
// edge, the height or the angle comes third. Variant 4, for example, takes AC, AB and the height.
Captions podpis30(int v, int)
{
    Captions c{{"Катет AC", v > 2 ? "Гипотенуза AB" : "Катет BC"}, {}};
    switch (v % 3) {
    case 0:
        c.inputs.push_back("Боковое ребро");
        c.results = {{}, "Высота", edgeAngle};
        break;
    case 1:
        c.inputs.push_back("Высота");
        c.results = {{}, "Боковое ребро", edgeAngle};
        break;
    default:
        c.inputs.push_back(edgeAngle);
        c.results = {{}, "Высота", "Боковое ребро"};
        break;
    }
    // The first result is the side not given. It is set after the switch because each branch
    // assigns the whole list and leaves this place blank.
    c.results[0] = v > 2 ? "Катет BC" : "Гипотенуза AB";
    // An unknown variant replaces all that was built so far, so this has to stand before the loop
    // that adds the fixed captions. Three blanks keep those in place.
    if (v < 0 || v > 5) c = {{"Катет AC", {}, {}}, {{}, {}, {}}};
    for (auto t : {"Угол между боковой гранью ACD и  основанием", "Угол между боковой гранью BCD и  основанием",
                   "Угол между боковой гранью ABD и  основанием", "Радиус описанного шара", "Площадь основания",
                   "Площадь боковой грани ACD", "Площадь боковой грани BCD", "Площадь боковой грани ABD",
                   "Площадь боковой поверхности", "Площадь полной поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

// Completes the right triangle first, then solves the apex with AB / 2 as the distance from foot
// to corner. Variant 4 with AC = 6, AB = 10 and a height of 12 gives BC = 8 and an edge of 13.
void ravno30(const Inputs& in, Outcome& out)
{
    const int v = in.variant;
    const double AC = in.g[0], g = in.g[2];
    double AB = 0, BC = 0, H = 0, L = 0, α = 0;
    if (v <= 2) {
        BC = in.g[1];
        AB = root(sq(AC) + sq(BC));
    } else {
        AB = in.g[1];
        // Equality is refused too, as it would leave the other leg with no length.
        if (AC >= AB) return refuse(out, {text("гипотенуза должна быть больше катета ")}, 1);
        BC = root(sq(AB) - sq(AC));
    }
    switch (v % 3) {
    case 0:
        L = g;
        if (AB / 2 >= L) return refuse(out, edgeTooShort(AB / 2), 2);
        H = root(sq(L) - sq(AB) / 4);
        α = shared::ArcSin(Div(H, L));
        break;
    case 1:
        H = g;
        if (g <= 0) return refuse(out, {text("высота должна быть более 0")}, 2);
        L = root(sq(AB) / 4 + sq(H));
        α = shared::ArcSin(Div(H, L));
        break;
    default:
        α = g * Пи / 180;
        if (g >= 90) return refuse(out, {text("угол между боковым ребром и основанием должен быть менее 90° ")}, 2);
        if (g <= 0) return refuse(out, {text("угол должен быть более 0°")}, 2);
        H = (AB / 2) * std::tan(α);
        L = Div(AB / 2, std::cos(α));
        break;
    }
    // The foot of the height is the midpoint of the hypotenuse: the face ABD stands upright.
    const double βACD = std::atan(Div(2 * H, BC)), βBCD = std::atan(Div(2 * H, AC)), βABD = Пи / 2;
    const double Rs = Div(L / 2, std::cos(Пи / 2 - α));
    const double base = AC * BC / 2;
    // Each face is isosceles with legs L on its own base side, so the areas need neither the
    // height nor the slopes.
    const double ACD = isosceles(L, AC), BCD = isosceles(L, BC), ABD = isosceles(L, AB);
    const double lateral = ACD + BCD + ABD, total = lateral + base;
    const double V = base * H / 3;
    // Rows 1 and 2: the height or the edge, then the angle or the edge.
    const Row second = len(v % 3 == 1 ? L : H), third = v % 3 == 2 ? len(L) : ang(α);
    // After the side not given and the two apex quantities come eleven fixed rows, in the order of
    // podpis30.
    done(out,
         {len(v <= 2 ? AB : BC), second, third, ang(βACD), ang(βBCD), ang(βABD), len(Rs), len(base), len(ACD), len(BCD),
          len(ABD), len(lateral), len(total), len(V)},
         V);
}

// ---- equal lateral edges on an isosceles triangle (31) ------------------------------

Captions podpis31(int v, int)
{
    Captions c{{"Сторона AB", "Сторона BC"}, {}};
    // Has to come before the loop, because it assigns the results that the loop extends.
    apexCaptions(c, v);
    for (auto t :
         {"Угол между бок. гранью BCD и  основан.", "Угол между бок. гранью ABD и  основан.", "Угол BAC", "Апофема DE",
          "Радиус описанного шара", "Площадь основания", "Площадь боковой грани BCD", "Площадь боковой грани ABD",
          "Площадь боковой поверхности", "Площадь полной поверхности", "Площадь сечения ADE", "Объем"})
        c.results.push_back(t);
    return c;
}

// AB is the length of both equal sides and BC the base. The circumradius carries the shape of the
// base into apexOver: sides 5, 5 and 6 give an area of 12 and R = 5 · 5 · 6 / 4 / 12 = 3.125.
void ravno31(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], BC = in.g[1];
    // At BC = 2 · AB the triangle collapses to a line with zero area, by which R is divided below,
    // so equality is refused as well.
    if (BC >= 2 * AB)
        return refuse(
            out, {text("уточните стороны основания \rсторона ''BC'' должна быть менее удвоенной стороны ''AB''")}, 0);
    const double p = (2 * AB + BC) / 2;
    const double base = root(p * (p - AB) * (p - BC) * (p - AB));
    const double R = Div(AB * AB * BC / 4, base);
    Apex a;
    // On false, out already holds the refusal and nothing may be added to it.
    if (!apexOver(R, in.variant, in.g[2], 2, angleBelow90, out, a)) return;
    const double H = a.H, L = a.L;
    // A right angle at A puts the centre on BC: H / DE is 1 up to rounding.
    const double DE = root(sq(L) - sq(BC) / 4), βBCD = shared::ArcSin(unit(Div(H, DE)));
    // The height of face ABD is a leg of the right triangle with L and half of AB. It is also the
    // hypotenuse over H, so H over it is the sine of the face's slope.
    const double hABD = root(sq(L) - sq(AB) / 4), βABD = shared::ArcSin(unit(Div(H, hABD)));
    const double Rs = Div(L / 2, std::cos(Пи / 2 - a.α));
    // Law of cosines with two equal sides: 5, 5 and 6 give (50 − 36) / 2 / 25 = 0.28, an angle of
    // 73.74°.
    const double BAC = shared::ArcCos(Div((2 * sq(AB) - sq(BC)) / 2, sq(AB)));
    const double BCD = DE * BC / 2, ABD = hABD * AB / 2;
    // ABD counts twice, for the equal face on the other leg.
    const double lateral = 2 * ABD + BCD, total = base + lateral;
    // The section stands on the base's own height from A to the middle of BC. The foot of the
    // pyramid's height lies on that line, so H is the height of the section as well.
    const double AE = root(sq(AB) - sq(BC) / 4), ADE = AE * H / 2;
    const double V = H * base / 3;
    std::vector<Row> rows = apexRows(in.variant, a);
    rows.insert(rows.end(),
                {ang(βBCD), ang(βABD), ang(BAC), len(DE), len(Rs), len(base), len(BCD), len(ABD), len(lateral),
                 len(total), len(ADE), len(V)});
    done(out, rows, V);
}

// ---- equal lateral edges on an arbitrary triangle (32) ------------------------------

Captions podpis32(int v, int)
{
    // Three sides come first here, which moves the edge, height or angle to input 3.
    Captions c{{"Сторона AB", "Сторона BC", "Сторона AC"}, {}};
    apexCaptions(c, v);
    for (auto t :
         {"Угол между бок. гранью ABD и  основан.", "Угол между бок. гранью BCD и  основан.",
          "Угол между бок. гранью ACD и  основан.", "Радиус круга, описанного вокруг основ.", "Радиус описанного шара",
          "Площадь основания", "Площадь боковой грани ABD", "Площадь боковой грани BCD", "Площадь боковой грани ACD",
          "Площадь боковой поверхности", "Площадь полной поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

// Checks the triangle, gets its circumradius from the area and leaves the apex to apexOver. Sides
// 13, 14 and 15 give p = 21, an area of 84 and R = 2730 / 4 / 84 = 8.125.
void ravno32(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], BC = in.g[1], AC = in.g[2];
    const std::string sides = "уточните стороны основания \r";
    // Each refusal points at the side that is too long. Equality counts as too long, because a
    // base without area would put a zero under R.
    if (AB >= BC + AC)
        return refuse(out, {text(sides + "сторона ''AB'' должна быть менее суммы сторон ''BC'' и ''AC'' ")}, 0);
    if (BC >= AB + AC)
        return refuse(out, {text(sides + "сторона ''BC'' должна быть менее суммы сторон ''AB'' и ''AC'' ")}, 1);
    if (AC >= AB + BC)
        return refuse(out, {text(sides + "сторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' ")}, 2);
    const double p = (AB + BC + AC) / 2;
    const double base = root(p * (p - AB) * (p - BC) * (p - AC));
    const double R = Div(Div(AB * BC * AC, 4), base);
    Apex a;
    if (!apexOver(R, in.variant, in.g[3], 3, angleBelow90, out, a)) return;
    const double H = a.H, L = a.L;
    // Over the hypotenuse of a right-angled base the ratio is 1 up to rounding.
    const auto face = [&](double s, double& h) {
        // Equal edges make the face isosceles, so its height meets the side in the middle. It is
        // handed back through h because the face areas below need it.
        h = root(sq(L) - sq(s) / 4);
        return shared::ArcSin(unit(Div(H, h)));
    };
    double hAB = 0, hBC = 0, hAC = 0;
    const double βABD = face(AB, hAB), βBCD = face(BC, hBC), βACD = face(AC, hAC);
    const double Rs = Div(L / 2, std::cos(Пи / 2 - a.α));
    const double ABD = AB * hAB / 2, BCD = BC * hBC / 2, ACD = AC * hAC / 2;
    const double lateral = ABD + BCD + ACD, total = lateral + base;
    const double V = base * H / 3;
    std::vector<Row> rows = apexRows(in.variant, a);
    rows.insert(rows.end(),
                {ang(βABD), ang(βBCD), ang(βACD), len(R), len(Rs), len(base), len(ABD), len(BCD), len(ACD),
                 len(lateral), len(total), len(V)});
    done(out, rows, V);
}

// ---- equal lateral edges on an isosceles trapezoid (33) -----------------------------

Captions podpis33(int v, int)
{
    Captions c{{"Сторона AB", "Сторона BC", "Сторона AD"}, {}};
    apexCaptions(c, v);
    for (auto t :
         {"Угол между бок. гранью ABE и  основан.", "Угол между бок. гранью BCE и  основан.",
          "Угол между бок. гранью ADE и  основан.", "Радиус круга, описанного вокруг основ.", "Радиус описанного шара",
          "Площадь основания", "Площадь боковой грани ABE", "Площадь боковой грани BCE", "Площадь боковой грани ADE",
          "Площадь боковой поверхности", "Площадь полной поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

// AB is the length of both slanted sides, AD the longer base and BC the shorter; BC equal to AD is
// allowed and makes a rectangle.
void ravno33(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], BC = in.g[1], AD = in.g[2];
    if (BC > AD) return refuse(out, {text("сторона ''AD'' должна быть не менее стороны ''BC''")}, 2);
    if (AB < AD / 2 - BC / 2)
        return refuse(out,
                      {text("при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее "),
                       number(AD / 2 - BC / 2)},
                      0);
    // Each leg overhangs BC by half the difference of the bases, which leaves h as the other leg
    // of a right triangle. For AB = 5, BC = 4 and AD = 10 the overhang is 3 and h is 4.
    const double h = root(sq(AB) - sq(AD / 2 - BC / 2));
    // The centre on the axis, at equal distance from A and B (beyond AD when negative).
    const double y = Div(Div(sq(h) + sq(BC) / 4 - sq(AD) / 4, 2), h);
    // y follows from y² + AD² / 4 = (h − y)² + BC² / 4. With h = 4, BC = 4 and AD = 10 it is (16 +
    // 4 − 25) / 8 = −0.625, so the centre lies outside the trapezoid, and R ≈ 5.04. The square
    // makes the sign of y irrelevant here.
    const double R = root(sq(y) + sq(AD) / 4);
    const double base = h * (AD / 2 + BC / 2);
    Apex a;
    if (!apexOver(R, in.variant, in.g[3], 3, angleBelow90, out, a)) return;
    const double H = a.H, L = a.L;
    // With the centre on AD the face ADE stands upright: the ratio is 1 up to rounding.
    const auto face = [&](double s, double& area) {
        // Unlike the helper in ravno32 this one hands back the area, as the face's height is
        // needed nowhere else.
        const double hs = root(sq(L) - sq(s) / 4);
        area = hs * s / 2;
        return shared::ArcSin(unit(Div(H, hs)));
    };
    double ABE = 0, BCE = 0, ADE = 0;
    const double βABE = face(AB, ABE), βBCE = face(BC, BCE), βADE = face(AD, ADE);
    // ABE counts twice because the two legs of the trapezoid carry equal faces.
    const double lateral = 2 * ABE + BCE + ADE, total = base + lateral;
    // The same radius as L² / (2 · H), since L² = H² + R². apexOver lets only a positive H
    // through.
    const double Rs = Div(Div(sq(H) + sq(R), 2), H);
    const double V = base * H / 3;
    std::vector<Row> rows = apexRows(in.variant, a);
    // Twelve fixed rows follow the two of apexRows, in the order of podpis33.
    rows.insert(rows.end(),
                {ang(βABE), ang(βBCE), ang(βADE), len(R), len(Rs), len(base), len(ABE), len(BCE), len(ADE),
                 len(lateral), len(total), len(V)});
    done(out, rows, V);
}

}  // namespace geometry::solids::parts
