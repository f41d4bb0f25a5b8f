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

// A failure of the blank windows' own: its text, titled "Ошибка!" with the
// exclamation icon, and the input to mend. A recomputation's results take
// it for their run-time errors too.
inline kit::Failed Ошибка(const QString& text, kit::Control* focus = nullptr)
{
    return kit::Failed{text, focus, QStringLiteral("Ошибка!"), kit::vbExclamation};
}

// The message of a count outside 1 to наибольшееКоличество, named as its
// label names it.
inline kit::Failed ОшибкаКоличества(const QString& где, kit::TextBox& box)
{
    return Ошибка(QStringLiteral("Уточните количество деталей %1, оно должно быть от 1 до %2!")
                      .arg(где, kit::formatNumber(наибольшееКоличество)),
                  &box);
}

// The count of parts in a box: one that does not read fails as `failure`,
// one outside its range names the count.
inline int количествоИз(kit::TextBox& box, const QString& где, kit::Failed failure = kit::inputError)
{
    const auto n = количествоДеталей(kit::typedNumber(box, std::move(failure)));
    if (!n) throw ОшибкаКоличества(где, box);
    return *n;
}

}  // namespace blanks
