/*
 * Computes the measures of geometric solids from a few given values, and finds by solid number the
 * functions that do it. compute looks the number up in table, lets that solid's procedure fill an
 * Outcome, and turns a raised kit::RuntimeError into a failure or a worded refusal. The procedures
 * written out here first reduce the chosen variant to the basic dimensions, then derive the
 * remaining measures and pass rows and volume to done. Rows are built from values alone, so their
 * order has to agree with the result captions for the same variant. The table and the caption
 * lists are constant, so calls share no changing state.
 */
#include "geometry/solids_calc.h"

#include "geometry/figures_module.h"
#include "geometry/solids_parts.h"
#include "shell/shared/limits.h"
#include "kit/decimal_steps.h"
#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <algorithm>
#include <cmath>

namespace geometry::solids {

namespace {

using kit::Div;
using kit::Pow;

// The helpers of every solid's procedure (checked powers and roots, rows,
// message pieces, refusal and result).
using parts::ang;
using parts::done;
using parts::len;
using parts::num;
using parts::number;
using parts::refuse;
using parts::root;
using parts::sq;
using parts::text;

double cube(double x) { return Pow(x, 3); }
// The exponent needs the floating-point 1.0: integer 1 / 3 is 0, and a power of 0 would turn every
// cube root into 1.
double third() { return 1.0 / 3; }

// The given quantity i left out of a fixed order of quantities.
std::vector<Row> allBut(const std::vector<double>& q, int given)
{
    std::vector<Row> rows;
    for (int i = 0; i < int(q.size()); ++i)
        if (i != given) rows.push_back(len(q[size_t(i)]));
    return rows;
}

// Caption twin of the numeric allBut. Both walk the list in the same order and skip the same
// index, which is what keeps captions and numbers aligned. An index outside the list skips nothing
// and gives the whole list back.
std::vector<std::string_view> allBut(const std::vector<std::string_view>& q, int given)
{
    std::vector<std::string_view> rows;
    for (int i = 0; i < int(q.size()); ++i)
        if (i != given) rows.push_back(q[size_t(i)]);
    return rows;
}

// ---- cube (4) -------------------------------------------------------------

const std::vector<std::string_view> cubeQuantities = {
    "Ребро куба",      "Площадь одной грани", "Площадь поверхности",    "Объем куба",
    "Диагональ грани", "Диагональ куба",      "Радиус вписанного шара", "Радиус описанного шара"};

Captions cubeCaptions(int v, int)
{
    // The caption lookup below indexes by v, so any other variant has to leave here with empty
    // captions. The calculation has no such gap, because its default branch takes whatever is
    // left.
    if (v < 0 || v > 7) return {};
    return {{cubeQuantities[size_t(v)]}, allBut(cubeQuantities, v)};
}

// Every variant inverts one measure to the edge a, and all the others follow from a. A surface of
// 24 gives a = (24 / 6)^0.5 = 2, then a face of 4 and a volume of 8; the given surface is left out
// of the rows.
void cube4(const Inputs& in, Outcome& out)
{
    const double g = in.g[0];
    double a = 0;
    switch (in.variant) {
    case 0: a = g; break;
    case 1: a = Pow(g, 0.5); break;
    case 2: a = Pow(g / 6, 0.5); break;
    case 3: a = Pow(g, third()); break;
    case 4: a = g / Pow(2, 0.5); break;
    case 5: a = g / Pow(3, 0.5); break;
    case 6: a = 2 * g; break;
    default: a = 2 * g / Pow(3, 0.5); break;
    }
    // The given measure is recomputed from the edge too.
    const double faceDiagonal = a * Pow(2, 0.5);
    const double spaceDiagonal = a * Pow(3, 0.5);
    const double face = sq(a);
    const double volume = cube(a);
    // The order here must stay that of cubeQuantities, since in.variant is used as the index of
    // the given measure in both lists.
    const std::vector<double> q = {a, face, 6 * face, volume, faceDiagonal, spaceDiagonal, a / 2, spaceDiagonal / 2};
    done(out, allBut(q, in.variant), volume);
}

// ---- cone (5) -----------------------------------------------------------

Captions coneCaptions(int v, int)
{
    Captions c;
    switch (v) {
    case 0: c = {{"Радиус основания", "Высота"}, {"Образующая", "Угол между образующей и основанием"}}; break;
    case 1: c = {{"Радиус основания", "Образующая"}, {"Высота", "Угол между образующей и основанием"}}; break;
    case 2: c = {{"Высота", "Образующая"}, {"Радиус основания", "Угол между образующей и основанием"}}; break;
    case 3: c = {{"Образующая", "Угол между образующей и основанием"}, {"Радиус основания", "Высота"}}; break;
    // Two blank captions stand in for the two results that depend on the variant, so the shared
    // captions added below keep their positions.
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Угол при вершине осевого сечения", "Угол сектора при развертке", "Радиус вписанного шара",
                   "Радиус описанного шара", "Площадь основания", "Площадь боковой поверхности",
                   "Площадь полной поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

// Brings two given values to radius R, height H, generatrix L and base angle α, from which
// everything else is derived. With R = 3 and H = 4, L is 5, α about 53.13° and β about 73.74°; θ
// is 216°, the inscribed radius 1.5, the circumscribed radius 3.125 and the volume 12π.
void cone5(const Inputs& in, Outcome& out)
{
    double g0 = in.g[0], g1 = in.g[1];
    if (in.variant == 1 || in.variant == 2) {
        // The smaller value goes into the first box, the larger into the second.
        const double lo = Фигуры::Min(g0, g1), hi = Фигуры::Max(g0, g1);
        // Set before the checks that follow, so the swapped pair is already in the outcome when
        // one of them refuses. Values 5 and 3 become 3 and 5, and the calculation goes on with the
        // same order it reports.
        out.rewrites = {{0, lo}, {1, hi}};
        g0 = lo;
        g1 = hi;
    }
    double R = 0, H = 0, L = 0, α = 0;
    switch (in.variant) {
    case 0:
        R = g0;
        H = g1;
        // A cone of no base is a line: its apex angle has no tangent.
        if (R <= 0) return refuse(out, {text("радиус основания должен быть больше 0")}, 0);
        // A flat cone has no apex: its circumscribed sphere has no radius.
        if (H <= 0) return refuse(out, {text("высота должна быть больше 0")}, 1);
        L = root(sq(R) + sq(H));
        break;
    case 1:
        R = g0;
        L = g1;
        if (R <= 0) return refuse(out, {text("радиус основания должен быть больше 0")}, 0);
        // The pair is already sorted, so what is left to catch here is equality, which would give
        // a height of 0.
        if (L <= R)
            return refuse(out, {text("образующая должна быть больше радиуса основания, более "), number(R)}, 1);
        H = root(sq(L) - sq(R));
        break;
    case 2:
        H = g0;
        L = g1;
        if (H <= 0) return refuse(out, {text("высота должна быть больше 0")}, 0);
        // A generatrix no longer than the height leaves no base.
        if (L <= H) return refuse(out, {text("образующая должна быть больше высоты, более "), number(H)}, 1);
        R = root(sq(L) - sq(H));
        break;
    default:
        L = g0;
        if (L <= 0) return refuse(out, {text("образующая должна быть больше 0")}, 0);
        // Written as a negated comparison so that a NaN is refused as well: it fails every
        // comparison, and a plain g1 >= 90 would let it through.
        if (!(g1 < 90)) return refuse(out, {text("угол должен быть меньше 90°")}, 1);
        if (!(g1 > 0)) return refuse(out, {text("угол должен быть больше 0°")}, 1);
        α = g1 * Пи / 180;
        H = L * std::sin(α);
        R = L * std::cos(α);
        break;
    }
    // Variant 3 was given the angle itself and keeps it. The other variants have R and H by now
    // and take the angle from them.
    if (in.variant != 3) α = std::atan(Div(H, R));
    const double β = Пи - 2 * α;
    // The unrolled side is a sector of radius L whose arc is the base circumference, so its angle
    // is 2πR / L. Sl below uses the same sector: half of L squared times θ, which for R = 3 and L
    // = 5 is 15π.
    const double θ = Div(ДваПи * R, L);
    const double r = R * std::tan(α / 2);
    // In the axial section the circumcentre lies on the axis, where the perpendicular from the
    // middle of the generatrix meets it. That makes a right triangle with leg L / 2 and angle β /
    // 2 at the apex.
    const double Rc = Div(L / 2, std::cos(β / 2));
    const double Sb = sq(R) * Пи;
    const double Sl = sq(L) * θ / 2;
    const double St = Sb + Sl;
    const double V = H * Sb / 3;
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(L), ang(α)}; break;
    case 1: rows = {len(H), ang(α)}; break;
    case 2: rows = {len(R), ang(α)}; break;
    default: rows = {len(R), len(H)}; break;
    }
    rows.insert(rows.end(), {ang(β), ang(θ), len(r), len(Rc), len(Sb), len(Sl), len(St), len(V)});
    done(out, rows, V);
}

// ---- sphere (6) -----------------------------------------------------------

const std::vector<std::string_view> sphereQuantities = {"Радиус шара", "Площадь поверхности", "Объем шара"};

Captions sphereCaptions(int v, int)
{
    if (v < 0 || v > 2) return {};
    return {{sphereQuantities[size_t(v)]}, allBut(sphereQuantities, v)};
}

// Each branch keeps the given value untouched and finds the other two through R. A surface of 4π
// gives R = 1 and a volume of 4π / 3. The list passed to allBut follows the order of
// sphereQuantities.
void sphere6(const Inputs& in, Outcome& out)
{
    const double g = in.g[0];
    double R = 0, S = 0, V = 0;
    switch (in.variant) {
    case 0:
        R = g;
        S = sq(R) * ЧетыреПи;
        V = cube(R) * ЧетыреПи / 3;
        break;
    case 1:
        S = g;
        R = Pow(S / 4 / Пи, 0.5);
        V = cube(R) * ЧетыреПи / 3;
        break;
    default:
        V = g;
        R = Pow(3 * V / 4 / Пи, third());
        S = sq(R) * ЧетыреПи;
        break;
    }
    done(out, allBut({R, S, V}, in.variant), V);
}

// ---- spherical segment (7, 107) ---------------------------------------------

Captions segmentCaptions(int v, int)
{
    Captions c;
    switch (v) {
    case 0:
        c = {{"Радиус шара", "Расстояние от центра до плоскости сечения"}, {"Радиус сечения", "Высота сегмента шара"}};
        break;
    case 1:
        c = {{"Радиус шара", "Радиус сечения"}, {"Расстояние от центра до плоскости сечения", "Высота сегмента шара"}};
        break;
    case 2:
        c = {{"Радиус сечения", "Высота сегмента шара"}, {"Радиус шара", "Расстояние от центра до плоскости сечения"}};
        break;
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Периметр сечения", "Площадь сечения", "Площадь боковой поверхности сегмента",
                   "Площадь полной поверхности  сегмента", "Объем сегмента шара"})
        c.results.push_back(t);
    return c;
}

// Serves both parts that a plane cuts from a sphere; only the sign in front of the centre distance
// d differs. With R = 5 and d = 3 the section radius is 4 and the height is 2 for the smaller part
// or 8 for the larger. Their volumes, about 17.33π and 149.33π, add up to the whole sphere.
void segment7(const Inputs& in, Outcome& out)
{
    // "Вариант А" (7) is the smaller part, at most a hemisphere.
    const bool smaller = in.n == 7;
    double R = 0, d = 0, r = 0, h = 0;
    switch (in.variant) {
    case 0:
        R = in.g[0];
        d = in.g[1];
        // Equality is refused too, because a plane touching the sphere cuts a single point. A
        // distance of 0 passes and gives a hemisphere for either part.
        if (d >= R) return refuse(out, {text("радиус шара должен быть больше расстояния от центра до сечения")}, 1);
        r = root(sq(R) - sq(d));
        h = smaller ? R - d : R + d;
        break;
    case 1:
        R = in.g[0];
        r = in.g[1];
        if (R < r) return refuse(out, {text("радиус шара должен быть не менее радиуса сечения")}, 1);
        d = root(sq(R) - sq(r));
        h = smaller ? R - d : R + d;
        break;
    default:
        r = in.g[0];
        h = in.g[1];
        // Follows from r² = h(2R - h), which holds for both parts: r = 4 gives R = 5 with h = 2
        // and also with h = 8.
        R = Div((sq(r) + sq(h)) / 2, h);
        d = smaller ? R - h : h - R;
        // R - h equals (r² - h²) / 2h, so h <= r for the smaller part, and h >= r for the larger,
        // is exactly what keeps d from going negative.
        if (smaller && h > r) return refuse(out, {text("высота сегмента должна быть не более радиуса сечения")}, 1);
        if (!smaller && h < r) return refuse(out, {text("высота сегмента должна быть не менее радиуса сечения ")}, 1);
        break;
    }
    const double P = r * ДваПи;
    const double Ss = sq(r) * Пи;
    // The curved area of a segment depends only on its height and the sphere's radius, so this one
    // form serves both parts.
    const double Sc = h * (R * ДваПи);
    const double St = Sc + Ss;
    // The volume of a cap also holds past the hemisphere, so no separate case is needed for h
    // greater than R.
    const double V = sq(h) * Пи * (R - h / 3);
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(r), len(h)}; break;
    case 1: rows = {len(d), len(h)}; break;
    default: rows = {len(R), len(d)}; break;
    }
    rows.insert(rows.end(), {len(P), len(Ss), len(Sc), len(St), len(V)});
    done(out, rows, V);
}

// ---- cylinder (10) ----------------------------------------------------------

Captions cylinderCaptions(int v, int)
{
    Captions c;
    switch (v) {
    case 0:
        c = {{"Радиус основания", "Высота"},
             {"Площадь основания", "Площадь боковой грани", "Площадь полной поверхности", "Объем"}};
        break;
    case 1:
        c = {{"Площадь основания", "Площадь боковой поверхности"},
             {"Радиус основания", "Высота", "Площадь полной поверхности", "Объем"}};
        break;
    case 2:
        c = {{"Площадь основания", "Площадь полной поверхности"},
             {"Радиус основания", "Высота", "Площадь боковой поверхности", "Объем"}};
        break;
    case 3:
        c = {{"Площадь основания", "Объем"},
             {"Радиус основания", "Высота", "Площадь боковой поверхности", "Площадь полной поверхности"}};
        break;
    case 4:
        c = {{"Площадь боковой поверхности", "Объем"},
             {"Радиус основания", "Высота", "Площадь основания", "Площадь полной поверхности"}};
        break;
    default: c.results = {{}, {}, {}, {}}; break;
    }
    for (auto t : {"Диагональ осевого сечения", "Площадь осевого сечения",
                   "Угол между диагональю осевого сечения и основанием", "Радиус описанного шара"})
        c.results.push_back(t);
    return c;
}

// Any two of the listed measures are enough to find R, H, Sb, Sl, St and V, and each branch must
// leave all six set. R = 2 and H = 3 give Sb = 4π, Sl = 12π, St = 20π and V = 12π, with an axial
// diagonal of 5 and a circumscribed radius of 2.5.
void cylinder10(const Inputs& in, Outcome& out)
{
    const double g0 = in.g[0], g1 = in.g[1];
    double R = 0, H = 0, Sb = 0, Sl = 0, St = 0, V = 0;
    switch (in.variant) {
    case 0:
        R = g0;
        H = g1;
        Sb = Пи * sq(R);
        Sl = ДваПи * R * H;
        St = Sb * 2 + Sl;
        V = Sb * H;
        break;
    case 1:
        Sb = g0;
        Sl = g1;
        R = Pow(Div(Sb, Пи), 0.5);
        H = Div(Sl, ДваПи * R);
        St = Sb * 2 + Sl;
        V = Sb * H;
        break;
    case 2:
        Sb = g0;
        St = g1;
        R = Pow(Div(Sb, Пи), 0.5);
        // Has to come before the check and the height: the side is what remains of the total after
        // two bases. With Sb = 4π and St = 20π it is 12π.
        Sl = St - 2 * Sb;
        // The two bases alone take the whole surface or more: no height is left.
        if (Sl <= 0) return refuse(out, {text("площадь полной поверхности должна быть более "), number(2 * Sb)}, 1);
        H = Div(Sl, ДваПи * R);
        V = Sb * H;
        break;
    case 3:
        Sb = g0;
        V = g1;
        H = Div(V, Sb);
        R = Pow(Div(Sb, Пи), 0.5);
        Sl = ДваПи * R * H;
        St = Sb * 2 + Sl;
        break;
    default:
        Sl = g0;
        V = g1;
        // Dividing 2V = 2πR²H by Sl = 2πRH cancels the height and leaves R. With V and Sl both 12π
        // this gives R = 2, and H then follows from the volume.
        R = Div(2 * V, Sl);
        Sb = Пи * sq(R);
        St = 2 * Sb + Sl;
        H = Div(V, Sb);
        break;
    }
    const double D = root(4 * sq(R) + sq(H));
    const double Sax = (2 * R) * H;
    const double Rs = D / 2;
    // D is the hypotenuse over the diameter 2R and the height H, so H / D is the sine of the angle
    // at the base: 3 / 5 gives about 36.87°.
    const double φ = shared::ArcSin(Div(H, D));
    std::vector<Row> rows;
    switch (in.variant) {
    // These four rows change with the variant in the same order as the captions in
    // cylinderCaptions. The four rows added afterwards are common to all variants.
    case 0: rows = {len(Sb), len(Sl), len(St), len(V)}; break;
    case 1: rows = {len(R), len(H), len(St), len(V)}; break;
    case 2: rows = {len(R), len(H), len(Sl), len(V)}; break;
    case 3: rows = {len(R), len(H), len(Sl), len(St)}; break;
    default: rows = {len(R), len(H), len(Sb), len(St)}; break;
    }
    rows.insert(rows.end(), {len(D), len(Sax), ang(φ), len(Rs)});
    done(out, rows, V);
}

// ---- regular polyhedra (12 to 15) ---------------------------------------------

const std::vector<std::string_view> tetrahedronQuantities = {"Ребро",
                                                             "Высота",
                                                             "Радиус вписанного шара",
                                                             "Радиус описанного шара",
                                                             "Площадь одной грани",
                                                             "Площадь полной поверхности",
                                                             "Объем"};
const std::vector<std::string_view> octahedronQuantities = {"Ребро",
                                                            "Диагональ",
                                                            "Радиус вписанного шара",
                                                            "Радиус описанного шара",
                                                            "Площадь одной грани",
                                                            "Площадь полной поверхности",
                                                            "Объем"};
const std::vector<std::string_view> dodecahedronQuantities = {
    "Ребро", "Радиус вписанного шара", "Радиус описанного шара", "Площадь одной грани", "Площадь полной поверхности",
    "Объем"};

// Shared by the regular solids: one quantity of q becomes the input and the rest become results,
// followed by the angles, which don't depend on size. For an unknown variant one blank fewer than
// q has is laid down, so the angles keep the same place as in a valid variant.
Captions polyhedronCaptions(const std::vector<std::string_view>& q, int v, std::vector<std::string_view> angles)
{
    Captions c;
    if (v >= 0 && v < int(q.size())) c = {{q[size_t(v)]}, allBut(q, v)};
    else c.results.resize(q.size() - 1);
    c.results.insert(c.results.end(), angles.begin(), angles.end());
    return c;
}

Captions tetrahedronCaptions(int v, int)
{
    return polyhedronCaptions(
        tetrahedronQuantities, v,
        {"Угол наклона ребра", "Угол между соседними гранями", "Сумма плоских углов при вершине"});
}

Captions octahedronCaptions(int v, int)
{
    return polyhedronCaptions(octahedronQuantities, v,
                              {"Угол между соседними гранями", "Сумма плоских углов при вершине"});
}

Captions dodecahedronCaptions(int v, int)
{
    return polyhedronCaptions(dodecahedronQuantities, v,
                              {"Угол между соседними гранями", "Сумма плоских углов при вершине"});
}

// The given value stands for itself; the others come from the edge.
std::vector<double> withGiven(std::vector<double> q, int variant, double g)
{
    // Overwrites a value that went through the edge and back, and so may have picked up rounding.
    // The callers drop this entry from their rows, so the effect is seen in the volume they hand
    // to done when the volume is the given value.
    if (variant >= 0 && variant < int(q.size())) q[size_t(variant)] = g;
    return q;
}

// Each case inverts the formula at the same index of q, so the case order, q and
// tetrahedronQuantities must change together. The closing angles are constants of the shape: about
// 54.74° between edge and base, 70.53° between faces, and 180° for three 60° corners.
void tetrahedron12(const Inputs& in, Outcome& out)
{
    const double g = in.g[0];
    const double s2 = Pow(2, 0.5), s3 = Pow(3, 0.5), s6 = Pow(6, 0.5), s23 = Pow(2.0 / 3, 0.5);
    double a = 0;
    switch (in.variant) {
    case 0: a = g; break;
    case 1: a = g / s23; break;
    case 2: a = (g * 12) / s6; break;
    case 3: a = (g * 4) / s6; break;
    case 4: a = (Pow(g, 0.5) * 2) / Pow(3, 0.25); break;
    case 5: a = Pow(g, 0.5) / Pow(3, 0.25); break;
    default: a = Pow((g * 12) / s2, third()); break;
    }
    double S1 = (s3 * sq(a)) / 4;
    // A given face area is used as it is, which makes the full surface exactly four times the
    // input instead of a value rebuilt from the edge.
    if (in.variant == 4) S1 = g;
    const std::vector<double> q =
        withGiven({a, s23 * a, s6 * (a / 12), s6 * (a / 4), S1, 4 * S1, (s2 * cube(a)) / 12}, in.variant, g);
    std::vector<Row> rows = allBut(q, in.variant);
    rows.insert(rows.end(), {ang(std::atan(s2)), ang(std::atan(s2 + s2)), ang(Пи)});
    done(out, rows, q[6]);
}

// Built like tetrahedron12, with eight faces. An edge of 1 gives a diagonal of about 1.414, a
// circumscribed radius of 0.707 and a volume of 0.471. The angles are fixed: about 109.47° between
// faces and 240° for the four corners at a vertex.
void octahedron13(const Inputs& in, Outcome& out)
{
    const double g = in.g[0];
    const double s2 = Pow(2, 0.5), s3 = Pow(3, 0.5), s6 = Pow(6, 0.5);
    double a = 0;
    switch (in.variant) {
    case 0: a = g; break;
    case 1: a = g / s2; break;
    case 2: a = s6 * g; break;
    case 3: a = s2 * g; break;
    case 4: a = Pow(g / s3, 0.5) * 2; break;
    case 5: a = Pow((g / 2) / s3, 0.5); break;
    default: a = Pow((g * 3) / s2, third()); break;
    }
    double S1 = (s3 * sq(a)) / 4;
    if (in.variant == 4) S1 = g;
    const std::vector<double> q = withGiven({a, s2 * a, a / s6, a / s2, S1, 8 * S1, s2 * (cube(a) / 3)}, in.variant, g);
    std::vector<Row> rows = allBut(q, in.variant);
    rows.insert(rows.end(), {ang(Пи - shared::ArcCos(1.0 / 3)), ang(ЧетыреПи / 3)});
    done(out, rows, q[6]);
}

// One procedure for the dodecahedron (14) and the icosahedron (15). Lengths grow with the edge,
// areas with its square and the volume with its cube, so five coefficients for an edge of 1 are
// all that sets the two solids apart.
void dodecahedron14_15(const Inputs& in, Outcome& out)
{
    const bool dodecahedron = in.n == 14;
    const double s3 = Pow(3, 0.5), s5 = Pow(5, 0.5);
    double kr, kR, k1, kS, kV;
    if (dodecahedron) {
        kr = Pow(22 / s5 + 10, 0.5) / 4;
        kR = s3 * (s5 + 1) / 4;
        k1 = Pow(s5 * 10 + 25, 0.5) / 4;
        // Twelve times the face coefficient k1 in this branch, and twenty times in the other. The
        // pairs are written out separately, so a change to one has to be matched in the other.
        kS = Pow(s5 * 10 + 25, 0.5) * 3;
        kV = (s5 * 7 + 15) / 4;
    } else {
        kr = ((s5 + 3) / 4) / s3;
        kR = Pow(s5 + s5 + 10, 0.5) / 4;
        k1 = s3 / 4;
        kS = s3 * 5;
        kV = (s5 * 5 + 15) / 12;
    }
    const double g = in.g[0];
    double a = 0;
    switch (in.variant) {
    case 0: a = g; break;
    case 1: a = g / kr; break;
    case 2: a = g / kR; break;
    case 3: a = Pow(g / k1, 0.5); break;
    case 4: a = Pow(g / kS, 0.5); break;
    default: a = Pow(g / kV, third()); break;
    }
    // The coefficients appear in the same order as the cases above and the captions, and the
    // volume must stay last because q[5] is passed on as the volume.
    const std::vector<double> q = withGiven({a, kr * a, kR * a, k1 * sq(a), kS * sq(a), kV * cube(a)}, in.variant, g);
    const double φ = (s5 + 1) / 2;
    std::vector<Row> rows = allBut(q, in.variant);
    // The literals 9.0 and 5.0 keep the fractions from becoming integer division, which would give
    // 1 for both. The vertex sums are 324° for three pentagon corners and 300° for five triangle
    // corners; the angles between faces are about 116.57° and 138.19°.
    if (dodecahedron) rows.insert(rows.end(), {ang(2 * std::atan(φ)), ang((9.0 / 5) * Пи)});
    else rows.insert(rows.end(), {ang(2 * std::atan(1 + 1 * φ)), ang((5.0 / 3) * Пи)});
    done(out, rows, q[5]);
}

// ---- truncated cone (17) --------------------------------------------------------

Captions truncatedConeCaptions(int v, int)
{
    Captions c;
    switch (v) {
    case 0:
        c = {{"Радиус верхнего основания", "Радиус нижнего основания", "Высота"},
             {"Образующая", "Угол между образующей и основанием"}};
        break;
    case 1:
        c = {{"Радиус верхнего основания", "Радиус нижнего основания", "Образующая"},
             {"Высота", "Угол между образующей и основанием"}};
        break;
    case 2:
        c = {{"Радиус верхнего основания", "Высота", "Угол между образующей и основанием"},
             {"Радиус нижнего основания", "Образующая"}};
        break;
    case 3:
        c = {{"Радиус нижнего основания", "Высота", "Угол между образующей и основанием"},
             {"Радиус верхнего основания", "Образующая"}};
        break;
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Площадь верхнего основания", "Площадь нижнего основания", "Площадь боковой поверхности",
                   "Площадь полной поверхности", "Площадь осевого сечения", "Объем", "Радиус описанного шара"})
        c.results.push_back(t);
    return c;
}

// Finds both radii, the height H, the generatrix L and the base angle α for each variant, then
// derives the rest from them. Radii 1 and 4 with height 4 give L = 5, α about 53.13°, a side of
// 25π, a full surface of 42π and a volume of 28π.
void truncatedCone17(const Inputs& in, Outcome& out)
{
    double r = 0, R = 0, H = 0, L = 0, α = 0;
    if (in.variant == 0 || in.variant == 1) {
        // The upper base is always the smaller one.
        r = Фигуры::Min(in.g[0], in.g[1]);
        R = Фигуры::Max(in.g[0], in.g[1]);
        // The sorted radii are reported back before any refusal, so a refusal on box 1 refers to
        // the larger radius in its new place.
        out.rewrites = {{0, r}, {1, R}};
    }
    // A frustum of no lower base is a line.
    if ((in.variant == 0 || in.variant == 1) && R <= 0)
        return refuse(out, {text("радиус нижнего основания должен быть больше 0")}, 1);
    switch (in.variant) {
    case 0:
        H = in.g[2];
        // A frustum of no height is a flat ring: its sphere has no centre.
        if (H <= 0) return refuse(out, {text("высота должна быть больше 0")}, 2);
        L = root(sq(R - r) + sq(H));
        α = shared::ArcSin(Div(H, L));
        break;
    case 1:
        L = in.g[2];
        // The generatrix spans the difference of the radii and the height, so it must be strictly
        // longer than that difference or H would be 0 or not exist. Equal radii pass with any
        // positive L and give a cylinder with α = 90°.
        if (R - r >= L)
            return refuse(out, {text("при заданных радиусах образующая\n\rдолжна быть более "), number(R - r)}, 2);
        H = root(sq(L) - sq(R - r));
        α = shared::ArcSin(Div(H, L));
        break;
    default:
        (in.variant == 2 ? r : R) = in.g[0];
        H = in.g[1];
        if (in.variant == 3 && R <= 0) return refuse(out, {text("радиус нижнего основания должен быть больше 0")}, 0);
        if (H <= 0) return refuse(out, {text("высота должна быть больше 0")}, 1);
        α = (in.g[2] * Пи) / 180;
        // Checked on the converted angle, and before the sine below is used as a divisor. At 90°
        // the side would be upright, and at 0° the height could never be reached.
        if (α >= Пи / 2) return refuse(out, {text("угол должен быть менее 90°")}, 2);
        if (α <= 0) return refuse(out, {text("угол должен быть более 0°")}, 2);
        L = Div(H, std::sin(α));
        // The root is the horizontal run of the side, which is added to the upper radius here and
        // taken from the lower one in variant 3. For R = 4 and H = 4 the run at 45° is 4, leaving
        // no top, so variant 3 has to refuse that angle and anything flatter.
        if (in.variant == 2) R = r + root(sq(L) - sq(H));
        else r = R - root(sq(L) - sq(H));
        // A slope too flat for the height meets the axis at or below the top
        // (rounding noise of a slope that just meets it counts as meeting).
        if (in.variant == 3 && r <= R * 1e-12)
            return refuse(out,
                          {text("при заданных радиусе и высоте угол\n\rдолжен быть более "),
                           number(shared::граница(std::atan(Div(H, R)) * 180 / Пи, shared::вверх)), text("°")},
                          2);
        break;
    }
    const double S1 = sq(r) * Пи;
    const double S2 = sq(R) * Пи;
    // The frustum's own forms: they hold for equal radii too and keep their
    // digits for radii that differ little.
    const double Sb = Пи * (R + r) * L;
    const double S = S1 + S2 + Sb;
    const double Sa = H * r + H * R;
    const double V = Пи * H * (sq(R) + R * r + sq(r)) / 3;
    // Signed distance from the upper base down to the centre of the sphere through both circles,
    // from r² + e² = R² + (H - e)². It may exceed H, which puts the centre below the lower base: r
    // = 1, R = 4, H = 3 gives e = 4 and a radius of √17 from either circle.
    const double e = Div((sq(R) - sq(r) + sq(H)) / 2, H);
    const double Rs = root(sq(r) + sq(e));
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(L), ang(α)}; break;
    case 1: rows = {len(H), ang(α)}; break;
    case 2: rows = {len(R), len(L)}; break;
    default: rows = {len(r), len(L)}; break;
    }
    rows.insert(rows.end(), {len(S1), len(S2), len(Sb), len(S), len(Sa), len(V), len(Rs)});
    done(out, rows, V);
}

// ---- spherical layer (19, 119) ----------------------------------------------------

Captions layerCaptions(int v, int)
{
    Captions c;
    switch (v) {
    case 0: c = {{"Радиус шара", "Хорда ''a''"}, {"Хорда ''b''"}}; break;
    case 1: c = {{"Радиус шара", "Хорда ''b''"}, {"Хорда ''a''"}}; break;
    case 2: c = {{"Хорда ''a''", "Хорда ''b''"}, {"Радиус шара"}}; break;
    // Keeps the counts of the valid variants with blanks: two inputs before the height and one
    // result before the areas.
    default: c = {{{}, {}}, {{}}}; break;
    }
    c.inputs.push_back("Высота ''h''");
    for (auto t : {"Площадь основания", "Площадь вершины", "Площадь боковая", "Площадь полная", "Объем"})
        c.results.push_back(t);
    return c;
}

// An upper bound of the height is cut to three decimals, a lower one rounded.
double upperBound(double u) { return kit::Fix(1000 * u) / 1000; }
// Goes the opposite way from upperBound: a minimum shown below the true one would be refused again
// when typed back in.
double lowerBound(double w) { return shared::граница(w, shared::вверх); }

// The chords a and b are the diameters of the base and top circles, and da and db are the
// distances of those planes from the centre. Number 19 has both planes on one side of the centre,
// 119 has the centre between them. R = 5 and a = 8 give da = 3, and b comes out as 6 for h = 1 on
// one side or h = 7 across the centre.
void layer19(const Inputs& in, Outcome& out)
{
    const bool sameSide = in.n == 19;  // "Вариант А"
    const std::string radiusAndChord = "при данном варианте и указанных значениях радиуса и хорды\r";
    const std::string radiusAndChordB = "при  данном варианте и указанных значениях радиуса и хорды\r";
    double R = 0, a = 0, b = 0, h = 0;
    Row derived;
    switch (in.variant) {
    case 0: {
        R = in.g[0];
        a = in.g[1];
        h = in.g[2];
        if (a > 2 * R) return refuse(out, {text("хорда ''a'' не может превышать диаметра шара!")}, 1);
        // Must follow the check against the diameter, which keeps the value under the root from
        // going negative.
        const double da = root(sq(R) - sq(a) / 4);
        if (sameSide) {
            // The top plane lies at da + h from the centre and can't leave the sphere. For R = 5
            // and da = 3 the height may be at most 2.
            if (h > R - da)
                return refuse(
                    out,
                    {text(radiusAndChord + "высота слоя должна быть не более "), number(upperBound(R - da)), text("!")},
                    2);
            b = 2 * root(sq(R) - sq(h + da));
        } else {
            // Below da the top would not get past the centre, and above R + da it would leave the
            // sphere. For R = 5 and da = 3 the height has to lie between 3 and 8.
            if (h > R + da || h < da)
                return refuse(out,
                              {text(radiusAndChordB + "высота слоя должна быть не более  "), number(upperBound(R + da)),
                               text(" и не менее "), number(lowerBound(da)), text("!")},
                              2);
            b = 2 * root(sq(R) - sq(h - da));
        }
        derived = len(b);
        break;
    }
    case 1: {
        R = in.g[0];
        b = in.g[1];
        h = in.g[2];
        if (b > 2 * R) return refuse(out, {text("хорда ''b'' не может превышать диаметра шара!")}, 1);
        const double db = root(sq(R) - sq(b) / 4);
        if (sameSide) {
            // Here the top is the known plane and the base lies h nearer to the centre, so h can't
            // exceed db without crossing it. With R = 5, b = 6 and h = 1, db is 4, the base is at
            // 3 and a = 8.
            if (h > db)
                return refuse(
                    out,
                    {text(radiusAndChord + "высота слоя должна быть не более "), number(upperBound(db)), text("!")}, 2);
            a = 2 * root(sq(R) - sq(db - h));
        } else {
            // With the centre between the planes the base is at h - db on the other side, which
            // has to stay between 0 and R. For R = 5 and db = 4 that allows heights from 4 to 9.
            if (h > R + db || h < db)
                return refuse(out,
                              {text(radiusAndChordB + "высота слоя должна быть не более "), number(upperBound(R + db)),
                               text(" и не менее "), number(lowerBound(db)), text("!")},
                              2);
            a = 2 * root(sq(R) - sq(h - db));
        }
        derived = len(a);
        break;
    }
    default: {
        a = in.g[0];
        b = in.g[1];
        h = in.g[2];
        if (sameSide && b > a) return refuse(out, {text("хорда ''b'' не может превышать хорды ''a''!")}, 1);
        // Both circles lie on the sphere, so their two equations give the top's distance from the
        // centre without knowing R. Chords 8 and 6 give db = 4 for h = 1 and for h = 7, and R = 5
        // both times, so one formula serves both layouts.
        const double db = Div(((sq(h) + sq(a) / 4) - sq(b) / 4) / 2, h);
        // A negative db would put the top on the base's side of the centre. That needs b > a and a
        // small h, and the limit in the message is the height at which db becomes 0.
        if (!sameSide && b > a && sq(h) < sq(b) / 4 - sq(a) / 4)
            return refuse(out,
                          {text("при  данном варианте и указанных значениях хорд\rвысота слоя должна быть не менее "),
                           number(lowerBound(root(sq(b) / 4 - sq(a) / 4))), text("!")},
                          2);
        R = root(sq(db) + sq(b) / 4);
        derived = len(R);
        break;
    }
    }
    const double base = (Пи * sq(a)) / 4;
    const double top = (Пи * sq(b)) / 4;
    const double lateral = (ДваПи * R) * h;
    const double total = (base + top) + lateral;
    // Chords are diameters, so a quarter of each square is a squared radius. For chords 8 and 6
    // with h = 1 the volume is π / 6 + 12.5π, about 12.67π.
    const double V = (Пи * cube(h)) / 6 + ((Пи * h) * (sq(a) / 4 + sq(b) / 4)) / 2;
    done(out, {derived, len(base), len(top), len(lateral), len(total), len(V)}, V);
}

// ---- spherical sector (20) ----------------------------------------------------------

Captions sectorCaptions(int, int)
{
    return {
        {"Радиус шара", "Радиус сечения ''r''"},
        {"Размер ''h''", "Угол при вершине конуса", "Площадь конуса", "Площадь сегмента", "Площадь общая", "Объем"}};
}

// A sector is a cone with its tip in the centre plus the cap above it. R = 5 and r = 4 put the
// section at x = 3, so h = 2, the apex angle is about 106.26°, and the cone's side and the cap are
// 20π each. Taking the positive root for x limits the sector to half the sphere, reached when r =
// R.
void sector20(const Inputs& in, Outcome& out)
{
    const double R = in.g[0], r = in.g[1];
    if (r > R) return refuse(out, {text("радиус сечения ''r'' не может превышать радиус шара!")}, 1);
    const double x = root(sq(R) - sq(r));
    const double h = R - x;
    const double apex = 2 * shared::ArcSin(Div(r, R));
    const double coneArea = (Пи * R) * r;
    const double capArea = (ДваПи * R) * h;
    const double V = (((2.0 / 3) * Пи) * sq(R)) * h;
    done(out, {len(h), ang(apex), len(coneArea), len(capArea), len(coneArea + capArea), len(V)}, V);
}

// ---- conical star (21) ----------------------------------------------------------------

Captions starCaptions(int, int)
{
    return {{"Диаметр ''d3''", "Диаметр основания по впадинам", "Высота", "Угол ''B''"},
            {"Угол ''A''", "Угол впадины ''C''", "Угол зуба ''D''", "Диаметр вершины по зубьям",
             "Диаметр вершины по впадинам", "Площадь основания", "Площадь вершины", "Площадь боковая", "Площадь полная",
             "Объем"}};
}

// Treats the star as a frustum between two similar star polygons with N teeth. The base comes from
// the tip diameter d3 and the valley diameter dr, and the top is the same outline drawn in
// according to B over the height H. With N = 6, d3 = 10, dr = 6, H = 2 and B = 45°, the top has d1
// = 6 and dr1 = 3.6, the areas are 45 and 16.2, and the volume is 58.8.
void star21(const Inputs& in, Outcome& out)
{
    const double d3 = in.g[0], dr = in.g[1], H = in.g[2];
    const double B = (in.g[3] / 180) * Пи;
    const double N = in.count;
    // Twice the distance from the centre to the chord joining neighbouring tips. A valley on or
    // beyond that chord would leave no notch, so dr must be smaller: for d3 = 10 and N = 6, below
    // about 8.66.
    const double tipCircle = d3 * std::cos(Div(Пи, N));
    if (tipCircle - dr <= 0)
        return refuse(
            out,
            {text(
                 "при заданном диаметре ''d3'' и количестве зубьев \rдиаметр основания по впадинам должен быть менее "),
             number(shared::граница(tipCircle, shared::вниз)), text("!")},
            1);
    if (B > 1.570796326794895) return refuse(out, {text("угол ''В'' должен быть не более 90°")}, 3);
    const double φ = Div(ДваПи, N), half = φ / 2;
    const double c = d3 * std::sin(half);
    // Length of one flank, from a tip on the axis to the valley half a pitch away. The same two
    // legs give half the tooth angle D on the next line, so both lines have to be changed
    // together.
    const double s1 = root(sq(d3 / 2 - (dr / 2) * std::cos(half)) + sq((dr / 2) * std::sin(half)));
    const double D = 2 * std::atan(Div((dr / 2) * std::sin(half), d3 / 2 - (dr / 2) * std::cos(half)));
    // The outline splits into 2N triangles between the centre, a tip and a valley, each with sides
    // d3 / 2 and dr / 2 around the angle half.
    const double S1 = ((N * d3 * dr) / 4) * std::sin(half);
    // Law of cosines in the triangle of two flanks s1 and the chord c between neighbouring tips.
    // The result equals D plus one pitch: about 63.97° + 60° in the six-tooth example.
    const double C = shared::ArcCos(Div((2 * sq(s1) - sq(c)) / 2, sq(s1)));
    const double d1 = d3 - (2 * H) * std::tan(B);
    if (d1 < 0)
        return refuse(out, {text("при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен ")}, 0);
    // Places the top's valley where the ray at half a pitch meets a flank drawn from the new tip
    // at the unchanged angle D / 2. Keeping D makes the top similar to the base, and the volume
    // formula below relies on that similarity.
    const double u = Div((d1 / 2) * std::tan(half), std::tan(half) + std::tan(D / 2));
    const double dr1 = Div(2 * (d1 / 2 - u), std::cos(half));
    if (dr1 < 0)
        return refuse(out, {text("при заданных исходных параметрах \rдиаметр вершины по впадинам отрицателен ")}, 0);
    const double S2 = ((N * d1 * dr1) / 4) * std::sin(half);
    const double s2 = root(sq(d1 / 2 - (dr1 / 2) * std::cos(half)) + sq((dr1 / 2) * std::sin(half)));
    // The root reduces to tan B, so e is how far a tip moves inward over the height H.
    const double e = H * root(Div(1, sq(std::cos(B))) - 1);
    // The part of that shift at right angles to a flank. Together with H it gives the slant height
    // m of the 2N trapezoids that make up the side.
    const double gShift = e * std::sin(D / 2);
    const double m = root(sq(gShift) + sq(H));
    const double lateral = (((s1 / 2 + s2 / 2) * m) * 2) * N;
    const double total = (S1 + S2) + lateral;
    const double A = std::atan(Div(dr / 2, H) - Div(dr1 / 2, H));
    const double V = ((S1 + root(S1 * S2) + S2) * H) / 3;
    done(out, {ang(A), ang(C), ang(D), len(d1), len(dr1), len(S1), len(S2), len(lateral), len(total), len(V)}, V);
}

// ---- torus (22) and fillet (24) ---------------------------------------------------------

Captions torusCaptions(int, int)
{
    return {{"Диаметр ''D''", "Диаметр ''d''"},
            {"Длина центральной окружности", "Площадь сечения", "Площадь поверхности", "Объем"}};
}

// D is the outer diameter and d the tube's, so the tube's centre runs on a circle of diameter D -
// d. D = 10 and d = 2 give a centre line of 8π, a surface of 16π² and a volume of 8π². Below D =
// 2d the tube would overlap itself; at equality the hole closes to a point.
void torus22(const Inputs& in, Outcome& out)
{
    const double D = in.g[0], d = in.g[1];
    if (D < 2 * d) return refuse(out, {text("Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!")}, 1);
    const double Sc = (sq(d) * Пи) / 4;
    const double Lc = (D - d) * Пи;
    const double ππ = Pow(Пи, 2);
    const double S = ππ * (D - d) * d;
    const double V = ππ * (D - d) / 2 * sq(d) / 2;
    done(out, {len(Lc), len(Sc), len(S), len(V)}, V);
}

Captions filletCaptions(int, int)
{
    return {{"Диаметр сферы ''D''", "Диаметр цилиндра ''d''", "Общая длина ''L''"},
            {"Длина сферической части ''L1''", "Длина цилиндра ''L2''", "Площадь сферической части",
             "Площадь цилиндра боковая", "Площадь торца", "Площадь полная", "Объем"}};
}

// The body is a sphere cut by a plane and continued by a cylinder that starts on the cut. D = 10,
// d = 6 and L = 12 give x = 4, a spherical part 9 long, a cylinder 3 long, a full surface of 117π
// and a volume of 189π.
void fillet24(const Inputs& in, Outcome& out)
{
    const double D = in.g[0], d = in.g[1];
    if (D < d) return refuse(out, {text("диаметр цилиндра должен быть менее диаметра сферической части !")}, 1);
    const double L = in.g[2];
    // Distance from the sphere's centre to the circle where the cylinder begins. The check that D
    // is not less than d has to come first to keep the root real.
    const double x = root(sq(D) - sq(d)) / 2;
    if (D / 2 + x >= L)
        return refuse(out,
                      {text("общая длина галтели\rдолжна быть более "),
                       number(shared::граница(D / 2 + x, shared::вверх)), text("!")},
                      2);
    const double L1 = x + D / 2;
    const double L2 = L - L1;
    const double Ss = L1 * (D * Пи);
    const double Sz = L2 * (d * Пи);
    const double Se = (sq(d) * Пи) / 4;
    const double S = Ss + Sz + Se;
    // The first two terms are the spherical cap of height L1 with base diameter d, the third is
    // the cylinder: 121.5π + 40.5π + 27π in the example.
    const double V = (cube(L1) * Пи) / 6 + (sq(d) * (L1 * Пи)) / 8 + (sq(d) * (L2 * Пи)) / 4;
    done(out, {len(L1), len(L2), len(Ss), len(Sz), len(Se), len(S), len(V)}, V);
}

// Each entry lists the solid numbers it serves, its captions, its calculation and, for some, its
// own error handler. Entries without a handler get the general treatment in compute. The order
// doesn't matter as long as no number appears twice; with a duplicate the earlier entry would win.
// Where one entry serves several numbers, the procedure tells them apart by in.n if it needs to.
const std::vector<SolidProcedures> table = {
    {{4}, cubeCaptions, cube4},
    {{5}, coneCaptions, cone5},
    {{6}, sphereCaptions, sphere6},
    {{7, 107}, segmentCaptions, segment7},
    {{10}, cylinderCaptions, cylinder10},
    {{12}, tetrahedronCaptions, tetrahedron12},
    {{13}, octahedronCaptions, octahedron13},
    {{14, 15}, dodecahedronCaptions, dodecahedron14_15},
    {{17}, truncatedConeCaptions, truncatedCone17},
    {{19, 119}, layerCaptions, layer19},
    {{20}, sectorCaptions, sector20},
    {{21}, starCaptions, star21},
    {{22}, torusCaptions, torus22},
    {{24}, filletCaptions, fillet24},
    {{8}, parts::podpis8, parts::ravno8},
    {{9}, parts::podpis9, parts::ravno9},
    {{11}, parts::podpis11, parts::ravno11, parts::error11},
    {{16}, parts::podpis16, parts::ravno16},
    {{0, 1, 2, 3}, parts::podpis1_3, parts::ravno0_3, parts::error0_3},
    {{25}, parts::podpis25, parts::ravno25_28},
    {{26}, parts::podpis26, parts::ravno25_28},
    {{27}, parts::podpis27, parts::ravno25_28},
    {{28}, parts::podpis28, parts::ravno25_28},
    {{29}, parts::podpis29, parts::ravno29},
    {{30}, parts::podpis30, parts::ravno30},
    {{31}, parts::podpis31, parts::ravno31},
    {{32}, parts::podpis32, parts::ravno32},
    {{33}, parts::podpis33, parts::ravno33},
    {{37}, parts::podpis37, parts::ravno37},
    {{38}, parts::podpis38, parts::ravno38},
    {{39}, parts::podpis39, parts::ravno39},
    {{40}, parts::podpis40, parts::ravno40},
    {{41}, parts::podpis41, parts::ravno41},
    {{34}, parts::podpis34, parts::ravno34},
    {{35}, parts::podpis35, parts::ravno35},
    {{36}, parts::podpis36, parts::ravno36, parts::error36},
    {{18}, parts::podpis18, parts::ravno18, parts::error18},
    {{23}, parts::podpis23, parts::ravno23},
};

}  // namespace

// A linear search that returns a pointer into the constant table, so the caller must not free it
// and it stays valid while the program runs. An unknown number gives a null pointer, which callers
// have to check.
const SolidProcedures* solidProcedures(int n)
{
    for (const auto& s : table)
        for (int m : s.numbers)
            if (m == n) return &s;
    return nullptr;
}

namespace {

// The given value a run-time error is blamed on: the one that does not
// read, else the first that is nothing, where the solid most often
// vanishes, else the first.
int blamed(const Inputs& in, const Captions& c)
{
    if (in.unreadableBox >= 0) return in.unreadableBox;
    // Limits the scan to values that have both a caption and a number, since the two lists may
    // differ in length.
    const int given = std::min(int(c.inputs.size()), int(in.g.size()));
    int at = 0;
    // Running from the end lets the lowest matching index win, because each hit overwrites the one
    // before. For values 4, 0, 0 the result is 1. Zeros under a blank caption are passed over.
    for (int i = given - 1; i >= 0; --i)
        if (in.g[size_t(i)] == 0 && !c.inputs[size_t(i)].empty()) at = i;
    return at;
}

// Given values that read but make no solid of the kind (a division by
// nothing, a root of a negative): refused naming the value blamed.
void degenerate(const Inputs& in, const SolidProcedures& s, Outcome& out)
{
    const Captions c = s.captions(in.variant, in.section);
    const int given = std::min(int(c.inputs.size()), int(in.g.size()));
    // The index may point at a value with no caption, or there may be no given values at all. The
    // name is then empty and the general wording is used.
    const int at = blamed(in, c);
    std::string name = at < given ? std::string(c.inputs[size_t(at)]) : std::string();
    refuse(out,
           {text(name.empty() ? "при заданных исходных данных тело не существует, уточните их"
                              : "при заданных исходных данных тело не существует, уточните ''" + name + "''")},
           at);
}

}  // namespace

// Runs one calculation and reports a kit::RuntimeError through the outcome instead of letting it
// out; other exceptions pass through. A number with no procedure returns the outcome as it was
// constructed.
Outcome compute(const Inputs& in)
{
    Outcome out;
    const SolidProcedures* s = solidProcedures(in.n);
    if (!s) return out;
    try {
        // Raised inside the try so that unreadable input takes the same path as an arithmetic
        // error, and a solid with its own handler gets to answer both.
        if (in.unreadable) kit::raise(kit::ErrTypeMismatch);
        s->compute(in, out);
    } catch (const kit::RuntimeError&) {  // the solid's own error handling decides whether it is told
        // Failed is set before any handler runs, so it stands unless the handler changes it. Rows
        // are cleared because the procedure may have stopped partway, while rewrites made before
        // the error are kept.
        out.status = Status::Failed;
        out.rows.clear();
        if (s->onError) {
            s->onError(out);
            // A handler receives only the outcome and can't tell which input was at fault. If it
            // refuses without naming a box, the box is chosen here from the inputs.
            if (out.status == Status::Refused && out.focus < 0)
                out.focus = blamed(in, s->captions(in.variant, in.section));
        } else if (!in.unreadable) {
            degenerate(in, *s, out);
        }
    }
    return out;
}

}  // namespace geometry::solids
