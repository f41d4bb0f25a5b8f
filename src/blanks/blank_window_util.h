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

// The message of a count that is no whole number from 1 to
// наибольшееКоличество, named as its label names it: a fraction is told
// that the count must be whole.
inline kit::Failed ОшибкаКоличества(const QString& где, kit::TextBox& box, bool дробное = false)
{
    return Ошибка(
        QStringLiteral("Уточните количество деталей %1, оно должно быть %2от 1 до %3!")
            .arg(где, дробное ? QStringLiteral("целым числом ") : QString(), kit::formatNumber(наибольшееКоличество)),
        &box);
}

// The count of parts in a box: an emptied one, a fraction or one outside
// its range names the count; one that does not read fails as `failure`.
inline int количествоИз(kit::TextBox& box, const QString& где, kit::Failed failure = kit::inputError)
{
    if (box.Text().isEmpty()) throw ОшибкаКоличества(где, box);
    const Количество n = количествоДеталей(kit::typedNumber(box, std::move(failure)));
    if (n.ошибка != НеверноеКоличество::нет) throw ОшибкаКоличества(где, box, n.ошибка == НеверноеКоличество::дробное);
    return n.n;
}

// The count an edited blank is judged for before the count's own turn: the
// count when it holds, else one part, which any blank must hold.
inline int количествоДляПроверки(const kit::TextBox& box)
{
    double n = 1;
    if (!kit::tryParseNumber(box.Text(), &n)) return 1;
    const Количество к = количествоДеталей(n);
    return к.ошибка == НеверноеКоличество::нет ? к.n : 1;
}

}  // namespace blanks
