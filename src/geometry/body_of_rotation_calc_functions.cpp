#include "geometry/body_of_rotation_calc.h"

#include "shell/shared/constants.h"

#include <algorithm>
#include <cmath>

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
        if (!elements[i].shaft && elements[i].n * elements[i].L > 0 && elements[i].D > widest)
            return fault(BodyFault::HoleWider, int(i));
    // Lengths summed from typed decimals and diameters at a taper's end carry
    // rounding noise: 0,1 + 0,2 of holes fit a shaft of 0,3.
    const auto longer = [](double a, double b) { return a > b * (1 + 1e-12); };
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].shaft) continue;
        holesLength += elements[i].n * elements[i].L;
        if (longer(holesLength, b.shaftLength)) return fault(BodyFault::HolesLonger, int(i));
    }
    // The elements may stand in any order and holes do not overlap, so the
    // holes keep out of the narrower shafts only when the lengths of shaft
    // at least as wide as a hole, end to end, are as long as all holes at
    // least as wide as it. A hole is judged by its narrowest diameter, so no
    // part that can be made is refused; a shaft counts over the length where
    // it is that wide (a cylinder all of it, a cone down to that diameter);
    // a through hole meets every shaft.
    const auto narrowest = [](const Element& e) { return smallDiameter(e.D, e.L, e.apexDegrees); };
    const auto asWide = [&](const Element& e, double width) {
        const double d = narrowest(e);
        if (!(width <= d * (1 + 1e-12))) return longer(width, e.D) ? 0.0 : e.L * (e.D - width) / (e.D - d);
        return e.L;
    };
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& h = elements[i];
        if (h.shaft || !(h.n * h.L > 0)) continue;
        const double width = narrowest(h);
        double holes = 0, room = 0;
        for (const Element& e : elements) {
            if (!(e.n * e.L > 0)) continue;
            if (e.shaft) room += e.n * asWide(e, width);
            else if (narrowest(e) >= width) holes += e.n * e.L;
        }
        if (longer(holes, room)) {
            b.holeWidth = width;
            b.room = room;
            b.holesLength = holes;
            return fault(room > 0 ? BodyFault::HolesTooLong : BodyFault::ThroughNarrower, int(i));
        }
    }
    // Rows not yet filled in give nothing and are no fault; holes that leave
    // nothing are (the sum is allowed its rounding noise).
    if (largestHoleRow >= 0 && b.volume <= shafts * 1e-12) return fault(BodyFault::NothingLeft, largestHoleRow);
    return b;
}

}  // namespace geometry::telow
