// Sketches of figures 20 to 41 of the plane-figures window: each drawn under
// the places of its window letters (a letter's box is 375 twips square, so
// its centre lies 12.5 px right of and below its Left and Top).
#include "geometry/plane_figures_pictures.h"

#include "kit/sketch.h"

#include <QPainterPath>
#include <QtMath>

namespace figury {

namespace {

using kit::LineKind;
using kit::Sketch;

const QColor заливка(214, 230, 250);

// The centre of a letter placed at (left, top) twips.
QPointF буква(double left, double top) { return {kit::twipsToPx(left) + 12.5, kit::twipsToPx(top) + 12.5}; }

QPointF точка(QPointF c, double r, double градусы)
{
    const double a = qDegreesToRadians(градусы);
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

double направление(QPointF из, QPointF в) { return qRadiansToDegrees(std::atan2(из.y() - в.y(), в.x() - из.x())); }

// An angle mark inside the corner at v between the rays to p and q.
void уголМежду(Sketch& s, QPointF v, QPointF p, QPointF q, double r)
{
    double a = направление(v, p), b = направление(v, q);
    double span = b - a;
    while (span > 180) span -= 360;
    while (span < -180) span += 360;
    s.arc(v, r, a, span, LineKind::Thin);
}

void прямойУгол(Sketch& s, QPointF v, QPointF вдоль1, QPointF вдоль2, double d = 8)
{
    const QPointF a = v + вдоль1 * d, b = v + вдоль2 * d;
    s.polyline(QPolygonF{a, a + вдоль2 * d, b}, LineKind::Thin);
}

void прямоугольный(Sketch& s)
{
    const QPointF C(52, 132), A(52, 30), B(114, 132);
    s.polygon({C, A, B}, LineKind::Contour, заливка);
    прямойУгол(s, C, {0, -1}, {1, 0});
    уголМежду(s, A, C, B, 18);
    уголМежду(s, B, A, C, 16);
}

void равнобедренный(Sketch& s)
{
    const QPointF A(88, 28), C(32, 132), B(146, 132);
    s.polygon({A, B, C}, LineKind::Contour, заливка);
    s.line(A, {88, 132}, LineKind::Hidden);
    прямойУгол(s, {88, 132}, {0, -1}, {1, 0}, 6);
    уголМежду(s, A, C, B, 16);
    уголМежду(s, B, A, C, 16);
    уголМежду(s, C, B, A, 16);
}

void треугольник(Sketch& s)
{
    const QPointF A(48, 26), C(20, 118), B(156, 118);
    s.polygon({A, B, C}, LineKind::Contour, заливка);
    уголМежду(s, A, C, B, 14);
    уголМежду(s, B, A, C, 18);
    уголМежду(s, C, B, A, 14);
}

// Crescent: chord a at the top, the outer arc r bulging down by h, the inner
// arc R above it, S the thickness on the axis.
void месяц(Sketch& s)
{
    const double xc = 86, yc = 34, полу = 62;
    const double h = 92, hR = 52;
    const double r = (полу * полу + h * h) / (2 * h), R = (полу * полу + hR * hR) / (2 * hR);
    const QPointF цr(xc, yc + h - r), цR(xc, yc + hR - R);
    QPainterPath внешний, внутренний;
    внешний.addEllipse(цr, r, r);
    внутренний.addEllipse(цR, R, R);
    QPainterPath ниже;
    ниже.addRect(0, yc, 177, 169);
    const QPainterPath серп = внешний.intersected(ниже).subtracted(внутренний);
    s.path(серп, LineKind::Contour, заливка);
    s.line({xc - полу, yc}, {xc + полу, yc}, LineKind::Centre);
    s.line({xc, yc - 4}, {xc, yc + h + 6}, LineKind::Centre);
    // a over the chord, h on the left, S on the axis; leaders from S to the
    // thickness, from r to the outer arc and from R to the inner one.
    s.dimHorizontal({xc - полу, yc}, {xc + полу, yc}, 8);
    s.dimVertical({xc - полу, yc}, {xc, yc + h}, 8);
    s.dimNarrow({xc, yc + hR}, {xc, yc + h}, 8);
    s.leader({xc + 1, yc + (hR + h) / 2}, буква(1480, 350) + QPointF(-4, 8), 0);
    s.leader(точка(цr, r, 172), буква(70, 300) + QPointF(3, 8), 0);
    s.leader(точка(цR, R, 250), буква(800, 2060) + QPointF(0, -9), 0);
}

// A strip of thickness a whose centre line is 2N arcs over the length L, each
// rising (h − a)/2 over its chord.
void волна(Sketch& s, int N, double x0, double x1, double y0, double высота, double a, QPointF буквыL, QPointF буквыH)
{
    const double w = (x1 - x0) / N, хорда = w / 2, стрела = (высота - a) / 2;
    const double ρ = (хорда * хорда / 4 + стрела * стрела) / (2 * стрела);
    QPolygonF верх, низ;
    for (int i = 0; i < 2 * N; ++i) {
        const double xm = x0 + хорда * (i + 0.5);
        const bool гребень = i % 2 == 0;
        // A crest has its centre below the centre line's chord, a trough above.
        const QPointF ц(xm, гребень ? y0 - стрела + ρ : y0 + стрела - ρ);
        const double полуугол = qRadiansToDegrees(std::asin(хорда / 2 / ρ));
        for (int k = 0; k <= 24; ++k) {
            const double t = гребень ? 90 + полуугол - 2 * полуугол * k / 24 : 270 - полуугол + 2 * полуугол * k / 24;
            const QPointF p = точка(ц, ρ, t);
            QPointF u = (p - ц) / ρ;
            if (u.y() > 0) u = -u;
            верх << p + u * (a / 2);
            низ << p - u * (a / 2);
        }
    }
    QPolygonF контур = верх;
    for (auto it = низ.rbegin(); it != низ.rend(); ++it) контур << *it;
    s.polygon(контур, LineKind::Contour, заливка);
    double top = 1e9, bottom = -1e9;
    for (const QPointF& p : контур) top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    s.dimHorizontal(верх.first(), верх.last(), буквыL.y() - 8);
    if (N == 1) {
        s.dimNarrow(верх.first(), низ.first(), 8);
    } else {
        // Across the first trough, where the letter stands below it.
        const double x = x0 + хорда * 1.5;
        s.dimNarrow({x, bottom - a}, {x, bottom}, 8);
    }
    const double xh = буквыH.x() + 12;
    s.dimVertical({x1 - хорда / 2, top}, {x1 - хорда / 2 - 1, bottom}, xh);
}

QPolygonF звезда(QPointF c, double R, double r, int лучей)
{
    QPolygonF p;
    for (int i = 0; i < 2 * лучей; ++i) p << точка(c, i % 2 ? r : R, 90 + 180.0 * i / лучей);
    return p;
}

// A star on the diagonals of a regular N-gon with its top ray dimensioned:
// L along one side of the ray, h across its height.
void звездаНаДиагоналях(Sketch& s, int N, bool сторонаСправа, QPointF c, double R)
{
    // The sides lie on the lines joining every second tip.
    const double r = R * std::cos(2 * M_PI / N) / std::cos(M_PI / N);
    const QPolygonF p = звезда(c, R, r, N);
    s.circle(c, R, LineKind::Centre);
    s.polygon(p, LineKind::Contour, заливка);
    const QPointF tip = p[0];
    const QPointF правая = p[2 * N - 1], левая = p[1];
    const QPointF сторона = сторонаСправа ? правая : левая;
    s.dimAligned(сторонаСправа ? tip : сторона, сторонаСправа ? сторона : tip, 10);
    // The ray's height: from the tip to the chord between its inner vertices.
    const double x = сторонаСправа ? левая.x() - 14 : правая.x() + 14;
    s.dimVertical(tip, сторонаСправа ? левая : правая, x);
}

void пилообразная(Sketch& s)
{
    const QPointF c(88, 86);
    const int N = 8;
    const double R = 72, r = 44;
    QPolygonF p;
    for (int i = 0; i < N; ++i) {
        p << точка(c, R, 90 + 360.0 * i / N);
        p << точка(c, r, 90 + 360.0 * (i + 0.5) / N);
    }
    s.circle(c, R, LineKind::Centre);
    s.circle(c, r, LineKind::Centre);
    s.polygon(p, LineKind::Contour, заливка);
    s.centreCross(c, R, 4);
}

QPolygonF правильный(QPointF c, double r, int n, double поворот)
{
    QPolygonF p;
    for (int i = 0; i < n; ++i) p << точка(c, r, поворот + 360.0 * i / n);
    return p;
}

void многоугольник(Sketch& s, int n, double поворот)
{
    const QPointF c(88, 86);
    const double R = 72;
    s.circle(c, R, LineKind::Centre);
    s.polygon(правильный(c, R, n, поворот), LineKind::Contour, заливка);
    s.circle(c, R * std::cos(M_PI / n), LineKind::Centre);
    s.centreCross(c, R, 4);
}

void равносторонний(Sketch& s)
{
    const QPointF c(88, 98);
    const double R = 80;
    const QPolygonF p = правильный(c, R, 3, 90);
    s.polygon(p, LineKind::Contour, заливка);
    s.circle(c, R / 2, LineKind::Centre);
    s.line(p[0], (p[1] + p[2]) / 2, LineKind::Hidden);
}

// Right trapezoid: the right-angled leg on the left, the slanted side c on
// the right, b on top, a below, the height h beside.
void прямоугольнаяТрапеция(Sketch& s)
{
    const QPointF нижЛ(20, 113), нижП(150, 113), верхП(100, 40), верхЛ(20, 40);
    s.polygon({нижЛ, нижП, верхП, верхЛ}, LineKind::Contour, заливка);
    s.line(нижЛ, верхП, LineKind::Thin);
    s.line(верхЛ, нижП, LineKind::Thin);
    прямойУгол(s, нижЛ, {0, -1}, {1, 0});
    прямойУгол(s, верхЛ, {0, 1}, {1, 0});
    s.dimVertical(верхП, нижП, 160);
    уголМежду(s, нижП, верхП, нижЛ, 32);
    уголМежду(s, верхП, верхЛ, нижП, 12);
}

// Two circles r (above) and R (below) and the region between their arcs
// over the common chord a, h across.
void дваКруга(Sketch& s)
{
    const double xc = 86, yc = 92, полу = 58, r = 64, R = 96;
    const QPointF цr(xc, yc + std::sqrt(r * r - полу * полу)), цR(xc, yc - std::sqrt(R * R - полу * полу));
    QPainterPath кr, кR;
    кr.addEllipse(цr, r, r);
    кR.addEllipse(цR, R, R);
    s.path(кr.intersected(кR), LineKind::Contour, заливка);
    s.arc(цr, r, 215, 110, LineKind::Centre);
    s.arc(цR, R, 30, 120, LineKind::Centre);
    s.line({xc - полу, yc}, {xc + полу, yc}, LineKind::Thin);
    const double верх = цr.y() - r, низ = цR.y() + R;
    s.dimHorizontal({xc - полу, yc}, {xc + полу, yc}, 20);
    s.dimVertical({xc, верх}, {xc, низ}, 8);
    s.leader(точка(цr, r, 128), буква(30, 490) + QPointF(4, 6), 0);
    s.leader(точка(цR, R, 240), буква(350, 2000) + QPointF(0, -8), 0);
}

// ---- rolled-profile sections: hatched, with their letters ------------------------
// The window puts no letters over these sketches: each names its sizes itself,
// upright, with the letters of the window's input captions (В, the wider flange
// of an unequal angle, is Cyrillic as there).

void сечение(Sketch& s, const QPainterPath& p)
{
    s.path(p, LineKind::Contour, заливка);
    s.hatch(p, 45, 5);
}

QPainterPath многоугольникПуть(const QPolygonF& p)
{
    QPainterPath path;
    path.addPolygon(p);
    path.closeSubpath();
    return path;
}

void буква(Sketch& s, QPointF где, const QString& текст, kit::Anchor привязка) { s.text(где, текст, привязка); }

// A flange thickness across the flange's end face at x, its extension lines
// from the face at x0 and its letter beyond.
void толщинаСправа(Sketch& s, double x0, double x, double y1, double y2)
{
    s.line({x0, y1}, {x + 3, y1}, LineKind::Thin);
    s.line({x0, y2}, {x + 3, y2}, LineKind::Thin);
    s.dimNarrow({x, y1}, {x, y2}, 4);
    буква(s, {x + 4, (y1 + y2) / 2}, QStringLiteral("t"), kit::Anchor::Left);
}

// A web thickness across the web at height y, its letter above the tail on
// the open side.
void стенка(Sketch& s, double x1, double x2, double y, bool букваСправа)
{
    s.dimNarrow({x1, y}, {x2, y}, 6);
    const double x = букваСправа ? x2 + 10 : x1 - 10;
    буква(s, {x, y - 2}, QStringLiteral("S"), kit::Anchor::Bottom);
}

void двутавр(Sketch& s)
{
    const double л = 30, п = 126, верх = 30, низ = 156, t = 13, ст1 = 73, ст2 = 83;
    const QPolygonF p{{л, верх}, {п, верх}, {п, верх + t}, {ст2, верх + t}, {ст2, низ - t},  {п, низ - t},
                      {п, низ},  {л, низ},  {л, низ - t},  {ст1, низ - t},  {ст1, верх + t}, {л, верх + t}};
    сечение(s, многоугольникПуть(p));
    s.dimHorizontal({л, верх}, {п, верх}, 17, QStringLiteral("b"));
    s.dimVertical({п, верх}, {п, низ}, 146);
    буква(s, {150, (верх + низ) / 2}, QStringLiteral("h"), kit::Anchor::Left);
    // t on the lower flange's left end, S across the web.
    s.line({л, низ - t}, {12, низ - t}, LineKind::Thin);
    s.line({л, низ}, {12, низ}, LineKind::Thin);
    s.dimNarrow({15, низ - t}, {15, низ}, 4);
    буква(s, {11, низ - t / 2}, QStringLiteral("t"), kit::Anchor::Right);
    стенка(s, ст1, ст2, (верх + низ) / 2, false);
}

void швеллер(Sketch& s)
{
    const double л = 44, п = 132, верх = 30, низ = 156, t = 13, S = 12;
    const QPolygonF p{{л, верх},        {п, верх},    {п, верх + t}, {л + S, верх + t},
                      {л + S, низ - t}, {п, низ - t}, {п, низ},      {л, низ}};
    сечение(s, многоугольникПуть(p));
    s.dimHorizontal({л, верх}, {п, верх}, 17, QStringLiteral("b"));
    s.dimVertical({л, верх}, {л, низ}, 26);
    буква(s, {22, (верх + низ) / 2}, QStringLiteral("h"), kit::Anchor::Right);
    толщинаСправа(s, п, 150, низ - t, низ);
    стенка(s, л, л + S, (верх + низ) / 2, true);
}

// A bent channel (or angle) of sheet thickness t with inner bend radius R:
// the centre line, its corners rounded to R + t/2, stroked t wide.
QPainterPath гнутый(const std::vector<QPointF>& средняя, double t, double R)
{
    QPainterPathStroker обводка;
    обводка.setWidth(t);
    обводка.setCapStyle(Qt::FlatCap);
    обводка.setJoinStyle(Qt::MiterJoin);
    QPainterPath линия;
    const double ρ = R + t / 2;
    линия.moveTo(средняя.front());
    for (size_t i = 1; i + 1 < средняя.size(); ++i) {
        const QPointF a = средняя[i - 1], b = средняя[i], c = средняя[i + 1];
        const QPointF u1 = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF u2 = (c - b) / std::hypot(c.x() - b.x(), c.y() - b.y());
        const QPointF ц = b - u1 * ρ + u2 * ρ, начало = b - u1 * ρ, конец = b + u2 * ρ;
        double размах = направление(ц, конец) - направление(ц, начало);
        while (размах > 180) размах -= 360;
        while (размах < -180) размах += 360;
        линия.lineTo(начало);
        линия.arcTo(QRectF(ц.x() - ρ, ц.y() - ρ, 2 * ρ, 2 * ρ), направление(ц, начало), размах);
    }
    линия.lineTo(средняя.back());
    return обводка.createStroke(линия).simplified();
}

// The outer faces of a bend carried on, thin, to the sharp corner that the
// sizes are taken from: from `угол` towards a and towards b, `длина` each.
void острыйУгол(Sketch& s, QPointF угол, QPointF вдоль1, QPointF вдоль2, double длина)
{
    s.polyline(QPolygonF{угол + вдоль1 * длина, угол, угол + вдоль2 * длина}, LineKind::Thin);
}

// The inner bend radius: from the bend's centre to its inner arc, the letter
// beside the centre on the open side.
void радиус(Sketch& s, QPointF центр, double R, double градусы, QPointF буквы, kit::Anchor привязка)
{
    s.dimRadius(центр, R, градусы);
    буква(s, буквы, QStringLiteral("R"), привязка);
}

void швеллерГнутый(Sketch& s)
{
    const double t = 12, R = 12, л = 50, п = 132, верх = 30, низ = 156;
    сечение(s,
            гнутый({{п, верх + t / 2}, {л + t / 2, верх + t / 2}, {л + t / 2, низ - t / 2}, {п, низ - t / 2}}, t, R));
    острыйУгол(s, {л, верх}, {1, 0}, {0, 1}, R + t);
    острыйУгол(s, {л, низ}, {1, 0}, {0, -1}, R + t);
    s.dimHorizontal({л, верх}, {п, верх}, 17, QStringLiteral("b"));
    s.dimVertical({л, верх}, {л, низ}, 30);
    буква(s, {26, (верх + низ) / 2}, QStringLiteral("h"), kit::Anchor::Right);
    толщинаСправа(s, п, 150, низ - t, низ);
    const QPointF ц(л + t + R, верх + t + R);
    радиус(s, ц, R, 135, ц + QPointF(4, 3), kit::Anchor::TopLeft);
}

// An angle, its legs b along the bottom and B up the left (B = b for an
// equal one, whose letters are then both b).
void уголок(Sketch& s, double b, double B, bool гнутый_)
{
    const double x0 = 40, y0 = 136, t = 14, R = 14;
    if (гнутый_) {
        сечение(s, гнутый({{x0 + t / 2, y0 - B}, {x0 + t / 2, y0 - t / 2}, {x0 + b, y0 - t / 2}}, t, R));
        острыйУгол(s, {x0, y0}, {1, 0}, {0, -1}, R + t);
        const QPointF ц(x0 + t + R, y0 - t - R);
        радиус(s, ц, R, 225, ц + QPointF(4, -3), kit::Anchor::BottomLeft);
    } else {
        сечение(s,
                многоугольникПуть(QPolygonF{
                    {x0, y0 - B}, {x0 + t, y0 - B}, {x0 + t, y0 - t}, {x0 + b, y0 - t}, {x0 + b, y0}, {x0, y0}}));
    }
    const QString вдоль = b > B ? QStringLiteral("\u0412") : QStringLiteral("b");
    s.dimHorizontal({x0, y0}, {x0 + b, y0}, y0 + 11);
    буква(s, {x0 + b / 2, y0 + 12}, вдоль, kit::Anchor::Top);
    s.dimVertical({x0, y0 - B}, {x0, y0}, x0 - 16);
    буква(s, {x0 - 20, y0 - B / 2}, QStringLiteral("b"), kit::Anchor::Right);
    // t across the top of the upright leg.
    s.line({x0, y0 - B}, {x0, 13}, LineKind::Thin);
    s.line({x0 + t, y0 - B}, {x0 + t, 13}, LineKind::Thin);
    s.dimNarrow({x0, 16}, {x0 + t, 16}, 6);
    буква(s, {x0 + t + 10, 14}, QStringLiteral("t"), kit::Anchor::Bottom);
}

QPixmap эскиз20_41(int n)
{
    return Sketch::make(ширинаЭскиза, высотаЭскиза, [n](Sketch& s) {
        switch (n) {
        case 20: прямоугольный(s); break;
        case 21: равносторонний(s); break;
        case 22: равнобедренный(s); break;
        case 23: треугольник(s); break;
        case 24: месяц(s); break;
        case 25: волна(s, 1, 20, 150, 84, 80, 16, буква(1030, 110), буква(2000, 1000)); break;
        case 26: звездаНаДиагоналях(s, 7, true, {88, 92}, 70); break;
        case 27: волна(s, 3, 24, 150, 118, 56, 10, буква(1200, 140), буква(2000, 2000)); break;
        case 28: звездаНаДиагоналях(s, 5, false, {88, 96}, 70); break;
        case 29: пилообразная(s); break;
        case 30: многоугольник(s, 5, 90); break;
        case 31: многоугольник(s, 6, 0); break;
        case 32: многоугольник(s, 8, 22.5); break;
        case 33: прямоугольнаяТрапеция(s); break;
        case 34: дваКруга(s); break;
        case 35: двутавр(s); break;
        case 36: швеллер(s); break;
        case 37: швеллерГнутый(s); break;
        case 38: уголок(s, 110, 110, false); break;
        case 39: уголок(s, 120, 80, false); break;
        case 40: уголок(s, 110, 110, true); break;
        case 41: уголок(s, 120, 80, true); break;
        }
    });
}

KIT_PICTURES(регистрация)
{
    for (int n = 20; n <= 41; ++n) kit::registerPicture(idЭскиза(n), [n] { return эскиз20_41(n); });
}

}  // namespace

}  // namespace figury
