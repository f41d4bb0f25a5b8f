/*
 * Packs the prism window's height, check state, material and hidden text into fixed places of the
 * data file, and reads the first three back. Apart from the hidden text, a record opens with a
 * 16-bit type; a text record adds a 16-bit length, a two-character count and the characters. All
 * pieces go out in one call, while reading checks each type and stops at the first record that
 * fails.
 */
#include "geometry/prism_block.h"

#include "kit/datafile.h"
#include "kit/keys.h"

#include <QByteArray>
#include <QtEndian>

namespace geometry::prism {

namespace {

constexpr qint64 ПозицияВысоты = 701;
constexpr qint64 ПозицияФлажка = 731;
constexpr qint64 ПозицияМатериала = 741;
constexpr qint64 ПозицияТекста2 = 791;
constexpr int ТипТекст = 8;
constexpr int ТипЦелое = 2;

QByteArray слово(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(qint16(v), b.data());
    return b;
}

QByteArray ansi(const QString& s)
{
    QByteArray b;
    for (QChar c : s) b += char(kit::toAnsi(c));
    return b;
}

// The count of characters as two characters (a blank before one digit),
// then the text.
QByteArray записьТекста(QString текст, int место)
{
    // Cut before counting, so that count and text agree: "12.5" becomes type 8, length 6, then "
    // 4" and its four characters.
    текст.truncate(место);
    const QByteArray тело = ansi(QString::number(текст.size()).rightJustified(2, QLatin1Char(' ')) + текст);
    return слово(ТипТекст) + слово(int(тело.size())) + тело;
}

std::optional<QString> прочитатьТекст(qint64 позиция, int место)
{
    if (kit::datafile::readInt16(позиция) != ТипТекст) return std::nullopt;
    const int n = kit::datafile::readInt16(позиция + 2);
    // The length includes the two count characters, so a height record must give 2 to 26.
    if (n < 2 || n > место + 2) return std::nullopt;
    const QByteArray b = kit::datafile::readBytes(позиция + 4, n);
    QString s;
    for (char c : b) s += kit::fromAnsi(static_cast<unsigned char>(c));
    bool ok = false;
    const int счет = s.left(2).trimmed().toInt(&ok);
    if (!ok || счет < 0) return std::nullopt;
    return s.mid(2, счет);
}

}  // namespace

// One save for the four records: a record the user never saved (the new
// height beside the old material) cannot be left behind.
bool записатьБлок(const БлокПризмы& блок)
{
    return kit::datafile::writePieces({
        {ПозицияВысоты, записьТекста(блок.высота, НаибольшаяВысота)},
        {ПозицияФлажка, слово(ТипЦелое) + слово(блок.сохранять)},
        {ПозицияМатериала, записьТекста(блок.материал, НаибольшийМатериал)},
        {ПозицияТекста2, ansi(блок.текст2.left(int(797 - ПозицияТекста2)))},
    });
}

ПрочитанныйБлок прочитатьБлок()
{
    ПрочитанныйБлок р;
    р.высота = прочитатьТекст(ПозицияВысоты, НаибольшаяВысота);
    if (!р.высота) return р;
    if (kit::datafile::readInt16(ПозицияФлажка) != ТипЦелое) return р;
    р.сохранять = kit::datafile::readInt16(ПозицияФлажка + 2);
    р.материал = прочитатьТекст(ПозицияМатериала, НаибольшийМатериал);
    return р;
}

}  // namespace geometry::prism
