// The pins window rounds its batch mass by a ladder of its own: five
// decimals reach down to 0,00001, six below; a negative mass gets none.
#pragma once

#include "shell/shared/module1.h"

namespace fasteners {

inline const Модуль1::ЛестницаОкругления ЛестницаШтифтов{
    {{0, 0}, {0.00001, 6}, {0.001, 5}, {0.01, 4}, {1, 3}, {10, 2}, {100, 1}}, 0, false};

}  // namespace fasteners
