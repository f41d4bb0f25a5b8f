// The inclined parallelepiped (18).
#include "geometry/solids_parts.h"
#include "shell/shared/inverse_trig.h"
#include "shell/shared/limits.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

namespace {
// Shared by ravno18, when a tilt comes out obtuse, and error18, so both give the same message.
const char* const impossible = "Измените исходные данные.\rПри этих данных расчет невозможен!";
}

// The inputs stand in the order ravno18 reads them from in.g, so moving a caption moves its
// meaning. The last two cross over between variants: with the height given, the tilt of ADHE comes
// before that of ABFE, while with edge AE given, BAE, which lies in ABFE, comes first.
Captions podpis18(int v, int section)
{
    Captions c;
    if (v == 1)
        c.inputs = {"Высота",
                    "Ребро AB",
                    "Ребро AD",
                    "Угол BAD",
                    "  Угол между гранью ADHE и основанием",
                    "  Угол между гранью ABFE и основанием"};
    else c.inputs = {"Ребро AE", "Ребро AB", "Ребро AD", "Угол BAD", "  Угол BAE", "  Угол DAE"};
    // Each list must keep the order and length of the one ravno18 passes to done for the same
    // section. In section 0 the captions that depend on v name what the variant has to find, as
    // the other quantity was typed.
    if (section == 1)
        c.results = {"Площадь основания",          "Площадь грани ABFE",   "Площадь грани ADHE",
                     "Площадь полной поверхности", "Площадь сечения ACGE", "Площадь сечения BFHD"};
    else if (section != 0)
        c.results = {"Диагональ AC", "Диагональ BD", "Диагональ BG", "Диагональ CF", "Диагональ AF",
                     "Диагональ BE", "Диагональ AG", "Диагональ CE", "Диагональ BH", "Диагональ DF"};
    else
        c.results = {v == 1 ? "Ребро AE" : "Высота",
                     "Длина (габарит по AB)",
                     "Ширина (габарит перпендикулярно AB)",
                     "Длина (габарит перпендикулярно AD)",
                     "Ширина (габарит по AD)",
                     "Расстояние между гранями ADHE и BCGF",
                     "Расстояние между гранями ABFE и CDHG",
                     v == 1 ? "Угол BAE" : "Угол между гранью ABFE и основанием",
                     v == 1 ? "Угол DAE" : "Угол между гранью ADHE и основанием",
                     "Угол между ребром  AE и основанием",
                     "Угол между гранями ABFE и ADHE",
                     "Угол CAE",
                     "Угол BDH",
                     "Объем"};
    return c;
}

// Both variants are brought to the same set, edge c, height H, angles β and γ at A, and tilts ψ1
// (ABFE) and ψ2 (ADHE), and everything below the branch uses only these with a, b and α. The
// number given to refuse is the index in in.g of the input blamed.
void ravno18(const Inputs& in, Outcome& out)
{
    const double right = Пи / 2;
    const double a = in.g[1], b = in.g[2], α = in.g[3] * Пи / 180;
    if (α > right) return refuse(out, {text("угол основания BAD не должен быть более 90°")}, 3);
    double c = 0, H = 0, β = 0, γ = 0, ψ1 = 0, ψ2 = 0;
    if (in.variant == 0) {
        c = in.g[0];
        β = in.g[4] * Пи / 180;
        γ = in.g[5] * Пи / 180;
        if (β > right) return refuse(out, {text("угол BAE не должен быть более 90°")}, 4);
        if (γ > right) return refuse(out, {text("угол DAE не должен быть более 90°")}, 5);
        // The tilt at edge AB follows from the three plane angles at A by the spherical law of
        // cosines. With all three at 60° the cosine is (0.5 - 0.25) / 0.75 = 1/3, so ψ1 is about
        // 70.5°.
        ψ1 = shared::ArcCos(Div(Div(std::cos(γ) - std::cos(α) * std::cos(β), std::sin(β)), std::sin(α)));
        ψ2 = shared::ArcCos(Div(Div(std::cos(β) - std::cos(α) * std::cos(γ), std::sin(γ)), std::sin(α)));
        // A face square to the base lands at the limit or a hair above it:
        // limits are met to the digits typed.
        // Each face is blamed on the angle at A that lies in it.
        if (!shared::неБолее(ψ1, right)) return refuse(out, {text(impossible)}, 4);
        if (!shared::неБолее(ψ2, right)) return refuse(out, {text(impossible)}, 5);
        // c * sin β is the distance from E to line AB within the face, and sin ψ1 takes its
        // vertical part.
        H = c * std::sin(β) * std::sin(ψ1);
    } else {
        H = in.g[0];
        ψ2 = in.g[4] * Пи / 180;
        ψ1 = in.g[5] * Пи / 180;
        if (ψ2 > right) return refuse(out, {text("угол между гранью ADHE и основанием не должен быть более 90°")}, 4);
        if (ψ1 > right) return refuse(out, {text("угол между гранью ABFE и основанием не должен быть более 90°")}, 5);
        // θ: between AB and the projection of AE on the base.
        const double θ = std::atan(Div(std::tan(ψ2) * std::sin(α), std::cos(α) * std::tan(ψ2) + std::tan(ψ1)));
        // The foot of the height lies H / tan ψ1 from AB and H / tan ψ2 from AD, which fixes θ.
        // For α = 90°, both tilts 45° and H = 10, θ is 45°, β and γ about 54.7° and c about 17.32.
        β = std::atan(Div(std::tan(θ), std::cos(ψ1)));
        γ = std::atan(Div(std::tan(α - θ), std::cos(ψ2)));
        c = Div(Div(H, std::sin(ψ1)), std::sin(β));
    }
    // The base's height onto AD, a * sin α, is leaned by that face's own tilt, hence ψ2 here and
    // ψ1 for the other pair.
    const double gapAD = a * std::sin(α) * std::sin(ψ2);
    const double gapAB = b * std::sin(α) * std::sin(ψ1);
    const double edgeAngle = shared::ArcSin(unit(Div(H, c)));
    const double S = a * b * std::sin(α), S1 = c * a * std::sin(β), S2 = c * b * std::sin(γ);
    const double total = 2 * S + 2 * S1 + 2 * S2;
    const double V = S * H;
    const double φ = shared::ArcCos(unit(Div(Div(std::cos(α) - std::cos(γ) * std::cos(β), std::sin(β)), std::sin(γ))));
    // The angle at B is 180° - α, so AC is the longer diagonal whenever α is acute: sides 4 and 3
    // at 60° give AC = √37 and BD = √13.
    const double AC = root(sq(a) + sq(b) - 2 * a * b * std::cos(Пи - α));
    const double BD = root(sq(a) + sq(b) - 2 * a * b * std::cos(α));
    // The scalar product of AC and AE divided by both lengths; c cancels out. BDH does the same
    // with DB, where AD counts negatively.
    const double CAE = shared::ArcCos(unit(Div(a * std::cos(β) + b * std::cos(γ), AC)));
    const double BDH = shared::ArcCos(unit(Div(a * std::cos(β) + b * std::cos(Пи - γ), BD)));
    const double BG = root(sq(c) + sq(b) - 2 * c * b * std::cos(Пи - γ));
    const double CF = root(sq(c) + sq(b) - 2 * c * b * std::cos(γ));
    const double AF = root(sq(c) + sq(a) - 2 * c * a * std::cos(Пи - β));
    const double BE = root(sq(c) + sq(a) - 2 * c * a * std::cos(β));
    const double AG = root(sq(AC) + sq(c) - 2 * AC * c * std::cos(Пи - CAE));
    const double CE = root(sq(AC) + sq(c) - 2 * AC * c * std::cos(CAE));
    const double BH = root(sq(BD) + sq(c) - 2 * BD * c * std::cos(BDH));
    const double DF = root(sq(BD) + sq(c) - 2 * BD * c * std::cos(Пи - BDH));
    const double ACGE = AC * c * std::sin(CAE), BFHD = BD * c * std::sin(Пи - BDH);
    // With no obtuse angle at A, the solid's extent along AB is the projection of diagonal AG.
    // Taking H and L1 out of AG leaves the width across: a 4 by 3 by 12 box has AG = 13 and W1 =
    // √(169 - 144 - 16) = 3.
    const double L1 = a + c * std::cos(β) + b * std::cos(α);
    const double W1 = root(sq(AG) - sq(H) - sq(L1));
    const double W2 = b + c * std::cos(γ) + a * std::cos(α);
    const double L2 = root(sq(AG) - sq(H) - sq(W2));
    if (in.section == 1) done(out, {len(S), len(S1), len(S2), len(total), len(ACGE), len(BFHD)}, V);
    else if (in.section != 0)
        done(out, {len(AC), len(BD), len(BG), len(CF), len(AF), len(BE), len(AG), len(CE), len(BH), len(DF)}, V);
    else if (in.variant == 0)
        done(out,
             {len(H), len(L1), len(W1), len(L2), len(W2), len(gapAD), len(gapAB), ang(ψ1), ang(ψ2), ang(edgeAngle),
              ang(φ), ang(CAE), ang(BDH), len(V)},
             V);
    else
        done(out,
             {len(c), len(L1), len(W1), len(L2), len(W2), len(gapAD), len(gapAB), ang(β), ang(γ), ang(edgeAngle),
              ang(φ), ang(CAE), ang(BDH), len(V)},
             V);
}

// Its own error handler: no such solid, whatever failed (the input is
// chosen by the dispatch).
void error18(Outcome& out) { refuse(out, {text(impossible)}, -1); }

}  // namespace geometry::solids::parts
