// Angles of the main calculator: the typed degrees-minutes-seconds form and
// the degrees-minutes-seconds text of its labels.
#pragma once

#include <QString>

namespace калькулятор {

// The calculator's pi: fifteen digits, as its pi key and angle unit use it.
constexpr double Пи = 3.14159265358979;

// A non-negative angle typed as D,MMSS (whole degrees, two digits of
// minutes, then seconds with their fractions) in degrees.
double изГГММСС(double x);

// An angle in degrees split for its label: whole degrees with the angle's
// sign, minutes and seconds (rounded to whole seconds) never negative.
struct ЧастиУгла {
    bool целый = false;   // within 1E-5 of a whole degree: only `градусы` counts
    bool минус = false;   // the angle is negative (also when its degrees are 0)
    double градусы = 0;   // truncated toward zero, or the nearest whole degree
    double минуты = 0;
    double секунды = 0;   // 0..60 before carrying
};
ЧастиУгла разобратьУгол(double d);

// The label text: degrees, "° ", minutes, "' ", seconds and a double quote,
// with 60 seconds carried into a minute and 60 minutes into a degree, and a
// minus before an angle whose degrees read 0.
QString текстГМС(const ЧастиУгла& части);

}  // namespace калькулятор
