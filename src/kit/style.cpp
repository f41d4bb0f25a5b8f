#include "kit/style.h"

namespace kit {

QColor buttonFace() { return QColor(212, 208, 200); }
QColor windowColor() { return QColor(255, 255, 255); }
QColor windowText() { return QColor(0, 0, 0); }

namespace {
// The family installed with the program for a layout's family name.
QString installedFamily(const QString& family)
{
    const QString lower = family.toLower();
    if (lower == QLatin1String("ms sans serif") || lower == QLatin1String("arial") || lower.isEmpty()
        || lower == QLatin1String("tahoma") || lower == QLatin1String("verdana"))
        return QStringLiteral("Liberation Sans");
    if (lower == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (lower == QLatin1String("courier new") || lower == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    if (lower == QLatin1String("symbol")) return QStringLiteral("DejaVu Sans");
    return family;
}
}  // namespace

QFont pixelFont(const QString& family, int pixels, bool bold, bool italic, bool underline)
{
    QFont q(installedFamily(family));
    q.setPixelSize(qMax(1, pixels));
    q.setBold(bold);
    q.setItalic(italic);
    q.setUnderline(underline);
    q.setStyleHint(QFont::SansSerif);
    return q;
}

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    return pixelFont(family, int(points * 96.0 / 72.0 + 0.5), bold, italic, underline);
}

// Every control starts with it: made once, and never destroyed, so that it
// does not outlive the font cache at exit.
QFont defaultFont()
{
    static const QFont* const f = new QFont(font(QStringLiteral("MS Sans Serif"), 8.25));
    return *f;
}

}  // namespace kit
