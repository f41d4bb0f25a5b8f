#include "shell/shared/change_order.h"

#include <algorithm>

namespace shared {

void ПорядокИзменений::изменён(const kit::Control& box)
{
    std::erase(m_порядок, &box);
    m_порядок.push_back(&box);
}

size_t ПорядокИзменений::давность(const kit::Control* box) const
{
    const auto it = std::find(m_порядок.begin(), m_порядок.end(), box);
    return it == m_порядок.end() ? 0 : size_t(it - m_порядок.begin()) + 1;
}

kit::Failed ПорядокИзменений::выбрать(const std::vector<Вариант>& варианты, std::vector<kit::Control*> читает) const
{
    const Вариант* выбран = nullptr;
    for (const Вариант& в : варианты) {
        if (в.отказ.focus) читает.push_back(в.отказ.focus);
        if (в.годится && (!выбран || давность(в.отказ.focus) > давность(выбран->отказ.focus))) выбран = &в;
    }
    kit::Failed f = (выбран ? *выбран : варианты.front()).отказ;
    f.reads = std::move(читает);
    return f;
}

}  // namespace shared
