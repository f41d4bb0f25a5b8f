// What the cutting window keeps of its boxes' figures: each figure as the
// user gave it (its text, the units it was typed in and, for one the window
// computed before it was given, its value exactly), the figure each
// computed box was last written with, and which computed boxes still show
// the figure they were given until they can be computed. Boxes are named by
// their address. Without Qt.
#pragma once

#include "kit/rational.h"
#include "machining/cutting_calc.h"

#include <compare>
#include <map>
#include <optional>
#include <string>

namespace machining::cutting {

struct Given {
    std::string text;
    Units units = Units::Metric;
    std::optional<kit::Rational> exact;
};

class KeptFigures {
public:
    using Box = const void*;
    // What a figure is given for: a box, and of a box given a figure of its
    // own for each operation (the feed), which one.
    struct Slot {
        Box box;
        int operation = 0;
        auto operator<=>(const Slot&) const = default;
    };

    // The figure given for `given` (empty until one is).
    Given& given(Slot given);
    // The user typed `text` in `units`: nothing computed goes with it.
    void typed(Slot given, std::string text, Units units);

    // A computed box written with `text`, `value` its figure exactly: it no
    // longer waits.
    void computed(Box box, std::string text, const kit::Rational& value);
    // A computed box that cannot be computed now: forgets its figure, and
    // says whether it is to be emptied (not while it still shows the figure
    // it was given).
    bool notComputed(Box box);
    // A box that is typed now: nothing computed of it is kept.
    void forgetComputed(Box box);
    bool waits(Box box) const;

    // A switch between a typed figure and a computed one. The box that
    // becomes typed keeps the figure computed last, exactly, while it shows
    // it (`shown`), as given in `units`; else the figure it was given.
    void becomeTyped(Box box, Slot given, const std::string& shown, Units units);
    // The box that becomes computed waits, showing its figure, while it
    // has one (`showsFigure`).
    void becomeComputed(Box box, bool showsFigure);
    // A box computed afresh: it waits no more.
    void restart(Box box);

private:
    std::map<Slot, Given> m_given;
    std::map<Box, bool> m_waits;
    std::map<Box, std::pair<std::string, kit::Rational>> m_computed;
};

}  // namespace machining::cutting
