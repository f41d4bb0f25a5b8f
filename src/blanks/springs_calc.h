// Blank of a cylindrical coil spring of round wire: turns, developed wire
// length, mass in steel and the mandrel diameter.
#pragma once

namespace blanks {

// Turns to one decimal: a compression spring of length H and pitch t, an
// extension spring wound close over its body length H. Not finite for a
// zero pitch or wire.
double compressionTurns(double H, double d, double t);
double extensionTurns(double H, double d);

// Developed length of n turns plus two end turns; D is the outer diameter.
double compressionLength(double D, double d, double t, double n);
// The hooks of an extension spring are allowed for by the factor 3.2.
double extensionLength(double D, double d, double n);

// Mass in kg of a length L mm of steel wire of diameter d mm (7.85 g/cm3).
double wireMass(double L, double d);

// Mandrel diameter: 0.87 times the spring's inner diameter.
double mandrelDiameter(double D, double d);

// What makes the diameters no spring: no wire, or a wire too thick to be
// wound to the outer diameter D (D must exceed 3·d).
enum class WireFault { None, NoWire, TooThick };
WireFault wireFault(double D, double d);

// What makes the length and pitch no spring: a compression spring shorter
// than shortestCompression·d (room for its ends and one close-wound working
// turn), with a pitch smaller than its wire (the coils would pass through
// each other) or longer than H − endWires·d (not one working turn); an
// extension spring shorter than its wire. Limits are met to the digits
// typed.
enum class CoilFault { None, Short, Pitch, LongPitch };
// What a compression spring's two ends take of its height, in wires; the
// shortest spring, one working turn close-wound besides them.
inline constexpr double endWires = 1.5;
inline constexpr double shortestCompression = endWires + 1;
// The height left for the working turns, H − endWires·d: the longest pitch.
double longestPitch(double H, double d);
CoilFault compressionFault(double H, double d, double t);
CoilFault extensionFault(double H, double d);

}  // namespace blanks
