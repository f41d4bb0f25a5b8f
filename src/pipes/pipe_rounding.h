// Decimals of the results of the corrosion-resistant and the copper pipe
// windows by the size of the value (a mass or a length alike).
#pragma once

#include "shell/shared/module1.h"

namespace pipes {

// Below 0.1 four decimals, below 1 three, below 100 two, below 1000 one, else none.
inline const Модуль1::ЛестницаОкругления лестницаНержавеющих{{{0.1, 4}, {1, 3}, {100, 2}, {1000, 1}}, 0, false};
// Below 1 three decimals, below 10 two, below 100 one, else none.
inline const Модуль1::ЛестницаОкругления лестницаМедных{{{1, 3}, {10, 2}, {100, 1}}, 0, false};

}  // namespace pipes
