// The pyramids on a right triangle with the height through an acute vertex
// (37) or through the right-angle vertex (38), and on a rectangle with the
// height through a vertex (39).
#include "geometry/solids_parts.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

namespace {

// Captions with their own letters: some vertex letters are Cyrillic.
const std::string_view legAC = "Катет AС", legBC = "Катет BС", hypotenuse = "Гипотенуза AB", angleA = "Угол А",
                       angleLatinA = "Угол A", angleB = "Угол B";

// The base triangle of 37 and 38 (right angle at C) from variants 0 to 4,
// and the height from box 2; false after a refusal.
struct RightBase {
    // AC and BC are the legs and AB the hypotenuse; A and B are in radians and stay 0 until
    // rightBase or acuteAngles sets them.
    double AC = 0, BC = 0, AB = 0, A = 0, B = 0;
};

// Fills the three sides, plus the one angle the variant gives; the other angle is left to
// acuteAngles. The number passed to refuse is the index in in.g of the value being refused.
bool rightBase(const Inputs& in, Outcome& out, RightBase& t)
{
    const double g1 = in.g[1];
    switch (in.variant) {
    case 0:
        t.AC = in.g[0];
        t.BC = g1;
        t.AB = root(sq(t.BC) + sq(t.AC));
        break;
    case 1:
        t.AC = in.g[0];
        t.AB = g1;
        // Keeps the difference under the root below from going negative. The comma operator runs
        // refuse first and then returns false.
        if (t.AC > t.AB) return refuse(out, {text("катет не может быть больше гипотенузы !")}, 1), false;
        t.BC = root(sq(t.AB) - sq(t.AC));
        break;
    case 2:
        t.AC = in.g[0];
        // At 90° the tangent has no finite value, and beyond it the leg BC would come out
        // negative.
        if (g1 >= 90) return refuse(out, {text("угол А должен быть менее 90° !")}, 1), false;
        t.A = g1 * Пи / 180;
        t.BC = t.AC * std::tan(t.A);
        t.AB = root(sq(t.BC) + sq(t.AC));
        break;
    case 3:
        t.AC = in.g[0];
        if (g1 >= 90) return refuse(out, {text("угол B должен быть менее 90° !")}, 1), false;
        t.B = g1 * Пи / 180;
        // B lies opposite AC, so tan B = AC / BC and the leg is found by dividing: AC = 3 with tan
        // B = 0.75 gives BC = 4 and then AB = 5.
        t.BC = Div(t.AC, std::tan(t.B));
        t.AB = root(sq(t.BC) + sq(t.AC));
        break;
    // Variant 4: hypotenuse and angle A. Variant 5 does not get here, as ravno37 and ravno38 work
    // out its sides themselves.
    default:
        t.AB = in.g[0];
        if (g1 >= 90) return refuse(out, {text("угол А должен быть менее 90° !")}, 1), false;
        t.A = g1 * Пи / 180;
        t.AC = t.AB * std::cos(t.A);
        t.BC = root(sq(t.AB) - sq(t.AC));
        break;
    }
    return true;
}

// The acute angles once the sides are known.
void acuteAngles(int variant, RightBase& t)
{
    const double half = Пи / 2;
    // These variants give sides only, so A comes from the law of cosines. For AC = 3, BC = 4, AB =
    // 5 it is arccos((9 + 25 - 16) / 30) = arccos 0.6, about 53.13°, which leaves about 36.87° for
    // B.
    if (variant == 0 || variant == 1 || variant == 5) {
        t.A = shared::ArcCos(Div(sq(t.AC) + sq(t.AB) - sq(t.BC), 2 * t.AC * t.AB));
        t.B = half - t.A;
    } else if (variant == 3) {
        t.A = half - t.B;
    } else {
        // Variants 2 and 4 took A as input, so B is what remains of the right angle.
        t.B = half - t.A;
    }
}

// Rows 0 to 4: the base quantities the variant does not take, then two edges.
std::vector<Row> rightBaseRows(int variant, const RightBase& t, double edge1, double edge2)
{
    // Each list must keep the order of the captions rightBaseCaptions gives for the same variant,
    // since rows and captions are paired only by position.
    switch (variant) {
    case 0: return {len(t.AB), ang(t.A), ang(t.B), len(edge1), len(edge2)};
    case 1: return {len(t.BC), ang(t.A), ang(t.B), len(edge1), len(edge2)};
    case 2: return {len(t.BC), len(t.AB), ang(t.B), len(edge1), len(edge2)};
    case 3: return {len(t.BC), len(t.AB), ang(t.A), len(edge1), len(edge2)};
    case 4: return {len(t.AC), len(t.BC), ang(t.B), len(edge1), len(edge2)};
    // Variant 5 takes the edges as input, so edge1 and edge2 are not shown again and the whole
    // base triangle fills the five rows.
    default: return {len(t.AC), len(t.BC), len(t.AB), ang(t.A), ang(t.B)};
    }
}

// Builds the three input captions and five result captions of a variant, then adds the common
// ones. edges5 is read only for variant 5, edge1 and edge2 only for variants 0 to 4.
Captions rightBaseCaptions(int v, std::string_view height, std::string_view edges5[3], std::string_view edge1,
                           std::string_view edge2, std::initializer_list<const char*> common)
{
    Captions c;
    switch (v) {
    case 0: c = {{legAC, "Катет ВС", height}, {hypotenuse, angleA, angleB, edge1, edge2}}; break;
    case 1: c = {{legAC, hypotenuse, height}, {legBC, angleA, angleB, edge1, edge2}}; break;
    case 2: c = {{legAC, angleA, height}, {legBC, hypotenuse, angleB, edge1, edge2}}; break;
    case 3: c = {{legAC, angleB, height}, {legBC, hypotenuse, angleLatinA, edge1, edge2}}; break;
    case 4: c = {{hypotenuse, angleA, height}, {legAC, legBC, angleB, edge1, edge2}}; break;
    case 5: c = {{edges5[0], edges5[1], edges5[2]}, {legAC, legBC, hypotenuse, angleA, angleB}}; break;
    // Five blank captions keep the common ones starting at index 5, where the callers' own rows
    // begin after those of rightBaseRows.
    default: c.results.resize(5); break;
    }
    for (auto t : common) c.results.push_back(t);
    return c;
}

// Heron's formula.
double heron(double a, double b, double c)
{
    const double p = a / 2 + b / 2 + c / 2;
    // Sides 3, 4 and 5 give p = 6 and root(6 · 3 · 2 · 1) = 6.
    return root(p * (p - a) * (p - b) * (p - c));
}

}  // namespace

// ---- height through an acute vertex (37) -----------------------------------------

Captions podpis37(int v, int)
{
    // Input captions of variant 5, in the order ravno37 reads in.g: BD, CD, AD.
    std::string_view edges[3] = {"Ребро BD", "Ребро CD", "Ребро AD (высота пирамиды)"};
    return rightBaseCaptions(
        v, "Высота AD", edges, "Ребро BD", "Ребро CD",
        {"Угол между бок. ребром BD и  основан.", "Угол между бок. ребром CD и  основан.",
         "Угол между бок. гранью BCD и  основан.", "Площадь основания", "Площадь боковой грани ABD",
         "Площадь боковой грани BCD", "Площадь боковой грани ACD", "Площадь полной поверхности", "Объем"});
}

// AD stands upright on A, so ABD and ACD are right-angled at A and every edge follows from
// Pythagoras. With AC = 3, BC = 4 and AD = 4: AB = 5, CD = 5, BD = root(41), S = 6 and V = 8.
void ravno37(const Inputs& in, Outcome& out)
{
    RightBase t;
    double AD = in.g[2], BD = 0, CD = 0;
    if (in.variant == 5) {
        BD = in.g[0];
        CD = in.g[1];
        // BD² - CD² equals BC², so equal edges would leave no leg BC. The order of the three
        // checks decides which message shows when several fail.
        if (BD <= CD) return refuse(out, {text("ребро CD должно быть менее ребра BD !")}, 1);
        if (BD <= AD) return refuse(out, {text("ребро AD (высота пирамиды) должно быть менее ребра BD !")}, 2);
        if (CD <= AD) return refuse(out, {text("ребро AD (высота пирамиды) должно быть менее ребра СD !")}, 2);
        t.AC = root(sq(CD) - sq(AD));
        t.AB = root(sq(BD) - sq(AD));
        t.BC = root(sq(t.AB) - sq(t.AC));
    } else {
        // The refusal is already in out, so nothing more is written.
        if (!rightBase(in, out, t)) return;
        BD = root(sq(t.AB) + sq(AD));
        CD = root(sq(t.AC) + sq(AD));
    }
    // Needs all three sides set, which both branches above have done by now.
    acuteAngles(in.variant, t);
    const double S = t.AC * t.BC / 2;
    const double ABD = AD * t.AB / 2;
    const double BCD = heron(BD, CD, t.BC);
    const double ACD = AD * t.AC / 2;
    const double total = S + ABD + BCD + ACD;
    const double V = AD * S / 3;
    // AB and AC are the projections of BD and CD on the base, so each angle has AD opposite and
    // the projection adjacent.
    const double ψBD = std::atan(Div(AD, t.AB)), ψCD = std::atan(Div(AD, t.AC));
    // The face BCD meets the base along BC, square to AC: its angle is that of CD.
    const double βBCD = ψCD;
    std::vector<Row> rows = rightBaseRows(in.variant, t, BD, CD);
    // Same order as the common captions in podpis37; a row moved here must move there too.
    rows.insert(rows.end(), {ang(ψBD), ang(ψCD), ang(βBCD), len(S), len(ABD), len(BCD), len(ACD), len(total), len(V)});
    done(out, rows, V);
}

// ---- height through the right-angle vertex (38) -----------------------------------

Captions podpis38(int v, int)
{
    std::string_view edges[3] = {"Ребро AD", "Ребро BD", "Ребро CD (высота пирамиды)"};
    return rightBaseCaptions(
        v, "Высота CD", edges, "Ребро AD", "Ребро BD",
        {"Угол между бок. ребром AD и  основан.", "Угол между бок. ребром BD и  основан.",
         "Угол между бок. гранью ABD и  основан.", "Площадь основания", "Площадь боковой грани ABD",
         "Площадь боковой грани BCD", "Площадь боковой грани ACD", "Площадь полной поверхности", "Объем"});
}

// CD stands upright on C, so BCD and ACD are right-angled at C, while ABD has no right angle at a
// base vertex and its area needs heron.
void ravno38(const Inputs& in, Outcome& out)
{
    RightBase t;
    double CD = in.g[2], AD = 0, BD = 0;
    if (in.variant == 5) {
        AD = in.g[0];
        BD = in.g[1];
        // Both edges are compared only with the height: AD and BD may be equal or in either order,
        // because they belong to separate legs.
        if (AD <= CD) return refuse(out, {text("ребро CD (высота пирамиды) должно быть менее ребра AD !")}, 2);
        if (BD <= CD) return refuse(out, {text("ребро CD (высота пирамиды) должно быть менее ребра BD !")}, 2);
        t.AC = root(sq(AD) - sq(CD));
        t.BC = root(sq(BD) - sq(CD));
        t.AB = root(sq(t.BC) + sq(t.AC));
    } else {
        if (!rightBase(in, out, t)) return;
        AD = root(sq(t.AC) + sq(CD));
        BD = root(sq(t.BC) + sq(CD));
    }
    acuteAngles(in.variant, t);
    const double S = t.AC * t.BC / 2;
    const double ABD = heron(AD, BD, t.AB);
    const double BCD = CD * t.BC / 2, ACD = CD * t.AC / 2;
    const double total = S + ABD + BCD + ACD;
    const double V = CD * S / 3;
    const double ψAD = std::atan(Div(CD, t.AC)), ψBD = std::atan(Div(CD, t.BC));
    // Height of the base from C to the hypotenuse; legs 3 and 4 with AB = 5 give 2.4.
    const double CH = Div(t.AC * t.BC, t.AB);
    // CH is square to AB and CD to the base, so DH is square to AB too and the angle at H is the
    // one between the planes. CD = 2.4 over CH = 2.4 gives 45°.
    const double βABD = std::atan(Div(CD, CH));
    std::vector<Row> rows = rightBaseRows(in.variant, t, AD, BD);
    rows.insert(rows.end(), {ang(ψAD), ang(ψBD), ang(βABD), len(S), len(ABD), len(BCD), len(ACD), len(total), len(V)});
    done(out, rows, V);
}

// ---- rectangle, height through the vertex D (39) ----------------------------------

Captions podpis39(int, int section)
{
    // The three inputs are the same in both sections; each section then names ten results in the
    // order ravno39 lists them.
    Captions c{{"Сторона AВ", "Сторона ВС", "Высота DЕ"}, {}};
    if (section == 0)
        c.results = {"Диагональ основания AC",
                     "Периметр основания",
                     "Ребро AE",
                     "Ребро BE",
                     "Ребро CE",
                     "Угол между ребром AE и  основанием",
                     "Угол между ребром BE и  основанием",
                     "Угол между ребром CE и  основанием",
                     "Угол между гранью ABE и  основанием",
                     "Угол между гранью BCE и  основанием"};
    else
        c.results = {"Площадь основания",          "Площадь грани ABE",
                     "Площадь грани BCE",          "Площадь грани CDE",
                     "Площадь грани ADE",          "Площадь боковой поверхности",
                     "Площадь полной поверхности", "Площадь сечения AСE",
                     "Площадь сечения BDE",        "Объем"};
    return c;
}

void ravno39(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], BC = in.g[1], DE = in.g[2];
    const double AC = root(sq(BC) + sq(AB));
    const double P = 2 * AB + 2 * BC;
    // E is above D, so the projections of AE, BE and CE are AD = BC, the diagonal BD = AC, and CD
    // = AB. With AB = 3, BC = 4, DE = 12: AC = 5 and BE = 13.
    const double AE = root(sq(BC) + sq(DE)), BE = root(sq(AC) + sq(DE)), CE = root(sq(AB) + sq(DE));
    const double αAE = std::atan(Div(DE, BC)), αBE = std::atan(Div(DE, AC)), αCE = std::atan(Div(DE, AB));
    // D lies AD = BC from the line AB and DC = AB from the line BC.
    const double βABE = αAE, βBCE = αCE;
    const double S = AB * BC;
    // ABE is right-angled at A and BCE at C, so half the product of a base side and its edge is
    // enough.
    const double ABE = AB * AE / 2, BCE = BC * CE / 2, CDE = AB * DE / 2, ADE = BC * DE / 2;
    const double lateral = ABE + BCE + CDE + ADE, total = S + lateral;
    // This section has no right angle to rely on, hence heron; BDE below contains the height and
    // is right-angled at D.
    const double ACE = heron(AC, AE, CE);
    const double BDE = AC * DE / 2;
    const double V = S * DE / 3;
    if (in.section == 0)
        done(out, {len(AC), len(P), len(AE), len(BE), len(CE), ang(αAE), ang(αBE), ang(αCE), ang(βABE), ang(βBCE)}, V);
    else
        done(out,
             {len(S), len(ABE), len(BCE), len(CDE), len(ADE), len(lateral), len(total), len(ACE), len(BDE), len(V)}, V);
}

}  // namespace geometry::solids::parts
