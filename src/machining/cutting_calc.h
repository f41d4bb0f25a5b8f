// Cutting conditions of turning, drilling, milling and threading: the
// spindle speed for a cutting speed and back, the feed rate, the cutting
// time, the metal removed, the power and the torque it takes; the finish a
// turning feed leaves, the chip of a narrow milling cut and a ball-nose
// cutter's scallop, a drill's point and a countersink's depth; a figure
// between millimetres and inches exactly. Without Qt.
//
// Metric sizes are in mm, speeds in m/min, feeds in mm/rev (mm/tooth) and
// mm/min, the metal removed in cm³/min; inch sizes in inches, speeds in
// ft/min, feeds in in/rev and in/min, the metal removed in in³/min. The
// specific cutting force is in N/mm² and the power in kW either way.
#pragma once

#include "kit/rational.h"

#include <optional>
#include <string_view>

namespace machining::cutting {

enum class Units { Metric, Inch };

// The inch units' sizes in the metric ones: an inch in mm, a foot in m, a
// horsepower in W and a pound-force foot in N·m: the units table's
// (data/units), generated into shell/shared/unit_factors.h.
enum class Factor { InchInMm, FootInM, HorsepowerInW, PoundForceFootInNm };
const kit::Rational& exactFactor(Factor factor);
double factor(Factor factor);

// n = 1000·v / (π·D), in inches n = 12·v / (π·D), rev/min.
double spindleSpeed(double v, double D, Units units);
// The cutting speed at spindle speed n: v = π·D·n / 1000 (π·D·n / 12).
double cuttingSpeed(double n, double D, Units units);
// The diameter cut at speed v at spindle speed n: D = 1000·v / (π·n).
double diameterAt(double v, double n, Units units);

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
// The torque at the spindle, M = 30 000·Pc / (π·n) N·m, Pc in kW.
double spindleTorque(double Pc, double n);
// Kilowatts in horsepower, newton-metres in pound-force feet.
double horsepower(double kW);
double poundForceFeet(double newtonMetres);

// The length of cut whose i passes at feed rate vf take time T, T·vf / i:
// the most a time allows; the passes of length L it allows, T·vf / L, and
// the feed rate that runs i of them in it, L·i / T.
double lengthForTime(double T, double passes, double vf);
double passesForTime(double T, double L, double vf);
double feedRateForTime(double T, double L, double passes);

// The theoretical roughness a tool of nose radius r leaves at feed f (f
// and r in the units' length), in µm: the height of the cusps,
// Rz = f² / (8·r), and their mean deviation Ra = f² / (18·√3·r).
double roughnessRz(double f, double r, Units units);
double roughnessRa(double f, double r, Units units);
// The feed that leaves Ra µm: f = √(18·√3·r·Ra).
double feedForRoughness(double Ra, double r, Units units);
// The nose radius that leaves Ra µm at feed f, r = f² / (18·√3·Ra): the
// most of a feed; and the least that leaves it at a feed within the nose's
// width, f = 2·r: r = 18·√3·Ra / 4.
double radiusForRoughness(double Ra, double f, Units units);
double narrowestRadiusForRoughness(double Ra, Units units);

// The feed per tooth of a typed feed rate: fz = vf / (z·n); the teeth
// and the spindle speed that give a feed rate vf at fz, vf / (fz·n) and
// vf / (fz·z).
double chipLoad(double vf, double z, double n);
double teethForChipLoad(double vf, double fz, double n);
double spindleSpeedForChipLoad(double vf, double fz, double z);
// The chip's greatest thickness over the feed per tooth in a cut of width
// ae with a cutter of diameter D: √(1 − (1 − 2·ae/D)²) below half the
// cutter, 1 from half on.
double chipThinning(double ae, double D);
// The thickest chip of feed fz, hex = fz · thinning, and the fz that gives
// a wanted hex.
double thinnedChip(double fz, double ae, double D);
double feedForChip(double hex, double ae, double D);
// Where feed fz thickens its chip to hex (hex ≤ fz): the least width of
// cut on diameter D, and the most diameter at width ae.
double widthForChip(double hex, double fz, double D);
double diameterForChip(double hex, double fz, double ae);
// The scallop a ball-nose cutter of diameter D leaves between passes a
// stepover s apart: h = R − √(R² − (s/2)²), R = D/2.
double scallopHeight(double D, double s);

// The length of a drill's point of angle σ°: (D/2) / tg(σ/2).
double drillPointLength(double D, double angle);
// The depth of a countersink of diameter Dk and angle β° at the mouth of
// a hole of diameter D: (Dk − D)/2 / tg(β/2); from its point, D = 0.
double countersinkDepth(double Dk, double D, double angle);

// ---- millimetres and inches

// What a figure measures, for its conversion: a length (a feed is a length
// per turn, per tooth or per minute), a cutting speed (m/min, ft/min), or a
// thread's pitch, in mm one way and in threads per inch the other.
enum class Quantity { Length, Speed, Pitch };

// A figure in `from` units exactly in `to` units: times the exact factor
// (an inch is 25,4 mm, a foot 12 inches), a pitch P mm as 25,4/P threads
// per inch and back.
kit::Rational convert(const kit::Rational& figure, Quantity quantity, Units from, Units to);
// The pitch in inches of `tpi` threads per inch, 1/tpi.
kit::Rational pitchOfThreadsPerInch(const kit::Rational& tpi);

}  // namespace machining::cutting
