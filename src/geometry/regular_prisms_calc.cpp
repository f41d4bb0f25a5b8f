// The regular triangular, quadrangular, hexagonal and N-gonal prisms (8, 16,
// 9, 23) and the rectangular parallelepiped (11).
#include "geometry/solids_parts.h"
#include "shell/shared/limits.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

namespace {

// The two inputs of the regular prisms by variant.
std::vector<std::string_view> prismInputs(int v)
{
    // The order within each pair is the order in which prism reads in.g[0] and in.g[1], so a swap
    // here would label the fields wrongly while the numbers stayed the same. An unlisted variant
    // gets no input captions.
    switch (v) {
    case 0: return {"Сторона основания", "Высота призмы"};
    case 1: return {"Сторона основания", "Площадь боковой поверхности"};
    case 2: return {"Сторона основания", "Объем"};
    case 3: return {"Высота призмы", "Объем"};
    default: return {};
    }
}

// Rows 0 and 1 of solids 9 and 16 (solid 8 lists the lateral surface first in variant 0).
std::vector<std::string_view> prismFirstRows(int v, bool lateralFirst)
{
    // Each case names the two quantities, out of side, height, lateral surface and volume, that
    // the variant does not take as input. firstRows emits the values, and the two functions are
    // matched by position alone.
    switch (v) {
    case 0:
        return lateralFirst ? std::vector<std::string_view>{"Площадь боковой поверхности", "Объем"}
                            : std::vector<std::string_view>{"Объем", "Площадь боковой поверхности"};
    case 1: return {"Высота призмы", "Объем"};
    case 2: return {"Высота призмы", "Площадь боковой поверхности"};
    case 3: return {"Сторона основания", "Площадь боковой поверхности"};
    // Two blank captions keep rows 0 and 1 occupied, so the common captions still begin at index
    // 2.
    default: return {{}, {}};
    }
}

// lateralFirst must equal the flag the solid's calculation passes to firstRows: true for solid 8,
// false for 9 and 16. Otherwise the first two rows of variant 0 trade labels.
Captions prismCaptions(int v, bool lateralFirst, std::initializer_list<std::string_view> common)
{
    Captions c{prismInputs(v), prismFirstRows(v, lateralFirst)};
    c.results.insert(c.results.end(), common.begin(), common.end());
    return c;
}

// The side a, the height H, the lateral surface and the volume of a regular
// prism from its variant; `base` is the base area over a², `faces` the count
// of lateral faces.
struct Prism {
    // The zeros are only starting values: prism sets all four fields before it returns, whichever
    // variant is asked for.
    double a = 0, H = 0, lateral = 0, V = 0;
};

// Finds a and H first, then fills in whichever of the lateral surface and the volume was not
// entered, from lateral = faces·a·H and V = base·a²·H. For a square base (base 1, faces 4), a = 3
// and H = 5 give a lateral surface of 60 and a volume of 45.
Prism prism(const Inputs& in, double base, double faces)
{
    Prism p;
    const double g0 = in.g[0], g1 = in.g[1];
    switch (in.variant) {
    case 0:
        p.a = g0;
        p.H = g1;
        break;
    case 1:
        p.a = g0;
        p.lateral = g1;
        // One face is the lateral surface over the number of faces, and its height is that over a:
        // 60 / 4 = 15, then 15 / 3 = 5.
        p.H = Div(g1 / faces, p.a);
        break;
    case 2:
        p.a = g0;
        p.V = g1;
        // V / base is a²·H, so dividing by a² leaves the height: 45 / 1 / 9 = 5.
        p.H = Div(Div(g1, base), sq(p.a));
        break;
    default:
        p.H = g0;
        p.V = g1;
        // Dividing the volume by base and by the height leaves a²: 45 / 1 / 5 = 9, so a = 3.
        p.a = root(Div(Div(g1, base), p.H));
        break;
    }
    // In variant 1 the lateral surface is an input and stays exactly as entered; the other
    // variants need both a and H before this line.
    if (in.variant != 1) p.lateral = faces * p.a * p.H;
    // Variants 2 and 3 already hold the entered volume, so only 0 and 1 compute it.
    if (in.variant < 2) p.V = sq(p.a) * base * p.H;
    return p;
}

// Returns the values in the order of prismFirstRows. Areas and volumes go through len just as
// lengths do; ang is kept for angles.
std::vector<Row> firstRows(int variant, const Prism& p, bool lateralFirst)
{
    switch (variant) {
    case 0:
        return lateralFirst ? std::vector<Row>{len(p.lateral), len(p.V)} : std::vector<Row>{len(p.V), len(p.lateral)};
    case 1: return {len(p.H), len(p.V)};
    case 2: return {len(p.H), len(p.lateral)};
    default: return {len(p.a), len(p.lateral)};
    }
}

}  // namespace

// These seven captions follow the two of the variant and must stay in the order of the insert in
// ravno8.
Captions podpis8(int v, int)
{
    return prismCaptions(
        v, true,
        {"Диагональ боковой грани", "Радиус описанного шара", "Угол между диаг.сечением и пл.основания",
         "Площадь основания", "Площадь боковой грани", "Площадь полной поверхности", "Площадь диагонального сечения"});
}

Captions podpis16(int v, int)
{
    return prismCaptions(
        v, false,
        {"Площадь основания", "Площадь боковой грани", "Площадь полной поверхности", "Площадь осевого сечения ABGH",
         "Площадь осевого сечения ACGE", "Диагональ боковой грани AH", "Диагональ основания AC", "Диагональ призмы AG",
         "Угол между диаг. AH и основанием", "Угол между диаг. AG и основанием", "Радиус описанного шара"});
}

Captions podpis9(int v, int)
{
    return prismCaptions(
        v, false,
        {"Площадь основания", "Площадь боковой грани", "Площадь полной поверхности", "Площадь осевого сечения ABCD",
         "Площадь среднего сечения ABEF", "Диагональ боковой грани", "Длина наибольшей диагонали AC",
         "Длина меньшей диагонали AE", "Угол между диаг. AC и основанием", "Угол между диаг. AE и основанием",
         "Радиус описанного шара"});
}

// The base is an equilateral triangle of area √3/4·a², hence the factor and the 3 faces handed to
// prism.
void ravno8(const Inputs& in, Outcome& out)
{
    const double s3 = kit::Pow(3, 0.5);
    const Prism p = prism(in, s3 / 4, 3);
    const double a = p.a, H = p.H;
    const double e = root(sq(a) + sq(H));
    // The circumradius of the base is a/√3, so its square is a²/3. The sphere's centre lies H/2
    // above the base, which makes Rs the hypotenuse of these two legs.
    const double Rs = root(sq(a) / 3 + sq(H) / 4);
    // The cutting plane holds one side of the base and the opposite vertex of the other base. d is
    // the height of that triangle, with the base median √3/2·a and H as legs. For a = 2 and H = 1,
    // d = 2, so β is 30° and the section is 2·2/2 = 2.
    const double d = root(3 * sq(a) / 4 + sq(H));
    const double β = shared::ArcSin(Div(H, d));
    const double base = sq(a) * s3 / 4;
    const double face = a * H;
    const double total = 2 * base + 3 * face;
    const double section = a * d / 2;
    std::vector<Row> rows = firstRows(in.variant, p, true);
    rows.insert(rows.end(), {len(e), len(Rs), ang(β), len(base), len(face), len(total), len(section)});
    done(out, rows, p.V);
}

void ravno16(const Inputs& in, Outcome& out)
{
    const double s2 = kit::Pow(2, 0.5);
    const Prism p = prism(in, 1, 4);
    const double a = p.a, H = p.H;
    const double base = sq(a);
    const double face = H * a;
    const double total = 2 * base + p.lateral;
    const double AC = s2 * a;
    const double AH = root(sq(H) + sq(a));
    // The diagonal through the body stands over the base diagonal, whose square is 2a². It is a
    // diameter of the circumscribed sphere, so Rs is half of it: a = 2 and H = 1 give AG = 3 and
    // Rs = 1.5.
    const double AG = root(sq(H) + 2 * sq(a));
    const double Rs = AG / 2;
    // This rectangle is spanned by a base side and a face diagonal, while ACGE is upright and
    // spanned by the base diagonal and H.
    const double ABGH = AH * a;
    const double ACGE = s2 * a * H;
    // Both diagonals climb by H, so the sine of the angle with the base is H over the diagonal's
    // own length.
    const double βAH = shared::ArcSin(Div(H, AH));
    const double βAG = shared::ArcSin(Div(H, AG));
    std::vector<Row> rows = firstRows(in.variant, p, false);
    rows.insert(rows.end(),
                {len(base), len(face), len(total), len(ABGH), len(ACGE), len(AH), len(AC), len(AG), ang(βAH), ang(βAG),
                 len(Rs)});
    done(out, rows, p.V);
}

// A regular hexagon has a circumradius equal to its side, so its long diagonal is 2a and its short
// one √3·a. The sections and the body diagonals below are built on these two.
void ravno9(const Inputs& in, Outcome& out)
{
    const double s3 = kit::Pow(3, 0.5);
    // The volume is √3·H·1.5·a²; variants 2 and 3 read it back as ((2V/√3)/a²)/3.
    const Prism p = prism(in, s3 * 1.5, 6);
    const double a = p.a, H = p.H;
    const double base = s3 * (sq(a) * 1.5);
    const double face = H * a;
    const double total = 2 * base + p.lateral;
    const double df = root(sq(a) + sq(H));
    const double ABCD = H * (a * 2);
    const double ABEF = H * (s3 * a);
    // AC and AE are diagonals of the prism, not of the base; 4a² and 3a² are the squares of the
    // base diagonals below them. AC passes through the centre, so half of it is the radius of the
    // circumscribed sphere.
    const double AC = root(sq(H) + 4 * sq(a));
    const double AE = root(sq(H) + 3 * sq(a));
    const double Rs = AC / 2;
    const double ψAC = shared::ArcSin(Div(H, AC));
    const double ψAE = shared::ArcSin(Div(H, AE));
    std::vector<Row> rows = firstRows(in.variant, p, false);
    rows.insert(rows.end(),
                {len(base), len(face), len(total), len(ABCD), len(ABEF), len(df), len(AC), len(AE), ang(ψAC), ang(ψAE),
                 len(Rs)});
    done(out, rows, p.V);
}

// ---- rectangular parallelepiped (11) ----------------------------------------------

Captions podpis11(int v, int)
{
    const std::string_view AD = "Сторона основания AD (BC)", AB = "Сторона основания AB (CD)",
                           AE = "Высота AE(BF, CG, DH)", AG = "Диагональ параллелепипеда AG",
                           φ = "Угол между диагональю AG и основан.", V = "Объем", base = "Площадь основания ABCD",
                           ADHE = "Площадь боковой грани ADHE", ABFE = "Площадь боковой грани ABFE";
    Captions c;
    switch (v) {
    case 0: c = {{AD, AB, "Высота AE (BF, CG, DH)"}, {AG, φ, V, base, ADHE, ABFE}}; break;
    case 1: c = {{AD, AB, AG}, {AE, φ, V, base, ADHE, ABFE}}; break;
    case 2: c = {{base, ADHE, ABFE}, {AD, AB, AE, AG, φ, V}}; break;
    case 3: c = {{base, ADHE, V}, {AD, AB, AE, AG, φ, ABFE}}; break;
    case 4:
        c = {{AD, AB, "Угол между диагональю параллелепипеда AG и основанием"}, {AE, AG, V, base, ADHE, ABFE}};
        break;
    // Six blanks stand in for the six captions of a known variant, so the eight common ones start
    // at index 6 in every case.
    default: c.results.resize(6); break;
    }
    for (auto t : {"Площадь боковой поверхности", "Площадь полной поверхности", "Площадь сечения ABGH",
                   "Площадь сечения ADGF", "Диагональ основания AC", "Диагональ боковой грани AF",
                   "Диагональ боковой грани AH", "Радиус описанного шара"})
        c.results.push_back(t);
    return c;
}

namespace {

}  // namespace

void ravno11(const Inputs& in, Outcome& out)
{
    double AD = 0, AB = 0, AE = 0, AG = 0, φ = 0, V = 0, base = 0, ADHE = 0, ABFE = 0;
    // Call it only when AD, AB and AE are all set, since it reads them by reference and would give
    // zeros earlier. Variants 2 and 3 do without it, because some of these products are their
    // inputs.
    const auto edgesGiven = [&] {
        V = AD * AB * AE;
        base = AD * AB;
        ADHE = AD * AE;
        ABFE = AB * AE;
    };
    switch (in.variant) {
    case 0:
        AD = in.g[0];
        AB = in.g[1];
        AE = in.g[2];
        AG = root((sq(AD) + sq(AB)) + sq(AE));
        edgesGiven();
        φ = shared::ArcSin(Div(AE, AG));
        break;
    case 1:
        AD = in.g[0];
        AB = in.g[1];
        AG = in.g[2];
        // The left side is AE², so zero or less leaves no height, and the test has to come before
        // the root. With AD = 3 and AB = 4 the diagonal must exceed 5, the bound that the message
        // is built from.
        if (sq(AG) - sq(AD) - sq(AB) <= 0)
            return refuse(out,
                          {text("при заданных сторонах основания\n\rдиагональ должна быть более "),
                           number(shared::граница(root(sq(AD) + sq(AB)), shared::вверх))},
                          2);
        AE = root(sq(AG) - sq(AD) - sq(AB));
        edgesGiven();
        φ = shared::ArcSin(Div(AE, AG));
        break;
    case 2:
        base = in.g[0];
        ADHE = in.g[1];
        ABFE = in.g[2];
        // Two faces that share AD, multiplied and divided by the third, leave AD². Areas 6, 12 and
        // 18 give 72 / 18 = 4, so AD = 2, then AE = 12 / 2 = 6 and AB = 6 / 2 = 3.
        AD = root(Div(base * ADHE, ABFE));
        AE = Div(ADHE, AD);
        AB = Div(base, AD);
        V = AD * AB * AE;
        AG = root((sq(AD) + sq(AB)) + sq(AE));
        φ = shared::ArcSin(Div(AE, AG));
        break;
    case 3:
        base = in.g[0];
        ADHE = in.g[1];
        V = in.g[2];
        // Each step needs the one before it: the volume over the base gives AE, which gives AD,
        // which gives AB. Base 6, ADHE 12 and volume 36 lead to 6, 2 and 3.
        AE = Div(V, base);
        AD = Div(ADHE, AE);
        AB = Div(base, AD);
        ABFE = AB * AE;
        AG = root((sq(AD) + sq(AB)) + sq(AE));
        φ = shared::ArcSin(Div(AE, AG));
        break;
    default:
        AD = in.g[0];
        AB = in.g[1];
        φ = (in.g[2] / 180) * Пи;
        // At 90° the diagonal would stand upright and the tangent would have no finite value, so
        // the check precedes std::tan.
        if (in.g[2] >= 90) return refuse(out, {text("угол должен быть менее 90°")}, 2);
        AE = std::tan(φ) * root(sq(AD) + sq(AB));
        AG = root((sq(AD) + sq(AB)) + sq(AE));
        edgesGiven();
        break;
    }
    const double lateral = 2 * ADHE + 2 * ABFE;
    const double total = lateral + 2 * base;
    const double AC = root(sq(AD) + sq(AB)), AF = root(sq(AE) + sq(AB)), AH = root(sq(AD) + sq(AE));
    const double R = AG / 2;
    // Each section is a rectangle made of an edge and the diagonal of the face perpendicular to
    // that edge.
    const double ABGH = AB * AH, ADGF = AD * AF;
    std::vector<Row> rows;
    // The six values repeat the order of the variant's result captions in podpis11.
    switch (in.variant) {
    case 0: rows = {len(AG), ang(φ), len(V), len(base), len(ADHE), len(ABFE)}; break;
    case 1: rows = {len(AE), ang(φ), len(V), len(base), len(ADHE), len(ABFE)}; break;
    case 2: rows = {len(AD), len(AB), len(AE), len(AG), ang(φ), len(V)}; break;
    case 3: rows = {len(AD), len(AB), len(AE), len(AG), ang(φ), len(ABFE)}; break;
    default: rows = {len(AE), len(AG), len(V), len(base), len(ADHE), len(ABFE)}; break;
    }
    rows.insert(rows.end(), {len(lateral), len(total), len(ABGH), len(ADGF), len(AC), len(AF), len(AH), len(R)});
    done(out, rows, V);
}

// Its own error handler: an arithmetic failure is told, not silent (the
// input is chosen by the dispatch).
void error11(Outcome& out) { refuse(out, {text("уточните исходные данные")}, -1); }

// ---- regular N-gonal prism (23) ---------------------------------------------------

Captions podpis23(int v, int)
{
    Captions c;
    switch (v) {
    case 0: c = {{"Сторона основания", "Высота призмы"}, {"Объем", "Площадь боковой поверхности"}}; break;
    case 1: c = {{"Сторона основания", "Площадь боковой поверхности"}, {"Высота призмы", "Объем"}}; break;
    case 2: c = {{"Сторона основания", "Объем"}, {"Высота призмы", "Площадь боковой поверхности"}}; break;
    case 3: c = {{"Высота призмы", "Объем"}, {"Сторона основания", "Площадь боковой поверхности"}}; break;
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Площадь основания", "Площадь боковой грани", "Площадь полной поверхности", "Площадь сечения ABCD",
                   "Диагональ боковой грани", "Диагональ BC", "Диагональ сечения AC",
                   "Угол между диагональю AC и основанием", "Радиус описанного шара"})
        c.results.push_back(t);
    return c;
}

void ravno23(const Inputs& in, Outcome& out)
{
    const double N = in.count;
    // φ is the central angle over one side of the base; the radii use half of it.
    const double φ = Div(ДваПи, N);
    double a = 0, h = 0, Sl = 0, S = 0, V = 0;
    // Sets the radii of the base's inscribed and circumscribed circles from a, so a must be known
    // before the call. For N = 4 and a = 2 the half angle is 45°, giving r = 1 and R = √2.
    const auto radii = [&](double& r, double& R) {
        r = Div(a / 2, std::tan(φ / 2));
        R = Div(a / 2, std::sin(φ / 2));
    };
    double r = 0, R = 0;
    switch (in.variant) {
    case 0:
        a = in.g[0];
        h = in.g[1];
        radii(r, R);
        Sl = a * N * h;
        S = a * r * N / 2;
        V = h * S;
        break;
    case 1:
        a = in.g[0];
        Sl = in.g[1];
        h = Div(Div(Sl, N), a);
        radii(r, R);
        S = a * r * N / 2;
        V = h * S;
        break;
    case 2:
        a = in.g[0];
        V = in.g[1];
        radii(r, R);
        S = a * r * N / 2;
        h = Div(V, S);
        Sl = a * N * h;
        break;
    default:
        h = in.g[0];
        V = in.g[1];
        S = Div(V, h);
        // Solves S = N·a² / (4·tan(φ/2)) for the side: S = 4 and N = 4 give root(4·1) = 2. The
        // radii can only follow after this.
        a = root(Div(4 * S, N) * std::tan(φ / 2));
        radii(r, R);
        Sl = a * N * h;
        break;
    }
    const double face = h * a, total = Sl + 2 * S, faceDiagonal = root(sq(a) + sq(h));
    const double K = in.faces;
    // BC is the chord between base vertices K sides apart, and the section is the upright
    // rectangle on it. For N = 6 and K = 3 the sine is 1 and BC is the diameter 2R.
    const double BC = 2 * R * std::sin(φ * K / 2);
    const double section = h * BC;
    const double AC = root(sq(BC) + sq(h));
    const double Rs = root(sq(h) + 4 * sq(R)) / 2;
    const double ψ = shared::ArcSin(unit(Div(h, AC)));
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(V), len(Sl)}; break;
    case 1: rows = {len(h), len(V)}; break;
    case 2: rows = {len(h), len(Sl)}; break;
    default: rows = {len(a), len(Sl)}; break;
    }
    rows.insert(rows.end(),
                {len(S), len(face), len(total), len(section), len(faceDiagonal), len(BC), len(AC), ang(ψ), len(Rs)});
    done(out, rows, V);
}

}  // namespace geometry::solids::parts
