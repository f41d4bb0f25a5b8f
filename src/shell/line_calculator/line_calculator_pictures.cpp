// Pictures of the line calculator's button strip (24 x 24, each in a normal,
// a hover and a pressed state) and its 32 x 32 window icon.
#include "shell/line_calculator/line_calculator_pictures.h"

#include "kit/picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace shell::form46pictures {

namespace {

// Chosen by button() to set the face gradient, the border, the highlight and the shift; a glyph is
// never told the state and draws the same shapes in all three.
enum class State { Normal, Hover, Pressed };

using Glyph = std::function<void(QPainter&)>;

// Shared by the glyphs and the window icon, so a change here recolours both.
const QColor kInk(52, 62, 78);
const QColor kBlue(40, 110, 190);
const QColor kRed(200, 45, 40);

// The button face: raised when normal, lit when hovered, sunken when pressed;
// the glyph moves one pixel down-right when pressed, as a real key would.
QPixmap button(State state, const Glyph& glyph)
{
    QPixmap pm(24, 24);
    // A new pixmap has undefined contents; clearing it keeps the corners outside the rounded face
    // transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels: the left stroke covers 0
    // to 1 and the right one 23 to 24, so nothing is cut off or blurred.
    const QRectF face(0.5, 0.5, 23, 23);
    // Runs from top to bottom. Normal and Hover go from light to dark, Pressed from dark to light,
    // which turns the raised look into a sunken one.
    QLinearGradient g(0, 0, 0, 24);
    QColor border;
    switch (state) {
    case State::Normal:
        g.setColorAt(0, QColor(250, 250, 250));
        g.setColorAt(1, QColor(214, 214, 214));
        border = QColor(150, 150, 150);
        break;
    case State::Hover:
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(220, 233, 248));
        border = QColor(70, 125, 190);
        break;
    case State::Pressed:
        g.setColorAt(0, QColor(190, 196, 204));
        g.setColorAt(1, QColor(222, 226, 232));
        border = QColor(60, 75, 95);
        break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 3, 3);
    // The highlight lies just under the top border and belongs to a raised face, so the pressed
    // one goes without it.
    if (state != State::Pressed) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawLine(QPointF(3, 1.5), QPointF(21, 1.5));
    }
    // This has to follow the drawing of the face: the shift applies to whatever is drawn after it,
    // so only the glyph moves and the border stays in place.
    if (state == State::Pressed) p.translate(1, 1);
    glyph(p);
    return pm;
}

// Like the other glyphs, this one sets its own pen before drawing, and a brush where it fills,
// because button() hands over the painter with the face's gradient and its last pen still set.
void calculator(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(70, 84, 104));
    p.drawRoundedRect(QRectF(6.5, 3.5, 11, 17), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 232, 196));
    p.drawRect(QRectF(8, 5, 8, 4));
    p.setBrush(QColor(240, 240, 240));
    // Nine keys of 2 x 2 on a pitch of 3: columns start at x = 8, 11 and 14, rows at y = 11, 14
    // and 17, which leaves a one-pixel gap between keys.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8 + c * 3, 11 + r * 3, 2, 2));
}

// A push pin: upright and stuck in (on top), or lying loose (not on top).
void pin(QPainter& p, bool stuck)
{
    // Keeps the rotation below, and the pen and brush set with it, from outliving the pin.
    p.save();
    if (!stuck) {
        // Turns the pin by 50 degrees about the button's centre (12, 12). The last call acts first
        // on a point: the centre goes to the origin, the turn is made, and the centre goes back.
        p.translate(12, 12);
        p.rotate(50);
        p.translate(-12, -12);
    }
    p.setPen(QPen(QColor(90, 90, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 14), QPointF(12, 21));
    const QColor head = stuck ? kRed : QColor(120, 135, 155);
    p.setPen(QPen(head.darker(140), 1));
    p.setBrush(head);
    p.drawRoundedRect(QRectF(9, 4, 6, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(7, 10, 10, 3.5), 1.5, 1.5);
    p.restore();
    // The surface the needle stands in; its line crosses the needle's lower end at y = 21.
    if (stuck) {
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(7, 21.5), QPointF(17, 21.5));
    }
}

// A small window whose lower part folds up (to compact) or unfolds (to normal).
void sizeGlyph(QPainter& p, bool toCompact)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 15, 15));
    p.setBrush(kBlue);
    p.drawRect(QRectF(4.5, 4.5, 15, 3));
    QPainterPath chevron;
    // y grows downwards, so a middle point at 11.5 between ends at 16 points up, and the reverse
    // points down.
    if (toCompact) {
        chevron.moveTo(8, 16);
        chevron.lineTo(12, 11.5);
        chevron.lineTo(16, 16);
    } else {
        chevron.moveTo(8, 11.5);
        chevron.lineTo(12, 16);
        chevron.lineTo(16, 11.5);
    }
    // drawPath() also fills an open path, so the blue brush left from the title bar would turn the
    // chevron into a solid triangle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
}

// A white page with text lines, shared by the copy and paste glyphs. It leaves its own pen and
// brush in the painter, so a caller that draws on must set them again.
void sheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 160, 175), 1));
    // Lines stop short of the lower edge. For the 12-high sheet with its top at 3.5 they fall at
    // 6.5, 9, 11.5 and 14; the 11-high sheet of the paste glyph gets three.
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void copyGlyph(QPainter& p)
{
    sheet(p, QRectF(4.5, 3.5, 10, 12));
    // Drawn second so that its white fill covers the corner of the first sheet and it reads as
    // lying in front.
    sheet(p, QRectF(9.5, 8.5, 10, 12));
}

void pasteGlyph(QPainter& p)
{
    p.setPen(QPen(QColor(110, 75, 35), 1));
    p.setBrush(QColor(190, 140, 80));
    // Back to front: the board, then the sheet on it, then the clip over the board's upper edge.
    p.drawRoundedRect(QRectF(5.5, 4.5, 13, 16), 1.5, 1.5);
    sheet(p, QRectF(7.5, 7.5, 9, 11));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(9.5, 2.5, 5, 3), 1, 1);
}

void clearGlyph(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Rows at y = 6, 10, 14 and 18 whose right ends alternate between 15 and 12, like ragged text.
    // The cross comes later so that it lies over them.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(5, 6 + i * 4), QPointF(15 - (i % 2) * 3, 6 + i * 4));
    p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.5, 13.5), QPointF(19.5, 19.5));
    p.drawLine(QPointF(19.5, 13.5), QPointF(13.5, 19.5));
}

// Down into the notification area: an arrow onto a tray bar.
void hideGlyph(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(4, 18, 16, 2.5));
    p.setBrush(kBlue);
    QPainterPath arrow;
    arrow.moveTo(10, 4);
    arrow.lineTo(14, 4);
    arrow.lineTo(14, 10);
    arrow.lineTo(17.5, 10);
    // The tip ends at y = 16, two pixels above the bar, so the two shapes stay apart.
    arrow.lineTo(12, 16);
    arrow.lineTo(6.5, 10);
    arrow.lineTo(10, 10);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void exitGlyph(QPainter& p)
{
    p.setPen(QPen(kRed.darker(130), 1));
    p.setBrush(kRed);
    p.drawEllipse(QRectF(4.5, 4.5, 15, 15));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(15, 15));
    p.drawLine(QPointF(15, 9), QPointF(9, 15));
}

// Draws the icon straight onto its own pixmap: it has no button face and no states, so it does not
// go through button().
QPixmap windowIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(224, 224, 224));
    p.drawRoundedRect(QRectF(1.5, 5.5, 29, 21), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 23, 6));
    p.setBrush(QColor(196, 232, 196));
    p.drawRect(QRectF(12.5, 18.5, 15, 5));
    // An expression on the top line, its result below.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(6, 11, 4, 3), 1, 1);
    p.drawRoundedRect(QRectF(16, 11, 4, 3), 1, 1);
    p.setPen(QPen(kBlue, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 12.5), QPointF(14.5, 12.5));
    p.drawLine(QPointF(13, 11), QPointF(13, 14));
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Two strokes form an equals sign inside the result box, to the left of the block that stands
    // for the result.
    p.drawLine(QPointF(15, 20), QPointF(18, 20));
    p.drawLine(QPointF(15, 22), QPointF(18, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(20, 19.5, 5, 3), 1, 1);
    return pm;
}

void add(const QString& holder, State state, const Glyph& glyph)
{
    // The lambda keeps its own copies of the state and the glyph, because it runs long after the
    // arguments of this call are gone.
    kit::registerPicture(id(holder), [state, glyph] { return button(state, glyph); });
}

// Normal, hover and pressed pictures under the holders' endings.
void addSet(const QString& normal, const QString& hover, const QString& pressed, const Glyph& glyph)
{
    add(normal, State::Normal, glyph);
    add(hover, State::Hover, glyph);
    add(pressed, State::Pressed, glyph);
}

}  // namespace

// Registration and the window both build ids here, so "кн_4_1" becomes "Форма46.кн_4_1" on either
// side; a prefix changed anywhere else would break the match.
QString id(const QString& holder) { return QStringLiteral("Форма46.") + holder; }
QString iconId() { return QStringLiteral("Форма46.icon"); }

}  // namespace shell::form46pictures

// Registered at start-up; each picture is drawn on first use.
KIT_PICTURES(registered)
{
    using namespace shell::form46pictures;
    // The endings must match the literals in the window's code letter for letter. This button's
    // normal picture ends in _0, while the others use _1.
    addSet("кн_1_0", "кн_1_2", "кн_1_3", calculator);
    // The window shows the "в" set while it is on top and the "о" set while it is not.
    addSet("кн_2_1в", "кн_2_2в", "кн_2_3в", [](QPainter& p) { pin(p, true); });
    addSet("кн_2_1о", "кн_2_2о", "кн_2_3о", [](QPainter& p) { pin(p, false); });
    // Here the glyph shows what a click will do: the "м" set folds and is shown at normal size,
    // the "н" set unfolds and is shown when compact.
    addSet("кн_3_1м", "кн_3_2м", "кн_3_3м", [](QPainter& p) { sizeGlyph(p, true); });
    addSet("кн_3_1н", "кн_3_2н", "кн_3_3н", [](QPainter& p) { sizeGlyph(p, false); });
    addSet("кн_4_1", "кн_4_2", "кн_4_3", copyGlyph);
    addSet("кн_5_1", "кн_5_2", "кн_5_3", pasteGlyph);
    addSet("кн_6_1", "кн_6_2", "кн_6_3", clearGlyph);
    addSet("кн_8_1", "кн_8_2", "кн_8_3", hideGlyph);
    addSet("кн_7_1", "кн_7_2", "кн_7_3", exitGlyph);
    kit::registerPicture(iconId(), windowIcon);
}
