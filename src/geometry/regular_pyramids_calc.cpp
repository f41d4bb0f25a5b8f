// The regular pyramids (0 to 3) and the regular truncated pyramids (25 to 28).
#include "geometry/solids_parts.h"
#include "shell/shared/limits.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

// ---- regular pyramids (0 to 3) ------------------------------------------------------

Captions podpis1_3(int v, int)
{
    // Each variant enters two of these five quantities and lists the other three as results, in
    // the order a, L, H, β, γ. The rows built at the end of ravno0_3 keep the same order.
    const std::string_view a = "Сторона основания", H = "Высота пирамиды", L = "Боковое ребро",
                           β = "Угол между боковым ребром и основанием", γ = "Угол между боковой гранью и основанием";
    Captions c;
    switch (v) {
    case 0: c = {{a, H}, {L, β, γ}}; break;
    case 1: c = {{a, L}, {H, β, γ}}; break;
    case 2: c = {{a, β}, {L, H, γ}}; break;
    case 3: c = {{a, γ}, {L, H, β}}; break;
    case 4: c = {{H, L}, {a, β, γ}}; break;
    case 5: c = {{H, β}, {a, L, γ}}; break;
    case 6: c = {{H, γ}, {a, L, β}}; break;
    case 7: c = {{L, β}, {a, H, γ}}; break;
    case 8: c = {{L, γ}, {a, H, β}}; break;
    // Three blanks keep the ten common captions starting at index 3.
    default: c.results.resize(3); break;
    }
    for (auto t : {"Угол при вершине боковой грани", "Угол между соседними гранями", "Апофема (высота) боковой грани",
                   "Радиус вписанного шара", "Радиус описанного шара", "Площадь основания",
                   "Площадь одной боковой грани", "Площадь боковой поверхности", "Площадь всей поверхности", "Объем"})
        c.results.push_back(t);
    return c;
}

void ravno0_3(const Inputs& in, Outcome& out)
{
    // Solids 0, 1 and 2 fix the number of sides at 3, 4 and 6; any other number takes it from
    // in.count.
    const double N = in.n == 0 ? 3 : in.n == 1 ? 4 : in.n == 2 ? 6 : in.count;
    const double α = Div(Пи, N);
    const int v = in.variant;
    const double g0 = in.g[0], x = in.g[1];
    // Variant 4 is left out because its second input is the lateral edge, a length that may well
    // exceed 90.
    const bool angleGiven = v == 2 || v == 3 || v >= 5;
    if (angleGiven && x >= 90) return refuse(out, {text("Угол должен быть менее 90°!")}, 1);
    // Both forms turn degrees into radians, but multiplying and dividing in a different order can
    // round differently in the last digits, so merging them may shift results slightly.
    const double t = v == 2 || v == 3 ? x / 180 * Пи : x * Пи / 180;
    double a = 0, R = 0, r = 0, H = 0, L = 0, β = 0, γ = 0;
    // The height is both R·tan β and r·tan γ, and r = R·cos α, which gives this relation. β must
    // be set before the call; edgeFromFace is the inverse and needs γ.
    const auto faceFromEdge = [&] { γ = std::atan(Div(std::tan(β), std::cos(α))); };
    const auto edgeFromFace = [&] { β = std::atan(std::cos(α) * std::tan(γ)); };
    // Whatever the inputs, each case has to leave a, R, H, L, β and γ set, since the common part
    // below reads them. Only r may stay unset, as it is recomputed from R.
    switch (v) {
    case 0:
        a = g0;
        H = x;
        R = Div(a / 2, std::sin(α));
        L = root(sq(H) + sq(R));
        β = shared::ArcSin(Div(H, L));
        faceFromEdge();
        break;
    case 1:
        a = g0;
        L = x;
        R = Div(a / 2, std::sin(α));
        H = root(sq(L) - sq(R));
        β = shared::ArcSin(Div(H, L));
        faceFromEdge();
        break;
    case 2:
        a = g0;
        β = t;
        R = Div(a / 2, std::sin(α));
        H = R * std::tan(β);
        faceFromEdge();
        L = Div(H, std::sin(β));
        break;
    case 3:
        a = g0;
        γ = t;
        // An angle of the lateral face is measured over the inscribed radius r, while an angle of
        // the lateral edge is measured over the circumscribed radius R.
        r = Div(a / 2, std::tan(α));
        H = r * std::tan(γ);
        edgeFromFace();
        L = Div(H, std::sin(β));
        R = Div(a / 2, std::sin(α));
        break;
    case 4:
        H = g0;
        L = x;
        R = root(sq(L) - sq(H));
        a = 2 * R * std::sin(α);
        β = shared::ArcSin(Div(H, L));
        faceFromEdge();
        break;
    case 5:
        H = g0;
        β = t;
        R = Div(H, std::tan(β));
        a = 2 * R * std::sin(α);
        faceFromEdge();
        L = Div(H, std::sin(β));
        break;
    case 6:
        H = g0;
        γ = t;
        r = Div(H, std::tan(γ));
        a = 2 * r * std::tan(α);
        edgeFromFace();
        L = Div(H, std::sin(β));
        R = Div(a / 2, std::sin(α));
        break;
    case 7:
        L = g0;
        β = t;
        R = L * std::cos(β);
        H = L * std::sin(β);
        a = 2 * R * std::sin(α);
        faceFromEdge();
        break;
    default:
        L = g0;
        γ = t;
        // L is inclined at β, not at γ, so β has to be found before L can be split into R and H.
        edgeFromFace();
        R = L * std::cos(β);
        H = L * std::sin(β);
        a = 2 * R * std::sin(α);
        break;
    }
    // The apothem is the hypotenuse over the legs H and r. For four sides, a = 6 and H = 4: r = 3,
    // h = 5, the base is 36, the lateral surface 60, the total 96 and the volume 48.
    const double h = Div(H, std::sin(γ));
    r = R * std::cos(α);
    const double base = (a * r / 2) * N;
    const double face = a * h / 2;
    const double lateral = face * N;
    const double total = base + lateral;
    const double V = base * H / 3;
    // The inscribed sphere's radius is the common height of the pyramids that join its centre to
    // the faces, so V = ρin·total / 3. The example above gives 144 / 96 = 1.5.
    const double ρin = Div(3 * V, total);
    // The cosine equals sin β = H / L, which makes this L² / (2H). In the same example L² = 16 +
    // 18 = 34, so the radius is 34 / 8 = 4.25.
    const double ρout = Div(L / 2, std::cos(Пи / 2 - β));
    // The row names the whole angle at the apex of a face.
    const double θ = 2 * std::atan(Div(a / 2, h));
    // φ is the angle between a base side and a lateral edge, and it serves only the next line.
    const double φ = shared::ArcCos(Div(a / 2, L));
    // Perpendiculars dropped on a lateral edge from the two neighbouring base vertices are a·sin φ
    // long, and those vertices lie 2R·sin 2α apart. Half the angle between the faces therefore has
    // this ratio as its sine. A regular tetrahedron gives 1/√3, an angle of about 70.5°.
    const double δ = 2 * shared::ArcSin(Div(R * std::sin(2 * α), a * std::sin(φ)));
    std::vector<Row> rows;
    switch (v) {
    case 0: rows = {len(L), ang(β), ang(γ)}; break;
    case 1: rows = {len(H), ang(β), ang(γ)}; break;
    case 2: rows = {len(L), len(H), ang(γ)}; break;
    case 3: rows = {len(L), len(H), ang(β)}; break;
    case 4: rows = {len(a), ang(β), ang(γ)}; break;
    case 5: rows = {len(a), len(L), ang(γ)}; break;
    case 6: rows = {len(a), len(L), ang(β)}; break;
    case 7: rows = {len(a), len(H), ang(γ)}; break;
    default: rows = {len(a), len(H), ang(β)}; break;
    }
    rows.insert(rows.end(),
                {ang(θ), ang(δ), len(h), len(ρin), len(ρout), len(base), len(face), len(lateral), len(total), len(V)});
    done(out, rows, V);
}

// Its own error handler tells of the failure (the input is chosen by the
// dispatch); the rows are emptied.
void error0_3(Outcome& out) { refuse(out, {text("ошибка в исходных данных. Уточните их.")}, -1); }

// ---- regular truncated pyramids (25 to 28) ----------------------------------------------

namespace {

// n is the number of the solid, 25 to 28, and not a count of sides. It decides only the section
// captions near the end of the list.
Captions truncatedCaptions(int n, int v)
{
    const std::string_view lower = "Сторона нижнего основания", upper = "Сторона верхнего основания", H = "Высота",
                           L = "Боковое ребро", Rs = "Радиус описанного шара",
                           α = "Угол между бок. ребром и  нижн. основ.", γ = "Угол между бок. ребром и ст. нижн. осн.",
                           β = "Угол между бок. гранью и нижн. основ.";
    Captions c;
    switch (v) {
    case 0: c = {{lower, upper, L}, {H, Rs, α, γ, β}}; break;
    case 1: c = {{lower, upper, H}, {L, Rs, α, γ, β}}; break;
    case 2: c = {{lower, H, L}, {upper, Rs, α, γ, β}}; break;
    case 3: c = {{lower, H, "Угол между боковым ребром и  нижним основанием"}, {upper, L, Rs, γ, β}}; break;
    case 4: c = {{lower, H, "Угол между боковой гранью и  нижним основанием"}, {upper, L, Rs, α, γ}}; break;
    // Five blanks stand in for the variant's five results, so the common captions keep their
    // index.
    default: c = {{lower}, {{}, {}, {}, {}, {}}}; break;
    }
    for (auto t : {"Угол между соседними боков. гранями", "Площадь нижнего основания", "Площадь верхнего основания",
                   "Площадь боковой грани", "Площадь боковой поверхности", "Площадь полной поверхности"})
        c.results.push_back(t);
    switch (n) {
    case 25: c.results.push_back("Площадь осевого сечения GCFH"); break;
    case 26: c.results.push_back("Площадь осевого сечения ACGE"); break;
    case 27: c.results.push_back("Площадь сечения ACKG"); break;
    default: c.results.push_back("Площадь сечения ABCD"); break;
    }
    // Solid 27 has two section rows, so its volume sits one row lower than in the other three; the
    // last switch of truncatedPyramid pushes two values to match.
    if (n == 27) c.results.push_back("Площадь осевого сечения BEMH");
    c.results.push_back("Объем");
    return c;
}

// Used by variants 2, 3 and 4, which derive the upper side instead of taking it as input.
const std::string negativeTop = "при выбранных данных сторона верхнего основания отрицательна!";

void truncatedPyramid(const Inputs& in, Outcome& out)
{
    const double N = in.n == 25 ? 3 : in.n == 26 ? 4 : in.n == 27 ? 6 : in.count;
    // φ is half the central angle over one side, so R·cos φ in the formulas below is the inscribed
    // radius of a base.
    const double φ = Div(Пи, N);
    const double a = in.g[0];
    const double R1 = Div(a / 2, std::sin(φ));
    double b = 0, H = 0, L = 0, R2 = 0, w = 0, Rs = 0, α = 0, γ = 0, β = 0;
    const auto edgeAndFace = [&] {
        // w is the distance from the upper base to the sphere's centre, from w² + R2² = (w − H)² +
        // R1². With R1 = 4, R2 = 3 and H = 1, w = 4 and Rs = 5; a w above H puts the centre below
        // the lower base.
        w = Div(sq(H) + sq(R1) - sq(R2), 2 * H);
        Rs = root(sq(w) + sq(R2));
        α = std::atan(Div(H, R1 - R2));
        // Each end of the lower side extends (a − b)/2 beyond the upper one, and that is the leg
        // next to γ with L as hypotenuse.
        γ = shared::ArcCos(Div(a / 2, L) - Div(b / 2, L));
        β = std::atan(Div(H, R1 * std::cos(φ) - R2 * std::cos(φ)));
    };
    switch (in.variant) {
    case 0:
        b = in.g[1];
        L = in.g[2];
        if (a <= b)
            return refuse(out, {text("сторона нижнего основания должна быть больше стороны верхнего основания!")}, 1);
        R2 = Div(b / 2, std::sin(φ));
        // R1 − R2 is the horizontal run of the lateral edge. An edge no longer than this leaves no
        // height, so it is refused before the root.
        if (L <= R1 - R2)
            return refuse(out,
                          {text("боковое ребро \rдолжна быть более "), number(shared::граница(R1 - R2, shared::вверх)),
                           text("!")},
                          2);
        H = root(sq(L) - sq(R1 - R2));
        edgeAndFace();
        break;
    case 1:
        b = in.g[1];
        H = in.g[2];
        if (a < b)
            return refuse(out, {text("сторона нижнего основания не может быть меньше стороны верхнего основания!")}, 1);
        R2 = Div(b / 2, std::sin(φ));
        L = root(sq(H) + sq(R1 - R2));
        edgeAndFace();
        break;
    case 2:
        H = in.g[1];
        L = in.g[2];
        // The height exceeds the edge: the message says so.
        if (H > L) return refuse(out, {text("высота не может быть больше боковой стороны!")}, 1);
        // As high as its edge is long, the edge stands upright: a prism.
        if (H == L) return refuse(out, {text("высота должна быть меньше боковой стороны!")}, 1);
        // The root is the edge's horizontal run. A run longer than R1 means the edges would meet
        // below the height H, so a negative R2 is refused; zero passes and gives a full pyramid.
        R2 = R1 - root(sq(L) - sq(H));
        if (R2 < 0) return refuse(out, {text(negativeTop)}, 1);
        b = 2 * R2 * std::sin(φ);
        edgeAndFace();
        break;
    case 3: {
        H = in.g[1];
        const double t = in.g[2];
        α = t / 180 * Пи;
        if (t > 90)
            return refuse(out, {text("угол между боковым ребром и  нижним основанием должен быть не более 90°!")}, 2);
        R2 = R1 - Div(H, std::tan(α));
        if (R2 < 0) return refuse(out, {text(negativeTop)}, 1);
        b = 2 * R2 * std::sin(φ);
        L = root(sq(H) + sq(R1 - R2));
        // The same formulas as in edgeAndFace, but without the one for α, so the entered angle is
        // not overwritten by a recomputed one.
        w = Div(sq(H) + sq(R1) - sq(R2), 2 * H);
        Rs = root(sq(w) + sq(R2));
        γ = shared::ArcCos(Div(a / 2, L) - Div(b / 2, L));
        β = std::atan(Div(H, R1 * std::cos(φ) - R2 * std::cos(φ)));
        break;
    }
    default: {
        H = in.g[1];
        const double t = in.g[2];
        β = t / 180 * Пи;
        if (t > 90)
            return refuse(out, {text("угол между боковой гранью и  нижним основанием должен быть не более 90°!")}, 2);
        // The entered angle belongs to the face, so the run is taken between the inscribed radii
        // r1 and r2. The upper side then follows from r2, and R2 from that side.
        const double r1 = Div(a / 2, std::tan(φ));
        const double r2 = r1 - Div(H, std::tan(β));
        b = 2 * r2 * std::tan(φ);
        if (b < 0) return refuse(out, {text(negativeTop)}, 1);
        R2 = Div(b / 2, std::sin(φ));
        L = root(sq(H) + sq(R1 - R2));
        w = Div(sq(H) + sq(R1) - sq(R2), 2 * H);
        Rs = root(sq(w) + sq(R2));
        α = std::atan(Div(H, R1 - R2));
        γ = shared::ArcCos(Div(a / 2, L) - Div(b / 2, L));
        break;
    }
    }
    const double S1 = N * a * R1 * std::cos(φ) / 2;
    const double S2 = N * b * R2 * std::cos(φ) / 2;
    // L·sin γ is the height of the lateral trapezoid, multiplied here by the mean of its parallel
    // sides.
    const double face = (a / 2 + b / 2) * L * std::sin(γ);
    const double lateral = N * face;
    const double total = S1 + S2 + lateral;
    // The volume of a frustum: four sides with a = 6, b = 3 and H = 4 give (36 + 9 + 18)·4/3 = 84.
    const double V = (S1 + S2 + root(S1 * S2)) * H / 3;
    // The spherical law of cosines at a lower vertex, where two face angles γ meet the base angle
    // π − 2φ. With γ = 90° the result is π − 2φ itself, as in a prism.
    const double δ = shared::ArcCos(Div(std::cos(Пи - 2 * φ) - sq(std::cos(γ)), sq(std::sin(γ))));
    // The trapezoid through two lateral edges whose lower ends are m sides apart.
    const auto section = [&](double m) {
        // Chords of the two bases spanning m sides; m·φ is already half the central angle. For a
        // hexagon and m = 3 the sine is 1 and both chords are diameters.
        const double c1 = 2 * R1 * std::sin(m * φ), c2 = 2 * R2 * std::sin(m * φ);
        const double h = root(sq(L) - sq(c1 / 2 - c2 / 2));
        return (c1 / 2 + c2 / 2) * h;
    };
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(H), len(Rs), ang(α), ang(γ), ang(β)}; break;
    case 1: rows = {len(L), len(Rs), ang(α), ang(γ), ang(β)}; break;
    case 2: rows = {len(b), len(Rs), ang(α), ang(γ), ang(β)}; break;
    case 3: rows = {len(b), len(L), len(Rs), ang(γ), ang(β)}; break;
    default: rows = {len(b), len(L), len(Rs), ang(α), ang(γ)}; break;
    }
    rows.insert(rows.end(), {ang(δ), len(S1), len(S2), len(face), len(lateral), len(total)});
    switch (in.n) {
    // The vertical trapezoid between the medians of the two bases: its
    // parallel sides are the medians √3·a/2 and √3·b/2.
    case 25: rows.push_back(len(kit::Pow(3, 0.5) * (a + b) * H / 4)); break;
    // The bases are squares with diagonals √2·a and √2·b, and half the sum of these is a/√2 +
    // b/√2. The section is upright, so its height is H.
    case 26: rows.push_back(len((a / kit::Pow(2, 0.5) + b / kit::Pow(2, 0.5)) * H)); break;
    case 27:
        rows.push_back(len(section(2)));
        rows.push_back(len(section(3)));
        break;
    default: rows.push_back(len(section(in.faces))); break;
    }
    rows.push_back(len(V));
    done(out, rows, V);
}

}  // namespace

// The captions get the solid's number from these wrappers, while the calculation reads in.n; the
// two must name the same solid for rows and labels to agree.
Captions podpis25(int v, int) { return truncatedCaptions(25, v); }
Captions podpis26(int v, int) { return truncatedCaptions(26, v); }
Captions podpis27(int v, int) { return truncatedCaptions(27, v); }
Captions podpis28(int v, int) { return truncatedCaptions(28, v); }

void ravno25_28(const Inputs& in, Outcome& out) { truncatedPyramid(in, out); }

}  // namespace geometry::solids::parts
