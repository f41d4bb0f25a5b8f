// What the blank windows share on their boxes: the blank-mass rounding of a
// mass box and the failure of a recomputation.
#pragma once

#include "blanks/blank_rules.h"
#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"

namespace blanks {

// Reads the mass the box shows, rounds it by its size and writes it back.
inline void ОкруглитьМассу(kit::TextBox& box)
{
    const double x = kit::parseNumber(box.Text());
    box.setText(kit::formatNumber(Модуль1::ОкруглитьДоБуквально(x, знаковМассыЗаготовки(x))));
}

// A failure in the box of a recomputation: its own text, titled "Ошибка!"
// with the exclamation icon. A recomputation's results take it for their
// run-time errors too.
inline kit::Failed Ошибка(const QString& text)
{
    return kit::Failed{text, nullptr, QStringLiteral("Ошибка!"), kit::vbExclamation};
}

}  // namespace blanks
