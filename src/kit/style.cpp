#include "kit/style.h"

#include <map>
#include <tuple>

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
    // Made once and never destroyed, so that no font outlives the font
    // system at exit. A font copied from one made here shares what the font
    // system found for it.
    using Key = std::tuple<QString, int, bool, bool, bool>;
    static auto* const made = new std::map<Key, QFont>;
    Key key{installedFamily(family), qMax(1, pixels), bold, italic, underline};
    auto it = made->find(key);
    if (it == made->end()) {
        QFont q(std::get<0>(key));
        q.setPixelSize(std::get<1>(key));
        q.setBold(bold);
        q.setItalic(italic);
        q.setUnderline(underline);
        q.setStyleHint(QFont::SansSerif);
        it = made->emplace(std::move(key), q).first;
    }
    return it->second;
}

QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    return pixelFont(family, int(points * 96.0 / 72.0 + 0.5), bold, italic, underline);
}

// Every control starts with it: looked up once.
QFont defaultFont()
{
    static const QFont* const f = new QFont(font(QStringLiteral("MS Sans Serif"), 8.25));
    return *f;
}

}  // namespace kit
