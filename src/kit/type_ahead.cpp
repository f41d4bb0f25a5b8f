#include "kit/type_ahead.h"

#include <QApplication>

namespace kit {

namespace {

bool startsWith(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    if (typed.size() > item.size()) return false;
    const auto same = [cs](QChar a, QChar b) {
        if (a == u'.') a = u',';
        if (b == u'.') b = u',';
        return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (!same(item[i], typed[i])) return false;
    return true;
}

}  // namespace

bool beginsWithTyped(QStringView item, QStringView typed, Qt::CaseSensitivity cs)
{
    if (startsWith(item, typed, cs)) return true;
    qsizetype i = 0;
    while (i < item.size() && item[i].isSpace()) ++i;
    return i > 0 && startsWith(item.mid(i), typed, cs);
}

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
    const auto first = [&](const QString& letters) {
        for (int n = 0; n < count; ++n) {
            const int i = (from + n) % count;
            if (beginsWithTyped(item(i), letters, Qt::CaseInsensitive) && (!mayChoose || mayChoose(i))) return i;
        }
        return -1;
    };
    const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
    if (sameKey) {
        // "11" is eleven where an item begins so; else the key walks the
        // items that begin with it.
        if (const int whole = first(m_typed); whole >= 0) return whole;
        skipCurrent = true;
    }
    if (skipCurrent) from = (from + 1) % count;
    return first(sameKey ? QString(m_typed.front()) : m_typed);
}

}  // namespace kit
