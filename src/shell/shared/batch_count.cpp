#include "shell/shared/batch_count.h"

namespace shared {

void РежимДлины::нуженСчёт(double k) const
{
    if (k == 0) throw kit::Failed{QStringLiteral("Уточните количество"), &m_K};
}

void РежимДлины::переключить(const std::function<void()>& переключение) const
{
    const kit::Switching переключается;
    переключение();
}

}  // namespace shared
