#include "geometry/hole_circle_calc.h"

#include "shell/shared/constants.h"

#include <algorithm>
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

// An angle taken to one turn, 0 up to 360 (fmod is exact).
double вОборот(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    return a;
}

}  // namespace

double шагРаскладки(const Раскладка& р) { return р.шаг > 0 ? р.шаг : 360.0 / р.число; }

double наибольшийШаг(int число) { return 360.0 / число; }

// A hair for the double a typed pitch becomes, far below a digit anyone types.
bool шагУмещается(double шаг, int число) { return шаг * число <= 360 * (1 + 1e-12); }

namespace {

// A figure at or past its least, but for a hair of the double it becomes.
bool неМенее(double v, double наименьшее) { return v >= наименьшее * (1 - 1e-12); }

double синусПоловины(double шаг)
{
    double s = 0, c = 0;
    sinCos(шаг / 2, s, c);
    return s;
}

}  // namespace

bool расходятся(double диаметр, double шаг)
{
    return неМенее(шаг, наименьшаяРазница) && неМенее(диаметр * синусПоловины(шаг), наименьшееРасстояние);
}

double наименьшийУгловойШаг(double диаметр)
{
    if (!неМенее(диаметр, наименьшееРасстояние)) return HUGE_VAL;
    const double полухорды = std::min(1.0, наименьшееРасстояние / диаметр);
    return std::max(наименьшаяРазница, 2 * std::asin(полухорды) * 180 / Модуль1::Пи);
}

double наименьшийДиаметр(double шаг) { return наименьшееРасстояние / синусПоловины(шаг); }

double наименьшийШагПоНаправлению(double угол)
{
    double s = 0, c = 0;
    sinCos(угол, s, c);
    return наименьшаяРазница / std::max(std::fabs(s), std::fabs(c));
}

bool шагРасходится(double шаг, double угол) { return неМенее(шаг, наименьшийШагПоНаправлению(угол)); }

std::vector<Hole> layout(const Раскладка& р)
{
    std::vector<Hole> out;
    if (р.число < 1) return out;
    out.reserve(std::size_t(р.число));
    const double R = р.диаметр / 2;
    const double первый = вОборот(р.первый);
    for (int i = 0; i < р.число; ++i) {
        // Each angle from the first by whole steps, so that no step's
        // rounding adds up along the circle.
        const double a = вОборот(первый + (р.шаг > 0 ? р.шаг * i : 360.0 * i / р.число));
        double s = 0, c = 0;
        sinCos(a, s, c);
        // From 12 o'clock the axes change places; the other way round the
        // coordinate across the zero line turns.
        const bool поЧасовой = р.направление == Направление::ПоЧасовой;
        double x = c, y = поЧасовой ? -s : s;
        if (р.отсчет == Отсчет::От12) {
            x = поЧасовой ? s : -s;
            y = c;
        }
        out.push_back({a, р.cx + R * x, р.cy + R * y});
    }
    return out;
}

double chord(const Раскладка& р)
{
    double s = 0, c = 0;
    sinCos(шагРаскладки(р) / 2, s, c);
    return р.диаметр * s;
}

std::vector<Центр> layout(const Прямая& п)
{
    std::vector<Центр> out;
    if (п.число < 1) return out;
    out.reserve(std::size_t(п.число));
    double s = 0, c = 0;
    sinCos(п.угол, s, c);
    for (int i = 0; i < п.число; ++i) {
        // Each from the first by whole pitches: no pitch's rounding adds up.
        const double d = п.шаг * i;
        out.push_back({п.x0 + d * c, п.y0 + d * s});
    }
    return out;
}

std::vector<Центр> layout(const Сетка& с)
{
    std::vector<Центр> out;
    if (с.ряды < 1 || с.столбцы < 1) return out;
    out.reserve(std::size_t(с.ряды) * std::size_t(с.столбцы));
    double s = 0, c = 0;
    sinCos(с.угол, s, c);
    for (int r = 0; r < с.ряды; ++r)
        for (int k = 0; k < с.столбцы; ++k) {
            // along the row and across it, then turned about the first
            const double u = с.шагX * k, v = с.шагY * r;
            out.push_back({с.x0 + u * c - v * s, с.y0 + u * s + v * c});
        }
    return out;
}

}  // namespace geometry::holes
