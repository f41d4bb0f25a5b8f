/*
 * Funnels UTF-8 views and cut pieces into one QString reader, so every table number is normalised
 * the same way.
 */
#include "pipes/pipe_text.h"

#include "kit/numtext.h"
#include "shell/shared/packed_row.h"

namespace pipes {

QString cut(const QString& text, int start, int length) { return shared::cutField(text, start, length); }

double tableNumber(const QString& text)
{
    QString t = text;
    // Blanks go first, then the decimal sign becomes the locale's, which parseNumber expects.
    t.remove(QLatin1Char(' '));
    return kit::parseNumber(kit::toLocaleSign(t));
}

double tableNumber(std::string_view utf8)
{
    // The size is passed because a string_view need not end in a null.
    return tableNumber(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

double tableNumberAt(const QString& text, int start, int length) { return tableNumber(cut(text, start, length)); }

}  // namespace pipes
