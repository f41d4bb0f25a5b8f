/*
 * Keeps the changed boxes in a list, oldest first, and uses a box's place in it to choose which of
 * several refusals to report.
 */
#include "shell/shared/change_order.h"

#include <algorithm>

namespace shared {

void ПорядокИзменений::изменён(kit::Control& box)
{
    // Removing the old entry keeps each box in the list once: changes A, B, A leave B at 1 and A
    // at 2.
    std::erase(m_порядок, &box);
    m_порядок.push_back(&box);
}

size_t ПорядокИзменений::давность(const kit::Control* box) const
{
    const auto it = std::find(m_порядок.begin(), m_порядок.end(), box);
    return it == m_порядок.end() ? 0 : size_t(it - m_порядок.begin()) + 1;
}

size_t ПорядокИзменений::выбор(const std::vector<std::pair<const kit::Control*, bool>>& кандидаты) const
{
    size_t выбран = кандидаты.size();
    // The strict comparison leaves ties, such as boxes never changed, with the earlier candidate.
    for (size_t i = 0; i < кандидаты.size(); ++i)
        if (кандидаты[i].second && (выбран == кандидаты.size() || давность(кандидаты[i].first) > давность(кандидаты[выбран].first)))
            выбран = i;
    return выбран == кандидаты.size() ? 0 : выбран;
}

kit::Failed ПорядокИзменений::выбрать(const std::vector<Вариант>& варианты, std::vector<kit::Control*> читает) const
{
    std::vector<std::pair<const kit::Control*, bool>> кандидаты;
    for (const Вариант& в : варианты) {
        if (в.отказ.focus) читает.push_back(в.отказ.focus);
        кандидаты.emplace_back(в.отказ.focus, в.годится);
    }
    // `варианты` must not be empty, since выбор falls back to place 0.
    kit::Failed f = варианты[выбор(кандидаты)].отказ;
    f.reads = std::move(читает);
    return f;
}

}  // namespace shared
