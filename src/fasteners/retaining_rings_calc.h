// Spring retaining rings for shafts: the lug dimension of execution 2 and the
// batch mass. No Qt.
#pragma once

namespace fasteners {

// The distance from the centre of a lug's hole to the lug's end face:
// 0,7·b to one decimal, rounded from 7·b so that b 8,5 gives 6.
double расстояниеОтверстияКольца(double b);

// The volume of one ring in mm³: the flat annulus of inner diameter d2 and
// radial width b less the gap b·L, times the thickness s (lugs and holes
// left out, so both executions weigh the same).
double объемКольцаВала(double s, double b, double d2, double L);

// The mass of `количество` steel rings (7,85 kg/dm³) of volume V mm³, in kg.
double массаКолецВала(double количество, double V);

}  // namespace fasteners
