// The program's own bitmaps of the shell: the background tiles 101, 103, 104
// and 105 and the four states of the on-top pin, 106 to 109.
#include "kit/picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// ---- seamless textures ------------------------------------------------------

// Value noise on a lattice that wraps at the tile's edges, so that copies of
// the tile join without a seam.
class WrappedNoise {
public:
    WrappedNoise(int cellsX, int cellsY, uint32_t seed) : m_nx(cellsX), m_ny(cellsY), m_v(size_t(cellsX * cellsY))
    {
        uint32_t s = seed;
        for (double& v : m_v) {
            s = s * 1664525u + 1013904223u;
            v = double(s >> 8) / double(1u << 24);
        }
    }
    // u, v in [0, 1): position across the tile.
    double at(double u, double v) const
    {
        const double x = u * m_nx, y = v * m_ny;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = smooth(x - x0), fy = smooth(y - y0);
        const double a = cell(x0, y0), b = cell(x0 + 1, y0), c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
    }

    // Where pixel p of n across (or down) the tile falls on the lattice:
    // its two cells and the blend between them, as at() works them out.
    struct Step {
        int i0, i1;
        double f;
    };
    std::vector<Step> stepsX(int n) const { return steps(n, m_nx, 1); }
    std::vector<Step> stepsY(int n) const { return steps(n, m_ny, m_nx); }
    // at() for a pixel whose column and row steps are known: the same sums
    // in the same order, so the same value to the last bit.
    double at(const Step& sx, const Step& sy) const
    {
        const double fx = sx.f, fy = sy.f;
        const double a = m_v[size_t(sy.i0 + sx.i0)], b = m_v[size_t(sy.i0 + sx.i1)];
        const double c = m_v[size_t(sy.i1 + sx.i0)], d = m_v[size_t(sy.i1 + sx.i1)];
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static std::vector<Step> steps(int n, int cells, int stride)
    {
        std::vector<Step> s(static_cast<size_t>(n));
        for (int p = 0; p < n; ++p) {
            const double x = (double(p) / n) * cells;
            const int x0 = int(std::floor(x));
            s[size_t(p)] = {wrap(x0, cells) * stride, wrap(x0 + 1, cells) * stride, smooth(x - x0)};
        }
        return s;
    }
    static int wrap(int i, int n) { return ((i % n) + n) % n; }
    double cell(int x, int y) const
    {
        x = ((x % m_nx) + m_nx) % m_nx;
        y = ((y % m_ny) + m_ny) % m_ny;
        return m_v[size_t(y * m_nx + x)];
    }
    int m_nx, m_ny;
    std::vector<double> m_v;
};

// Fractal sum of wrapped noise, in about [0, 1].
double turbulence(const std::vector<WrappedNoise>& octaves, double u, double v)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (const WrappedNoise& n : octaves) {
        sum += n.at(u, v) * amp;
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

std::vector<WrappedNoise> octaves(int cellsX, int cellsY, int count, uint32_t seed)
{
    std::vector<WrappedNoise> o;
    for (int i = 0; i < count; ++i) o.emplace_back(cellsX << i, cellsY << i, seed + 7919u * uint32_t(i));
    return o;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// mix() for channels that stay at 1 or more (the marble's pale colours):
// there adding a half and cutting off the fraction rounds as lround does,
// without a library call per channel.
QRgb mixLight(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// A soft marble: veins along a wrapped direction, bent by the noise.
QPixmap marble(int w, int h, QRgb light, QRgb dark, int fx, int fy, double bend, double strength, int cells,
               uint32_t seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    const auto noise = octaves(cells, std::max(1, cells * h / w), 3, seed);
    const auto grain = octaves(std::max(2, w / 4), std::max(2, h / 4), 1, seed ^ 0x5bd1e995u);
    // The lattice steps of every column and row, worked out once rather
    // than for every pixel (the tile is drawn while its window first shows).
    std::vector<std::vector<WrappedNoise::Step>> across, down;
    for (const WrappedNoise& n : noise) {
        across.push_back(n.stepsX(w));
        down.push_back(n.stepsY(h));
    }
    const auto grainAcross = grain.front().stepsX(w), grainDown = grain.front().stepsY(h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = double(y) / h;
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            // turbulence(noise, u, v), term by term.
            double sum = 0, amp = 0.5, norm = 0;
            for (size_t o = 0; o < noise.size(); ++o) {
                sum += noise[o].at(across[o][size_t(x)], down[o][size_t(y)]) * amp;
                norm += amp;
                amp *= 0.5;
            }
            const double t = sum / norm;
            const double phase = 2 * M_PI * (fx * u + fy * v) + bend * 2 * M_PI * t;
            // Thin dark veins where the sine is near its peak, a calm field elsewhere.
            const double s = std::sin(phase), s2 = s * s;
            const double vein = s2 * s2 * s2;
            const double cloud = (t - 0.5) * 0.6;
            const double fine = (grain.front().at(grainAcross[size_t(x)], grainDown[size_t(y)]) - 0.5) * 0.25;
            line[x] = mixLight(light, dark, (vein * 0.8 + cloud + fine) * strength + 0.15 * strength);
        }
    }
    return QPixmap::fromImage(std::move(img));
}

// A calm woven texture: fine noise over faint threads in both directions.
QPixmap linen(int w, int h, QRgb base, QRgb shade, uint32_t seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    const auto noise = octaves(std::max(2, w / 7), std::max(2, h / 7), 2, seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            const double t = turbulence(noise, u, v);
            const double threads = 0.5 * (std::sin(2 * M_PI * u * (w / 2)) * 0.5 + 0.5) * 0.35
                + 0.5 * (std::sin(2 * M_PI * v * (h / 2)) * 0.5 + 0.5) * 0.35;
            img.setPixel(x, y, mix(base, shade, t * 0.75 + threads * 0.55 - 0.2));
        }
    }
    return QPixmap::fromImage(img);
}

// ---- the on-top pin -----------------------------------------------------------

constexpr int kPin = 24;

// The face of a key, raised or pressed, as the window system draws one.
void keyFace(QPainter& p, bool pressed)
{
    const QColor face(212, 208, 200), light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, kPin, kPin, face);
    const int e = kPin - 1;
    auto hl = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    if (!pressed) {
        hl(light, 0, 0, e - 1, 0);
        hl(light, 0, 0, 0, e - 1);
        hl(dark, 0, e, e, e);
        hl(dark, e, 0, e, e);
        hl(shadow, 1, e - 1, e - 1, e - 1);
        hl(shadow, e - 1, 1, e - 1, e - 1);
    } else {
        hl(dark, 0, 0, e, 0);
        hl(dark, 0, 0, 0, e);
        hl(shadow, 1, 1, e - 1, 1);
        hl(shadow, 1, 1, 1, e - 1);
        hl(light, 0, e, e, e);
        hl(light, e, 0, e, e);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

const QColor kHead(206, 32, 32), kHeadDark(120, 10, 10), kHeadLight(255, 150, 140);
const QColor kSteel(150, 150, 158), kSteelLight(235, 235, 240);

// The pin stuck in, seen from above: a round head with its shadow.
void pinFromAbove(QPainter& p, QPointF c)
{
    // Shadow cast down and to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(1.6, 1.8), 6.2, 6.2);
    // Flange.
    QRadialGradient g(c + QPointF(-2.2, -2.4), 8.5);
    g.setColorAt(0, kHeadLight);
    g.setColorAt(0.45, kHead);
    g.setColorAt(1, kHeadDark);
    p.setBrush(g);
    p.setPen(QPen(kHeadDark, 0.8));
    p.drawEllipse(c, 6.5, 6.5);
    // Top of the head.
    QRadialGradient t(c + QPointF(-1.3, -1.5), 4.2);
    t.setColorAt(0, QColor(255, 190, 180));
    t.setColorAt(0.6, QColor(225, 60, 55));
    t.setColorAt(1, QColor(160, 20, 20));
    p.setBrush(t);
    p.setPen(QPen(QColor(140, 15, 15), 0.6));
    p.drawEllipse(c, 3.4, 3.4);
    // Highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-1.4, -1.6), 1.1, 0.9);
}

// The pin lying on its side: needle to the lower left, head to the upper right.
void pinLying(QPainter& p, QPointF c)
{
    p.save();
    p.translate(c);
    p.rotate(-40);
    // Shadow of the whole pin on the key.
    p.save();
    p.translate(1.2, 2.2);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-10, 0), QPointF(-3, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-3, -3.5, 12, 7), 2, 2);
    p.restore();
    // Needle.
    QLinearGradient ng(0, -1.1, 0, 1.1);
    ng.setColorAt(0, kSteelLight);
    ng.setColorAt(1, kSteel.darker(150));
    p.setPen(QPen(QColor(90, 90, 100), 0.5));
    p.setBrush(ng);
    QPolygonF needle({QPointF(-11, 0), QPointF(-3, -1.1), QPointF(-3, 1.1)});
    p.drawPolygon(needle);
    // Flange (a disc seen edge-on), neck and cap.
    auto body = [&](const QRectF& r, double radius) {
        QLinearGradient bg(0, r.top(), 0, r.bottom());
        bg.setColorAt(0, kHeadLight);
        bg.setColorAt(0.35, kHead);
        bg.setColorAt(1, kHeadDark);
        p.setBrush(bg);
        p.setPen(QPen(kHeadDark, 0.7));
        p.drawRoundedRect(r, radius, radius);
    };
    body(QRectF(-3.4, -5, 2.6, 10), 1.1);     // flange
    body(QRectF(-1.0, -2.2, 5.0, 4.4), 0.8);  // neck
    body(QRectF(3.6, -4.0, 5.2, 8.0), 1.6);   // cap
    p.restore();
}

QPixmap pinPicture(bool pinned, bool pressed)
{
    QImage img(kPin, kPin, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    keyFace(p, pressed);
    const QPointF c = QPointF(kPin / 2.0 - 0.5, kPin / 2.0 - 0.5) + (pressed ? QPointF(1, 1) : QPointF(0, 0));
    if (pinned) pinFromAbove(p, c);
    else pinLying(p, c + QPointF(0.5, 0.5));
    p.end();
    return QPixmap::fromImage(img);
}

// Main window: a warm light linen.
const kit::PictureRegistration r101(QStringLiteral("bitmap101"),
                                    [] { return linen(28, 28, qRgb(238, 235, 222), qRgb(214, 208, 188), 101); });
// Stock and carbide-tip windows: a pale blue-grey marble.
const kit::PictureRegistration r103(QStringLiteral("bitmap103"), [] {
    return marble(128, 128, qRgb(236, 240, 244), qRgb(196, 204, 214), 2, 1, 0.9, 0.55, 4, 103);
});
// Thread and tolerance windows: a pale grey marble.
const kit::PictureRegistration r104(QStringLiteral("bitmap104"), [] {
    return marble(32, 32, qRgb(238, 238, 236), qRgb(204, 204, 202), 1, 1, 0.8, 0.45, 2, 104);
});
// Nut and washer windows: a pale green grain.
const kit::PictureRegistration r105(QStringLiteral("bitmap105"),
                                    [] { return linen(27, 24, qRgb(224, 245, 218), qRgb(196, 222, 188), 105); });
// The on-top pin: stuck in or lying, key up or down.
const kit::PictureRegistration r106(QStringLiteral("bitmap106"), [] { return pinPicture(true, false); });
const kit::PictureRegistration r107(QStringLiteral("bitmap107"), [] { return pinPicture(false, false); });
const kit::PictureRegistration r108(QStringLiteral("bitmap108"), [] { return pinPicture(true, true); });
const kit::PictureRegistration r109(QStringLiteral("bitmap109"), [] { return pinPicture(false, true); });

}  // namespace
