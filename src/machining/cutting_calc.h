// Cutting conditions of turning, drilling, milling and threading: the
// spindle speed for a cutting speed and back, the feed rate, the cutting
// time, the metal removed and the power it takes. Without Qt.
//
// Metric sizes are in mm, speeds in m/min, feeds in mm/rev (mm/tooth) and
// mm/min, the metal removed in cm³/min; inch sizes in inches, speeds in
// ft/min, feeds in in/rev and in/min, the metal removed in in³/min. The
// specific cutting force is in N/mm² and the power in kW either way.
#pragma once

#include <optional>

namespace machining::cutting {

enum class Units { Metric, Inch };

// n = 1000·v / (π·D), in inches n = 12·v / (π·D), rev/min.
double spindleSpeed(double v, double D, Units units);
// The cutting speed at spindle speed n: v = π·D·n / 1000 (π·D·n / 12).
double cuttingSpeed(double n, double D, Units units);

// The speeds a cut runs at: n no more than the machine's nmax (none: no
// limit), v the cutting speed at that n, and whether the limit held n back.
struct Speeds {
    double n, v;
    bool limited;
};
Speeds fromCuttingSpeed(double v, double D, std::optional<double> nmax, Units units);
Speeds fromSpindleSpeed(double n, double D, std::optional<double> nmax, Units units);

// The feed rate vf = f·n, per tooth fz·z·n, for a thread P·n.
double feedRate(double feedPerRev, double n);
double millingFeedRate(double fz, double z, double n);

// The time of i passes of length L at feed rate vf, in minutes: L·i / vf.
double cuttingTime(double L, double passes, double vf);

// Metal removed per minute. Turning v·ap·f (v turned into mm/min, the
// volume into cm³ or in³); drilling π·D²/4·vf; milling ae·ap·vf.
double turningRemoval(double v, double ap, double f, Units units);
double drillingRemoval(double D, double vf, Units units);
double millingRemoval(double ae, double ap, double vf, Units units);

// The cutting power Pc = Q·kc / 60000 in kW, Q in cm³/min (in³/min
// turned into it), kc in N/mm²; the motor's Pc / η.
double cuttingPower(double Q, double kc, Units units);
double motorPower(double Pc, double efficiency);

}  // namespace machining::cutting
