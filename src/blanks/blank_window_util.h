// What the blank windows share on their boxes: the blank-mass rounding of a
// mass box and the message box of a recomputation.
#pragma once

#include "blanks/blank_rules.h"
#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "shell/shared/module1.h"

namespace blanks {

// Reads the mass the box shows, rounds it by its size and writes it back.
inline void ОкруглитьМассу(kit::TextBox& box)
{
    const double x = kit::parseNumber(box.Text());
    box.setText(kit::formatNumber(Модуль1::ОкруглитьДоБуквально(x, знаковМассыЗаготовки(x))));
}

// The boxes of a recomputation: title "Ошибка!" with the exclamation icon.
inline void ОшибкаПересчета(const QString& text) { kit::MsgBox(text, kit::vbExclamation, QStringLiteral("Ошибка!")); }

}  // namespace blanks
