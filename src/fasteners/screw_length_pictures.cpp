// The screw joints of the screw length window: the screw upright, head at
// the top, through the clamped part into a tapped hole of the part below.
// The washer's thickness and the screw-in depth are dimensioned on the right,
// where the window's labels stand; A on the left.
#include "fasteners/screw_length_pictures.h"

#include "fasteners/screw_length_tables.h"
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QPainterPath>

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;

constexpr int kW = 160, kH = 110;
constexpr double kX = 62;                   // the screw's axis
constexpr double kR = 7, kRoot = 5.5;       // thread crest and root, half across
constexpr double kHeadR = 12;               // head, half across
constexpr double kTop = 25;                 // face of the clamped part
constexpr double kJoint = 49;               // between the two parts
constexpr double kEnd = 87;                 // the screw's end
constexpr double kBottom = 97;              // bottom of the drilled hole
constexpr double kLeft = 22, kRight = 102;  // the parts' ends
constexpr double kWasher = 5;               // washer thickness
constexpr double kSink = 5;                 // countersink depth (90°)

enum class Голова { Квадрат, Бурт, Цилиндр, Скругленная, Шестигранник, Полукруглая, Полупотайная, Потайная };

struct Вид {
    Голова голова;
    bool шайба;         // a washer under the head
    bool установочный;  // threaded up to the head, a drilled end
};

Вид видВинта(std::string_view подпись)
{
    if (подпись == "1485") return {Голова::Квадрат, true, true};
    if (подпись == "1488") return {Голова::Бурт, false, true};
    if (подпись == "1491") return {Голова::Цилиндр, false, false};
    if (подпись == "11644") return {Голова::Скругленная, false, false};
    if (подпись == "11738") return {Голова::Шестигранник, true, false};
    if (подпись == "17473") return {Голова::Полукруглая, false, false};
    if (подпись == "17474") return {Голова::Полупотайная, false, false};
    return {Голова::Потайная, false, false};
}

bool потайная(Голова г) { return г == Голова::Потайная || г == Голова::Полупотайная; }

void шлиц(Sketch& s, double верх, double глубина)
{
    s.rect({kX - 1.5, верх, 3, глубина}, LineKind::Contour, Qt::white);
}

// The head from `верх` down to `низ` (the face it bears on).
void головка(Sketch& s, Голова г, double верх, double низ)
{
    const double h = низ - верх;
    switch (г) {
    case Голова::Квадрат:
        s.rect({kX - 10, верх, 20, h});
        s.line({kX - 4, верх}, {kX - 4, низ}, LineKind::Thin);
        s.line({kX + 4, верх}, {kX + 4, низ}, LineKind::Thin);
        break;
    case Голова::Бурт:
        s.rect({kX - 9, верх, 18, h - 3});
        s.line({kX - 4, верх}, {kX - 4, низ - 3}, LineKind::Thin);
        s.line({kX + 4, верх}, {kX + 4, низ - 3}, LineKind::Thin);
        s.rect({kX - kHeadR, низ - 3, 2 * kHeadR, 3});
        break;
    case Голова::Цилиндр:
        s.rect({kX - 10, верх, 20, h});
        шлиц(s, верх, 4);
        break;
    case Голова::Скругленная: {
        QPainterPath p;
        p.moveTo(kX - 10, низ);
        p.lineTo(kX - 10, верх + 4);
        p.quadTo(kX - 10, верх, kX - 6, верх);
        p.lineTo(kX + 6, верх);
        p.quadTo(kX + 10, верх, kX + 10, верх + 4);
        p.lineTo(kX + 10, низ);
        p.closeSubpath();
        s.path(p);
        шлиц(s, верх, 4);
        break;
    }
    case Голова::Шестигранник:
        s.rect({kX - 10, верх, 20, h});
        // The hexagon socket, hidden.
        s.line({kX - 5, верх}, {kX - 5, верх + 6}, LineKind::Hidden);
        s.line({kX + 5, верх}, {kX + 5, верх + 6}, LineKind::Hidden);
        s.line({kX - 5, верх + 6}, {kX, верх + 9}, LineKind::Hidden);
        s.line({kX + 5, верх + 6}, {kX, верх + 9}, LineKind::Hidden);
        break;
    case Голова::Полукруглая: {
        QPainterPath p;
        p.moveTo(kX - kHeadR, низ);
        p.arcTo(QRectF(kX - kHeadR, верх, 2 * kHeadR, 2 * h), 180, -180);
        p.closeSubpath();
        s.path(p);
        шлиц(s, верх, 4);
        break;
    }
    case Голова::Полупотайная:
    case Голова::Потайная: {
        // The cone sunk into the clamped part, a low dome over the raised one.
        QPolygonF конус;
        конус << QPointF(kX - kHeadR, kTop) << QPointF(kX + kHeadR, kTop) << QPointF(kX + kR, kTop + kSink)
              << QPointF(kX - kR, kTop + kSink);
        s.polygon(конус);
        double лицо = kTop;
        if (г == Голова::Полупотайная) {
            QPainterPath купол;
            купол.moveTo(kX - kHeadR, kTop);
            купол.quadTo(kX, kTop - 7, kX + kHeadR, kTop);
            s.path(купол);
            лицо = kTop - 3.5;
        }
        шлиц(s, лицо, kTop + 3 - лицо);
        break;
    }
    }
}

void винт(Sketch& s, std::string_view подпись)
{
    const Вид вид = видВинта(подпись);
    const double подГоловой = вид.шайба ? kTop - kWasher : kTop;  // where the head bears
    const bool сунута = потайная(вид.голова);

    // The clamped part on both sides of its clearance hole (and countersink),
    // hatched one way; the tapped part up to the screw's crests and the
    // drilled hole's roots, the other way. Each side is mirrored from the left.
    auto зеркало = [](const QPolygonF& левая) {
        QPolygonF п;
        for (const QPointF& т : левая) п << QPointF(2 * kX - т.x(), т.y());
        return п;
    };
    QPolygonF верхняя;
    верхняя << QPointF(kLeft, kTop);
    if (сунута) верхняя << QPointF(kX - kHeadR, kTop) << QPointF(kX - kR - 2, kTop + kSink);
    else верхняя << QPointF(kX - kR - 2, kTop);
    верхняя << QPointF(kX - kR - 2, kJoint) << QPointF(kLeft, kJoint);
    QPolygonF нижняя;
    нижняя << QPointF(kLeft, kJoint) << QPointF(kX - kR, kJoint) << QPointF(kX - kR, kEnd) << QPointF(kX - kRoot, kEnd)
           << QPointF(kX - kRoot, kBottom) << QPointF(kX, kBottom + 3.3) << QPointF(kX, kH - 4)
           << QPointF(kLeft, kH - 4);
    for (const QPolygonF& п : {верхняя, зеркало(верхняя)}) {
        s.hatch(п, 45, 5);
        s.polygon(п);
    }
    for (const QPolygonF& п : {нижняя, зеркало(нижняя)}) s.hatch(п, -45, 5);
    QPainterPath контур;
    контур.moveTo(kLeft, kH - 4);
    контур.lineTo(kLeft, kJoint);
    контур.lineTo(kX - kR - 2, kJoint);
    контур.moveTo(kX + kR + 2, kJoint);
    контур.lineTo(kRight, kJoint);
    контур.lineTo(kRight, kH - 4);
    s.path(контур);
    // The drilled hole below the screw's end, the tapped thread's crests thin.
    s.line({kX - kRoot, kEnd}, {kX - kRoot, kBottom});
    s.line({kX + kRoot, kEnd}, {kX + kRoot, kBottom});
    s.line({kX - kRoot, kBottom}, {kX, kBottom + 3.3});
    s.line({kX + kRoot, kBottom}, {kX, kBottom + 3.3});
    s.line({kX - kR, kEnd}, {kX - kR, kBottom - 3}, LineKind::Thin);
    s.line({kX + kR, kEnd}, {kX + kR, kBottom - 3}, LineKind::Thin);
    s.line({kX - kR, kBottom - 3}, {kX + kR, kBottom - 3});
    // The lower part runs on past the picture's foot: a break line.
    s.line({kLeft - 3, kH - 4}, {kRight + 3, kH - 4}, LineKind::Thin);

    // The screw: shank, thread roots from where the thread starts, end.
    const double стержень = сунута ? kTop + kSink : подГоловой;
    const double начало = вид.установочный ? стержень + 2 : kTop + 8;
    s.rect({kX - kR, стержень, 2 * kR, kEnd - 1.5 - стержень}, LineKind::Contour, Qt::white);
    s.line({kX - kR, kEnd - 1.5}, {kX - kR + 1.5, kEnd});
    s.line({kX + kR, kEnd - 1.5}, {kX + kR - 1.5, kEnd});
    s.line({kX - kR + 1.5, kEnd}, {kX + kR - 1.5, kEnd});
    s.line({kX - kRoot, начало}, {kX - kRoot, kEnd - 1.5}, LineKind::Thin);
    s.line({kX + kRoot, начало}, {kX + kRoot, kEnd - 1.5}, LineKind::Thin);
    s.line({kX - kR, начало}, {kX + kR, начало});
    if (вид.установочный && вид.голова == Голова::Квадрат) {
        // The drilled end.
        s.line({kX - 3, kEnd}, {kX - 3, kEnd - 6}, LineKind::Hidden);
        s.line({kX + 3, kEnd}, {kX + 3, kEnd - 6}, LineKind::Hidden);
        s.line({kX - 3, kEnd - 6}, {kX, kEnd - 8}, LineKind::Hidden);
        s.line({kX + 3, kEnd - 6}, {kX, kEnd - 8}, LineKind::Hidden);
    }

    // Head and washer.
    if (вид.шайба) {
        s.rect({kX - 14, подГоловой, 28, kWasher}, LineKind::Contour, QColor(225, 225, 225));
        if (вид.голова == Голова::Шестигранник)
            s.line({kX + 8, подГоловой}, {kX + 11, kTop}, LineKind::Contour);  // the spring washer's split
    }
    if (!сунута)
        головка(s, вид.голова, вид.голова == Голова::Полукруглая ? подГоловой - 13 : подГоловой - 12, подГоловой);
    else головка(s, вид.голова, kTop, kTop);
    s.centreLine({kX, 2}, {kX, kBottom + 3.3}, 3);

    // A over the clamped part, on the left.
    s.dimVertical({kLeft, kTop}, {kLeft, kJoint}, kLeft - 8, QStringLiteral("A"));
    // The washer (label beside it) and the screw-in depth (label beside it).
    if (вид.шайба) {
        s.line({kX + 14, подГоловой}, {kRight + 9, подГоловой}, LineKind::Thin);
        s.line({kRight, kTop}, {kRight + 9, kTop}, LineKind::Thin);
        s.dimNarrow({kRight + 6, подГоловой}, {kRight + 6, kTop}, 3);
    }
    s.dimVertical({kRight, kJoint}, {kX + kR, kEnd}, kRight + 6);
}

KIT_PICTURES(регистрация)
{
    for (const auto& в : винтыДлины) {
        const std::string_view подпись = в.подпись;
        kit::registerPicture(длинаВинта(подпись),
                             [подпись] { return Sketch::make(kW, kH, [подпись](Sketch& s) { винт(s, подпись); }); });
    }
}

}  // namespace

}  // namespace fasteners::pictures
