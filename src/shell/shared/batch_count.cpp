#include "shell/shared/batch_count.h"

#include <utility>

namespace shared {

void РежимДлины::нуженСчёт(double k) const
{
    if (k == 0) отказать(kit::Failed{QStringLiteral("Уточните количество"), &m_K});
}

void РежимДлины::отказать(const kit::Failed& f) const
{
    if (m_переключение) throw kit::Incomplete{};
    throw f;
}

void РежимДлины::переключить(const std::function<void()>& переключение)
{
    struct Вернуть {
        bool& флаг;
        bool было;
        ~Вернуть() { флаг = было; }
    } вернуть{m_переключение, std::exchange(m_переключение, true)};
    переключение();
}

}  // namespace shared
