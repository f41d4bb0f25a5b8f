// The fifteen signs of form and position tolerances, 47 x 23 pixels each:
// a black sign on white in a thin frame.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <functional>

namespace {

using kit::LineKind;
constexpr LineKind тонкая = LineKind::Thin;
const QPointF ц(23, 11);  // middle of the picture

QPixmap знак(const std::function<void(kit::Sketch&)>& draw)
{
    return kit::Sketch::make(47, 23, [&](kit::Sketch& s) {
        s.rect({0, 0, 46, 22}, тонкая);
        draw(s);
    });
}

// An arrow from a to its tip b.
void стрелка(kit::Sketch& s, QPointF a, QPointF b, double dirDeg)
{
    s.line(a, b, тонкая);
    s.arrowhead(b, dirDeg);
}

const std::function<void(kit::Sketch&)> знаки[15] = {
    // straightness: a horizontal line
    [](kit::Sketch& s) {
        s.line({11, 11}, {35, 11}, тонкая);
    },
    // flatness: a parallelogram
    [](kit::Sketch& s) {
        s.polygon({{QPointF(11, 16), QPointF(29, 16), QPointF(35, 6), QPointF(17, 6)}}, тонкая);
    },
    // roundness: a circle
    [](kit::Sketch& s) { s.circle(ц, 7, тонкая); },
    // cylindricity: a circle between two slanted parallels touching it
    [](kit::Sketch& s) {
        s.circle(ц, 5, тонкая);
        s.line({12.9, 20}, {21.9, 2}, тонкая);
        s.line({24.1, 20}, {33.1, 2}, тонкая);
    },
    // parallelism: two slanted parallels
    [](kit::Sketch& s) {
        s.line({15, 19}, {23, 3}, тонкая);
        s.line({23, 19}, {31, 3}, тонкая);
    },
    // perpendicularity: a vertical on a horizontal
    [](kit::Sketch& s) {
        s.line({12, 18}, {34, 18}, тонкая);
        s.line({23, 18}, {23, 3}, тонкая);
    },
    // inclination: an acute angle open to the right
    [](kit::Sketch& s) {
        s.line({12, 18}, {35, 18}, тонкая);
        s.line({12, 18}, {33, 5}, тонкая);
    },
    // coaxiality: two concentric circles
    [](kit::Sketch& s) {
        s.circle(ц, 3, тонкая);
        s.circle(ц, 8, тонкая);
    },
    // symmetry: three horizontals, the middle one longer
    [](kit::Sketch& s) {
        s.line({17, 6}, {29, 6}, тонкая);
        s.line({12, 11}, {34, 11}, тонкая);
        s.line({17, 16}, {29, 16}, тонкая);
    },
    // position: a circle with a cross through its centre
    [](kit::Sketch& s) {
        s.circle(ц, 5, тонкая);
        s.line({23, 2}, {23, 20}, тонкая);
        s.line({13, 11}, {33, 11}, тонкая);
    },
    // intersection of axes: an oblique cross
    [](kit::Sketch& s) {
        s.line({16, 4}, {30, 18}, тонкая);
        s.line({16, 18}, {30, 4}, тонкая);
    },
    // runout: one slanted arrow
    [](kit::Sketch& s) {
        стрелка(s, {16, 19}, {30, 3}, 49);
    },
    // total runout: two slanted arrows on a common base
    [](kit::Sketch& s) {
        s.line({11, 19}, {31, 19}, тонкая);
        стрелка(s, {12, 19}, {24, 3}, 53);
        стрелка(s, {22, 19}, {34, 3}, 53);
    },
    // profile of a line: an arc open downwards
    [](kit::Sketch& s) {
        s.arc({23, 17}, 10, 0, 180, тонкая);
    },
    // profile of a surface: a half circle on a base line
    [](kit::Sketch& s) {
        s.arc({23, 17}, 10, 0, 180, тонкая);
        s.line({13, 17}, {33, 17}, тонкая);
    },
};

KIT_PICTURES(регистрация)
{
    for (int i = 0; i < 15; ++i)
        kit::registerPicture(QStringLiteral("tolsymbol%1").arg(i + 1), [i] { return знак(знаки[i]); });
}

}  // namespace
