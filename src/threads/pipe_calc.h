// Formulas of the pipe and inch threads with the 55° profile, without Qt.
#pragma once

namespace threads::pipe {

// With n threads per inch: P = 25,4/n and the profile's working height
// 0,640327·P and full depth 1,280654·P.
double pitch(double n);
double height(double n);                   // 16,2643058/n
double pitchDiameter(double d, double n);  // d − 16,2643058/n
double minorDiameter(double d, double n);  // d − 32,5286116/n

// Threads per inch of a pitch: 25,4/P (shown to one decimal at most, a
// pitch held rounded to 0,001 mm still gives 28, 19, 14 or 11,5).
double threadsPerInch(double P);

// The same from a pitch held already rounded (pipe taper).
double heightP(double P);  // 0,640327·P

// The pipe threads' tables (cylindrical and taper alike) take the working
// height h rounded to 0,001 mm first, and both diameters from it.
double pitchDiameterH(double d, double h);  // d − h
double minorDiameterH(double d, double h);  // d − 2h

// The size w a/b in inches as millimetres, multiplied in the order the
// standard's values come out of in double precision (3/16 gives 4,762).
double inchesToMm(int whole, int num, int den);

}  // namespace threads::pipe
