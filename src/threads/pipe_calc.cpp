/*
 * Bare thread arithmetic that rounds nothing itself; a caller that wants the tables' diameters
 * rounds the height first and passes it to the H variants.
 */
#include "threads/pipe_calc.h"

#include "shell/shared/constants.h"

namespace threads::pipe {

using Модуль1::Дюйм;

double pitch(double n) { return Дюйм / n; }
double height(double n) { return 16.2643058 / n; }
double pitchDiameter(double d, double n) { return d - 16.2643058 / n; }
double minorDiameter(double d, double n) { return d - 32.5286116 / n; }

double heightP(double P) { return P * 0.640327; }

double threadsPerInch(double P) { return Дюйм / P; }

double pitchDiameterH(double d, double h) { return d - h; }
double minorDiameterH(double d, double h) { return d - 2 * h; }

double inchesToMm(int whole, int num, int den)
{
    // Tested first, so a whole size never divides by den, whatever it holds.
    if (num == 0) return Дюйм * whole;
    if (whole == 0) return Дюйм * num / den;
    return (double(num) / den + whole) * Дюйм;
}

}  // namespace threads::pipe
