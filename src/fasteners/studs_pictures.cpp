// The stud sketches, drawn with the drawing kit: the stud lengthwise, the
// diameter leaders above it ending under the window's three labels, the
// thread lengths and the overall length below it.
#include "fasteners/studs_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kW = 196, kH = 105;
constexpr double kAxis = 38, kR = 9, kMinor = 7.5;
constexpr double kLeft = 8, kRight = 190;
constexpr double kThreadL = 58, kThreadR = 128;  // the left thread ends, the right one begins

// A threaded stretch with chamfered ends where `концы` says.
void резьба(Sketch& s, double от, double до, bool фаскаСлева, bool фаскаСправа)
{
    const double t = kAxis - kR, b = kAxis + kR;
    const double л = фаскаСлева ? от + 2 : от, п = фаскаСправа ? до - 2 : до;
    s.line({л, t}, {п, t});
    s.line({л, b}, {п, b});
    if (фаскаСлева) {
        s.line({от, t + 2}, {от, b - 2});
        s.line({от, t + 2}, {л, t});
        s.line({от, b - 2}, {л, b});
    }
    if (фаскаСправа) {
        s.line({до, t + 2}, {до, b - 2});
        s.line({до, t + 2}, {п, t});
        s.line({до, b - 2}, {п, b});
    }
    s.line({от + 1, kAxis - kMinor}, {до - 1, kAxis - kMinor}, LineKind::Thin);
    s.line({от + 1, kAxis + kMinor}, {до - 1, kAxis + kMinor}, LineKind::Thin);
}

void шпилька(Sketch& s, double стержень)
{
    s.centreLine({kLeft - 4, kAxis}, {kRight + 4, kAxis});
    резьба(s, kLeft, kThreadL, true, false);
    резьба(s, kThreadR, kRight, false, true);
    s.line({kThreadL, kAxis - kR}, {kThreadL, kAxis + kR});
    s.line({kThreadR, kAxis - kR}, {kThreadR, kAxis + kR});
    s.line({kThreadL, kAxis - стержень}, {kThreadR, kAxis - стержень});
    s.line({kThreadL, kAxis + стержень}, {kThreadR, kAxis + стержень});
    // Leaders to the three diameters: left thread, shank, right thread.
    s.leader({30, kAxis - kR}, {40, 21}, -36);
    s.leader({96, kAxis - стержень}, {90, 21}, 28);
    s.leader({165, kAxis - kR}, {150, 21}, 38);
    // Thread lengths and the overall length.
    s.dimHorizontal({kLeft, kAxis + kR}, {kThreadL, kAxis + kR}, 59);
    s.dimHorizontal({kThreadR, kAxis + kR}, {kRight, kAxis + kR}, 59);
    s.dimHorizontal({kLeft, kAxis + kR}, {kRight, kAxis + kR}, 80);
}

void полная(Sketch& s)
{
    s.centreLine({kLeft - 4, kAxis}, {kRight + 4, kAxis});
    резьба(s, kLeft, kRight, true, true);
    s.leader({30, kAxis - kR}, {40, 21}, -36);
    s.dimHorizontal({kLeft, kAxis + kR}, {kRight, kAxis + kR}, 80);
}

KIT_PICTURES(studsGroup)
{
    kit::registerPictures({
        {шпилька1, [] { return Sketch::make(kW, kH, [](Sketch& s) { шпилька(s, kR); }); }},
        {шпилька2, [] { return Sketch::make(kW, kH, [](Sketch& s) { шпилька(s, kR - 2); }); }},
        {шпилькаПолная, [] { return Sketch::make(kW, kH, полная); }},
    });
}

}  // namespace

}  // namespace fasteners::pictures
