#include "shell/main_window/calculator_math.h"

#include "kit/vb.h"
#include "shell/shared/inverse_trig.h"

#include <cmath>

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

double функция(Функция f, double v, bool радианы)
{
    // The angle of sin, cos and tg in radians.
    const double угол = радианы ? v : v / 180 * Пи;
    switch (f) {
    case Функция::Ln: return kit::Log(v);
    case Функция::Lg: return kit::Log(v) / std::log(10.0);
    case Функция::Обратная: return kit::Pow(v, -1);
    case Функция::Квадрат: return kit::Pow(v, 2);
    case Функция::Куб: return kit::Pow(v, 3);
    case Функция::Корень: return kit::Pow(v, 0.5);
    case Функция::КореньКуб: return v >= 0 ? kit::Pow(v, 1.0 / 3) : -kit::Pow(-v, 1.0 / 3);
    case Функция::Sin: return kit::checked(std::sin(угол));
    case Функция::Cos: return kit::checked(std::cos(угол));
    case Функция::Tg: return kit::checked(std::tan(угол));
    }
    return v;
}

// ---------------------------------------------------------------- angles

double обратная(Обратная f, double x, bool радианы)
{
    double угол = 0;
    switch (f) {
    case Обратная::Asin: угол = shared::ArcSin(x); break;
    case Обратная::Acos: угол = shared::ArcCos(x); break;
    case Обратная::Atg: угол = std::atan(x); break;
    }
    return kit::checked(радианы ? угол : угол * 180 / Пи);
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
