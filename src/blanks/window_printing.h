// Printing a pattern window as a shop document: white background, without
// its buttons and other controls the window names, then put back as it was.
// Where there is no default printer, the same page is saved as a PDF where
// the user chooses.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <vector>

struct НастройкиПечати {
    std::vector<kit::TextBox*> проверить;    // inputs that must not be empty
    std::vector<kit::Control*> скрыть;       // buttons and other controls left off the page
    std::vector<kit::Control*> перекрасить;  // controls printed on white
};

// True when printed or saved. False when refused (an input named is empty:
// "Введите исходные данные"), when the printer failed ("Не удалось
// напечатать."), when the PDF could not be written (said, with its file) or
// when the user cancelled the file dialog (nothing said); the window is
// restored, and the focus back where it was, before any dialog or message.
bool ПечатьОкна(kit::Form& окно, const НастройкиПечати& настройки);
