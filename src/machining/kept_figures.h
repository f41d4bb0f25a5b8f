// What the cutting window keeps of its boxes' figures: each figure as the
// user gave it (its text, the units it was typed in and, for one the window
// computed before it was given, its value unrounded), the figure each
// computed box was last written with, and which computed boxes still show
// the figure they were given until they can be computed. Boxes are named
// by a number of the window's choosing. Without Qt.
#pragma once

#include "machining/cutting_calc.h"

#include <map>
#include <optional>
#include <string>

namespace machining::cutting {

struct Given {
    std::string text;
    Units units = Units::Metric;
    std::optional<double> exact;
};

class KeptFigures {
public:
    // The figure box `given` holds as given (empty until one is).
    Given& given(int given);
    // The user typed `text` in `units`: nothing computed goes with it.
    void typed(int given, std::string text, Units units);

    // A computed box written with `text`, `value` unrounded: it no longer
    // waits.
    void computed(int box, std::string text, double value);
    // A computed box that cannot be computed now: forgets its figure, and
    // says whether it is to be emptied (not while it still shows the figure
    // it was given).
    bool notComputed(int box);
    // A box that is typed now: nothing computed of it is kept.
    void forgetComputed(int box);
    bool waits(int box) const;

    // A switch between a typed figure and a computed one. The box that
    // becomes typed keeps the figure computed last, unrounded, while it
    // shows it (`shown`), as given in `units`; else the figure it was given.
    void becomeTyped(int box, int given, const std::string& shown, Units units);
    // The box that becomes computed waits, showing its figure, while it
    // has one (`showsFigure`).
    void becomeComputed(int box, bool showsFigure);
    // A box computed afresh: it waits no more.
    void restart(int box);

private:
    std::map<int, Given> m_given;
    std::map<int, bool> m_waits;
    std::map<int, std::pair<std::string, double>> m_computed;
};

}  // namespace machining::cutting
