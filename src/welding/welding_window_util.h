// What the welding windows share beyond the shared window helpers: their
// font on every control, and reading the program's list numbers.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/results.h"
#include "kit/style.h"
#include "shell/shared/change_order.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <initializer_list>

namespace welding {

using shared::filterKeys;
using shared::qs;

inline QFont windowFont(bool bold = false) { return kit::font(QStringLiteral("MS Sans Serif"), 8.25, bold); }

using shared::useFontEverywhere;

// Shows a sketch, drawing it on its first showing only: a window opens
// without making the pictures it does not show.
inline void showSketch(kit::PictureBox& box, const QString& pictureId)
{
    if (box.picture().isNull()) box.setPicture(kit::picture(pictureId));
    box.setVisible(true);
}

// A list item the program wrote with a comma (a pipe diameter, a norm) or
// the user's own text: either decimal sign reads, so that the program's
// items never fail under a point locale.
inline double listNumber(const QString& text) { return kit::parseNumber(kit::toLocaleSign(text)); }

// The same read for a text that may name no number yet (a list text being
// typed): nullopt instead of the run-time error.
inline std::optional<double> listNumberIn(const QString& text)
{
    double v = 0;
    if (!kit::tryParseNumber(kit::toLocaleSign(text), &v)) return std::nullopt;
    return v;
}

// Refuses an input no seam can have, with the focus in its box.
inline void refuseIf(bool impossible, const QString& text, kit::Control& box)
{
    if (impossible) throw kit::Failed{text, &box};
}

// A pipe no thinner than twice its wall. Its diameter is picked from a list,
// its wall typed or picked: whichever of the two the user changed last
// (the wall, before either) is what to mend.
inline void checkPipeWall(double D, double S, const shared::ПорядокИзменений& изменения, kit::Control& диаметр,
                          kit::Control& стенка)
{
    if (!(D < 2 * S)) return;
    const QString text =
        QStringLiteral("Диаметр трубы не может быть меньше") + QChar(13) + QStringLiteral("удвоенной толщины стенки!");
    throw изменения.выбрать({{kit::Failed{text, &стенка}}, {kit::Failed{text, &диаметр}}});
}

// Records the user's change of a pipe's diameter or wall, typed (the
// results of before then no longer stand) or picked (before the pick's own
// handler, set first, computes).
inline void watchPipeBoxes(shared::ПорядокИзменений& изменения, kit::Results& результаты,
                           std::initializer_list<kit::ComboBox*> boxes)
{
    for (kit::ComboBox* c : boxes) {
        c->Change = [&изменения, &результаты, c] {
            изменения.изменён(*c);
            результаты.clear();
        };
        c->Click = [&изменения, c, picked = c->Click] {
            изменения.изменён(*c);
            if (picked) picked();
        };
    }
}

// The bevel of an edge (its box takes no minus): its tangent must stay finite.
inline void checkBevel(double angleDeg, kit::Control& box)
{
    refuseIf(angleDeg >= 90, QStringLiteral("угол фаски (А°) должен быть менее 90°"), box);
}

}  // namespace welding
