// Printing a pattern window as a shop document: white background, without
// its buttons and other controls the window names, then put back as it was.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <vector>

struct НастройкиПечати {
    std::vector<kit::TextBox*> проверить;    // inputs that must not be empty
    std::vector<kit::Control*> скрыть;       // buttons and other controls left off the page
    std::vector<kit::Control*> перекрасить;  // controls printed on white
};

// False when refused (an input named is empty: "Введите исходные данные") or
// when the printer failed ("Не удалось напечатать."); the window is restored
// either way.
bool ПечатьОкна(kit::Form& окно, const НастройкиПечати& настройки);
