#include "geometry/body_of_rotation_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/limits.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace geometry::telow {

namespace {
using Модуль1::Пи;
}

const Taper* taperItem(std::string_view text)
{
    for (const auto& t : tapers)
        if (t.item == text) return &t;
    return nullptr;
}

double apexAngle(double a, double b) { return std::atan((a / 2) / b) * 360 / Пи; }

double smallDiameter(double D, double L, double apexDegrees) { return D - (L + L) * std::tan(apexDegrees / 360 * Пи); }

double elementVolume(bool shaft, double D, double L, double n, double apexDegrees)
{
    const double s = shaft ? 1 : -1;
    const double d = smallDiameter(D, L, apexDegrees);
    return (s * (n * (L * ((((D * d) + (d * d + D * D)) * Пи) / 1e6)))) / 12;
}

double longestBeforeTip(double D, double apexDegrees) { return D / (2 * std::tan(apexDegrees / 360 * Пи)); }

double narrowestBeforeTip(double L, double apexDegrees) { return 2 * L * std::tan(apexDegrees / 360 * Пи); }

double steepestBeforeTip(double D, double L) { return std::atan(D / (2 * L)) * 360 / Пи; }

double widestShaft(const std::vector<Element>& elements)
{
    double widest = 0;
    for (const Element& e : elements)
        if (e.shaft) widest = std::max(widest, e.D);
    return widest;
}

double widestHole(const std::vector<Element>& elements)
{
    double widest = 0;
    for (const Element& e : elements)
        if (!e.shaft && e.n * e.L > 0) widest = std::max(widest, e.D);
    return widest;
}

namespace {

// What element i leaves to balance: the holes' length beyond the shafts'
// without it, its own n·L as it has to be.
double leftToBalance(const std::vector<Element>& elements, size_t i)
{
    double holes = 0, shafts = 0;
    for (size_t k = 0; k < elements.size(); ++k) {
        if (k == i) continue;
        (elements[k].shaft ? shafts : holes) += elements[k].n * elements[k].L;
    }
    return elements[i].shaft ? holes - shafts : shafts - holes;
}

double quotient(double a, double b) { return b > 0 ? a / b : std::numeric_limits<double>::quiet_NaN(); }

}  // namespace

double balancingLength(const std::vector<Element>& elements, size_t i)
{
    return quotient(leftToBalance(elements, i), elements[i].n);
}

double balancingCount(const std::vector<Element>& elements, size_t i)
{
    return quotient(leftToBalance(elements, i), elements[i].L);
}

Body body(const std::vector<Element>& elements)
{
    Body b;
    const auto fault = [&b](BodyFault f, int row) {
        b.fault = f;
        b.row = row;
        return b;
    };
    double shafts = 0, widest = 0, holesLength = 0, largestHole = 0;
    int largestHoleRow = -1;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        // An apex angle is below a straight one: 180° and more turn the cone inside out.
        if (!(e.apexDegrees >= 0 && e.apexDegrees < 180)) return fault(BodyFault::ApexAngle, int(i));
        if (smallDiameter(e.D, e.L, e.apexDegrees) < 0) return fault(BodyFault::PastTip, int(i));
        const double V = elementVolume(e.shaft, e.D, e.L, e.n, e.apexDegrees);
        b.volume += V;
        if (e.shaft) {
            shafts += V;
            widest = std::max(widest, e.D);
            b.shaftLength += e.n * e.L;
        } else if (-V > largestHole) {
            largestHole = -V;
            largestHoleRow = int(i);
        }
    }
    // A hole of no length or count takes nothing yet (a row being filled in).
    for (size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].shaft && elements[i].n * elements[i].L > 0 && !shared::неБолее(elements[i].D, widest))
            return fault(BodyFault::HoleWider, int(i));
    // Lengths summed from typed decimals and diameters at a taper's end carry
    // rounding noise: 0,1 + 0,2 of holes fit a shaft of 0,3.
    const auto longer = [](double a, double b) { return !shared::неБолее(a, b); };
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].shaft) continue;
        holesLength += elements[i].n * elements[i].L;
        if (longer(holesLength, b.shaftLength)) return fault(BodyFault::HolesLonger, int(i));
    }
    // The elements may stand in any order and holes do not overlap, so the
    // holes keep out of the shafts only when, at every width w, the shafts
    // wider than w, end to end, are as long as the holes wider than w: each
    // element counts over the length where it is that wide (a cylinder all
    // of it or none, a cone down to that diameter). Both lengths change
    // straight between the elements' end diameters: w at each of them, and
    // just above it, is enough.
    const auto narrowest = [](const Element& e) { return smallDiameter(e.D, e.L, e.apexDegrees); };
    const auto over = [&](const Element& e, double w, bool strictly) {
        const double d = narrowest(e);
        const auto reaches = [&](double x) { return strictly ? !shared::неБолее(x, w) : shared::неМенее(x, w); };
        if (reaches(d)) return e.L;
        if (!reaches(e.D)) return 0.0;
        return e.L * (e.D - w) / (e.D - d);
    };
    std::vector<double> widths;
    for (const Element& e : elements)
        if (e.n * e.L > 0) {
            widths.push_back(e.D);
            widths.push_back(narrowest(e));
        }
    // The widest that fails is told: most often a hole's own width.
    std::sort(widths.begin(), widths.end(), std::greater<>());
    for (const double w : widths)
        for (const bool strictly : {false, true}) {
            if (!(w > 0)) continue;
            double holes = 0, room = 0, most = 0;
            int row = -1;
            for (size_t i = 0; i < elements.size(); ++i) {
                const Element& e = elements[i];
                if (!(e.n * e.L > 0)) continue;
                const double here = e.n * over(e, w, strictly);
                if (e.shaft) {
                    room += here;
                } else if (here > 0) {
                    holes += here;
                    if (here > most) {
                        most = here;
                        row = int(i);
                    }
                }
            }
            if (row >= 0 && longer(holes, room)) {
                b.holeWidth = w;
                b.room = room;
                b.holesLength = holes;
                b.wider = strictly;
                return fault(room > 0 ? BodyFault::HolesTooLong : BodyFault::ThroughNarrower, row);
            }
        }
    // Rows not yet filled in give nothing and are no fault; holes that leave
    // nothing are (the sum is allowed its rounding noise).
    if (largestHoleRow >= 0 && b.volume <= shafts * 1e-12) return fault(BodyFault::NothingLeft, largestHoleRow);
    return b;
}

}  // namespace geometry::telow
