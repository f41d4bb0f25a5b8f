// Rounding to decimals as the number reads: the half is decided on the
// value's 15 significant digits, not on the binary double behind them (the
// double nearest to 1,005 lies below it, yet 1,005 is what a box shows).
// Without Qt, so that the formula files round as the windows do.
#pragma once

#include <string>

namespace kit {

// The 15 significant digits of a finite value other than zero, rounded,
// whatever the C library's locale: the size is 0.d1d2...d15 · 10^(exp + 1).
struct DecimalDigits {
    std::string digits;
    int exp = 0;
};
DecimalDigits decimalDigits(double size);

// Those digits times 10^places, rounded to a whole number with halves away
// from zero: 1,005 at 2 places gives 101, -2,5 at none -3, 12350 at -2
// places 124. A value that is no number comes back as it is; steps too
// large to hold give an infinity of the value's sign.
double decimalSteps(double value, int places);

// The same steps as Fix(t + 0.5) takes them, t the digits times 10^places:
// as decimalSteps for a value not below zero; a negative one goes up from
// its half (-1,005 at 2 places gives -100, -1,24 at 1 place -11).
double decimalStepsLiteral(double value, int places);

// The size of an angle in degrees split as its 15 digits read: whole
// degrees and minutes cut, the seconds left over rounded to whole ones (or
// to `secondPlaces` decimals, at most 3) with halves up, so that they may
// reach 60 (the caller carries). 26,00125 gives 26° 0' 5", where the
// double's own seconds come out 4,49999999999591.
struct Sexagesimal {
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
};
Sexagesimal sexagesimal(double size, int secondPlaces = 0);

}  // namespace kit
