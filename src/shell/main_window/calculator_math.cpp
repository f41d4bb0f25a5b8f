#include "shell/main_window/calculator_math.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>
#include <numbers>

namespace калькулятор {

// ---------------------------------------------------------------- operations

bool меняетY(Операция о) { return о == Операция::нет || читаетY(о); }

bool читаетY(Операция о)
{
    switch (о) {
    case Операция::плюс:
    case Операция::минус:
    case Операция::делить:
    case Операция::умножить:
    case Операция::процент: return true;
    default: return false;
    }
}

double выполнить(Операция о, double y, double x)
{
    switch (о) {
    case Операция::нет: return x;
    case Операция::плюс: return kit::checked(y + x);
    case Операция::минус: return kit::checked(y - x);
    case Операция::делить: return kit::Div(y, x);
    case Операция::умножить: return kit::checked(y * x);
    case Операция::процент: return kit::checked(y * x / 100);
    default: return y;
    }
}

double процент(Операция о, double y, double x)
{
    switch (о) {
    case Операция::плюс: return kit::checked(y + y * x / 100);
    case Операция::минус: return kit::checked(y - y * x / 100);
    case Операция::делить: return kit::checked(kit::Div(y, x) * 100);
    case Операция::умножить: return kit::checked(y * x / 100);
    default: return y;
    }
}

// ---------------------------------------------------------------- functions of a register

namespace {

// Degrees to radians for an angle already reduced to a quarter turn, with
// the true pi: the reduction, not the constant, decides the exact values.
double вРадианах(double градусы) { return градусы * std::numbers::pi / 180; }

// sin and cos of c in [0, 90] degrees, exact where the value is: beyond 45
// each is taken as the other of 90 − c, which is exact there.
double синус90(double c)
{
    if (c == 30) return 0.5;
    if (c == 45) return std::sqrt(0.5);
    return c < 45 ? std::sin(вРадианах(c)) : std::cos(вРадианах(90 - c));
}
double косинус90(double c)
{
    if (c == 60) return 0.5;
    if (c == 45) return std::sqrt(0.5);
    return c < 45 ? std::cos(вРадианах(c)) : std::sin(вРадианах(90 - c));
}

// The remainder of a whole turn and then the quadrant, both exact in
// degrees, so that 180 gives 0 and 390 gives 0,5 for the sine. Every
// subtraction below is exact (its operands lie within a factor of two).
double синусГрадусов(double v)
{
    const double a = std::fmod(std::fabs(v), 360);
    double r = 0;
    if (a <= 90) r = синус90(a);
    else if (a <= 180) r = синус90(180 - a);
    else if (a <= 270) r = -синус90(a - 180);
    else r = -синус90(360 - a);
    return (v < 0 ? -r : r) + 0.0;
}
double косинусГрадусов(double v)
{
    const double a = std::fmod(std::fabs(v), 360);
    double r = 0;
    if (a <= 90) r = косинус90(a);
    else if (a <= 180) r = -косинус90(180 - a);
    else if (a <= 270) r = -косинус90(a - 180);
    else r = косинус90(360 - a);
    return r + 0.0;
}
// An odd multiple of 90 has no tangent: error 5.
double тангенсГрадусов(double v)
{
    const double a = std::fmod(std::fabs(v), 180);
    if (a == 90) kit::raise(kit::ErrInvalidCall);
    const double c = a < 90 ? a : 180 - a;
    double r = 0;
    if (c == 45) r = 1;
    else if (c < 45) r = std::tan(вРадианах(c));
    else r = 1 / std::tan(вРадианах(90 - c));
    if (a > 90) r = -r;
    return (v < 0 ? -r : r) + 0.0;
}

}  // namespace

double функция(Функция f, double v, bool радианы)
{
    if (!радианы) {
        switch (f) {
        case Функция::Sin: return синусГрадусов(v);
        case Функция::Cos: return косинусГрадусов(v);
        case Функция::Tg: return тангенсГрадусов(v);
        default: break;
        }
    }
    switch (f) {
    case Функция::Ln: return kit::Log(v);
    case Функция::Lg: return kit::Log(v) / std::log(10.0);
    case Функция::Обратная: return kit::Pow(v, -1);
    case Функция::Квадрат: return kit::Pow(v, 2);
    case Функция::Куб: return kit::Pow(v, 3);
    case Функция::Корень: return kit::Pow(v, 0.5);
    case Функция::КореньКуб: return v >= 0 ? kit::Pow(v, 1.0 / 3) : -kit::Pow(-v, 1.0 / 3);
    case Функция::Sin: return kit::checked(std::sin(v));
    case Функция::Cos: return kit::checked(std::cos(v));
    case Функция::Tg: return kit::checked(std::tan(v));
    }
    return v;
}

// ---------------------------------------------------------------- angles

double обратная(Обратная f, double x, bool радианы)
{
    if (!радианы) {
        // In degrees with the true pi, kept to the fifteen digits the register
        // shows, so that arcsin 0,5 is 30 itself and not 30,000000000000004.
        if (f != Обратная::Atg && !(std::fabs(x) <= 1)) kit::raise(kit::ErrInvalidCall);
        const double вГрадусы = 180 / std::numbers::pi;
        double угол = 0;
        switch (f) {
        case Обратная::Asin: угол = x < 0 ? 360 + std::asin(x) * вГрадусы : std::asin(x) * вГрадусы; break;
        case Обратная::Acos: угол = std::acos(x) * вГрадусы; break;
        case Обратная::Atg: угол = std::atan(x) * вГрадусы; break;
        }
        return kit::asWritten(угол) + 0.0;
    }
    double угол = 0;
    switch (f) {
    case Обратная::Asin: угол = shared::ArcSin(x); break;
    case Обратная::Acos: угол = shared::ArcCos(x); break;
    case Обратная::Atg: угол = std::atan(x); break;
    }
    return kit::checked(угол);
}

double вГрадусах(double угол, bool радианы) { return радианы ? угол * 180 / Пи : угол; }

double изГГММСС(double x)
{
    if (x < 0) return -изГГММСС(-x);
    const double D = std::trunc(x);
    const double f = x - D;
    // The small addend keeps 30,15 at 15 minutes, as f * 100 comes out just below.
    const double M = std::trunc(f * 100 + 0.000001);
    const double S = (f * 100 - M) * 100;
    return D + (M + S / 60) / 60;
}

}  // namespace калькулятор
