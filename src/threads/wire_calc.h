// The size over three wires of an external thread: the best wire, the size
// a micrometer reads over the wires laid in the grooves, and the wires that
// can measure the thread at all. Without Qt. Diameters and pitches in mm.
#pragma once

namespace threads::wires {

// The straight flanks of a symmetric external profile: the profile angle α
// in degrees, the pitch, the pitch diameter, the diameters the flanks run
// between (the crest, and where the root begins), and the outside diameter
// a micrometer rests on when the wires sink (the crest itself where the
// crest is flat).
struct Flanks {
    double alpha, P, d2, crest, root, outside;
};

// 60°: from d down to D1, where the root radius H/6 meets the flanks.
Flanks metric(double d, double P);
// 30°: from d down to the root d3.
Flanks trapezoid(double d, double P);
// 55°, with the d2 of the window's table (d − d2 its working height): the
// crest and the root rounded off H/6 deep, so that the straight flank ends
// H·sin(α/2)/6 inside d and d1 = d − 2·(d − d2).
Flanks pipe55(double d, double P, double d2);

// dw = P / (2·cos(α/2)): the wire that touches the flanks at d2.
double best(const Flanks& f);
// M = d2 + dw·(1 + 1/sin(α/2)) − (P/2)·ctg(α/2), without the correction
// for the lead angle.
double overWires(const Flanks& f, double dw);
// M over the wire at the two limits of d2, each to the micrometre inward:
// the one at the largest d2 down, the one at the least up, so that a
// reading within them is within the limits.
struct AtLimits {
    double max, min;
};
AtLimits overWiresAtLimits(const Flanks& f, double dw, double d2max, double d2min);
// The diameter at which a wire of dw touches the flanks.
double contactDiameter(const Flanks& f, double dw);

// Why a wire cannot measure the thread: none, a size of 0 or less, a contact
// above the crest (it lies on the crests), below the root (it lies on the
// root), or a wire that sinks below the crests, so that the micrometer
// rests on them instead.
enum class Fault { None, NotPositive, AboveCrest, BelowRoot, BelowCrests };
Fault fault(const Flanks& f, double dw);

// The least wire and the most, in whole micrometres, that fault() accepts;
// and why a thinner one is refused (BelowRoot or BelowCrests).
double least(const Flanks& f);
double most(const Flanks& f);
Fault thinner(const Flanks& f);

}  // namespace threads::wires
