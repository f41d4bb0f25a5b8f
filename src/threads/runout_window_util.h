// What the two run-out windows share on their lists.
#pragma once

#include "kit/controls.h"

#include <functional>

namespace threads::runout {

// Selects the first item; when the list already shows it (no Click follows)
// the window's lookup runs all the same, as the pick would have run it.
inline void первый(kit::ComboBox& список, const std::function<void()>& иначе)
{
    if (список.ListIndex() == 0) иначе();
    else список.setListIndex(0);
}

// The list's chosen index, or -1 for the list being edited (its text names nothing yet).
inline int индекс(const kit::ComboBox& список, const kit::ComboBox* изменённый)
{
    return &список == изменённый ? -1 : список.ListIndex();
}

}  // namespace threads::runout
