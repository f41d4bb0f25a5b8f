#include "kit/style.h"

namespace kit {

QColor buttonFace() { return QColor(212, 208, 200); }
QColor windowColor() { return QColor(255, 255, 255); }
QColor windowText() { return QColor(0, 0, 0); }

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QString f = family;
    const QString lower = family.toLower();
    if (lower == QLatin1String("ms sans serif") || lower == QLatin1String("arial") || lower.isEmpty()
        || lower == QLatin1String("tahoma") || lower == QLatin1String("verdana"))
        f = QStringLiteral("Liberation Sans");
    else if (lower == QLatin1String("times new roman")) f = QStringLiteral("Liberation Serif");
    else if (lower == QLatin1String("courier new") || lower == QLatin1String("courier"))
        f = QStringLiteral("Liberation Mono");
    else if (lower == QLatin1String("symbol")) f = QStringLiteral("DejaVu Sans");
    QFont q(f);
    q.setPixelSize(qMax(1, int(points * 96.0 / 72.0 + 0.5)));
    q.setBold(bold);
    q.setItalic(italic);
    q.setUnderline(underline);
    q.setStyleHint(QFont::SansSerif);
    return q;
}

// Every control starts with it: made once, and never destroyed, so that it
// does not outlive the font cache at exit.
QFont defaultFont()
{
    static const QFont* const f = new QFont(font(QStringLiteral("MS Sans Serif"), 8.25));
    return *f;
}

}  // namespace kit
