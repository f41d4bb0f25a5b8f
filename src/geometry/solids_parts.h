// The procedures of the prisms, parallelepipeds and pyramids of the solids
// window, and the small helpers they share with the other solids.
#pragma once

#include "geometry/solids_calc.h"

#include "kit/vb.h"

#include <string>
#include <utility>
#include <vector>

namespace geometry::solids::parts {

// Powers and roots raise the run-time errors of the program's arithmetic.
inline double sq(double x) { return kit::Pow(x, 2); }
inline double root(double x) { return kit::Pow(x, 0.5); }
inline double num(double x) { return kit::checked(x); }

inline Row len(double x) { return {num(x), false}; }
inline Row ang(double x) { return {num(x), true}; }

inline Piece text(std::string t) { return {std::move(t), false, 0}; }
inline Piece number(double x) { return {{}, true, x}; }

inline void refuse(Outcome& out, Message m, int focus)
{
    out.status = Status::Refused;
    out.message = std::move(m);
    out.focus = focus;
}

// A base triangle of sides AB, BC and AC: refused, naming the side and
// focusing its box, when one side is not shorter than the other two
// together; false when the sides make a triangle.
inline bool refusedSides(Outcome& out, double AB, double BC, double AC)
{
    const auto tooLong = [&](const char* message, int focus) {
        refuse(out, {text(message)}, focus);
        return true;
    };
    if (BC >= AB + AC) return tooLong("сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !", 1);
    if (AC >= AB + BC) return tooLong("сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !", 2);
    if (AB >= BC + AC) return tooLong("сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !", 0);
    return false;
}

inline void done(Outcome& out, std::vector<Row> rows, double volume)
{
    out.status = Status::Done;
    out.rows = std::move(rows);
    out.volume = num(volume);
}

// A ratio that the geometry keeps within −1..1 but rounding pushed a hair
// beyond it is taken as ±1 (a right angle, not a failed arcsine).
inline double unit(double x)
{
    if (x > 1 && x - 1 < 1e-12) return 1;
    if (x < -1 && -1 - x < 1e-12) return -1;
    return x;
}


Captions podpis8(int variant, int section);
Captions podpis9(int variant, int section);
Captions podpis16(int variant, int section);
Captions podpis11(int variant, int section);
void ravno8(const Inputs& in, Outcome& out);
void ravno9(const Inputs& in, Outcome& out);
void ravno16(const Inputs& in, Outcome& out);
void ravno11(const Inputs& in, Outcome& out);
void error11(Outcome& out);

Captions podpis1_3(int variant, int section);
void ravno0_3(const Inputs& in, Outcome& out);
void error0_3(Outcome& out);
Captions podpis25(int variant, int section);
Captions podpis26(int variant, int section);
Captions podpis27(int variant, int section);
Captions podpis28(int variant, int section);
void ravno25_28(const Inputs& in, Outcome& out);
Captions podpis29(int variant, int section);
void ravno29(const Inputs& in, Outcome& out);
Captions podpis30(int variant, int section);
void ravno30(const Inputs& in, Outcome& out);
Captions podpis31(int variant, int section);
void ravno31(const Inputs& in, Outcome& out);
Captions podpis32(int variant, int section);
void ravno32(const Inputs& in, Outcome& out);
Captions podpis33(int variant, int section);
void ravno33(const Inputs& in, Outcome& out);
Captions podpis37(int variant, int section);
void ravno37(const Inputs& in, Outcome& out);
Captions podpis38(int variant, int section);
void ravno38(const Inputs& in, Outcome& out);
Captions podpis39(int variant, int section);
void ravno39(const Inputs& in, Outcome& out);
Captions podpis40(int variant, int section);
void ravno40(const Inputs& in, Outcome& out);
Captions podpis41(int variant, int section);
void ravno41(const Inputs& in, Outcome& out);

Captions podpis34(int variant, int section);
void ravno34(const Inputs& in, Outcome& out);
Captions podpis35(int variant, int section);
void ravno35(const Inputs& in, Outcome& out);
Captions podpis36(int variant, int section);
void ravno36(const Inputs& in, Outcome& out);
void error36(Outcome& out);
Captions podpis18(int variant, int section);
void ravno18(const Inputs& in, Outcome& out);
void error18(Outcome& out);
Captions podpis23(int variant, int section);
void ravno23(const Inputs& in, Outcome& out);

}  // namespace geometry::solids::parts
