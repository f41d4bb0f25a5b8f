// The pyramids with equal lateral edges on a rectangle (29).
#include "geometry/figures_module.h"
#include "geometry/solids_parts.h"

#include <cmath>

namespace geometry::solids::parts {

using kit::Div;

namespace {

// The area of a triangle by Heron's formula, for an isosceles one with legs L
// and base c.
double isosceles(double L, double c)
{
    const double p = L + c / 2;
    return root(p * sq(p - L) * (p - c));
}

}  // namespace

Captions podpis29(int v, int)
{
    Captions c{{"Сторона основания AB", "Сторона основания AD"}, {}};
    const std::string_view α = "Угол между боков. ребром и  основанием";
    switch (v) {
    case 0: c.inputs.push_back("Боковое ребро"); c.results = {"Высота", α}; break;
    case 1: c.inputs.push_back("Высота"); c.results = {"Боковое ребро", α}; break;
    case 2: c.inputs.push_back("Угол между боковым ребром и  основанием"); c.results = {"Высота", "Боковое ребро"}; break;
    default: c.results = {{}, {}}; break;
    }
    for (auto t : {"Угол между бок. гр. ABE и  основанием", "Угол между бок. гр. ADE и  основанием",
                   "Угол между боков. гранями ABE и ADE", "Диагональ AC", "Радиус описанного шара ", "Площадь основания",
                   "Площадь боковой грани ABE", "Площадь боковой грани ADE", "Площадь боковой поверхности",
                   "Площадь полной поверхности", "Площадь сечения BDE", "Объем"})
        c.results.push_back(t);
    return c;
}

void ravno29(const Inputs& in, Outcome& out)
{
    const double AB = in.g[0], AD = in.g[1];
    const double d = root(sq(AB) + sq(AD));
    double L = 0, H = 0, α = 0;
    switch (in.variant) {
    case 0:
        L = in.g[2];
        if (d / 2 >= L) return refuse(out, {text("боковое ребро \rдолжно быть более "), number(threeDecimals(d / 2)), text("!")}, 2);
        H = root(sq(L) - sq(d / 2));
        α = Фигуры::ArcSin(Div(H, L));
        break;
    case 1:
        H = in.g[2];
        L = root(sq(d) / 4 + sq(H));
        α = Фигуры::ArcSin(Div(H, L));
        break;
    default: {
        const double t = in.g[2];
        α = t / 180 * Пи;
        if (t >= 90) return refuse(out, {text("угол между боковым ребром и основанием должен быть менее 90° ")}, 2);
        H = (d / 2) * std::tan(α);
        L = Div(d / 2, std::cos(α));
        break;
    }
    }
    const double βABE = std::atan(Div(2 * H, AD)), βADE = std::atan(Div(2 * H, AB));
    const double γB = Фигуры::ArcCos(Div(AB / 2, L)), γD = Фигуры::ArcCos(Div(AD / 2, L));
    const double φ = Фигуры::ArcCos(Div(Div(std::cos(Пи / 2) - std::cos(γB) * std::cos(γD), std::sin(γB)), std::sin(γD)));
    const double Rs = Div(L / 2, std::cos(Пи / 2 - α));
    const double base = AB * AD;
    const double ABE = isosceles(L, AB), ADE = isosceles(L, AD);
    const double lateral = 2 * ABE + 2 * ADE;
    const double total = base + lateral;
    const double BDE = isosceles(L, d);
    const double V = AB * AD * H / 3;
    std::vector<Row> rows;
    switch (in.variant) {
    case 0: rows = {len(H), ang(α)}; break;
    case 1: rows = {len(L), ang(α)}; break;
    default: rows = {len(H), len(L)}; break;
    }
    rows.insert(rows.end(), {ang(βABE), ang(βADE), ang(φ), len(d), len(Rs), len(base), len(ABE), len(ADE), len(lateral),
                             len(total), len(BDE), len(V)});
    done(out, rows, V);
}

}  // namespace geometry::solids::parts
