// The right prisms on a triangle (34), a parallelogram (35) and a trapezoid (36).
#include "geometry/solids_parts.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

// ---- right prism on a triangle (34) ----------------------------------------------

Captions podpis34(int v, int)
{
    Captions c;
    switch (v) {
    case 0: c = {{"Сторона AB", "Сторона BC", "Сторона AC", "Высота"}, {"Угол A", "Угол B"}}; break;
    case 1: c = {{"Сторона AB", "Сторона BC", "Угол B", "Высота"}, {"Сторона AC", "Угол A"}}; break;
    case 2: c = {{"Сторона AB", "Угол A", "Угол B", "Высота"}, {"Сторона AC", "Сторона BC"}}; break;
    // The blanks hold the places of the second and third inputs, so the height keeps index 3 as in
    // the known variants.
    default: c = {{"Сторона AB", {}, {}, "Высота"}, {{}, {}}}; break;
    }
    for (auto t : {"Угол C", "Периметр основания", "Радиус круга описанного у основания", "Радиус описанного шара",
                   "Площадь основания", "Площадь боковой грани ABDE", "Площадь боковой грани BCEF",
                   "Площадь боковой грани ACDF", "Площадь боковой поверхности", "Площадь полной поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

// Each variant completes the three sides and the angles A and B; the rest is computed once from
// these and the height.
void ravno34(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0];
    double BC = 0, AC = 0, A = 0, B = 0;
    switch (in.variant) {
    case 0:
        BC = in.g[1];
        AC = in.g[2];
        // The sides are checked before the arccosines, which need three sides that can form a
        // triangle. A true result ends the calculation here.
        if (refusedSides(out, AB, BC, AC)) return;
        // The law of cosines, divided in steps: AB = 3, BC = 4 and AC = 5 give 18 / 2 / 5 / 3 =
        // 0.6, so A is about 53.1°. The next line gives 0 and B = 90°.
        A = shared::ArcCos(Div(Div(Div(sq(AB) + sq(AC) - sq(BC), 2), AC), AB));
        B = shared::ArcCos(Div(Div(Div(sq(AB) + sq(BC) - sq(AC), 2), BC), AB));
        break;
    case 1:
        BC = in.g[1];
        if (in.g[2] >= 180) return refuse(out, {text("угол B должен быть менее 180 !")}, 2);
        B = in.g[2] / 180 * Пи;
        AC = root(sq(AB) + sq(BC) - std::cos(B) * AB * BC * 2);
        A = shared::ArcCos(Div(Div(Div(sq(AB) + sq(AC) - sq(BC), 2), AC), AB));
        break;
    default: {
        // A and B must leave something for the third angle, whose sine is the divisor in the law
        // of sines below.
        if (in.g[1] + in.g[2] >= 180) return refuse(out, {text("сумма углов A и  B должна быть менее 180 !")}, 2);
        A = in.g[1] / 180 * Пи;
        B = in.g[2] / 180 * Пи;
        // This C serves only the two sides below and ends with the block; the one after the switch
        // is computed for all variants.
        const double C = (Пи - A) - B;
        BC = Div(AB * std::sin(A), std::sin(C));
        AC = Div(AB * std::sin(B), std::sin(C));
        break;
    }
    }
    const double H = in.g[3];
    const double C = (Пи - A) - B;
    const double P = AB + BC + AC, p = P / 2;
    // Heron's formula, which works in every variant because all three sides are known by now.
    // Sides 3, 4 and 5 give root(6·3·2·1) = 6.
    const double S = root(p * (p - AB) * (p - BC) * (p - AC));
    const double fAB = H * AB, fBC = H * BC, fAC = H * AC;
    const double lateral = fAB + fBC + fAC;
    const double total = lateral + 2 * S;
    const double V = H * S;
    // The circumradius is the product of the sides over four times the area: 60 / 6 / 4 = 2.5 for
    // the same triangle.
    const double R = Div(Div(AB * AC * BC, S), 4);
    // The sphere's centre lies on the axis through the circumcentres, at half the height.
    const double Rs = root(sq(R) + sq(H / 2));
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {ang(A), ang(B)}; break;
    case 1: rows = {len(AC), ang(A)}; break;
    default: rows = {len(AC), len(BC)}; break;
    }
    rows.insert(
        rows.end(),
        {ang(C), len(P), len(R), len(Rs), len(S), len(fAB), len(fBC), len(fAC), len(lateral), len(total), len(V)});
    done(out, rows, V);
}

// ---- right prism on a parallelogram (35) --------------------------------------------

Captions podpis35(int, int section)
{
    // "Угол А" with a Cyrillic А, unlike the solid's other letters.
    Captions c{{"Сторона AB", "Сторона AD", "Угол А", "Высота"}, {}};
    // The results are split into two lists of nine: section 0 holds the perimeter, areas and
    // volume, the other one angles and diagonals. ravno35 chooses its rows by the same test, so
    // the two must change together.
    if (section == 0)
        c.results = {"Периметр основания",         "Площадь основания",           "Площадь боковой грани ABFE",
                     "Площадь боковой грани ADHE", "Площадь боковой поверхности", "Площадь полной поверхности",
                     "Площадь сечения ACGE",       "Площадь сечения BDHF",        "Объем"};
    else
        c.results = {"Угол D",
                     "Угол AOB",
                     "Угол AOD",
                     "Диагональ основания AC",
                     "Диагональ основания BD",
                     "Диагонали боковой грани ABFE",
                     "Диагонали боковой грани BCGF",
                     "Диагонали сечения ACGE",
                     "Диагонали сечения BDHF"};
    return c;
}

void ravno35(const Inputs& in, Outcome& out)
{
    // The angle is converted to radians here, while the check below compares the entered degrees.
    const double a = in.g[0], b = in.g[1], A = in.g[2] * Пи / 180, H = in.g[3];
    // A is taken as the angle that is not obtuse, which makes BD, opposite to it, no longer than
    // AC.
    if (in.g[2] > 90) return refuse(out, {text("угол А не должен быть более 90° !")}, 2);
    const double P = 2 * a + 2 * b;
    const double D = Пи - A;
    const double S = std::sin(A) * (b * a);
    const double fa = H * a, fb = H * b, lateral = H * P, total = 2 * S + H * P;
    const double V = H * S;
    // The triangle behind AC has the angle D = π − A, whose cosine is not positive, so the last
    // term adds length. For BD the angle is A and the term subtracts.
    const double AC = root(sq(a) + sq(b) - std::cos(D) * b * a * 2);
    const double BD = root(sq(a) + sq(b) - std::cos(A) * b * a * 2);
    const double sAC = H * AC, sBD = H * BD;
    const double dA = root(sq(H) + sq(a)), dB = root(sq(H) + sq(b));
    const double dAC = root(sq(H) + sq(AC)), dBD = root(sq(H) + sq(BD));
    // The angle facing the shorter side is the acute one; for a rhombus the
    // sine is 1 up to rounding.
    const double s = unit(Div(Div(2 * S, AC), BD));
    double AOB = 0, AOD = 0;
    // The arcsine yields only the acute angle, so the sides decide which angle gets it. AOB faces
    // AB and AOD faces AD: in the 3 by 4 rectangle AOB is about 73.7° and AOD the remaining
    // 106.3°.
    if (a <= b) {
        AOB = shared::ArcSin(s);
        AOD = Пи - AOB;
    } else {
        AOD = shared::ArcSin(s);
        AOB = Пи - AOD;
    }
    // The volume is passed to done in both cases, though only section 0 shows it as a row.
    if (in.section == 0)
        done(out, {len(P), len(S), len(fa), len(fb), len(lateral), len(total), len(sAC), len(sBD), len(V)}, V);
    else done(out, {ang(D), ang(AOB), ang(AOD), len(AC), len(BD), len(dA), len(dB), len(dAC), len(dBD)}, V);
}

// ---- right prism on a trapezoid (36) ------------------------------------------------

Captions podpis36(int, int section)
{
    Captions c{{"Сторона AB", "Сторона BC", "Сторона CD", "Сторона AD", "Высота"}, {}};
    // Section 0 holds eleven perimeter, area and volume rows, the other fourteen angles and
    // diagonals. The order has to match the two calls of done in ravno36.
    if (section == 0)
        c.results = {"Периметр основания",
                     "Площадь основания",
                     "Площадь боковой грани ABFE",
                     "Площадь боковой грани BCGF",
                     "Площадь боковой грани CDHG",
                     "Площадь боковой грани ADHE",
                     "Площадь боковой поверхности",
                     "Площадь полной поверхности",
                     "Площадь сечения ACGE",
                     "Площадь сечения BDHF",
                     "Объем"};
    else
        c.results = {"Угол A",
                     "Угол B",
                     "Угол D",
                     "Угол C",
                     "Угол BOC",
                     "Угол AOB",
                     "Диагональ основания AC",
                     "Диагональ основания BD",
                     "Диагонали боковой грани ABFE",
                     "Диагонали боковой грани BCGF",
                     "Диагонали боковой грани CGHG",
                     "Диагонали боковой грани ADHE",
                     "Диагонали сечения ACGE",
                     "Диагонали сечения BDHF"};
    return c;
}

void ravno36(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], BC = in.g[1], CD = in.g[2], AD = in.g[3], H = in.g[4];
    // Moving CD parallel to itself until C meets B leaves a triangle with the sides AB, CD and d.
    // The checks below are that triangle's inequalities.
    const double d = AD - BC;
    if (BC > AD) return refuse(out, {text("сторона ''BC'' не может быть более сторон ''AD'' !")}, 1);
    if (d >= AB + CD)
        return refuse(out, {text("разность сторон  ''AD'' и ''BC'' должна быть менее суммы сторон ''AB''  и ''CD'' !")},
                      0);
    if (AB >= CD + d)
        return refuse(
            out, {text("сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !")},
            2);
    // Together with the check before it, this also rules out d = 0: with equal bases one of AB >=
    // CD and CD >= AB holds. The divisions by d below therefore never meet a zero.
    if (CD >= AB + d)
        return refuse(
            out, {text("сторона ''CD'' должна быть менее суммы стороны ''AB''  с разностью сторон  ''AD'' и ''BC'' !")},
            0);
    // The law of cosines in the triangle of AB, CD and d. With AB = 3, CD = 4, BC = 5 and AD = 10,
    // d is 5 and cos A = 18 / 30 = 0.6. B completes A to 180° because BC and AD are parallel.
    const double A = shared::ArcCos(Div(sq(d) + sq(AB) - sq(CD), d * AB * 2)), B = Пи - A;
    const double D = shared::ArcCos(Div(sq(d) + sq(CD) - sq(AB), d * CD * 2)), C = Пи - D;
    const double P = AB + BC + CD + AD;
    // The height of the trapezoid. In the same example it is 0.8·3 = 2.4, and the area is 2.4·7.5
    // = 18.
    const double h = std::sin(A) * AB;
    const double S = h * (BC / 2 + AD / 2);
    const double fAB = H * AB, fBC = H * BC, fCD = H * CD, fAD = H * AD;
    const double lateral = fAB + fBC + fCD + fAD;
    const double total = 2 * S + lateral;
    // AC closes the triangle with the sides AB and BC at the angle B; BD closes the one with AB
    // and AD at the angle A.
    const double AC = root(sq(AB) + sq(BC) - std::cos(B) * BC * AB * 2);
    const double BD = root(sq(AB) + sq(AD) - std::cos(A) * AD * AB * 2);
    const double sAC = H * AC, sBD = H * BD;
    const double V = H * S;
    const double dAB = root(sq(H) + sq(AB)), dBC = root(sq(H) + sq(BC)), dCD = root(sq(H) + sq(CD)),
                 dAD = root(sq(H) + sq(AD)), dAC = root(sq(H) + sq(AC)), dBD = root(sq(H) + sq(BD));
    // The angles of the diagonals with AD by the law of cosines: an arcsine
    // would read an obtuse one as acute.
    const double ADB = shared::ArcCos(unit(Div(sq(AD) + sq(BD) - sq(AB), 2 * AD * BD)));
    const double CAD = shared::ArcCos(unit(Div(sq(AD) + sq(AC) - sq(CD), 2 * AD * AC)));
    // O is where the diagonals cross. The angle of triangle AOD at O is what ADB and CAD leave of
    // 180°, and BOC is vertical to it, hence equal; AOB is its supplement.
    const double BOC = (Пи - ADB) - CAD, AOB = Пи - BOC;
    if (in.section == 0)
        done(out,
             {len(P), len(S), len(fAB), len(fBC), len(fCD), len(fAD), len(lateral), len(total), len(sAC), len(sBD),
              len(V)},
             V);
    else
        done(out,
             {ang(A), ang(B), ang(D), ang(C), ang(BOC), ang(AOB), len(AC), len(BD), len(dAB), len(dBC), len(dCD),
              len(dAD), len(dAC), len(dBD)},
             V);
}

// Its own error handler: the failure is told, the focus goes to the first side.
void error36(Outcome& out) { refuse(out, {text("уточните исходные данные")}, 0); }

}  // namespace geometry::solids::parts
