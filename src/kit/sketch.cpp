/*
 * Draws technical sketches on an image: contours, broken lines, hatching, dimensions and labels.
 * The dimension methods work out points and directions and hand them to the line, arc, arrowhead
 * and text methods; every label ends in text, the one place that draws and logs it. Angles are in
 * degrees, counter-clockwise from the right, although y grows downwards. The painter stays open on
 * the image until make ends it or the sketch is destroyed. The current text log is one pointer
 * shared by all sketches.
 */
#include "kit/sketch.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {

namespace {

constexpr double kContourWidth = 2.0;
constexpr double kThinWidth = 1.0;
constexpr double kExtensionBeyond = 3.0;  // extension lines run past the dimension line

// Patterns of the broken lines, in pixels: dash, gap, dash, gap, ...
const std::vector<double>& pattern(LineKind kind)
{
    static const std::vector<double> hidden{4, 2.5};
    static const std::vector<double> centre{11, 2.5, 1.5, 2.5};
    static const std::vector<double> phantom{11, 2.5, 1.5, 2.5, 1.5, 2.5};
    static const std::vector<double> none;
    switch (kind) {
    case LineKind::Hidden: return hidden;
    case LineKind::Centre: return centre;
    case LineKind::Phantom: return phantom;
    // An empty pattern means a solid line; callers test for that before they fit dashes.
    default: return none;
    }
}

// The step of length 1 in a direction as seen on the picture: 90 degrees gives (0, -1), which is
// up.
QPointF unit(double deg)
{
    const double r = qDegreesToRadians(deg);
    return {std::cos(r), -std::sin(r)};  // y grows downwards
}

// The reverse of unit: from (0, 0) to (0, -10) is 90 degrees. The result lies between -180 and
// 180.
double dirOf(QPointF from, QPointF to)
{
    return qRadiansToDegrees(std::atan2(-(to.y() - from.y()), to.x() - from.x()));
}

double len(QPointF v) { return std::hypot(v.x(), v.y()); }

SketchTextLog* g_textLog = nullptr;

}  // namespace

// Logs nest: each remembers the one in force before it and puts it back when destroyed, so they
// must be destroyed in the reverse order of their making.
SketchTextLog::SketchTextLog(bool setAside) : m_outer(g_textLog), m_setAside(setAside) { g_textLog = this; }
SketchTextLog::~SketchTextLog() { g_textLog = m_outer; }

QString diameterText(const QString& value) { return QString(QChar(0x2300)) + value; }
QString radiusText(const QString& value) { return QStringLiteral("R") + value; }

Sketch::Sketch(int w, int h, QColor background)
    : m_image(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied),
      m_font(kit::font(QStringLiteral("Arial"), 8.25))
{
    m_image.fill(background);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

Sketch::~Sketch()
{
    // The painter has to let go of the image before the image is destroyed; after make it is
    // already ended.
    if (m_painter.isActive()) m_painter.end();
}

QPixmap Sketch::make(int w, int h, const std::function<void(Sketch&)>& draw, QColor background)
{
    Sketch s(w, h, background);
    draw(s);
    // Ending the painter first completes the drawing and frees the image to be moved out.
    s.m_painter.end();
    // Handed over, not copied: the drawing is never used again.
    return QPixmap::fromImage(std::move(s.m_image));
}

// A deep copy, so drawing that goes on afterwards does not change the picture handed out.
QImage Sketch::image() const { return m_image.copy(); }
QPixmap Sketch::pixmap() const { return QPixmap::fromImage(m_image.copy()); }

QPen Sketch::pen(LineKind kind) const
{
    QPen p(m_color);
    p.setJoinStyle(Qt::MiterJoin);
    if (kind == LineKind::Contour) {
        p.setWidthF(kContourWidth);
        p.setCapStyle(Qt::SquareCap);
        return p;
    }
    p.setWidthF(kThinWidth);
    const auto& pat = pattern(kind);
    if (pat.empty()) {
        p.setCapStyle(Qt::SquareCap);
    } else {
        // Square caps would lengthen each dash at both ends and eat into the gaps.
        p.setCapStyle(Qt::FlatCap);
        // Qt counts a dash pattern in pen widths, which are pixels here only because the thin
        // width is 1.
        p.setDashPattern(QList<qreal>(pat.begin(), pat.end()));
    }
    return p;
}

// Runs a drawing with the pen of the given kind and no brush, so fills have to be painted
// separately. The half-pixel shift applies to the thin width of 1; the contour's 2 already covers
// one whole pixel on either side of a whole coordinate.
void Sketch::strokeWith(LineKind kind, const std::function<void()>& draw)
{
    m_painter.save();
    const QPen p = pen(kind);
    m_painter.setPen(p);
    m_painter.setBrush(Qt::NoBrush);
    // An odd width drawn on whole coordinates fills one pixel row exactly.
    if (int(std::lround(p.widthF())) % 2 == 1) m_painter.translate(0.5, 0.5);
    draw();
    m_painter.restore();
}

void Sketch::line(QPointF a, QPointF b, LineKind kind)
{
    const auto& pat = pattern(kind);
    const double L = len(b - a);
    if (pat.empty() || L < 1e-9) {
        strokeWith(kind, [&] { m_painter.drawLine(a, b); });
        return;
    }
    // Broken lines start and end with a dash: fit a whole number of periods
    // between two dashes and stretch them a little.
    double period = 0;
    for (double v : pat) period += v;
    const double first = pat.front();
    const double n = std::round((L - first) / period);
    // For a centre line this means anything shorter than 19.75 pixels, for a hidden line shorter
    // than 7.25.
    if (n < 1) {
        // Too short for the pattern: one dash.
        strokeWith(LineKind::Thin, [&] { m_painter.drawLine(a, b); });
        return;
    }
    const QPointF u = (b - a) / L;
    // Cover the end pixels whole, as a solid thin line with square caps does.
    a -= u * 0.5;
    const double span = L + 1;
    // Stretches dashes and gaps alike so that the last dash ends exactly at the end: for the line
    // of 100, 101 / (5 · 17.5 + 11) is about 1.025.
    const double scale = span / (n * period + first);
    m_painter.save();
    QPen p(m_color, kThinWidth, Qt::SolidLine, Qt::FlatCap);
    m_painter.setPen(p);
    // This branch does not go through strokeWith, so it makes the same half-pixel shift itself to
    // line up with solid thin lines.
    m_painter.translate(0.5, 0.5);
    double pos = 0;
    size_t i = 0;
    // The small tolerance keeps rounding in the summed lengths from adding a speck after the last
    // dash.
    while (pos < span - 1e-6) {
        const double seg = pat[i % pat.size()] * scale;
        const double end = std::min(span, pos + seg);
        // Even places are dashes and odd ones gaps. This holds across repeats only because each
        // pattern has an even number of entries.
        if (i % 2 == 0) m_painter.drawLine(a + u * pos, a + u * end);
        pos = end;
        ++i;
    }
    m_painter.restore();
}

void Sketch::polyline(const QPolygonF& points, LineKind kind)
{
    if (pattern(kind).empty()) {
        strokeWith(kind, [&] { m_painter.drawPolyline(points); });
        return;
    }
    // Each side of a broken line is fitted on its own, so every corner is met by dashes and never
    // falls in a gap.
    for (int i = 1; i < points.size(); ++i) line(points[i - 1], points[i], kind);
}

void Sketch::polygon(const QPolygonF& points, LineKind kind, const QColor& fill)
{
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    // The fill goes first so that the outline lies over it; an invalid colour means no fill.
    if (fill.isValid()) {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPath(p);
        m_painter.restore();
    }
    if (pattern(kind).empty()) {
        strokeWith(kind, [&] { m_painter.drawPolygon(points); });
        return;
    }
    // The remainder leads the last point back to the first, which closes the outline.
    for (int i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], kind);
}

void Sketch::rect(const QRectF& r, LineKind kind, const QColor& fill)
{
    polygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}), kind, fill);
}

void Sketch::path(const QPainterPath& pth, LineKind kind, const QColor& fill)
{
    if (fill.isValid()) {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPath(pth);
        m_painter.restore();
    }
    // Broken kinds here take the pen's own dash pattern, so unlike in line the dashes are not
    // fitted to the length and may stop in a gap. Circles and ellipses come this way too.
    strokeWith(kind, [&] { m_painter.drawPath(pth); });
}

void Sketch::circle(QPointF centre, double r, LineKind kind, const QColor& fill) { ellipse(centre, r, r, kind, fill); }

void Sketch::ellipse(QPointF centre, double rx, double ry, LineKind kind, const QColor& fill)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    path(p, kind, fill);
}

void Sketch::arc(QPointF centre, double r, double startDeg, double spanDeg, LineKind kind)
{
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from the right as unit
    // does: 45.5 degrees becomes 728.
    strokeWith(kind, [&] { m_painter.drawArc(box, int(std::lround(startDeg * 16)), int(std::lround(spanDeg * 16))); });
}

void Sketch::centreLine(QPointF a, QPointF b, double overshoot)
{
    const double L = len(b - a);
    // Ends that coincide give no direction to extend in, and dividing by their distance would
    // spoil the points.
    if (L > 0 && overshoot != 0) {
        const QPointF u = (b - a) / L;
        a -= u * overshoot;
        b += u * overshoot;
    }
    line(a, b, LineKind::Centre);
}

void Sketch::centreCross(QPointF c, double r, double overshoot)
{
    const double h = r + overshoot;
    line({c.x() - h, c.y()}, {c.x() + h, c.y()}, LineKind::Centre);
    line({c.x(), c.y() - h}, {c.x(), c.y() + h}, LineKind::Centre);
}

void Sketch::hatch(const QPolygonF& region, double angleDeg, double spacing)
{
    QPainterPath p;
    p.addPolygon(region);
    p.closeSubpath();
    hatch(p, angleDeg, spacing);
}

// Fills a region with parallel lines: the corners of its box are projected on the direction across
// the lines to find the range to sweep, and each line is drawn too long and cut to the region by
// the clip.
void Sketch::hatch(const QPainterPath& region, double angleDeg, double spacing)
{
    // With a spacing of zero or less the sweep below would never reach its end.
    if (spacing <= 0 || region.isEmpty()) return;
    const QPointF d = unit(angleDeg);  // along the hatch lines
    const QPointF n(-d.y(), d.x());    // across them
    const QRectF box = region.boundingRect().adjusted(-2, -2, 2, 2);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    double lo = 1e300, hi = -1e300;
    for (const QPointF& c : corners) {
        const double t = QPointF::dotProduct(c, n);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // The box's diagonal, taken both ways from the foot of each line, is enough to cross the whole
    // box at any angle.
    const double reach = len(box.bottomRight() - box.topLeft());
    const QPointF mid = box.center();
    const double tm = QPointF::dotProduct(mid, n);
    m_painter.save();
    // Intersecting keeps a clip that is already set on the painter in force.
    m_painter.setClipPath(region, Qt::IntersectClip);
    QPen p(m_color, kThinWidth, Qt::SolidLine, Qt::FlatCap);
    m_painter.setPen(p);
    // Lines at whole multiples of the spacing from the origin, so that two
    // regions of one part hatched apart line up.
    for (double t = std::ceil(lo / spacing) * spacing; t <= hi; t += spacing) {
        // The middle of the box moved across the lines until its projection is t, which keeps
        // every line centred on the region.
        const QPointF base = mid + n * (t - tm);
        m_painter.drawLine(base - d * reach, base + d * reach);
    }
    m_painter.restore();
}

// Draws a filled head whose tip is exactly at the given point and which points along dirDeg; the
// base lies behind the tip, so callers pass the direction of pointing, not that of the line's
// body.
void Sketch::arrowhead(QPointF tip, double dirDeg)
{
    const QPointF u = unit(dirDeg);
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * kArrowLength;
    QPolygonF head({tip, base + n * kArrowHalfWidth, base - n * kArrowHalfWidth});
    m_painter.save();
    m_painter.translate(0.5, 0.5);  // on the axis of a thin line
    m_painter.setPen(QPen(m_color, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(m_color);
    m_painter.drawPolygon(head);
    m_painter.restore();
}

void Sketch::dimText(QPointF mid, double dirDeg, const QString& s)
{
    if (s.isEmpty()) return;
    // Texts read from left to right or from bottom to top, standing on
    // (left of) the dimension line.
    double a = std::fmod(dirDeg, 360.0);
    if (a < 0) a += 360;
    // Folds the angle to above -89.5 and up to 90.5: 180 becomes 0, 270 becomes 90 and 300 becomes
    // -60. The half degree of slack keeps a nearly vertical line, say at 90.2, reading upwards.
    if (a > 90.5 && a <= 270.5) a -= 180;
    if (a > 270.5) a -= 360;
    // Square to the reading direction and towards the top of the letters: for text running
    // upwards, at 90, it points left.
    const QPointF up = unit(a + 90);
    text(mid + up * 1.5, s, Anchor::Bottom, a);
}

void Sketch::dimLine(QPointF a, QPointF b, const QString& s)
{
    const double L = len(b - a);
    if (L < 1e-9) return;
    line(a, b, LineKind::Thin);
    const double dir = dirOf(a, b);
    // Both arrowheads fit between the ends with at least 2 pixels of line left between them.
    if (L >= 2 * kArrowLength + 2) {
        arrowhead(a, dir + 180);
        arrowhead(b, dir);
    } else {
        // No room inside: arrows from outside.
        const QPointF u = (b - a) / L;
        line(a - u * (kArrowLength + 5), a, LineKind::Thin);
        line(b, b + u * (kArrowLength + 5), LineKind::Thin);
        arrowhead(a, dir);
        arrowhead(b, dir + 180);
    }
    dimText((a + b) / 2, dir, s);
}

// A dimension for a gap too small for its text: the arrows always point inwards from outside, and
// the text stands over the tail beyond b. The tail's length is not checked against the text, so
// the caller has to choose it to suit.
void Sketch::dimNarrow(QPointF a, QPointF b, double tail, const QString& s)
{
    const double L = len(b - a);
    if (L < 1e-9) return;
    const QPointF u = (b - a) / L;
    const double dir = dirOf(a, b);
    line(a - u * (kArrowLength + tail), b + u * (kArrowLength + tail), LineKind::Thin);
    arrowhead(a, dir);
    arrowhead(b, dir + 180);
    dimText(b + u * (kArrowLength + tail / 2 + 2), dir, s);
}

void Sketch::dimAligned(QPointF a, QPointF b, double offset, const QString& s)
{
    const double L = len(b - a);
    if (L < 1e-9) return;
    const QPointF u = (b - a) / L;
    // For a line drawn from left to right this points up, so a positive offset puts the dimension
    // above it and a negative one below.
    const QPointF n(u.y(), -u.x());  // left of a->b on the picture
    const QPointF A = a + n * offset, B = b + n * offset;
    if (std::abs(offset) > 1e-9) {
        const QPointF beyond = n * (offset > 0 ? kExtensionBeyond : -kExtensionBeyond);
        line(a, A + beyond, LineKind::Thin);
        line(b, B + beyond, LineKind::Thin);
    }
    dimLine(A, B, s);
}

void Sketch::dimHorizontal(QPointF a, QPointF b, double y, const QString& s)
{
    const QPointF A(a.x(), y), B(b.x(), y);
    auto ext = [&](QPointF from, QPointF to) {
        if (std::abs(to.y() - from.y()) < 1e-9) return;
        // The extension line overshoots in the direction it already runs: from y = 100 to a
        // dimension at 60 it ends at 57.
        const double sgn = to.y() > from.y() ? 1 : -1;
        line(from, to + QPointF(0, sgn * kExtensionBeyond), LineKind::Thin);
    };
    ext(a, A);
    ext(b, B);
    // Ordered from left to right whichever point was given first.
    dimLine(A.x() <= B.x() ? A : B, A.x() <= B.x() ? B : A, s);
}

void Sketch::dimVertical(QPointF a, QPointF b, double x, const QString& s)
{
    const QPointF A(x, a.y()), B(x, b.y());
    auto ext = [&](QPointF from, QPointF to) {
        // A point already on the dimension line needs no extension line.
        if (std::abs(to.x() - from.x()) < 1e-9) return;
        const double sgn = to.x() > from.x() ? 1 : -1;
        line(from, to + QPointF(sgn * kExtensionBeyond, 0), LineKind::Thin);
    };
    ext(a, A);
    ext(b, B);
    // Bottom to top, so that the text reads upwards.
    dimLine(A.y() >= B.y() ? A : B, A.y() >= B.y() ? B : A, s);
}

void Sketch::dimDiameter(QPointF centre, double r, double dirDeg, const QString& s)
{
    const QPointF u = unit(dirDeg);
    const QPointF a = centre - u * r, b = centre + u * r;
    line(a, b, LineKind::Thin);
    arrowhead(a, dirDeg + 180);
    arrowhead(b, dirDeg);
    if (s.isEmpty()) return;
    // A text that already carries the diameter sign does not get a second one.
    const QString t = s.startsWith(QChar(0x2300)) ? s : diameterText(s);
    // Set off from the middle towards dirDeg, so that the text does not sit on the centre.
    dimText(centre + u * (r * 0.45), dirDeg, t);
}

void Sketch::dimRadius(QPointF centre, double r, double dirDeg, const QString& s)
{
    const QPointF u = unit(dirDeg);
    const QPointF b = centre + u * r;
    line(centre, b, LineKind::Thin);
    arrowhead(b, dirDeg);
    if (s.isEmpty()) return;
    const QString t = s.startsWith(QLatin1Char('R')) ? s : radiusText(s);
    dimText(centre + u * (r * 0.5), dirDeg, t);
}

void Sketch::dimAngle(QPointF vertex, double r, double startDeg, double spanDeg, const QString& s)
{
    // A radius of zero would also be divided by below.
    if (std::abs(spanDeg) < 1e-9 || r <= 0) return;
    arc(vertex, r, startDeg, spanDeg, LineKind::Thin);
    const double sgn = spanDeg > 0 ? 1 : -1;
    const double arrowArc = qRadiansToDegrees(kArrowLength / r);  // arc under an arrowhead
    const double end = startDeg + spanDeg;
    const QPointF pa = vertex + unit(startDeg) * r;
    const QPointF pb = vertex + unit(end) * r;
    // Chord directions of the arrowheads, so that their bases sit on the arc.
    const QPointF baseA = vertex + unit(startDeg + sgn * arrowArc) * r;
    const QPointF baseB = vertex + unit(end - sgn * arrowArc) * r;
    // Compares the length of the arc with the room for two arrowheads: 30 degrees at a radius of
    // 40 is about 20.9 pixels.
    if (std::abs(spanDeg) * M_PI / 180 * r >= 2 * kArrowLength + 2) {
        arrowhead(pa, dirOf(baseA, pa));
        arrowhead(pb, dirOf(baseB, pb));
    } else {
        // No room inside: the arc runs on past both rays, arrows from outside.
        const double over = 2.2 * arrowArc;
        // Starts outside the first ray and ends on it, whichever way the angle turns, because sgn
        // turns the start and the span together.
        arc(vertex, r, startDeg - sgn * over, sgn * over, LineKind::Thin);
        arc(vertex, r, end, sgn * over, LineKind::Thin);
        // The tip stays on the ray and points into the angle, so the head itself lies outside.
        arrowhead(pa, dirOf(pa, baseA));
        arrowhead(pb, dirOf(pb, baseB));
    }
    if (s.isEmpty()) return;
    const double mid = startDeg + spanDeg / 2;
    const QPointF at = vertex + unit(mid) * (r + 2);
    // Stand the text outside the arc, upright.
    const QPointF u = unit(mid);
    Anchor anchor;
    // Within about 20 degrees of the vertical the text is centred above or below the arc, and near
    // the horizontal it stands beside it. In between a corner faces the arc: at 45 degrees it is
    // the bottom left one, and the text grows up and to the right.
    if (std::abs(u.x()) < 0.35) anchor = u.y() < 0 ? Anchor::Bottom : Anchor::Top;
    else if (std::abs(u.y()) < 0.35) anchor = u.x() > 0 ? Anchor::Left : Anchor::Right;
    else if (u.x() > 0) anchor = u.y() < 0 ? Anchor::BottomLeft : Anchor::TopLeft;
    else anchor = u.y() < 0 ? Anchor::BottomRight : Anchor::TopRight;
    text(at, s, anchor);
}

void Sketch::leader(QPointF target, QPointF elbow, double shelf, const QString& s, bool dot)
{
    line(target, elbow, LineKind::Thin);
    // A negative shelf runs to the left of the elbow.
    const QPointF end(elbow.x() + shelf, elbow.y());
    if (shelf != 0) line(elbow, end, LineKind::Thin);
    if (dot) {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_color);
        // The same half pixel by which strokeWith shifts thin lines, so that the dot sits on the
        // end of the leader.
        m_painter.drawEllipse(target + QPointF(0.5, 0.5), 1.8, 1.8);
        m_painter.restore();
    } else {
        arrowhead(target, dirOf(elbow, target));
    }
    if (s.isEmpty()) return;
    if (shelf != 0) text(QPointF((elbow.x() + end.x()) / 2, elbow.y() - 0.5), s, Anchor::Bottom);
    else text(elbow + QPointF(2, -0.5), s, Anchor::BottomLeft);
}

// Places the text box by its anchor and turns it about that point. The baseline is worked out
// relative to the anchor, because the painter is moved there before it is turned.
void Sketch::text(QPointF at, const QString& s, Anchor anchor, double angleDeg)
{
    if (s.isEmpty()) return;
    const QFontMetricsF fm(m_font);
    const double w = fm.horizontalAdvance(s);
    const double h = fm.ascent() + fm.descent();
    double x = 0, y = 0;  // top-left of the text box relative to the anchor
    switch (anchor) {
    case Anchor::TopLeft:
        x = 0;
        y = 0;
        break;
    case Anchor::Top:
        x = -w / 2;
        y = 0;
        break;
    case Anchor::TopRight:
        x = -w;
        y = 0;
        break;
    case Anchor::Left:
        x = 0;
        y = -h / 2;
        break;
    case Anchor::Centre:
        x = -w / 2;
        y = -h / 2;
        break;
    case Anchor::Right:
        x = -w;
        y = -h / 2;
        break;
    case Anchor::BottomLeft:
        x = 0;
        y = -h;
        break;
    case Anchor::Bottom:
        x = -w / 2;
        y = -h;
        break;
    case Anchor::BottomRight:
        x = -w;
        y = -h;
        break;
    }
    m_painter.save();
    m_painter.setFont(m_font);
    m_painter.setPen(m_color);
    m_painter.translate(at);
    // With y growing downwards Qt turns clockwise for positive angles, hence the minus.
    if (angleDeg != 0) m_painter.rotate(-angleDeg);
    // Whole pixels keep horizontal text sharp.
    QPointF baseline(x, y + fm.ascent());
    // The rounding is done in picture coordinates and then taken back to the anchor: with the
    // anchor at 10.3 and x = -12.5 the text starts at -2, not -2.2.
    if (angleDeg == 0)
        baseline = QPointF(std::round(at.x() + x) - at.x(), std::round(at.y() + y + fm.ascent()) - at.y());
    // A log that sets texts aside keeps them off the picture, yet they are still measured and
    // recorded below.
    if (!g_textLog || !g_textLog->m_setAside) m_painter.drawText(baseline, s);
    if (g_textLog) {
        QPainterPath glyphs;
        glyphs.addText(baseline, m_font, s);
        // Must come before the restore, while the transform still holds the move and the turn. The
        // first box is upright around the turned line of text; the polygon turns with the glyphs
        // and fits them closely.
        g_textLog->m_texts.push_back(
            {s, m_painter.transform().mapRect(QRectF(baseline.x(), baseline.y() - fm.ascent(), w, h)),
             m_painter.transform().map(QPolygonF(glyphs.boundingRect()))});
    }
    m_painter.restore();
}

// Builds a closed outline that cuts each corner by its radius along both sides and joins the cuts
// with a quadratic curve, not a true circular arc. It needs a radius for each point, and a rounded
// corner must differ from both its neighbours, since towards divides by the distance. Radii are
// not limited to the length of the sides.
QPainterPath roundedOutline(const std::vector<QPointF>& pts, const std::vector<double>& radii)
{
    QPainterPath path;
    const std::size_t n = pts.size();
    auto towards = [](QPointF from, QPointF to, double d) {
        const QPointF v = to - from;
        return from + v * (d / std::hypot(v.x(), v.y()));
    };
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking one away keeps the unsigned index from wrapping below zero at the
        // first point.
        const QPointF prev = pts[(i + n - 1) % n], p = pts[i], next = pts[(i + 1) % n];
        const double r = radii[i];
        // For a corner at (10, 0) between (0, 0) and (10, 10) with radius 3, the curve runs from
        // (7, 0) to (10, 3).
        const QPointF a = r > 0 ? towards(p, prev, r) : p;
        const QPointF b = r > 0 ? towards(p, next, r) : p;
        if (i == 0) path.moveTo(a);
        else path.lineTo(a);
        if (r > 0) path.quadTo(p, b);
    }
    path.closeSubpath();
    return path;
}

}  // namespace kit
