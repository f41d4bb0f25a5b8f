#include "shell/shared/batch_count.h"

#include "kit/numtext.h"
#include "shell/shared/whole_count.h"

namespace shared {

namespace {

double счёт(kit::Control& box, const QString& уточнить, bool набрано)
{
    const kit::Failed неСчёт{уточнить, &box};
    if (box.displayText().isEmpty()) throw неСчёт;
    // A text that is no number is answered as the window answers any other.
    const double n = набрано ? kit::typedNumber(box) : kit::parseNumber(box.displayText());
    if (n < 0 || !целоеКоличество(n)) throw неСчёт;
    return n;
}

}  // namespace

double количество(kit::Control& box, const QString& уточнить) { return счёт(box, уточнить, false); }

double набранноеКоличество(kit::Control& box) { return счёт(box, уточнитеКоличество, true); }

void РежимДлины::нуженСчёт(double k) const
{
    if (k == 0) throw kit::Failed{уточнитеКоличество, &m_K};
}

}  // namespace shared
