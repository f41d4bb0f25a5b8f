#include "kit/type_ahead.h"

#include <QApplication>

namespace kit {

int TypedSearch::find(const QString& typed, int current, int count, const std::function<QString(int)>& item,
                      const std::function<bool(int)>& mayChoose)
{
    if (count == 0) return -1;
    const qint64 since = m_typedAt.isValid() ? m_typedAt.restart() : -1;
    if (since < 0) m_typedAt.start();
    int from = current >= 0 ? current : 0;
    bool skipCurrent = false;
    if (typed.isEmpty() || since < 0 || since > QApplication::keyboardInputInterval()) {
        m_typed = typed;
        skipCurrent = current >= 0;
    } else {
        m_typed += typed;
    }
    if (m_typed.isEmpty()) return -1;
    const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
    if (sameKey) skipCurrent = true;
    const QString letters = sameKey ? QString(m_typed.front()) : m_typed;
    if (skipCurrent) from = (from + 1) % count;
    for (int n = 0; n < count; ++n) {
        const int i = (from + n) % count;
        if (beginsWithTyped(item(i), letters, Qt::CaseInsensitive) && (!mayChoose || mayChoose(i))) return i;
    }
    return -1;
}

}  // namespace kit
