/*
 * Three maps carry a box between typed and computed. A result written by computed() ends the
 * waiting, becomeTyped() moves it into the given figures, and notComputed() drops it and asks for
 * emptying unless the box waits.
 */
#include "machining/kept_figures.h"

#include <utility>

namespace machining::cutting {

Given& KeptFigures::given(Slot given) { return m_given[given]; }

void KeptFigures::typed(Slot given, std::string text, Units units) { m_given[given] = {std::move(text), units, {}}; }

void KeptFigures::computed(Box box, std::string text, const kit::Rational& value)
{
    m_computed[box] = {std::move(text), value};
    restart(box);
}

bool KeptFigures::notComputed(Box box)
{
    forgetComputed(box);
    return !waits(box);
}

void KeptFigures::forgetComputed(Box box) { m_computed.erase(box); }

bool KeptFigures::waits(Box box) const
{
    const auto it = m_waits.find(box);
    return it != m_waits.end() && it->second;
}

void KeptFigures::becomeTyped(Box box, Slot given, const std::string& shown, Units units)
{
    const auto it = m_computed.find(box);
    // A waiting box shows its old given figure, so it is tested before its mark is erased; an
    // edited text fails the match.
    if (!waits(box) && it != m_computed.end() && shown == it->second.first)
        m_given[given] = {shown, units, it->second.second};
    m_waits.erase(box);
}

void KeptFigures::becomeComputed(Box box, bool showsFigure) { m_waits[box] = showsFigure; }

void KeptFigures::restart(Box box) { m_waits.erase(box); }

}  // namespace machining::cutting
