// What the two run-out windows share on their lists.
#pragma once

#include "kit/controls.h"

namespace threads::runout {

// The list's chosen index, or -1 for the list being edited (its text names nothing yet).
inline int индекс(const kit::ComboBox& список, const kit::ComboBox* изменённый)
{
    return &список == изменённый ? -1 : список.ListIndex();
}

}  // namespace threads::runout
