/*
 * Draws three pictures with QPainter and registers each under a name when the program starts. The
 * accessors at the end return those same names, so a name must be changed in both places together.
 * The largest picture is a table of three bands: each is described as groups of columns, band()
 * sizes and rules them, and designation() sets the texts with their subscripts. The other two are
 * small drawings on a transparent ground, where later shapes cover earlier ones.
 */
#include "tolerances/tolerance_pictures.h"

#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace tolerances::pictures {

namespace {

QFont sans(double pt, bool bold = false) { return kit::font(QStringLiteral("MS Sans Serif"), pt, bold); }

// A designation with subscripts: "_" starts a subscript that runs to the
// next blank or "=" (so "А_2а" is A with the subscript 2а).
void designation(QPainter& p, const QRectF& cell, const QString& text, double pt)
{
    // A stretch of text in one size: normal, or subscript when sub is set.
    struct Run {
        QString s;
        bool sub;
    };
    std::vector<Run> runs;
    bool sub = false;
    QString cur;
    // Splits the text at each change of size. "А_7 СМ_7" gives "А", subscript "7", " СМ",
    // subscript "7".
    for (QChar c : text) {
        if (c == QLatin1Char('_')) {
            runs.push_back({cur, sub});
            cur.clear();
            sub = true;
        } else if (sub && (c == QLatin1Char(' ') || c == QLatin1Char('=') || c == QLatin1Char(','))) {
            // A comma ends a subscript as well. The character that ends it opens the next normal
            // run, so it is still drawn: "С_3=В_3" goes on with "=В".
            runs.push_back({cur, true});
            cur = QString(c);
            sub = false;
        } else {
            cur += c;
        }
    }
    runs.push_back({cur, sub});
    const QFont big = sans(pt), small = sans(pt * 0.7);
    const QFontMetricsF fb(big), fs(small);
    double width = 0;
    // Each run is measured in the font it will be drawn in, so that the whole designation can be
    // centred in the cell before anything is painted.
    for (const Run& r : runs) width += (r.sub ? fs : fb).horizontalAdvance(r.s);
    double x = cell.center().x() - width / 2;
    // drawText takes a baseline, not a top edge. Half the ascent below the middle of the cell
    // centres the capitals roughly; subscripts go 3 pixels lower.
    const double base = cell.center().y() + fb.ascent() / 2 - 1;
    for (const Run& r : runs) {
        if (r.s.isEmpty()) continue;
        p.setFont(r.sub ? small : big);
        p.drawText(QPointF(x, r.sub ? base + 3 : base), r.s);
        x += (r.sub ? fs : fb).horizontalAdvance(r.s);
    }
}

// One band of the replaced-designations table: a heading row of groups, a
// row of earlier designations and a row of the fields replacing them.
struct Column {
    QString heading;  // band 1: the number of the column
    QString old;      // empty: the old cell of the column before spans this one too
    QString fields;
};
struct Group {
    QString heading;  // empty in band 1, where every column has its number
    std::vector<Column> columns;
};

// Works in two passes over the same nested loops: the first collects a width for each column, the
// second draws. Both must visit the columns in the same order, because the widths are matched to
// them only by the running index k.
void band(QPainter& p, double top, double height, const std::vector<Group>& groups)
{
    // Columns as wide as their texts, stretched together to the band's width.
    const QFontMetricsF fm(sans(8));
    std::vector<double> widths;
    double total = 0;
    for (const Group& g : groups)
        for (const Column& c : g.columns) {
            // The underscore is a mark and is never drawn, so it must not count. Subscripts are
            // measured here at full size, which makes the estimate a little generous.
            QString old = c.old;
            old.remove(QLatin1Char('_'));
            // The wider of the two texts decides, with 8 pixels added as space around it. A column
            // without an old designation still gets a width from its fields.
            widths.push_back(std::max(fm.horizontalAdvance(old), fm.horizontalAdvance(c.fields)) + 8);
            total += widths.back();
        }
    const double left = 1, right = 567;
    // One common factor keeps the proportions and makes the columns fill the band exactly. If the
    // natural widths added up to 283, each would be doubled to reach 566.
    for (double& w : widths) w *= (right - left) / total;
    std::size_t k = 0;
    // The heading row takes 28 percent of the height and the other two share the rest equally. A
    // band 62 high gets rows of 17.36, 22.32 and 22.32.
    const double h1 = height * 0.28, h2 = (height - h1) / 2;
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(left, top, right - left, height));
    p.drawLine(QPointF(left, top + h1), QPointF(right, top + h1));
    p.drawLine(QPointF(left, top + h1 + h2), QPointF(right, top + h1 + h2));
    double x = left;
    for (const Group& g : groups) {
        // Keeps the left edge of the group, since x moves on with each column and the group
        // heading is placed only after the last of them.
        const double gx = x;
        for (std::size_t i = 0; i < g.columns.size(); ++i) {
            const Column& c = g.columns[i];
            // From here on k already points at the width of the next column; the sum for spanned
            // cells below relies on that.
            const double w = widths[k++];
            // True when the next column of the same group has no old designation of its own, so
            // the rule between the two is left out of the middle row.
            const bool spanned = i + 1 < g.columns.size() && g.columns[i + 1].old.isEmpty();
            if (!c.heading.isEmpty()) {
                p.setFont(sans(7.5, true));
                p.drawText(QRectF(x, top, w, h1), Qt::AlignCenter, c.heading);
                p.drawLine(QPointF(x + w, top), QPointF(x + w, top + h1));
            }
            if (!c.old.isEmpty()) {
                double spanned = w;
                // Adds the widths of the following columns with an empty old cell; for j = i + 1
                // the index is exactly k. In the first band "А_5" is thus centred over columns 5
                // and 6. The span stops at the end of the group.
                for (std::size_t j = i + 1; j < g.columns.size() && g.columns[j].old.isEmpty(); ++j)
                    spanned += widths[k + j - i - 1];
                designation(p, QRectF(x, top + h1, spanned, h2), c.old, 8);
            }
            if (!spanned) p.drawLine(QPointF(x + w, top + h1), QPointF(x + w, top + h1 + h2));
            designation(p, QRectF(x, top + h1 + h2, w, h2), c.fields, 8);
            p.drawLine(QPointF(x + w, top + h1 + h2), QPointF(x + w, top + height));
            x += w;
        }
        if (!g.heading.isEmpty()) {
            p.setFont(sans(7.5, true));
            // x now stands at the right edge of the group, so the heading is centred over all its
            // columns.
            p.drawText(QRectF(gx, top, x - gx, h1), Qt::AlignCenter, g.heading);
            p.drawLine(QPointF(x, top), QPointF(x, top + h1));
        }
    }
}

QPixmap drawReplacedFields()
{
    return kit::Sketch::make(569, 195, [](kit::Sketch& s) {
        QPainter& p = s.painter();
        // Without antialiasing the one-pixel rules of the table stay sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        // The bands start at 1, 66 and 131 and are 62 high, which leaves 3 pixels between them and
        // ends at 193 of the 195 available.
        band(p, 1, 62,
             {{QString(),
               {{"1", "А_1", "Н6"},
                {"2", "А", "Н7"},
                {"2а", "А_2а", "Н8"},
                {"3", "А_3", "Н9"},
                {"3а", "А_3а", "Н10"},
                {"4", "А_4", "Н11"},
                {"5", "А_5", "Н12"},
                {"6", "", "Н13"},
                {"7", "А_7 СМ_7", "Н14 Js14"},
                {"8", "А_8 СМ_8", "Н15 Js15"},
                {"9", "А_9 СМ_9", "Н16 Js16"},
                {"10", "А_10 СМ_10", "Н17 Js17"}}}});
        band(p, 66, 62,
             {{QStringLiteral("2 класс точности"),
               {{"", "Гр", "u7"},
                {"", "Пр", "r6, s6"},
                {"", "Пл", "p6, r6"},
                {"", "Г", "n6"},
                {"", "Т", "m6"},
                {"", "Н", "k6"},
                {"", "П", "Js6"},
                {"", "С=В", "h6"},
                {"", "Д", "g6"},
                {"", "Х", "f7"},
                {"", "Л", "e8"},
                {"", "Ш", "d8"},
                {"", "ТХ", "c8"}}}});
        band(p, 131, 62,
             {{QStringLiteral("3 класс точности"),
               {{"", "Пр3_3 Пр2_3 Пр1_3", "z8, x8"},
                {"", "Пр3_3 Пр2_3", "u8"},
                {"", "Пр1_3", "s7"},
                {"", "С_3=В_3", "h8, h9"},
                {"", "Х_3", "f9, e9"},
                {"", "Ш_3", "d9, d10"}}},
              {QStringLiteral("4 класс"), {{"", "С_4=В_4", "h11"}, {"", "Х_4", "d11"}, {"", "Л_4", "b11, c11"}}},
              {QStringLiteral("5класс"), {{"", "С_5=В_5", "h12, h13"}}},
              {QStringLiteral("7 класс"), {{"", "Х_5", "b12"}, {"", "СМ_7", "Js14"}, {"", "В_7", "h14"}}}});
    });
}

QPixmap drawReplacedFieldsButton()
{
    return kit::Sketch::make(
        36, 34,
        [](kit::Sketch& s) {
            QPainter& p = s.painter();
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            // The sheet with its upper right corner cut off; the polyline after it adds the folded
            // flap.
            p.drawPolygon(QPolygonF({{6, 3}, {23, 3}, {29, 9}, {29, 31}, {6, 31}}));
            p.drawPolyline(QPolygonF({{23, 3}, {23, 9}, {29, 9}}));
            p.setPen(QPen(QColor(128, 128, 128), 1));
            for (int y = 13; y <= 27; y += 4) p.drawLine(9, y, 25, y);
            QPainterPath arrow;
            arrow.moveTo(12, 24);
            arrow.cubicTo(10, 12, 24, 9, 27, 16);
            p.setPen(QPen(QColor(0, 160, 0), 3, Qt::SolidLine, Qt::RoundCap));
            // The white brush of the sheet is still set, and drawPath would fill the area under
            // the curve with it.
            p.setBrush(Qt::NoBrush);
            p.drawPath(arrow);
            // The arrowhead is filled without an outline, otherwise the 3-pixel pen would thicken
            // it.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 160, 0));
            p.drawPolygon(QPolygonF({{22, 17}, {31, 21}, {29, 12}}));
        },
        Qt::transparent);
}

QPixmap drawIcon()
{
    return kit::Sketch::make(
        32, 32,
        [](kit::Sketch& s) {
            QPainter& p = s.painter();
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(255, 255, 192));
            p.drawRect(2, 2, 27, 27);
            p.setBrush(QColor(0, 0, 128));
            p.drawRect(6, 9, 8, 14);  // hole field
            p.setBrush(QColor(128, 0, 0));
            p.drawRect(17, 13, 8, 12);  // shaft field
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            // Drawn last so that the dashes run across both fields: the first spans y 9 to 23, the
            // second 13 to 25, and the line lies at 16.
            p.drawLine(3, 16, 28, 16);  // zero line
        },
        Qt::transparent);
}

// Static objects whose constructors register the drawing functions, so no explicit call is needed.
const kit::PictureRegistration regIcon(QStringLiteral("Форма28.значок"), drawIcon);
const kit::PictureRegistration regFields(QStringLiteral("Форма28.замена"), drawReplacedFields);
const kit::PictureRegistration regButton(QStringLiteral("Форма28.кнопка"), drawReplacedFieldsButton);

}  // namespace

QString icon() { return QStringLiteral("Форма28.значок"); }
QString replacedFields() { return QStringLiteral("Форма28.замена"); }
QString replacedFieldsButton() { return QStringLiteral("Форма28.кнопка"); }

}  // namespace tolerances::pictures
