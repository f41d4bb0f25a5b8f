// An angle in degrees as degrees, minutes and seconds, the way the main
// calculator's labels and the section windows showing an angle write it.
// Numbers in, numbers out, without Qt.
#pragma once

namespace shared {

// An angle in degrees split for its label: whole degrees with the angle's
// sign, minutes and seconds never negative, all read off the angle's 15
// digits (the seconds rounded to whole ones, halves up).
struct ЧастиУгла {
    bool целый = false;  // within 1E-5 of a whole degree: only `градусы` counts
    bool минус = false;  // the angle is negative (also when its degrees are 0)
    double градусы = 0;  // truncated toward zero, or the nearest whole degree
    double минуты = 0;
    double секунды = 0;  // 0..60 before carrying
};
ЧастиУгла разобратьУгол(double d);

// What the label shows: 60 seconds carried into a minute and 60 minutes into
// a degree (away from zero for a negative angle), and whether a minus goes
// before degrees that read 0.
struct ПодписьУгла {
    double градусы = 0;
    double минуты = 0;
    double секунды = 0;
    bool минусПередНулём = false;
};
ПодписьУгла подписьУгла(const ЧастиУгла& части);

}  // namespace shared
