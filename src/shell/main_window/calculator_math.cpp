#include "shell/main_window/calculator_math.h"

#include "shell/shared/inverse_trig.h"

#include <cmath>

namespace калькулятор {

namespace {

Результат число(double v)
{
    if (!std::isfinite(v)) return {0, Сбой::переполнение};
    return {v, Сбой::нет};
}

constexpr Результат деление{0, Сбой::делениеНаНоль};
constexpr Результат внеОбласти{0, Сбой::недопустимыйАргумент};

}  // namespace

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

Результат выполнить(Операция о, double y, double x)
{
    switch (о) {
    case Операция::нет: return число(x);
    case Операция::плюс: return число(y + x);
    case Операция::минус: return число(y - x);
    case Операция::делить: return x == 0 ? деление : число(y / x);
    case Операция::умножить: return число(y * x);
    case Операция::процент: return число(y * x / 100);
    default: return число(y);
    }
}

Результат процент(Операция о, double y, double x)
{
    switch (о) {
    case Операция::плюс: return число(y + y * x / 100);
    case Операция::минус: return число(y - y * x / 100);
    case Операция::делить: return x == 0 ? деление : число(y / x * 100);
    case Операция::умножить: return число(y * x / 100);
    default: return число(y);
    }
}

Результат степень(double основание, double показатель)
{
    if (основание < 0 && показатель != std::trunc(показатель)) return внеОбласти;
    if (основание == 0 && показатель < 0) return деление;
    return число(std::pow(основание, показатель));
}

// ---------------------------------------------------------------- functions of a register

Результат функция(Функция f, double v, bool радианы)
{
    // The angle of sin, cos and tg in radians.
    const double угол = радианы ? v : v / 180 * Пи;
    switch (f) {
    case Функция::Ln:
        if (!(v > 0)) return внеОбласти;
        return число(std::log(v));
    case Функция::Lg:
        if (!(v > 0)) return внеОбласти;
        return число(std::log(v) / std::log(10.0));
    case Функция::Обратная:
        if (v == 0) return деление;
        return степень(v, -1);
    case Функция::Квадрат: return степень(v, 2);
    case Функция::Куб: return степень(v, 3);
    case Функция::Корень:
        if (v < 0) return внеОбласти;
        return степень(v, 0.5);
    case Функция::КореньКуб:
        if (v >= 0) return степень(v, 1.0 / 3);
        if (const Результат r = степень(-v, 1.0 / 3); r.сбой != Сбой::нет) return r;
        else return {-r.значение, Сбой::нет};
    case Функция::Sin: return число(std::sin(угол));
    case Функция::Cos: return число(std::cos(угол));
    case Функция::Tg: return число(std::tan(угол));
    }
    return число(v);
}

// ---------------------------------------------------------------- angles

Результат обратная(Обратная f, double x, bool радианы)
{
    double угол = 0;
    switch (f) {
    case Обратная::Asin:
    case Обратная::Acos:
        // ArcSin and ArcCos raise beyond −1..1: no angle there.
        if (!(x >= -1 && x <= 1)) return внеОбласти;
        угол = f == Обратная::Asin ? shared::ArcSin(x) : shared::ArcCos(x);
        break;
    case Обратная::Atg: угол = std::atan(x); break;
    }
    return число(радианы ? угол : угол * 180 / Пи);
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
