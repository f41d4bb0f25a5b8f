#include "shell/shared/batch_count.h"

#include "kit/numtext.h"

#include <cmath>

namespace shared {

double количество(kit::Control& box, const QString& уточнить)
{
    const kit::Failed неСчёт{уточнить, &box};
    if (box.displayText().isEmpty()) throw неСчёт;
    // A text that is no number is answered as the window answers any other.
    const double n = kit::parseNumber(box.displayText());
    if (n < 0 || n != std::floor(n)) throw неСчёт;
    return n;
}

void РежимДлины::нуженСчёт(double k) const
{
    if (k == 0) throw kit::Failed{уточнитеКоличество, &m_K};
}

void РежимДлины::переключить(const std::function<void()>& переключение) const
{
    const kit::Switching переключается;
    переключение();
}

}  // namespace shared
