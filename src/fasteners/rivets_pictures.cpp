// The drawings of the solid rivets window. The rivet lies along the picture
// with its head at the left; the dimension lines end where the window's six
// labels stand: the angle at the left, the rounded part and the shank above,
// the countersunk or flat part below the head, the head and the length at the
// bottom.
#include "fasteners/rivets_pictures.h"

#include "fasteners/rivet_heads.h"
#include "kit/picture.h"
#include "kit/sketch.h"

namespace fasteners::pictures {

namespace {

using kit::LineKind;
using kit::Sketch;
using Г = ГоловкаЗаклепки;

constexpr int kW = 290, kH = 185;
constexpr double kY = 85;           // axis
constexpr double kFace = 90;        // bearing face of the head
constexpr double kEnd = 262;        // end of the shank
constexpr double kD = 14, kR = 34;  // half the shank and the head across

Г головка(Заклепка з)
{
    switch (з) {
    case Заклепка::Г10299: return Г::Полукруглая;
    case Заклепка::Г10300: return Г::Потайная;
    case Заклепка::Г10301: return Г::Полупотайная;
    case Заклепка::Г10302: return Г::Низкая;
    case Заклепка::Г10303: return Г::Плоская;
    }
    return Г::Полукруглая;
}

void заклепка(Sketch& s, Заклепка з)
{
    const Г вид = головка(з);
    const double h = вид == Г::Полукруглая ? 28 : вид == Г::Низкая ? 18 : вид == Г::Плоская ? 16 : 22;
    const double купол = вид == Г::Полупотайная ? 10 : 0;
    s.path(головкаЗаклепки(вид, kFace, kY, kR, h, kD, купол));
    s.rect({kFace, kY - kD, kEnd - kFace, 2 * kD});
    s.centreLine({kFace - h - купол - 8, kY}, {kEnd + 8, kY});
    const double верх = kFace - h - купол;  // the head's far end

    // The head across: down to the label at the bottom left. The extension
    // lines stop at the head's edge, short of a rounded head.
    const bool круглая = вид == Г::Полукруглая || вид == Г::Низкая;
    const double край = круглая ? kFace - h / 2 : kFace - h;
    // Right of the countersink angle's figure at the left.
    s.dimVertical({34, kY - kR}, {34, kY + kR}, 34);
    s.line({34, kY + kR}, {34, 160}, LineKind::Thin);
    s.line({24, kY - kR}, {край, kY - kR}, LineKind::Thin);
    s.line({24, kY + kR}, {край, kY + kR}, LineKind::Thin);
    // The shank across: a leader up to the label at the top right.
    s.dimVertical({245, kY - kD}, {245, kY + kD}, 245);
    s.line({245, kY - kD}, {228, 38}, LineKind::Thin);
    // The length, from the bearing face (the flat head from its far side's
    // chamfer on) to the end: the label at the bottom right.
    const double от = з == Заклепка::Г10303 ? kFace + 20 : kFace;
    s.dimHorizontal({kFace, kY + kD}, {kEnd, kY + kD}, 152);
    s.line({(от + kEnd) / 2 + 15, 152}, {(от + kEnd) / 2 + 15, 160}, LineKind::Thin);
    // The rounded part above the head, its shelf under the label.
    if (вид == Г::Полукруглая || вид == Г::Низкая || вид == Г::Полупотайная) {
        const double a = вид == Г::Полупотайная ? kFace - h : kFace;
        s.dimHorizontal({верх, kY}, {a, kY - kR}, 35);
        s.line({верх, 35}, {верх, kY}, LineKind::Thin);
        s.line({(верх + a) / 2, 35}, {180, 35}, LineKind::Thin);
    }
    // The countersunk or flat part below the head.
    if (вид == Г::Потайная || вид == Г::Полупотайная || вид == Г::Плоская) {
        s.dimHorizontal({kFace - h, kY + kR}, {kFace, kY + kD}, 124);
        s.line({kFace, 124}, {160, 124}, LineKind::Thin);
    }
    // The countersink angle: an arc across the cone, its label beside it.
    if (вид == Г::Потайная || вид == Г::Полупотайная) {
        s.arc({kFace + 20, kY}, 48, 150, 60, LineKind::Thin);
    }
    if (вид == Г::Плоская) s.text({kFace - h / 2, 20}, QStringLiteral("15° max"));
}

void миниатюра(Sketch& s, Заклепка з)
{
    const Г вид = головка(з);
    const double h = вид == Г::Полукруглая ? 7 : вид == Г::Низкая ? 5 : 5;
    s.path(головкаЗаклепки(вид, 12, 9, 7, h, 3, вид == Г::Полупотайная ? 3 : 0), LineKind::Thin);
    s.rect({12, 6, 20, 6}, LineKind::Thin);
}

KIT_PICTURES(регистрация)
{
    for (Заклепка з : {Заклепка::Г10299, Заклепка::Г10300, Заклепка::Г10301, Заклепка::Г10302, Заклепка::Г10303}) {
        kit::registerPicture(чертежЗаклепки(з),
                             [з] { return Sketch::make(kW, kH, [з](Sketch& s) { заклепка(s, з); }); });
        kit::registerPicture(миниатюраЗаклепки(з),
                             [з] { return Sketch::make(34, 18, [з](Sketch& s) { миниатюра(s, з); }); });
    }
}

}  // namespace

}  // namespace fasteners::pictures
