// The order in which the user changed a window's inputs. A limit several
// inputs keep together is refused by the one changed last, with its own
// least or most figure: the word names the box the focus goes back to, the
// box the user typed in where a figure of it mends the limit (else the one
// changed before it that can, the focus there).
#pragma once

#include "kit/dialogue.h"

#include <vector>

namespace shared {

class ПорядокИзменений {
public:
    // The user changed the box (its change or click handler says so).
    void изменён(kit::Control& box);
    // The order of its last change: 0 for none, more for later.
    size_t давность(const kit::Control* box) const;
    // The box changed last; none before the first change.
    kit::Control* последний() const { return m_порядок.empty() ? nullptr : m_порядок.back(); }

    // Of boxes that could name one limit, the one to name: the box changed
    // last whose figure mends it (`годится`), none changed the first that
    // mends, none that mends the first; its place among them.
    size_t выбор(const std::vector<std::pair<const kit::Control*, bool>>& кандидаты) const;

    // One box's refusal of the limit; `годится` when a figure in the box's
    // range mends it.
    struct Вариант {
        kit::Failed отказ;
        bool годится = true;
    };
    // Of one limit's refusals, that of the box changed last whose figure
    // mends it (none changed: the first that mends, none that mends: the
    // first); it follows from the boxes of them all and from `читает`.
    kit::Failed выбрать(const std::vector<Вариант>& варианты, std::vector<kit::Control*> читает = {}) const;

private:
    std::vector<kit::Control*> m_порядок;
};

}  // namespace shared
