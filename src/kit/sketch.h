// Drawing kit for the technical sketches of the windows: a fixed-size picture
// in pixels (y down, 1 px = 15 twips), drawn in the manner of a shop drawing:
// thick contour lines, thin dimension and hatch lines, dashed hidden lines,
// dash-dot centre lines, filled arrowheads, text in the program's font.
//
// Angles are in degrees, counter-clockwise from the positive x axis (so 90
// points up on the picture), as QPainter's arcs take them.
//
// A picture of a window is a function registered under an id:
//
//   static kit::PictureRegistration reg("bolt7798", [] {
//       return kit::Sketch::make(200, 150, [](kit::Sketch& s) {
//           s.rect({20, 40, 120, 30}, kit::LineKind::Contour);
//           s.centreLine({10, 55}, {150, 55});
//           s.dimLinear({20, 70}, {140, 70}, 20, "L");
//       });
//   });
#pragma once

#include "kit/style.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace kit {

// Twips to pixels of a picture, unrounded (15 twips a pixel), for placing a
// drawing under the window's letters and boxes.
constexpr double twipsToPx(double twips) { return twips / 15.0; }

enum class LineKind {
    Contour,  // visible outline: 2 px
    Thin,     // dimension, extension, leader and hatch lines: 1 px
    Hidden,   // dashed thin line
    Centre,   // dash-dot thin line (axes, centre lines, pitch circles)
    Phantom,  // dash-dot-dot thin line (alternative positions, bend lines)
};

// Where a text stands relative to its anchor point.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

class Sketch {
public:
    // A picture of w x h pixels on the given background (white by default;
    // Qt::transparent for a picture that lies over a tiled window).
    Sketch(int w, int h, QColor background = Qt::white);
    ~Sketch();
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    // Draws with `draw` and returns the finished picture.
    static QPixmap make(int w, int h, const std::function<void(Sketch&)>& draw, QColor background = Qt::white);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Colour of everything drawn from now on (black by default) and of
    // fills (none by default).
    void setColor(const QColor& c) { m_color = c; }
    QColor color() const { return m_color; }

    // ---- lines and shapes ----
    void line(QPointF a, QPointF b, LineKind kind = LineKind::Contour);
    void polyline(const QPolygonF& points, LineKind kind = LineKind::Contour);
    // A closed outline; `fill` (if valid) fills it first.
    void polygon(const QPolygonF& points, LineKind kind = LineKind::Contour, const QColor& fill = QColor());
    void rect(const QRectF& r, LineKind kind = LineKind::Contour, const QColor& fill = QColor());
    void circle(QPointF centre, double r, LineKind kind = LineKind::Contour, const QColor& fill = QColor());
    void ellipse(QPointF centre, double rx, double ry, LineKind kind = LineKind::Contour,
                 const QColor& fill = QColor());
    void arc(QPointF centre, double r, double startDeg, double spanDeg, LineKind kind = LineKind::Contour);
    // Any path (arcs and lines together): outline and optional fill.
    void path(const QPainterPath& p, LineKind kind = LineKind::Contour, const QColor& fill = QColor());

    // A centre line that runs a little past the given ends (by `overshoot` px).
    void centreLine(QPointF a, QPointF b, double overshoot = 0);
    // The two centre lines of a circle, reaching `overshoot` beyond it.
    void centreCross(QPointF centre, double r, double overshoot = 4);

    // ---- hatching ----
    // Thin parallel lines at `angleDeg` (45: rising to the right), `spacing` px
    // apart, clipped to the region. Adjacent parts take 135 or another spacing.
    void hatch(const QPainterPath& region, double angleDeg = 45, double spacing = 5);
    void hatch(const QPolygonF& region, double angleDeg = 45, double spacing = 5);

    // ---- arrows ----
    // A filled arrowhead with its tip at `tip`, pointing in direction `dirDeg`.
    void arrowhead(QPointF tip, double dirDeg);
    static constexpr double kArrowLength = 7;
    static constexpr double kArrowHalfWidth = 2;

    // ---- dimensions (text may be empty: a window's label then stands there) ----
    // Linear dimension between a and b, measured along the line a-b, drawn at
    // `offset` px to the left of the direction a->b (negative: to the right);
    // extension lines run from the points to 3 px beyond the dimension line.
    // For a horizontal dimension below the part give a left-to-right a, b and
    // a negative offset, or a right-to-left pair and a positive one.
    void dimAligned(QPointF a, QPointF b, double offset, const QString& text = QString());
    // Horizontal (x distance) dimension at height y.
    void dimHorizontal(QPointF a, QPointF b, double y, const QString& text = QString());
    // Vertical (y distance) dimension at abscissa x.
    void dimVertical(QPointF a, QPointF b, double x, const QString& text = QString());
    // A dimension line with arrows at both ends and no extension lines
    // (for instance between two lines of the drawing).
    void dimLine(QPointF a, QPointF b, const QString& text = QString());
    // Arrows pointing inwards from outside at a and b, for a gap too small
    // for arrows inside (the line runs `tail` px beyond each point).
    void dimNarrow(QPointF a, QPointF b, double tail = 12, const QString& text = QString());
    // Diameter across the circle at angle `dirDeg`, arrows on the circle.
    // The text gets the diameter sign "⌀" unless it starts with one.
    void dimDiameter(QPointF centre, double r, double dirDeg, const QString& text = QString());
    // Radius from the centre to the arc at `dirDeg`, one arrow on the arc.
    void dimRadius(QPointF centre, double r, double dirDeg, const QString& text = QString());
    // Angle between the rays at startDeg and startDeg + spanDeg from `vertex`,
    // an arc of radius r with arrows at both ends.
    void dimAngle(QPointF vertex, double r, double startDeg, double spanDeg, const QString& text = QString());

    // Leader: an arrow (or a dot, for a surface) at `target`, a line to
    // `elbow` and a shelf of `shelf` px (negative: to the left) with the text
    // standing on it.
    void leader(QPointF target, QPointF elbow, double shelf, const QString& text = QString(), bool dot = false);

    // ---- text ----
    // Text at a point; `angleDeg` turns it about the anchor (90 reads upwards).
    void text(QPointF at, const QString& s, Anchor anchor = Anchor::Centre, double angleDeg = 0);
    // Font of dimension and other texts (kit::font("Arial", 8.25) at first;
    // kit::font of style.h gives the program's fonts by their old names).
    void setFont(const QFont& f) { m_font = f; }
    QFont font() const { return m_font; }

    // Direct access for anything the kit does not cover.
    QPainter& painter() { return m_painter; }
    QPixmap pixmap() const;
    QImage image() const;

private:
    QPen pen(LineKind kind) const;
    void strokeWith(LineKind kind, const std::function<void()>& draw);
    void dimText(QPointF mid, double dirDeg, const QString& s);

    QImage m_image;
    mutable QPainter m_painter;
    QColor m_color = Qt::black;
    QFont m_font;
};

// A text as a sketch wrote it, with the box it covers on the picture (the
// advance and the font's height) and the box of its glyphs' outlines, both
// turned with the text.
struct SketchText {
    QString text;
    QRectF box;
    QPolygonF ink;
};

// While one lives, the sketches drawn note their texts in it, so that a
// check can tell what a picture writes and where. One made to set
// the texts aside keeps them off the picture, so that a check can look at
// what the lines draw under them.
class SketchTextLog {
public:
    explicit SketchTextLog(bool setAside = false);
    ~SketchTextLog();
    SketchTextLog(const SketchTextLog&) = delete;
    SketchTextLog& operator=(const SketchTextLog&) = delete;
    const std::vector<SketchText>& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    friend class Sketch;
    std::vector<SketchText> m_texts;
    SketchTextLog* m_outer;
    bool m_setAside;
};

// Dimension text helpers.
QString diameterText(const QString& value);  // "⌀" + value
QString radiusText(const QString& value);    // "R" + value

// A closed outline through the points, each corner rounded by its radius
// (0: a sharp corner), as rolled sections' flanges and fillets are drawn.
QPainterPath roundedOutline(const std::vector<QPointF>& pts, const std::vector<double>& radii);

}  // namespace kit
