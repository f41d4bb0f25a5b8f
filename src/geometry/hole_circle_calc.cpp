#include "geometry/hole_circle_calc.h"

#include "shell/shared/constants.h"

#include <cmath>

namespace geometry::holes {

namespace {

// The sine and cosine of an angle in degrees, exact on the quarter turns.
void sinCos(double degrees, double& s, double& c)
{
    const double quarter = degrees / 90;
    if (quarter == std::round(quarter)) {
        const int k = ((int(std::fmod(quarter, 4)) % 4) + 4) % 4;
        const double cs[] = {1, 0, -1, 0};
        c = cs[k];
        s = cs[(k + 3) % 4];
        return;
    }
    const double r = degrees * Модуль1::Пи / 180;
    s = std::sin(r);
    c = std::cos(r);
}

}  // namespace

std::vector<Hole> layout(int n, double D, double first, double cx, double cy)
{
    std::vector<Hole> out;
    if (n < 1) return out;
    out.reserve(std::size_t(n));
    const double R = D / 2;
    for (int i = 0; i < n; ++i) {
        // Each angle from the first by whole steps, so that no step's
        // rounding adds up along the circle.
        double a = std::fmod(first + 360.0 * i / n, 360.0);
        if (a < 0) a += 360;
        if (a >= 360) a -= 360;
        double s = 0, c = 0;
        sinCos(a, s, c);
        out.push_back({a, cx + R * c, cy + R * s});
    }
    return out;
}

double chord(int n, double D)
{
    double s = 0, c = 0;
    sinCos(180.0 / n, s, c);
    return D * s;
}

}  // namespace geometry::holes
