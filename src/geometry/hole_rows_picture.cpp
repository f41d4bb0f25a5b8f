#include "geometry/hole_rows_picture.h"

#include "kit/picture.h"
#include "kit/sketch.h"
#include "kit/style.h"

#include <algorithm>
#include <cmath>

namespace geometry::holes {

namespace {

using kit::Anchor;
using kit::LineKind;
using kit::Sketch;

constexpr int kSize = 200;
const QColor kFirst(192, 0, 0);
const QColor kAxes(0, 0, 128);

// A point `d` pixels from `from` at `deg` on the picture, counter-clockwise
// (y grows downwards).
QPointF towards(QPointF from, double deg, double d)
{
    const double a = deg * std::acos(-1.0) / 180;
    return {from.x() + d * std::cos(a), from.y() - d * std::sin(a)};
}

// The axes through a point, the whole picture across, as the circle's are.
void axes(Sketch& s, QPointF at, int size)
{
    s.centreLine({12, at.y()}, {size - 16.0, at.y()});
    s.centreLine({at.x(), size - 12.0}, {at.x(), 16});
    const QColor was = s.color();
    s.setColor(kAxes);
    s.arrowhead({size - 8.0, at.y()}, 0);
    s.arrowhead({at.x(), 8}, 90);
    s.line({size - 16.0, at.y()}, {size - 8.0, at.y()}, LineKind::Thin);
    s.line({at.x(), 16}, {at.x(), 8}, LineKind::Thin);
    s.text({size - 10.0, at.y() + 4}, QStringLiteral("X"), Anchor::TopRight);
    s.text({at.x() + 5, 6}, QStringLiteral("Y"), Anchor::TopLeft);
    s.setColor(was);
}

void hole(Sketch& s, QPointF c, double r, bool first)
{
    s.circle(c, r, LineKind::Contour, first ? kFirst : QColor(Qt::white));
}

// What a line of holes is laid out by: the first hole's place, the pitch
// and the line's angle to X.
const kit::PictureRegistration linePicture(QString::fromLatin1(рисунокПрямой), [] {
    return Sketch::make(kSize, kSize, [](Sketch& s) {
        const QPointF first{52, 150};
        const double pitch = 44, angle = 30;
        axes(s, first, kSize);
        std::vector<QPointF> h;
        for (int i = 0; i < 4; ++i) h.push_back(towards(first, angle, pitch * i));
        s.centreLine(h.front(), h.back(), 10);
        for (std::size_t i = 0; i < h.size(); ++i) hole(s, h[i], 6, i == 0);
        s.dimAligned(h[1], h[2], 16, QStringLiteral("шаг"));
        s.dimAngle(first, 66, 0, angle, QStringLiteral("угол"));
        s.leader(first, {30, 172}, -0.1, QString());
        s.text({26, 176}, QStringLiteral("X0; Y0"), Anchor::Top);
    });
});

// What a grid is laid out by: the first hole's place, the pitches along X
// and Y, and the angle the grid is turned by.
const kit::PictureRegistration gridPicture(QString::fromLatin1(рисунокСетки), [] {
    return Sketch::make(kSize, kSize, [](Sketch& s) {
        const QPointF first{52, 150};
        const double pitchX = 50, pitchY = 44, angle = 20;
        axes(s, first, kSize);
        const auto at = [&](int row, int column) {
            return towards(towards(first, angle, pitchX * column), angle + 90, pitchY * row);
        };
        for (int r = 0; r < 2; ++r) s.centreLine(at(r, 0), at(r, 2), 8);
        for (int c = 0; c < 3; ++c) s.centreLine(at(0, c), at(1, c), 8);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) hole(s, at(r, c), 6, r == 0 && c == 0);
        s.dimAligned(at(1, 0), at(1, 1), 16, QStringLiteral("шаг X"));
        s.dimAligned(at(0, 2), at(1, 2), -16, QStringLiteral("шаг Y"));
        s.dimAngle(first, 70, 0, angle, QStringLiteral("угол"));
        s.leader(first, {30, 172}, -0.1, QString());
        s.text({26, 176}, QStringLiteral("X0; Y0"), Anchor::Top);
    });
});

}  // namespace

QPixmap рядыОтверстий(const std::vector<Центр>& h, int ряды, int столбцы, int size)
{
    if (h.empty() || ряды < 1 || столбцы < 1 || std::size_t(ряды) * std::size_t(столбцы) != h.size()) return {};
    // The holes' extent fitted to the picture, room left about it for the
    // numbers and the axes' arrows.
    double minX = h[0].x, maxX = h[0].x, minY = h[0].y, maxY = h[0].y;
    for (const Центр& c : h) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const double room = 28, extent = std::max(maxX - minX, maxY - minY);
    const double k = extent > 0 ? (size - 2 * room) / extent : 1;
    const double ox = (size - (maxX - minX) * k) / 2, oy = (size + (maxY - minY) * k) / 2;
    std::vector<QPointF> p;
    p.reserve(h.size());
    for (const Центр& c : h) p.push_back({ox + (c.x - minX) * k, oy - (c.y - minY) * k});
    const auto at = [&](int row, int column) { return p[std::size_t(row * столбцы + column)]; };
    const auto apart = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };

    // The holes as wide as the nearer neighbours let them be.
    double spacing = size;
    if (столбцы > 1) spacing = std::min(spacing, apart(at(0, 0), at(0, 1)));
    if (ряды > 1) spacing = std::min(spacing, apart(at(0, 0), at(1, 0)));
    const double r = std::clamp(spacing * 0.3, 1.0, 6.0);

    return Sketch::make(
        size, size,
        [&](Sketch& s) {
            axes(s, p[0], size);
            // Centre lines only where they leave the holes apart.
            if (spacing >= 6) {
                if (столбцы > 1)
                    for (int row = 0; row < ряды; ++row) s.centreLine(at(row, 0), at(row, столбцы - 1), 6);
                if (ряды > 1)
                    for (int column = 0; column < столбцы; ++column)
                        s.centreLine(at(0, column), at(ряды - 1, column), 6);
            }
            for (std::size_t i = 1; i < p.size(); ++i) hole(s, p[i], r, false);
            // The first is marked, and seen however small the holes.
            hole(s, p[0], std::max(r, 2.5), true);

            // Numbers off the corner away from the middle of the holes,
            // aslant, so that no axis or centre line runs through them.
            double cx = 0, cy = 0;
            for (const QPointF& q : p) {
                cx += q.x();
                cy += q.y();
            }
            cx /= double(p.size());
            cy /= double(p.size());
            s.setFont(kit::font(QStringLiteral("Arial"), 7));
            std::vector<std::size_t> numbered{0};
            if (ряды > 1 && столбцы > 1) numbered.push_back(std::size_t(столбцы - 1));
            numbered.push_back(p.size() - 1);
            for (std::size_t i : numbered) {
                const double dx = p[i].x() < cx - 1e-9 ? -1 : 1, dy = p[i].y() > cy + 1e-9 ? 1 : -1;
                const double d = (std::max(r, 2.5) + 6) / std::sqrt(2.0);
                const Anchor a = dx < 0 ? (dy < 0 ? Anchor::BottomRight : Anchor::TopRight)
                                        : (dy < 0 ? Anchor::BottomLeft : Anchor::TopLeft);
                s.text({p[i].x() + dx * d, p[i].y() + dy * d}, QString::number(i + 1), a);
            }
        },
        Qt::transparent);
}

}  // namespace geometry::holes
