// Cutting templates of pipe bends: the height of an oblique cut and the
// ordinate of a saddle cut at a point of the developed circumference.
#pragma once

namespace blanks {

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
