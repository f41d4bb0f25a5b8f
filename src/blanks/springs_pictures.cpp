// The two spring drawings of the springs window, 290 x 175 px.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <cmath>

namespace {

// Side view of coils: each turn a front stroke and the wire's sections at
// the top and bottom; `pitch` px between turns.
void coils(kit::Sketch& s, double x0, int turns, double pitch, double top, double bottom, double wire)
{
    for (int i = 0; i < turns; ++i) {
        const double x = x0 + i * pitch;
        s.circle({x, top}, wire / 2, kit::LineKind::Contour, Qt::white);
        s.circle({x + pitch / 2, bottom}, wire / 2, kit::LineKind::Contour, Qt::white);
        s.line({x + wire / 2, top}, {x + pitch / 2 + wire / 2, bottom});
        s.line({x - wire / 2, top}, {x + pitch / 2 - wire / 2, bottom});
    }
}

const kit::PictureRegistration compression(QStringLiteral("spring_compression"), [] {
    return kit::Sketch::make(290, 175, [](kit::Sketch& s) {
        const double top = 45, bottom = 115, wire = 8, pitch = 26;
        const double x0 = 40;
        const int turns = 8;
        s.centreLine({24, 80}, {252, 80});  // short of the D at the right
        coils(s, x0, turns, pitch, top, bottom, wire);
        const double xEnd = x0 + (turns - 1) * pitch + pitch / 2 + wire / 2;
        s.dimHorizontal({x0 - wire / 2, bottom}, {xEnd, bottom}, 150, QStringLiteral("H"));
        s.dimHorizontal({x0 + pitch, top - wire / 2}, {x0 + 2 * pitch, top - wire / 2}, 18, QStringLiteral("t"));
        s.dimVertical({xEnd + 6, top - wire / 2}, {xEnd + 6, bottom + wire / 2}, 272, QStringLiteral("D"));
        s.leader({x0 + 3 * pitch + 3, top - 3}, {x0 + 3 * pitch + 30, 22}, 20, QStringLiteral("d"));
    });
});

const kit::PictureRegistration extension(QStringLiteral("spring_extension"), [] {
    return kit::Sketch::make(290, 175, [](kit::Sketch& s) {
        const double top = 55, bottom = 105, wire = 8, pitch = wire;
        const double x0 = 70;
        const int turns = 16;
        s.centreLine({20, 80}, {252, 80});  // short of the D at the right
        coils(s, x0, turns, pitch, top, bottom, wire);
        const double xEnd = x0 + (turns - 1) * pitch + pitch / 2 + wire / 2;
        // Hooks: a turn bent up at each end.
        s.arc({x0 - 25, 80}, 22, 0, 360);
        s.arc({xEnd + 25, 80}, 22, 0, 360);
        s.dimHorizontal({x0 - wire / 2, bottom + 8}, {xEnd, bottom + 8}, 150, QStringLiteral("H"));
        s.dimVertical({xEnd + 2, top - wire / 2}, {xEnd + 2, bottom + wire / 2}, 278, QStringLiteral("D"));
        s.leader({x0 + 4 * pitch, top - 4}, {x0 + 4 * pitch + 30, 18}, 20, QStringLiteral("d"));
    });
});

}  // namespace
