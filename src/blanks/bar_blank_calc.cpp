/*
 * Pure formulas for a round blank: the stepped diameter sets the facing allowance and length, and
 * diameter and length together give the masses.
 */
#include "blanks/bar_blank_calc.h"

#include "kit/decimal_steps.h"
#include "shell/shared/constants.h"

#include <algorithm>
#include <cmath>

namespace blanks {

namespace {

using Модуль1::Пи;
constexpr double tan1_5 = 0.0261859215691869;

}  // namespace

// An excess below 0.00001 is dropped: 20.000005 stays 20, while 20.2 goes to 21, then 22.
double диаметрПроката(double D) { return вверхПоРяду(D, 0.00001); }

double торцовыйПрипуск(double Db)
{
    const double a = Db * tan1_5;
    return a > 5 ? 5 : a;
}

double длинаПроката(double Db, double L, int n)
{
    // Up to 70 each part adds a flat 6, without facing or gaps.
    const double Lb = Db > 70 ? n * L + 10 * (n - 1) + (2 * торцовыйПрипуск(Db) + 6) * n : n * L + 6 * n;
    return kit::decimalStepsLiteral(Lb, 0);
}

double массаПроката(double ρ, double Db, double Lb) { return ρ * (Lb * (Db * Db * Пи / 4)) / 1e6; }

double массаНаДеталь(double m, double Lb, int n) { return (m / Lb) * (Lb + 10) / n; }

МалыйРазмер прокатМалДляДеталей(double Db, double Lb, double D, double L, int n)
{
    if (!неМенее(Db, D)) return МалыйРазмер::диаметр;
    if (!(Lb > 0) || !неМенее(Lb, n * L)) return МалыйРазмер::длина;
    return МалыйРазмер::нет;
}

}  // namespace blanks
