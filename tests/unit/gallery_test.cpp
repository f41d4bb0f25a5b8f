// The picture gallery: every registered picture as a PNG under
// <build>/gallery/ (or $TORVIN_GALLERY_DIR), with a contact sheet, the tiles
// laid over a window-sized area with text on them, and a sample sketch that
// uses every element of the drawing kit. Plus the few checks on pictures and
// on the kit that catch real faults.
#include "kit/picture.h"
#include "kit/sketch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString galleryDir()
{
    QString dir = qEnvironmentVariable("TORVIN_GALLERY_DIR");
    if (dir.isEmpty()) {
        // The build folder: the nearest folder up from the test binary that
        // holds CMakeCache.txt; else the current folder.
        QDir d(QCoreApplication::applicationDirPath());
        bool found = false;
        for (int i = 0; i < 4 && !found; ++i) {
            if (QFileInfo::exists(d.filePath(QStringLiteral("CMakeCache.txt")))) found = true;
            else if (!d.cdUp()) break;
        }
        dir = (found ? d.path() : QDir::currentPath()) + QStringLiteral("/gallery");
    }
    QDir().mkpath(dir);
    return dir;
}

bool save(const QImage& img, const QString& name)
{
    return img.save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QImage scaled(const QImage& img, int factor)
{
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A sample drawing with every element of the kit: a bushing in section beside
// its end view, as a window's sketch would show it.
QPixmap sampleSketch()
{
    return kit::Sketch::make(360, 250, [](kit::Sketch& s) {
        // --- section of a flanged bushing (left) ---
        const double x0 = 40, x1 = 70, x2 = 150;  // flange, body end
        const double yc = 120;                    // axis
        const double rFlange = 70, rBody = 45, rBore = 25;
        QPainterPath upper, lower;
        upper.addPolygon(QPolygonF({{x0, yc - rFlange},
                                    {x1, yc - rFlange},
                                    {x1, yc - rBody},
                                    {x2, yc - rBody},
                                    {x2, yc - rBore},
                                    {x0, yc - rBore}}));
        upper.closeSubpath();
        lower.addPolygon(QPolygonF({{x0, yc + rBore},
                                    {x2, yc + rBore},
                                    {x2, yc + rBody},
                                    {x1, yc + rBody},
                                    {x1, yc + rFlange},
                                    {x0, yc + rFlange}}));
        lower.closeSubpath();
        s.hatch(upper);
        s.hatch(lower);
        s.path(upper);
        s.path(lower);
        s.line({x0, yc - rBore}, {x0, yc + rBore});  // bore edges seen behind the section
        s.line({x2, yc - rBore}, {x2, yc + rBore});
        s.centreLine({x0, yc}, {x2, yc}, 10);
        // A cross hole, hidden.
        s.line({110, yc - rBody}, {110, yc - rBore}, kit::LineKind::Hidden);
        s.line({118, yc - rBody}, {118, yc - rBore}, kit::LineKind::Hidden);
        // Dimensions.
        s.dimHorizontal({x0, yc + rFlange}, {x2, yc + rBody}, yc + rFlange + 18, QStringLiteral("L"));
        s.dimHorizontal({x0, yc - rFlange}, {x1, yc - rFlange}, yc - rFlange - 12, QStringLiteral("b"));
        s.dimVertical({x0, yc - rFlange}, {x0, yc + rFlange}, x0 - 20, kit::diameterText(QStringLiteral("D")));
        s.dimVertical({x2, yc - rBody}, {x2, yc + rBody}, x2 + 18, kit::diameterText(QStringLiteral("d1")));
        s.dimLine({x2 - 20, yc - rBore}, {x2 - 20, yc + rBore}, kit::diameterText(QStringLiteral("d")));
        // Chamfer and a narrow gap.
        s.dimNarrow({x1, yc - rFlange - 28}, {x1 + 4, yc - rFlange - 28}, 10, QStringLiteral("2"));
        s.line({x1, yc - rFlange}, {x1, yc - rFlange - 31}, kit::LineKind::Thin);
        s.line({x1 + 4, yc - rBody}, {x1 + 4, yc - rFlange - 31}, kit::LineKind::Thin);
        s.leader({x2 - 3, yc + rBody - 2}, {x2 + 30, yc + rBody + 25}, 34, QStringLiteral("1x45°"));
        s.leader({95, yc - 58}, {115, yc - 95}, 30, QStringLiteral("Ra 3,2"), true);

        // --- end view (right) ---
        const QPointF c(270, 120);
        s.circle(c, rFlange);
        s.circle(c, rBody, kit::LineKind::Hidden);
        s.circle(c, rBore);
        s.circle(c, 57, kit::LineKind::Centre);  // bolt circle
        s.centreCross(c, rFlange, 8);
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + 90 * i);
            const QPointF h = c + QPointF(57 * std::cos(a), -57 * std::sin(a));
            s.circle(h, 6);
            s.centreCross(h, 6, 3);
        }
        s.dimDiameter(c, rBore, 30, QStringLiteral("d"));
        s.dimRadius(c, rFlange, 200, QStringLiteral("R"));
        s.line(c, c + QPointF(57 * std::cos(qDegreesToRadians(45.0)), -57 * std::sin(qDegreesToRadians(45.0))),
               kit::LineKind::Thin);
        s.dimAngle(c, 36, 0, 45, QStringLiteral("45°"));
        s.line({200, 230}, {340, 230}, kit::LineKind::Phantom);
        s.polyline(QPolygonF({{200, 30}, {215, 40}, {230, 30}}), kit::LineKind::Thin);
        s.polygon(QPolygonF({{320, 30}, {335, 30}, {327.5, 43}}), kit::LineKind::Thin, QColor(255, 230, 150));
        s.rect({300, 205, 40, 12}, kit::LineKind::Thin, QColor(220, 235, 255));
        s.arc(c, 64, 100, 70, kit::LineKind::Thin);
        s.ellipse({30, 225}, 12, 6, kit::LineKind::Thin);
        s.arrowhead({60, 225}, 0);
        s.setFont(kit::font(QStringLiteral("Arial"), 9.75, true));
        s.text({200, 10}, QStringLiteral("Втулка"), kit::Anchor::TopLeft);
        s.setFont(kit::font(QStringLiteral("Arial"), 8.25));
        s.text({330, 120}, QStringLiteral("A-A"), kit::Anchor::Centre, 90);
    });
}

// The tile repeated over an area of a window, with black text on it.
QImage tiledWithText(const QPixmap& tile)
{
    QImage img(300, 110, QImage::Format_RGB32);
    QPainter p(&img);
    for (int y = 0; y < img.height(); y += tile.height())
        for (int x = 0; x < img.width(); x += tile.width()) p.drawPixmap(x, y, tile);
    p.setPen(Qt::black);
    p.setFont(kit::font(QStringLiteral("Arial"), 8.25, true));
    p.drawText(10, 25, QStringLiteral("Материал или плотность  7,85"));
    p.setFont(kit::font(QStringLiteral("Arial"), 8.25));
    p.drawText(10, 50, QStringLiteral("Масса в кг: 19,625   Площадь, м²"));
    p.setFont(kit::font(QStringLiteral("Arial"), 12, true));
    p.drawText(10, 85, QStringLiteral("Y   X   0123456789"));
    return img;
}

}  // namespace

// Pictures are entered when first asked for: an id registered twice at
// start would show whichever a look-up entered first.
TEST(Gallery, EveryIdIsRegisteredOnceAtStart) { EXPECT_EQ(kit::picturesRegisteredTwiceAtStart(), QStringList()); }

TEST(Gallery, RendersEveryPicture)
{
    const QStringList ids = kit::pictureIds();
    ASSERT_FALSE(ids.isEmpty());
    // Contact sheet: each picture at its size and, when small, three times larger.
    const int cell = 300;
    const int cols = 4;
    QImage sheet(cols * cell, int((ids.size() + cols - 1) / cols) * (cell + 20), QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter sp(&sheet);
    sp.setFont(kit::font(QStringLiteral("Arial"), 8.25));
    int i = 0;
    for (const QString& id : ids) {
        const kit::Picture pic = kit::picture(id);
        ASSERT_FALSE(pic.isNull()) << id.toStdString();
        ASSERT_GT(pic.width(), 0) << id.toStdString();
        const QImage img = pic.pixmap().toImage();
        EXPECT_TRUE(save(img, id)) << id.toStdString();
        const int x = (i % cols) * cell, y = (i / cols) * (cell + 20);
        sp.setPen(Qt::black);
        sp.drawText(x + 4, y + 14, QStringLiteral("%1  %2x%3").arg(id).arg(img.width()).arg(img.height()));
        const QImage shown = img.width() <= 64 ? scaled(img, 3) : img;
        sp.drawImage(x + 4, y + 20, shown.width() > cell - 8 ? shown.scaledToWidth(cell - 8) : shown);
        if (img.width() <= 64) sp.drawImage(x + 4 + shown.width() + 8, y + 20, img);
        ++i;
    }
    sp.end();
    EXPECT_TRUE(save(sheet, QStringLiteral("_contact_sheet")));
    for (const char* tile : {"bitmap101", "bitmap103", "bitmap104", "bitmap105"}) {
        const QString id = QString::fromLatin1(tile);
        const QImage tiled = tiledWithText(kit::picture(id).pixmap());
        EXPECT_TRUE(save(tiled, QStringLiteral("_tiled_") + id));
        EXPECT_TRUE(save(scaled(tiled.copy(0, 0, 150, 60), 3), QStringLiteral("_tiled_x3_") + id));
    }
    const QImage sample = sampleSketch().toImage();
    EXPECT_TRUE(save(sample, QStringLiteral("_sample_sketch")));
    EXPECT_TRUE(save(scaled(sample, 3), QStringLiteral("_sample_sketch_x3")));
}

TEST(Pictures, ShellBitmapsHaveTheirSizesAndIdentities)
{
    struct Case {
        const char* id;
        int w, h;
    } cases[] = {{"bitmap101", 28, 28}, {"bitmap103", 128, 128}, {"bitmap104", 32, 32}, {"bitmap105", 27, 24},
                 {"bitmap106", 24, 24}, {"bitmap107", 24, 24},   {"bitmap108", 24, 24}, {"bitmap109", 24, 24}};
    for (const Case& c : cases) {
        const kit::Picture p = kit::picture(QString::fromLatin1(c.id));
        ASSERT_FALSE(p.isNull()) << c.id;
        EXPECT_EQ(p.width(), c.w) << c.id;
        EXPECT_EQ(p.height(), c.h) << c.id;
        EXPECT_EQ(p, kit::picture(QString::fromLatin1(c.id))) << c.id;
    }
    // The four pin states differ from each other in their pixels too.
    QList<QImage> pins;
    for (const char* id : {"bitmap106", "bitmap107", "bitmap108", "bitmap109"})
        pins << kit::picture(QString::fromLatin1(id)).pixmap().toImage();
    for (int a = 0; a < pins.size(); ++a)
        for (int b = a + 1; b < pins.size(); ++b) EXPECT_NE(pins[a], pins[b]) << a << " " << b;
}

TEST(Pictures, TilesAreSeamlessAndCalm)
{
    for (const char* id : {"bitmap101", "bitmap103", "bitmap104", "bitmap105"}) {
        const QImage t = kit::picture(QString::fromLatin1(id)).pixmap().toImage();
        // Across the seam (last column to first, last row to first) the colour
        // changes no more than between neighbours inside the tile.
        auto diff = [&](int x1, int y1, int x2, int y2) {
            const QColor a = t.pixelColor(x1, y1), b = t.pixelColor(x2, y2);
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        double inside = 0, seam = 0;
        int light = 0;
        for (int y = 0; y < t.height(); ++y) {
            inside += diff(t.width() / 2, y, t.width() / 2 + 1, y);
            seam += diff(t.width() - 1, y, 0, y);
        }
        for (int x = 0; x < t.width(); ++x) {
            inside += diff(x, t.height() / 2, x, t.height() / 2 + 1);
            seam += diff(x, t.height() - 1, x, 0);
        }
        EXPECT_LE(seam, inside * 2 + 10 * (t.width() + t.height())) << id;
        // Light enough everywhere for black text.
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) light += qGray(t.pixel(x, y)) >= 175 ? 1 : 0;
        EXPECT_EQ(light, t.width() * t.height()) << id;
    }
}

TEST(Sketch, ThinLinesAreCrispAndHatchingStaysInside)
{
    kit::Sketch s(40, 40);
    s.line({5, 10}, {30, 10}, kit::LineKind::Thin);
    s.line({20, 15}, {20, 35}, kit::LineKind::Contour);
    QPainterPath region;
    region.addRect(QRectF(25, 20, 10, 10));
    s.hatch(region);
    const QImage img = s.image();
    // A thin horizontal line fills exactly its pixel row, from end to end.
    for (int x = 5; x <= 30; ++x) {
        EXPECT_EQ(qGray(img.pixel(x, 10)), 0) << x;
        EXPECT_EQ(img.pixel(x, 9), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(img.pixel(x, 11), qRgb(255, 255, 255)) << x;
    }
    EXPECT_EQ(img.pixel(4, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(31, 10), qRgb(255, 255, 255));
    // A contour line is two pixels wide.
    EXPECT_LT(qGray(img.pixel(19, 25)), 40);
    EXPECT_LT(qGray(img.pixel(20, 25)), 40);
    EXPECT_EQ(img.pixel(18, 25), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(21, 25), qRgb(255, 255, 255));
    // Hatching: ink inside the region, none outside it.
    int inside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool in = x >= 25 && x < 35 && y >= 20 && y < 30;
            const bool ink = img.pixel(x, y) != qRgb(255, 255, 255);
            if (in) {
                inside += ink ? 1 : 0;
            } else if (x >= 22 && y >= 12) {
                EXPECT_FALSE(ink) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 20);
}

TEST(Sketch, CentreLinesStartAndEndWithADash)
{
    for (double length : {25.0, 40.0, 61.0, 100.0, 157.0}) {
        kit::Sketch s(200, 5);
        s.line({10, 2}, {10 + length, 2}, kit::LineKind::Centre);
        const QImage img = s.image();
        // The first and last four pixels of the line are inked.
        for (int x : {10, 11, 12, 13, int(10 + length) - 3, int(10 + length) - 2, int(10 + length) - 1})
            EXPECT_LT(qGray(img.pixel(x, 2)), 128) << length << " x=" << x;
        // And the line is broken somewhere.
        int gaps = 0;
        for (int x = 10; x < 10 + length; ++x) gaps += img.pixel(x, 2) == qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(gaps, 0) << length;
    }
}

namespace {

// The lines a picture draws under its texts: the picture drawn afresh with
// its texts set aside, and each text's ink box.
struct TextsAndLines {
    QImage lines;
    std::vector<QPolygonF> texts;
};

TextsAndLines textsAndLines(const QString& id)
{
    TextsAndLines out;
    kit::SketchTextLog log(true);
    out.lines = kit::drawPictureAfresh(id).toImage();
    for (const kit::SketchText& t : log.texts()) out.texts.push_back(t.ink);
    return out;
}

// The texts a picture's lines cross inside (half a pixel in from the box's
// edge), each as "text number at x,y".
QStringList crossings(const TextsAndLines& t)
{
    QStringList out;
    const QRgb paper = t.lines.pixel(0, 0);
    for (std::size_t i = 0; i < t.texts.size(); ++i) {
        QPainterPath inside;
        inside.addPolygon(t.texts[i]);
        const QRect r = t.texts[i].boundingRect().toAlignedRect() & t.lines.rect();
        bool found = false;
        for (int y = r.top(); y <= r.bottom() && !found; ++y)
            for (int x = r.left(); x <= r.right() && !found; ++x) {
                const QRgb c = t.lines.pixel(x, y);
                if (c == paper || qAlpha(c) == 0 || !inside.contains(QRectF(x + 0.25, y + 0.25, 0.5, 0.5))) continue;
                out << QStringLiteral("text %1 at %2,%3").arg(i).arg(x).arg(y);
                found = true;
            }
    }
    return out;
}

}  // namespace

TEST(Sketch, NoLineCrossesATextOfTheConeFlangeAndSpringSketches)
{
    // The letters of the cone, the flange joints and the springs stood on
    // lines: the axis through the cone's and the springs' D, the flange's
    // end through S1 and f1.
    for (const char* id : {"cone_frustum", "welding-flange-u5", "welding-flange-u7", "welding-flange-u8",
                           "spring_compression", "spring_extension"}) {
        const TextsAndLines t = textsAndLines(QString::fromLatin1(id));
        ASSERT_FALSE(t.lines.isNull()) << id;
        EXPECT_FALSE(t.texts.empty()) << id;
        EXPECT_EQ(crossings(t).join(QStringLiteral("; ")).toStdString(), "") << id;
    }
}
