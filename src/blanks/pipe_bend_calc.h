// Cutting templates of pipe bends: the height of an oblique cut and the
// ordinate of a saddle cut at a point of the developed circumference.
#pragma once

namespace blanks {

// The number of divisions of the circumference: even, from 2 up to the
// most the list of ordinates takes (N/2 + 1 rows, 32767 at most).
constexpr double mostDivisions = 65532;
enum class DivisionsFault { None, TooFew, TooMany, Odd };
DivisionsFault divisionsFault(double n);

// A saddle cut on a pipe of diameter D by a radius H1, its sides at the
// height H2: the radius must exceed half the diameter, and the height be
// at least the depth the saddle dips to at its middle, H1 − √(H1² − D²/4)
// (a lower height cuts through the base).
enum class SaddleFault { None, Radius, Height };
SaddleFault saddleFault(double H1, double H2, double D);
// That depth, the least H2.
double saddleDepth(double H1, double D);

// Height of an oblique cut rising from H1 to H2 across the pipe, at the arc
// length X from the highest generator on the developed radius R. The
// template rises over the whole height; the pipe, rolled on its mean
// diameter, by k·R (k the rise per millimetre of diameter).
double высотаКосогоСреза(bool шаблон, double X, double R, double H1, double H2, double k);

// Angle whose sine is x, written as the arctangent the templates use.
double арксинус(double x);

// Ordinate of a saddle that sits on a pipe of radius H1, at the division
// angle φ of a branch developed on diameter d; C is the height at the sides
// and α0 the angle of the side points.
double ординатаСедла(double C, double H1, double d, double φ, double α0);

}  // namespace blanks
