// The pyramids whose lateral faces make equal angles with the base: on a
// triangle (40) and on a rhombus (41).
#include "geometry/solids_parts.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

// ---- on a triangle (40) -------------------------------------------------------------

Captions podpis40(int v, int section)
{
    const std::string_view AB = "Сторона AВ", BC = "Сторона ВС", AC = "Сторона AС", angleA = "Угол A",
                           angleB = "Угол В", H = "Высота пирамиды", φ = "Угол между боковой гранью и  основанием";
    Captions c;
    // Each input list follows the order in which ravno40 reads in.g. Variants 0 to 2 end with the
    // height; 3 to 5 repeat the same triangle data with the face angle in its place. Reordering a
    // list here means changing the indices there.
    switch (v) {
    case 0: c.inputs = {AB, BC, AC, H}; break;
    case 1: c.inputs = {AB, BC, angleB, H}; break;
    case 2: c.inputs = {AB, angleA, angleB, H}; break;
    case 3: c.inputs = {AB, BC, AC, φ}; break;
    case 4: c.inputs = {AB, BC, angleB, φ}; break;
    case 5: c.inputs = {AB, angleA, angleB, φ}; break;
    default: break;
    }
    // These seven captions pair by position with the seven values ravno40 passes to done for a
    // nonzero section, and they do not depend on the variant.
    if (section != 0) {
        c.results = {"Площадь основания",
                     "Площадь боковой грани ABD",
                     "Площадь боковой грани BСD",
                     "Площадь боковой грани AСD",
                     "Площадь боковой поверхности",
                     "Площадь полной поверхности",
                     "Объем"};
        return c;
    }
    const std::string_view faceAngle = "Угол между бок. гранью и  основанием";
    switch (v) {
    case 0:
    case 3: c.results = {"Угол А", angleB}; break;
    case 1:
    case 4: c.results = {AC, angleA}; break;
    case 2:
    case 5: c.results = {AC, BC}; break;
    // An unknown variant gets two blank captions here and a blank fourth one below, so the list
    // still has 14 entries and the later captions keep their positions.
    default: c.results = {{}, {}}; break;
    }
    c.results.push_back("Угол С");
    c.results.push_back(v < 0 || v > 5 ? std::string_view{} : v < 3 ? faceAngle : H);
    for (auto t :
         {"Угол между ребром АD и основанием", "Угол между ребром BD и основанием", "Угол между ребром CD и основанием",
          "Радиус круга, вписанного в основание", "Радиус круга, описанного вокруг основания", "Периметр основания",
          "Ребро AD", "Ребро BD", "Ребро CD", "Высота боковой грани"})
        c.results.push_back(t);
    return c;
}

void ravno40(const Inputs& in, Outcome& out)
{
    // The given data are first completed to three sides and angles A and B; after that one path
    // serves all six variants. For example, AB = 3, BC = 4, AC = 5 and H = 1 give P = 12, S = 6, r
    // = 1 and a face angle of 45°.
    const int v = in.variant;
    const bool heightGiven = v < 3;
    const double AB = in.g[0];
    double BC = 0, AC = 0, A = 0, B = 0, C = 0;
    if (v == 0 || v == 3) {
        BC = in.g[1];
        AC = in.g[2];
        if (refusedSides(out, AB, BC, AC)) return;
    } else if (v == 1 || v == 4) {
        BC = in.g[1];
        if (in.g[2] >= 180) return refuse(out, {text("угол В должен быть менее 180° !")}, 2);
        B = in.g[2] * Пи / 180;
    } else {
        // The third angle is 180° minus these two, so the check keeps C above 0 and the division
        // by sin(C) below meaningful. The focus goes to index 1, the first of the two angles.
        if (in.g[1] + in.g[2] >= 180) return refuse(out, {text("сумма углов А и В должна быть менее 180° !")}, 1);
        A = in.g[1] * Пи / 180;
        B = in.g[2] * Пи / 180;
    }
    // Tested after the triangle's own checks, so a bad triangle is reported first. At 90° the
    // faces would stand upright and tan(φ) would give no usable height.
    if (!heightGiven && in.g[3] >= 90)
        return refuse(out, {text("угол между боковыми гранями и  основанием должен быть менее 90° !")}, 3);
    if (v == 0 || v == 3) {
        // Cosine rule, with the side opposite the angle subtracted. Sides 3, 4, 5 give cos A = (25
        // + 9 - 16) / 2 / 5 / 3 = 0.6, about 53.13°, and cos B = 0, so B is 90°.
        A = shared::ArcCos(Div(Div(Div((sq(AC) + sq(AB)) - sq(BC), 2), AC), AB));
        B = shared::ArcCos(Div(Div(Div((sq(BC) + sq(AB)) - sq(AC), 2), BC), AB));
    } else if (v == 1 || v == 4) {
        // B lies between AB and BC, so the cosine rule gives the opposite side AC; A needs that
        // side and has to come after it.
        AC = root((sq(BC) + sq(AB)) - 2 * BC * AB * std::cos(B));
        A = shared::ArcCos(Div(Div(Div((sq(AC) + sq(AB)) - sq(BC), 2), AC), AB));
    } else {
        // Sine rule: BC is opposite A, AC is opposite B, and the known side AB is opposite C,
        // which is why C is needed before the shared calculation.
        C = (Пи - A) - B;
        BC = Div(AB * std::sin(A), std::sin(C));
        AC = Div(AB * std::sin(B), std::sin(C));
    }
    const double P = BC + AC + AB, p = P / 2;
    // Heron's formula for the base, then the inscribed radius as twice the area over the
    // perimeter. That radius is also the horizontal leg of the right triangle formed by the height
    // and a face's own height, so φ and H follow from each other through it.
    const double S = root(p * (p - BC) * (p - AC) * (p - AB));
    const double r = Div(2 * S, P);
    double H = 0, φ = 0;
    if (heightGiven) {
        H = in.g[3];
        φ = std::atan(Div(H, r));
    } else {
        φ = in.g[3] * Пи / 180;
        H = r * std::tan(φ);
    }
    const double R = Div(Div(AB * BC * AC, S), 4);
    // In the variants that start from three sides or from two sides and an angle, C is still 0 up
    // to here, and CO below divides by sin(C / 2).
    C = (Пи - A) - B;
    // The foot is at distance r from all three sides, so one slant height h serves the three
    // faces, and their areas differ only by the base edge.
    const double h = root(sq(H) + sq(r));
    const double ABD = AB * h / 2, BCD = BC * h / 2, ACD = AC * h / 2;
    const double lateral = ABD + BCD + ACD, total = lateral + S;
    // The foot of the height is the centre of the inscribed circle.
    const double AO = Div(r, std::sin(A / 2)), BO = Div(r, std::sin(B / 2)), CO = Div(r, std::sin(C / 2));
    // A lateral edge, the height and the segment from the foot to that corner form a right
    // triangle, which yields both the edge's angle to the base and its length.
    const double ψA = std::atan(Div(H, AO)), ψB = std::atan(Div(H, BO)), ψC = std::atan(Div(H, CO));
    const double AD = root(sq(H) + sq(AO)), BD = root(sq(H) + sq(BO)), CD = root(sq(H) + sq(CO));
    const double V = S * H / 3;
    // V is passed separately as well as in the rows, because the other section has no volume row
    // but still hands it to done.
    if (in.section != 0) return done(out, {len(S), len(ABD), len(BCD), len(ACD), len(lateral), len(total), len(V)}, V);
    std::vector<Row> rows;
    switch (v) {
    case 0:
    case 3: rows = {ang(A), ang(B)}; break;
    case 1:
    case 4: rows = {len(AC), ang(A)}; break;
    default: rows = {len(AC), len(BC)}; break;
    }
    // From here the row order is the same in all variants and has to match podpis40.
    rows.push_back(ang(C));
    rows.push_back(heightGiven ? ang(φ) : len(H));
    rows.insert(rows.end(), {ang(ψA), ang(ψB), ang(ψC), len(r), len(R), len(P), len(AD), len(BD), len(CD), len(h)});
    done(out, rows, V);
}

// ---- on a rhombus (41) --------------------------------------------------------------

Captions podpis41(int v, int section)
{
    const std::string_view side = "Сторона ромба", AC = "Диагональ АС", BD = "Диагональ BD",
                           φ = "Угол между боковой гранью и  основанием";
    Captions c;
    // Variants 0 and 2 describe the rhombus by side and angle, 1 and 3 by its diagonals. The third
    // entry is the height or the face angle, read by ravno41 as in.g[2].
    switch (v) {
    case 0: c.inputs = {side, "Угол А", "Высота пирамиды"}; break;
    case 1: c.inputs = {AC, BD, "Высота пирамиды"}; break;
    case 2: c.inputs = {side, "Угол А", φ}; break;
    case 3: c.inputs = {AC, BD, φ}; break;
    default: break;
    }
    if (section != 0) {
        c.results = {"Площадь основания",
                     "Площадь боковой грани",
                     "Площадь боковой поверхности",
                     "Площадь полной поверхности",
                     "Площадь сечения ACE",
                     "Площадь сечения BDE",
                     "Объем"};
        return c;
    }
    const bool known = v >= 0 && v <= 3;
    const bool sideGiven = v == 0 || v == 2;
    // The first two captions name the pair that was not typed: diagonals when the side is given,
    // side and angle A otherwise. Unknown variants get blanks, so the list stays at 11 entries.
    c.results = {known ? (sideGiven ? AC : side) : std::string_view{},
                 known ? (sideGiven ? BD : "Угол A") : std::string_view{}, "Угол В",
                 known ? (v < 2 ? "Угол между бок. гранью и  основанием" : "Высота пирамиды") : std::string_view{}};
    for (auto t : {"Угол между ребром AE(CE) и основанием", "Угол между ребром BE(DE) и основанием",
                   "Радиус круга, вписанного в основание", "Периметр основания", "Ребро AЕ(CE)", "Ребро BЕ(DE)",
                   "Высота боковой грани"})
        c.results.push_back(t);
    return c;
}

void ravno41(const Inputs& in, Outcome& out)
{
    const int v = in.variant;
    const bool sideGiven = v == 0 || v == 2;
    const bool heightGiven = v < 2;
    const char* const tooFlat = "угол между боковой гранью и  основанием  должен быть менее 90° !";
    double a = 0, A = 0, B = 0, AC = 0, BD = 0, r = 0, H = 0, φ = 0;
    if (sideGiven) {
        a = in.g[0];
        if (in.g[1] >= 180) return refuse(out, {text("угол А  должен быть менее 180° !")}, 1);
        if (!heightGiven && in.g[2] >= 90) return refuse(out, {text(tooFlat)}, 2);
        A = in.g[1] * Пи / 180;
        B = Пи - A;
        // Each diagonal is opposite the other corner's angle: AC faces B and BD faces A. With a =
        // 2 and A = 60°, AC is about 3.46 and BD is 2.
        AC = root(2 * sq(a) - 2 * sq(a) * std::cos(B));
        BD = root(2 * sq(a) - 2 * sq(a) * std::cos(A));
    } else {
        AC = in.g[0];
        BD = in.g[1];
        if (!heightGiven && in.g[2] >= 90) return refuse(out, {text(tooFlat)}, 2);
        // The diagonals halve each other at right angles, so half of each is a leg and the side is
        // the hypotenuse. AC = 8 and BD = 6 give a = 5 and A = 2·atan(0.75), about 73.74°.
        a = root(sq(AC) / 4 + sq(BD) / 4);
        A = 2 * std::atan(Div(BD, AC));
        B = Пи - A;
    }
    // The rhombus height is a·sin(A), and the inscribed radius is half of it: 2.4 for side 5 and
    // diagonals 8 and 6.
    r = a * std::sin(A) / 2;
    if (heightGiven) {
        H = in.g[2];
        φ = std::atan(Div(H, r));
    } else {
        φ = in.g[2] * Пи / 180;
        H = r * std::tan(φ);
    }
    // The height stands on the crossing of the diagonals, so the half diagonals are the horizontal
    // legs for the edge angles here and the edge lengths below.
    const double θA = std::atan(Div(H, AC / 2)), θB = std::atan(Div(H, BD / 2));
    const double P = 4 * a;
    const double AE = root(sq(AC) / 4 + sq(H)), BE = root(sq(BD) / 4 + sq(H));
    const double hf = root(sq(r) + sq(H));
    const double So = BD * AC / 2;
    // Heron's formula on one face with sides a, AE and BE; the four faces are congruent, so the
    // lateral area is four times it. For diagonals 8 and 6 and H = 3.2, Sf is 10 and Sb is 40.
    const double p = a / 2 + AE / 2 + BE / 2;
    const double Sf = root(p * (p - a) * (p - AE) * (p - BE));
    const double Sb = 4 * Sf, Sn = Sb + So;
    const double ACE = AC * H / 2, BDE = BD * H / 2;
    const double V = So * H / 3;
    if (in.section != 0) return done(out, {len(So), len(Sf), len(Sb), len(Sn), len(ACE), len(BDE), len(V)}, V);
    // This pair and the fourth row switch with the variant exactly as the captions in podpis41 do.
    std::vector<Row> rows = sideGiven ? std::vector<Row>{len(AC), len(BD)} : std::vector<Row>{len(a), ang(A)};
    rows.push_back(ang(B));
    rows.push_back(heightGiven ? ang(φ) : len(H));
    rows.insert(rows.end(), {ang(θA), ang(θB), len(r), len(P), len(AE), len(BE), len(hf)});
    done(out, rows, V);
}

}  // namespace geometry::solids::parts
