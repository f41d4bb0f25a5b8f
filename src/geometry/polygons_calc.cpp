// Compute routines of the equilateral triangle (figure 21) and of the regular
// pentagon, hexagon and octagon (figures 30 to 32). Result row k keeps its
// value as result value k, where PPSS finds the perimeter and the area.
#include "geometry/figure_calc.h"

#include "kit/vb.h"

#include <cmath>

namespace figury {

namespace {

double корень(double x) { return kit::Sqr(x); }
double дел(double a, double b) { return kit::Div(a, b); }

void Ravno_21(Расчет& р)
{
    const double x = р.вход(0);
    const double к3 = std::pow(3.0, 0.5);
    double a = 0, h = 0, r = 0, R = 0, P = 0, S = 0;
    switch (р.вариант()) {
    case 0:
        a = x, h = к3 * a / 2, r = h / 3, R = h / 3 * 2, P = 3 * a, S = a * h / 2;
        р.длина(0, h), р.длина(1, r), р.длина(2, R), р.длина(3, P), р.длина(4, S);
        break;
    case 1:
        h = x, a = h / к3 * 2, r = h / 3, R = h / 3 * 2, P = 3 * a, S = a * h / 2;
        р.длина(0, a), р.длина(1, r), р.длина(2, R), р.длина(3, P), р.длина(4, S);
        break;
    case 2:
        r = x, h = 3 * r, a = 2 * (h / к3), R = r + r, P = 3 * a, S = a * h / 2;
        р.длина(0, a), р.длина(1, h), р.длина(2, R), р.длина(3, P), р.длина(4, S);
        break;
    case 3:
        R = x, h = 3 * R / 2, a = 2 * (h / к3), r = R / 2, P = 3 * a, S = a * h / 2;
        р.длина(0, a), р.длина(1, h), р.длина(2, r), р.длина(3, P), р.длина(4, S);
        break;
    case 4:
        P = x, a = P / 3, h = к3 * a / 2, r = h / 3, R = 2 * (h / 3), S = a * h / 2;
        р.длина(0, a), р.длина(1, h), р.длина(2, r), р.длина(3, R), р.длина(4, S);
        break;
    case 5:
        S = x, a = (корень(S) + корень(S)) / std::pow(3.0, 0.25), h = к3 * a / 2, r = h / 3, R = 2 * (h / 3), P = 3 * a;
        р.длина(0, a), р.длина(1, h), р.длина(2, r), р.длина(3, R), р.длина(4, P);
        break;
    }
    // Checked in every angle unit, though the figure shows no angle.
    р.проверитьИтог();
}

// The diagonals of a polygon: k·π / 360 is half the central angle a diagonal
// spans (k = 144 for the pentagon; 120, 180 for the hexagon; 90, 135, 180 for
// the octagon).
void Ravno_30_32(Расчет& р)
{
    const int n = р.фигура();
    const double N = n == 30 ? 5 : n == 31 ? 6 : 8;
    const double t = Пи / N;
    const double x = р.вход(0);
    double a = 0, dв = 0, dо = 0, P = 0, S = 0;
    switch (р.вариант()) {
    case 0:
        a = x, dв = дел(a, std::tan(t)), dо = дел(a, std::sin(t)), P = a * N, S = a * dв * N / 4;
        р.длина(0, dв), р.длина(1, dо), р.длина(2, P), р.длина(3, S);
        break;
    case 1:
        dв = x, a = dв * std::tan(t), dо = дел(a, std::sin(t)), P = a * N, S = dв * a * N / 4;
        р.длина(0, a), р.длина(1, dо), р.длина(2, P), р.длина(3, S);
        break;
    case 2:
        dо = x, a = dо * std::sin(t), dв = дел(a, std::tan(t)), P = a * N, S = dв * a * N / 4;
        р.длина(0, a), р.длина(1, dв), р.длина(2, P), р.длина(3, S);
        break;
    case 3:
        P = x, a = P / N, dв = дел(a, std::tan(t)), dо = дел(a, std::sin(t)), S = dв * a * N / 4;
        р.длина(0, a), р.длина(1, dв), р.длина(2, dо), р.длина(3, S);
        break;
    case 4:
        S = x, dв = 2 * корень(S / N / std::tan(t)), a = std::tan(t) * dв, dо = дел(a, std::sin(t)), P = a * N;
        р.длина(0, a), р.длина(1, dв), р.длина(2, dо), р.длина(3, P);
        break;
    }
    const double R = р.вариант() == 2 ? x / 2 : dо / 2;
    const double k5[] = {144}, k6[] = {120, 180}, k8[] = {90, 135, 180};
    const double* k = n == 30 ? k5 : n == 31 ? k6 : k8;
    const int диагоналей = n == 30 ? 1 : n == 31 ? 2 : 3;
    for (int i = 0; i < диагоналей; ++i) р.длина(4 + i, (R + R) * std::sin(k[i] * Пи / 360));
}

const РегистрацияРасчета р21{21, Ravno_21}, р30{30, Ravno_30_32}, р31{31, Ravno_30_32}, р32{32, Ravno_30_32};

}  // namespace

}  // namespace figury
