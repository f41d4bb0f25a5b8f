// The roughness window's pictures: designation signs, the table replacing
// the old class marks, examples, the cascade arrow and the lay directions.
#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"
#include "tolerances/tolerance_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tolerances::pictures {

namespace {

QFont sans(double pt, bool bold = false, bool italic = false)
{
    return kit::font(QStringLiteral("MS Sans Serif"), pt, bold, italic);
}

// The roughness sign standing on `vertex`: a short left arm and a long right
// arm at 60° each side of the vertical, `h` px high for the short arm.
struct Sign {
    QPointF vertex;
    double h = 8;
    // The bar closes the two arms into a triangle; the circle sits between them.
    bool bar = false, circle = false;
    double shelf = 0;  // length of the shelf from the top of the long arm
};

// The arm leans 30° from the vertical, with a tangent of about 0.577: h = 9 puts its top 10.4 px
// right of the vertex and 18 px above it. Callers use the point to place text by the shelf.
QPointF longArmTop(const Sign& s) { return s.vertex + QPointF(2 * s.h * std::tan(M_PI / 6), -2 * s.h); }

void drawSign(QPainter& p, const Sign& s)
{
    const double dx = s.h * std::tan(M_PI / 6);
    const QPointF left = s.vertex + QPointF(-dx, -s.h), right = longArmTop(s);
    // Replaces the caller's pen and brush, so a caller that wants others has to set them after
    // this call.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(s.vertex, left);
    p.drawLine(s.vertex, right);
    // Joins the short arm's top to the point of equal height on the long arm, which gives an
    // equilateral triangle: for h = 9 the sides are about 10.4 px.
    if (s.bar) p.drawLine(left, s.vertex + QPointF(dx, -s.h));
    if (s.circle) {
        // Touching both arms: the centre lies 2r above the vertex.
        const double r = s.h * 0.36;
        // The factor 0.36 makes the circle end just above the short arm: for h = 9, r is 3.24 and
        // the top lies 3r = 9.72 px over the vertex.
        p.drawEllipse(s.vertex + QPointF(0, -2 * r), r, r);
    }
    if (s.shelf > 0) p.drawLine(right, right + QPointF(s.shelf, 0));
}

QPixmap signs()
{
    return kit::Sketch::make(77, 157, [](kit::Sketch& k) {
        QPainter& p = k.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        const double cell = 157.0 / 5;
        // The order follows the explanations beside this picture in the roughness window: surface
        // formed without removal (circle), with removal (bar), method not prescribed (plain), the
        // remaining surfaces (in brackets) and a single prescribed method (bar and shelf with
        // text).
        for (int i = 0; i < 5; ++i) {
            const double top = i * cell;
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, top + 1.5, 74, cell - 3));
            Sign s;
            s.vertex = QPointF(24, top + cell - 6);
            s.h = 9;
            if (i == 0) s.circle = true;
            if (i == 1 || i == 4) s.bar = true;
            if (i == 4) {
                s.vertex = QPointF(18, top + cell - 6);
                s.shelf = 30;
            }
            drawSign(p, s);
            // The brackets are centred at x = 13 and 45, clear of the sign, whose arms reach from
            // about 18.8 to 34.4.
            if (i == 3) {
                p.setFont(sans(12));
                p.drawText(QRectF(6, top + 2, 14, cell - 4), Qt::AlignCenter, QStringLiteral("("));
                p.drawText(QRectF(38, top + 2, 14, cell - 4), Qt::AlignCenter, QStringLiteral(")"));
            }
            if (i == 4) {
                p.setFont(sans(6));
                p.drawText(QPointF(longArmTop(s).x() + 2, longArmTop(s).y() - 2), QStringLiteral("Полир."));
            }
        }
    });
}

// The old class mark: a small downward triangle and the class number.
void oldMark(QPainter& p, const QRectF& cell, int n)
{
    // The font must be set before the number is measured below. It stays bold after the return, so
    // the caller sets its own font again.
    p.setFont(sans(8.25, true));
    const QString num = QString::number(n);
    // Number width plus 7 px of triangle and a 2 px gap, so that mark and number are centred in
    // the cell as one.
    const double w = QFontMetricsF(p.font()).horizontalAdvance(num) + 9;
    const double x = cell.center().x() - w / 2, y = cell.center().y();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.3));
    p.drawPolygon(QPolygonF({{x, y - 4}, {x + 7, y - 4}, {x + 3.5, y + 4}}));
    p.drawText(QPointF(x + 9, y + 4), num);
}

QPixmap replacement()
{
    // Both arrays are indexed by class number less one and must keep 14 entries, seven for each
    // band of the table.
    const char* const newer[] = {"Rz320", "Rz160", "Rz80", "Rz40", "Rz20", "2,5",   "1,25",
                                 "0,63",  "0,32",  "0,16", "0,08", "0,04", "Rz0,1", "Rz0,05"};
    const char* const series[] = {"50",  "25",  "12,5", "6,3",  "3,2",   "1,6",   "0,8",
                                  "0,4", "0,2", "0,1",  "0,05", "0,025", "0,012", "–"};
    return kit::Sketch::make(351, 223, [&](kit::Sketch& k) {
        QPainter& p = k.painter();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        const QFont bold = sans(8.25, true), plain = sans(8.25);
        p.setFont(bold);
        p.drawText(QRectF(0, 2, 351, 30), Qt::AlignCenter,
                   QStringLiteral("Замена обозначения шероховатости поверхности в ранее\nвыпущенной документации"));
        // The seven columns take what the heading column leaves: (349 - 92) / 7, about 36.7 px, so
        // the last ends on the frame's right edge at 349.
        const double head = 92, colW = (349.0 - head) / 7, rowH = 26;
        const QString rows[] = {QStringLiteral("Старое\nобозначение"), QStringLiteral("Новое\nобозначение"),
                                QStringLiteral("Предпочти-\nтельный ряд")};
        // Classes 1 to 7 fill the upper band and 8 to 14 the lower: the tops are 36 and 126, and
        // the lower band ends at 204 of the 223 px.
        for (int band = 0; band < 2; ++band) {
            const double top = 36 + band * (3 * rowH + 12);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1, top, 348, 3 * rowH));
            for (int r = 1; r < 3; ++r) p.drawLine(QPointF(1, top + r * rowH), QPointF(349, top + r * rowH));
            for (int c = 0; c < 7; ++c)
                p.drawLine(QPointF(head + c * colW, top), QPointF(head + c * colW, top + 3 * rowH));
            p.setFont(plain);
            for (int r = 0; r < 3; ++r) {
                p.drawText(QRectF(4, top + r * rowH, head - 6, rowH), Qt::AlignVCenter | Qt::AlignLeft, rows[r]);
            }
            for (int c = 0; c < 7; ++c) {
                const int cls = band * 7 + c;
                const double x = head + c * colW;
                oldMark(p, QRectF(x, top, colW, rowH), cls + 1);
                // oldMark has left the bold font set.
                p.setFont(plain);
                p.drawText(QRectF(x, top + rowH, colW, rowH), Qt::AlignCenter, QString::fromUtf8(newer[cls]));
                p.drawText(QRectF(x, top + 2 * rowH, colW, rowH), Qt::AlignCenter, QString::fromUtf8(series[cls]));
            }
        }
    });
}

// Two signs with a shelf and a value written under it.
QPixmap examples(const QString& first, const QString& second)
{
    return kit::Sketch::make(181, 29, [&](kit::Sketch& k) {
        QPainter& p = k.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < 2; ++i) {
            Sign s;
            s.vertex = QPointF(14 + i * 90, 26);
            s.h = 10;
            s.shelf = 52;
            drawSign(p, s);
            p.setPen(Qt::black);
            p.setFont(sans(8, false, true));
            const QPointF top = longArmTop(s);
            p.drawText(QRectF(top.x() + 1, top.y() + 1, s.shelf, 14), Qt::AlignLeft | Qt::AlignTop,
                       i == 0 ? first : second);
        }
    });
}

QPixmap arrow()
{
    return kit::Sketch::make(
        32, 11,
        [](kit::Sketch& k) {
            QPainter& p = k.painter();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(128, 0, 0));
            // The shaft reaches 3 px under the head, to x = 23, so no gap opens between the two
            // shapes.
            p.drawRect(QRectF(1, 4, 22, 3));
            p.drawPolygon(QPolygonF({{20, 0}, {31, 5.5}, {20, 11}}));
        },
        Qt::transparent);
}

QPixmap drawPattern(int i)
{
    // The circular and radial patterns are 84 x 80 px, the others 151 px wide and 59 (the first)
    // or 57 px high, so the control that shows them has to cope with both shapes.
    const int w = i >= 4 ? 84 : 151, h = i >= 4 ? 80 : (i == 0 ? 59 : 57);
    return kit::Sketch::make(w, h, [i, w, h](kit::Sketch& k) {
        QPainter& p = k.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        // Keeps the strokes below inside the one-pixel frame, since some of the loops start or end
        // beyond the picture.
        p.setClipRect(QRectF(1, 1, w - 2, h - 2));
        switch (i) {
        case 0:
            for (double y = 5; y < h; y += 5) p.drawLine(QPointF(1, y), QPointF(w - 1, y));
            break;
        case 1:
            for (double x = 5; x < w; x += 5) p.drawLine(QPointF(x, 1), QPointF(x, h - 1));
            break;
        case 2:
            // Starts a full height to the left: the lines run at 45°, and a start at 0 would leave
            // a bare triangle at the left edge in either direction.
            for (double x = -h; x < w + h; x += 8) {
                p.drawLine(QPointF(x, h), QPointF(x + h, 0));
                p.drawLine(QPointF(x, 0), QPointF(x + h, h));
            }
            break;
        case 3:
            // Upper halves of 12 px circles; Qt counts arc angles in sixteenths of a degree. Odd
            // rows start at 0 instead of -6, so each row is shifted by half an arc against its
            // neighbours.
            for (int row = 0; row * 7 < h + 10; ++row)
                for (double x = (row % 2) * 6 - 6; x < w + 12; x += 12)
                    p.drawArc(QRectF(x, row * 7 - 2, 12, 12), 0, 180 * 16);
            break;
        case 4: {
            const QPointF c(w / 2.0, h / 2.0);
            for (double r = 4; r < 40; r += 4) p.drawEllipse(c, r, r);
            p.setBrush(Qt::black);
            p.drawEllipse(c, 1.2, 1.2);
            break;
        }
        default: {
            const QPointF c(w / 2.0, h / 2.0);
            p.drawEllipse(c, 36, 36);
            // Sixteen curves 22.5° apart. The control point lies 22 px out and is turned by 0.35
            // rad, about 20°, which bends each curve to the same side on its way to the outer
            // circle.
            for (int k2 = 0; k2 < 16; ++k2) {
                const double a = k2 * M_PI / 8;
                QPainterPath petal;
                petal.moveTo(c);
                const QPointF end = c + QPointF(36 * std::cos(a), 36 * std::sin(a));
                const QPointF ctl = c + QPointF(22 * std::cos(a + 0.35), 22 * std::sin(a + 0.35));
                petal.quadTo(ctl, end);
                p.drawPath(petal);
            }
            break;
        }
        }
    });
}

QPixmap drawLayDesignation(int i)
{
    return kit::Sketch::make(88, 52, [&](kit::Sketch& k) {
        QPainter& p = k.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        const double ground = 40;
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(6, ground), QPointF(82, ground));
        p.setPen(QPen(Qt::black, 1));
        for (double x = 8; x < 84; x += 6) p.drawLine(QPointF(x, ground + 1), QPointF(x - 6, ground + 8));
        Sign s;
        s.vertex = QPointF(30, ground);
        s.h = 12;
        s.bar = true;
        s.shelf = 30;
        // The sign stands on the surface line. With h = 12 its long arm ends at about (43.9, 16),
        // from which the symbol's box is measured.
        drawSign(p, s);
        // The lay symbol under the shelf; the three signs of lines are drawn.
        const QPointF top = longArmTop(s);
        const QRectF box(top.x() + 7, top.y() + 3, 11, 10);
        p.setPen(QPen(Qt::black, 1.4));
        switch (i) {
        case 0:
            p.drawLine(QPointF(box.left(), box.top() + 3), QPointF(box.right(), box.top() + 3));
            p.drawLine(QPointF(box.left(), box.top() + 7), QPointF(box.right(), box.top() + 7));
            break;
        case 1:
            p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
            p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
            break;
        case 2:
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
            break;
        default:
            p.setFont(sans(8.25, true));
            // Positions 3, 4 and 5 pick M, C and R; a larger one would run past the letters. The
            // box is widened to 17 x 14 px to give the letter room.
            p.drawText(box.adjusted(-3, -2, 3, 2), Qt::AlignCenter, QString(QLatin1Char("MCR"[i - 3])));
            break;
        }
    });
}

// The names registered here must equal the strings returned by the functions at the end, because
// the window asks for a picture by name.
const kit::PictureRegistration regSigns(QStringLiteral("Форма27.знаки"), signs);
const kit::PictureRegistration regTable(QStringLiteral("Форма27.замена"), replacement);
const kit::PictureRegistration regGreatest(QStringLiteral("Форма27.наибольшее"),
                                           [] { return examples(QStringLiteral("Ra 3,2"), QStringLiteral("Rz 40")); });
const kit::PictureRegistration regLeast(QStringLiteral("Форма27.наименьшее"), [] {
    return examples(QStringLiteral("Ra 3,2min"), QStringLiteral("Rz 40min"));
});
const kit::PictureRegistration regArrow(QStringLiteral("Форма27.стрелка"), arrow);
// Each direction needs a lambda of its own, as a registered function takes no argument and the
// index has to be fixed in it.
KIT_PICTURES(regPatternsGroup)
{
    kit::registerPictures({
        {QStringLiteral("Форма27.узор0"), [] { return drawPattern(0); }},
        {QStringLiteral("Форма27.узор1"), [] { return drawPattern(1); }},
        {QStringLiteral("Форма27.узор2"), [] { return drawPattern(2); }},
        {QStringLiteral("Форма27.узор3"), [] { return drawPattern(3); }},
        {QStringLiteral("Форма27.узор4"), [] { return drawPattern(4); }},
        {QStringLiteral("Форма27.узор5"), [] { return drawPattern(5); }},
    });
}
KIT_PICTURES(regDesignationsGroup)
{
    kit::registerPictures({
        {QStringLiteral("Форма27.знак0"), [] { return drawLayDesignation(0); }},
        {QStringLiteral("Форма27.знак1"), [] { return drawLayDesignation(1); }},
        {QStringLiteral("Форма27.знак2"), [] { return drawLayDesignation(2); }},
        {QStringLiteral("Форма27.знак3"), [] { return drawLayDesignation(3); }},
        {QStringLiteral("Форма27.знак4"), [] { return drawLayDesignation(4); }},
        {QStringLiteral("Форма27.знак5"), [] { return drawLayDesignation(5); }},
    });
}

}  // namespace

QString roughnessSigns() { return QStringLiteral("Форма27.знаки"); }
QString roughnessReplacement() { return QStringLiteral("Форма27.замена"); }
QString greatestValue() { return QStringLiteral("Форма27.наибольшее"); }
QString leastValue() { return QStringLiteral("Форма27.наименьшее"); }
QString cascadeArrow() { return QStringLiteral("Форма27.стрелка"); }
// Gives a registered name only for 0 to 5: position 4 becomes "Форма27.узор4".
QString layPattern(int i) { return QStringLiteral("Форма27.узор%1").arg(i); }
QString layDesignation(int i) { return QStringLiteral("Форма27.знак%1").arg(i); }

}  // namespace tolerances::pictures
