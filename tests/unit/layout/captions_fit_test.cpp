// Captions that fit: every registered window is opened as its menu command
// opens it, and each caption of a label, option button or check box is laid
// out as the control paints it (in its font, with its word wrap); again
// after a click on each of its options and check boxes in turn. The test
// fails when a caption needs more room than its control has, when the
// window or a container cuts it, or when its lines meet what another visible
// control paints. The few overlaps a window means are listed below with a
// reason.
//
// ctest runs it at scale 1 and again at QT_SCALE_FACTOR=2, where text is
// shaped without hinting and comes out wider or narrower.
// TORVIN_CAPTION_SHOTS=<folder> saves each window as it opens and after
// each click as PNGs, the lines at fault outlined.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "each_choice.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------- meant

// A caption of one control drawn on another on purpose.
struct MeantOverlap {
    const char* window;
    const char* caption;  // the control whose caption it is
    const char* other;    // the control it is drawn on
    const char* why;
};

const std::vector<MeantOverlap>& meantOverlaps()
{
    static const std::vector<MeantOverlap> list = {
        {"Сбеги", "Метка12", "Рамка1",
         "the note on multi-start threads lies under the frame of sketches, which is hidden to show it"},
        {"Rez_Vid", "Метка1", "Рисунок1",
         "a long text scrolled in its panel: the panel's edges cut the lines scrolled past"},
        {"Форма32", "Метка5", "Рисунок1", "the leg sign stands in the blanks its caption leaves for it"},
    };
    return list;
}

// Whether a listed overlap excuses caption c meeting control o: the pair is
// listed either way round, and a control listed stands for what it holds.
bool meant(const QString& window, kit::Control* c, kit::Control* o)
{
    if (!o) return false;
    auto is = [](kit::Control* x, const char* name) {
        for (QWidget* w = x->widget(); w; w = w->parentWidget())
            if (auto* k = dynamic_cast<kit::Control*>(w); k && k->widget() == w && k->name() == QString::fromUtf8(name))
                return true;
        return false;
    };
    for (const MeantOverlap& m : meantOverlaps()) {
        if (window != QString::fromUtf8(m.window)) continue;
        if ((is(c, m.caption) && is(o, m.other)) || (is(c, m.other) && is(o, m.caption))) return true;
    }
    return false;
}

QString describe(const kit::Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// ---------------------------------------------------------------- layout

// A caption's lines as QPainter::drawText lays them out in `r` with these
// flags (QLabel and the style draw text with it): each line's text and its
// ink, the box of the pixels it paints (empty for a blank line), taken from
// the text drawn without a clip at the screen's pixel ratio; and the size
// Qt's own measure gives the whole.
struct Laid {
    QList<QRectF> ink;
    QStringList texts;
    qreal width = 0, height = 0;
};

Laid layOut(const QFont& font, const QRectF& r, int flags, const QString& text)
{
    Laid out;
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // The lines' bands, as qt_format_text stacks them.
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    QList<QPair<qreal, qreal>> bands;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(r.width());
        height += leading;
        height = std::ceil(height);
        const qreal top = height;
        height += line.ascent() + line.descent();  // unrounded, unlike QTextLine::height
        bands << qMakePair(top, height);
        out.width = qMax(out.width, line.naturalTextWidth());
        out.texts << shown.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    out.height = qMax<qreal>(height, 0);
    qreal yoff = 0;
    if (flags & Qt::AlignBottom) yoff = r.height() - out.height;
    else if (flags & Qt::AlignVCenter) yoff = (r.height() - out.height) / 2;

    // Drawn where nothing clips it: room around the rectangle on every side
    // for what overflows it.
    const int pad = 8 + int(std::ceil(qMax<qreal>(out.width - r.width(), 0) + qMax<qreal>(out.height - r.height(), 0)));
    const qreal dpr = qApp->devicePixelRatio();
    const QSize size(int(std::ceil(r.width())) + 2 * pad,
                     int(std::ceil(qMax<qreal>(r.height(), out.height))) + 2 * pad);
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(pad, pad, r.width(), r.height()), (flags & ~Qt::TextShowMnemonic) | Qt::TextDontClip, text);
    }
    QList<QRect> boxes(bands.size());
    for (int y = 0; y < img.height(); ++y) {
        // The line whose band holds this pixel row (a row between bands goes
        // to the nearer one).
        const qreal at = (y + 0.5) / dpr - pad - yoff;
        int line = 0;
        for (int i = 0; i < bands.size(); ++i)
            if (at >= bands[i].first - (i > 0 ? (bands[i].first - bands[i - 1].second) / 2 : 1e9)) line = i;
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) >= 48 && line < boxes.size()) boxes[line] |= QRect(x, y, 1, 1);
    }
    for (const QRect& b : boxes)
        out.ink << (b.isEmpty() ? QRectF()
                                : QRectF(b.left() / dpr - pad + r.left(), b.top() / dpr - pad + r.top(),
                                         b.width() / dpr, b.height() / dpr));
    return out;
}

// A caption as its control paints it: the room it has and its lines, in the
// control's own coordinates.
struct Caption {
    QRectF room;
    Laid laid;
};

QString withoutMnemonics(QString t)
{
    static const QRegularExpression amp(QStringLiteral("&(.)"));
    return t.replace(amp, QStringLiteral("\\1"));
}

bool captionOf(kit::Control* c, Caption& out)
{
    QWidget* w = c->widget();
    if (auto* l = dynamic_cast<kit::Label*>(c)) {
        if (l->text().trimmed().isEmpty()) return false;
        int flags = int(l->alignment());
        if (l->wordWrap()) flags |= Qt::TextWordWrap;
        out.room = l->captionRect();
        out.laid = layOut(l->shownFont(), out.room, flags, l->text());
        return true;
    }
    auto* option = dynamic_cast<kit::OptionButton*>(c);
    auto* check = dynamic_cast<kit::CheckBox*>(c);
    if (!option && !check) return false;
    auto* b = static_cast<QAbstractButton*>(w);
    if (b->text().trimmed().isEmpty()) return false;
    const QString text = withoutMnemonics(b->text());
    const QFont font = option ? option->shownFont() : check->shownFont();
    if (option ? option->graphical() : check->graphical()) {
        // A button face: the caption centred and wrapped inside its edges.
        out.room = QRectF(w->rect()).adjusted(2, 2, -2, -2);
        out.laid = layOut(font, out.room, Qt::AlignCenter | Qt::TextWordWrap, text);
        return true;
    }
    if (option && option->wordWrap()) {
        // Beside the circle, centred on the lines it takes.
        const QRect room = option->wrappedCaptionRect();
        const QRect used = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
        out.room = room;
        out.laid = layOut(font, QRect(room.left(), (w->height() - used.height()) / 2, room.width(), used.height()),
                          Qt::TextWordWrap | Qt::AlignLeft, text);
        return true;
    }
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.text = b->text();
    out.room =
        w->style()->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, w);
    out.laid = layOut(font, out.room, Qt::AlignLeft | Qt::AlignVCenter, text);
    return true;
}

// ---------------------------------------------------------------- painting

// What a control paints by itself (its own inner widgets included, the
// controls it holds not), at the device pixel ratio; and the colour that
// fills most of it.
struct Ink {
    QImage image;
    QRect visible;  // the control's rectangle, cut by its containers, client pixels
    QPoint origin;  // the control's corner, client pixels
    QRgb backdrop = 0;
};

bool holdsControls(QWidget* w)
{
    for (QObject* o : w->children())
        if (auto* cw = qobject_cast<QWidget*>(o); cw && dynamic_cast<kit::Control*>(cw)) return true;
    return false;
}

// The rectangle of w that its containers up to `client` leave visible, in
// client pixels.
QRect visibleRect(QWidget* w, QWidget* client)
{
    QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != client->parentWidget(); p = p->parentWidget())
        r &= QRect(p->mapTo(client, QPoint(0, 0)), p->size());
    return r;
}

Ink inkOf(QWidget* w, QWidget* client)
{
    Ink ink;
    ink.origin = w->mapTo(client, QPoint(0, 0));
    ink.visible = visibleRect(w, client);
    const qreal dpr = w->devicePixelRatioF();
    ink.image = QImage(w->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    ink.image.setDevicePixelRatio(dpr);
    ink.image.fill(Qt::transparent);
    w->render(&ink.image, QPoint(), QRegion(),
              holdsControls(w) ? QWidget::RenderFlags() : QWidget::RenderFlags(QWidget::DrawChildren));
    std::map<QRgb, int> counts;
    for (int y = 0; y < ink.image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(ink.image.constScanLine(y));
        for (int x = 0; x < ink.image.width(); ++x)
            if (qAlpha(row[x]) == 255) ++counts[row[x]];
    }
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            ink.backdrop = colour;
        }
    return ink;
}

// Whether the control paints anything inside `area` (client pixels); with
// `overBackdrop`, anything but the colour that fills most of it.
bool inkIn(const Ink& ink, const QRectF& area, bool overBackdrop, QPointF* where = nullptr)
{
    const QRectF a = area & QRectF(ink.visible);
    if (a.isEmpty()) return false;
    const qreal dpr = ink.image.devicePixelRatio();
    const QRectF local = a.translated(-ink.origin);
    const int x0 = qMax(0, int(std::floor(local.left() * dpr))),
              x1 = qMin(ink.image.width(), int(std::ceil(local.right() * dpr)));
    const int y0 = qMax(0, int(std::floor(local.top() * dpr))),
              y1 = qMin(ink.image.height(), int(std::ceil(local.bottom() * dpr)));
    for (int y = y0; y < y1; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(ink.image.constScanLine(y));
        for (int x = x0; x < x1; ++x)
            if (qAlpha(row[x]) != 0 && !(overBackdrop && row[x] == ink.backdrop)) {
                if (where) *where = QPointF(x / dpr, y / dpr) + ink.origin;
                return true;
            }
    }
    return false;
}

// Whether a is drawn over b: a child over its container, a later sibling
// over an earlier one (raising a widget moves it to the end of the list).
bool isAncestor(QWidget* maybe, QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == maybe) return true;
    return false;
}

bool drawnOver(QWidget* a, QWidget* b)
{
    if (isAncestor(b, a)) return true;
    if (isAncestor(a, b)) return false;
    for (QWidget* x = a; x; x = x->parentWidget()) {
        for (QWidget* y = b; y; y = y->parentWidget()) {
            if (x->parentWidget() && x->parentWidget() == y->parentWidget()) {
                const QObjectList& siblings = x->parentWidget()->children();
                return siblings.indexOf(x) > siblings.indexOf(y);
            }
        }
    }
    return false;
}

// Controls that fill their rectangle with a colour and draw on it (a
// caption, a picture, a panel, a frame, an option's circle and caption):
// lying under a caption, that colour is the caption's backdrop, and only
// what is drawn on it counts. Boxes, lists and buttons count whole.
bool paintsOnABackdrop(kit::Control* c)
{
    return dynamic_cast<kit::Label*>(c) || dynamic_cast<kit::Frame*>(c) || dynamic_cast<kit::Shape*>(c)
        || dynamic_cast<kit::PictureBox*>(c) || dynamic_cast<kit::Line*>(c) || dynamic_cast<kit::OptionButton*>(c)
        || dynamic_cast<kit::CheckBox*>(c);
}

// ---------------------------------------------------------------- checks

struct Fault {
    QString control, what;
    QList<QRectF> where;  // client pixels
};

QString pixels(qreal v) { return QString::number(v, 'f', 1); }

std::vector<Fault> checkWindow(kit::Form* f)
{
    std::vector<Fault> faults;
    QWidget* client = f->client();
    std::vector<kit::Control*> controls;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (c && c->widget() == w && w->isVisible()) controls.push_back(c);
    }
    std::map<kit::Control*, Ink> inks;
    auto inkFor = [&](kit::Control* c) -> const Ink& {
        auto it = inks.find(c);
        if (it == inks.end()) it = inks.emplace(c, inkOf(c->widget(), client)).first;
        return it->second;
    };
    // What antialiasing and hinting may move an outline by.
    const qreal give = 0.5;
    for (kit::Control* c : controls) {
        Caption cap;
        if (!captionOf(c, cap)) continue;
        QWidget* w = c->widget();
        const QString name = describe(c);
        const QPoint at = w->mapTo(client, QPoint(0, 0));
        // Its own rectangle holds every line.
        QRectF all;
        for (const QRectF& l : cap.laid.ink) all |= l;
        if (all.isEmpty()) continue;
        const QRectF own = QRectF(w->rect()).adjusted(-give, -give, give, give);
        if (!own.contains(all)) {
            Fault fault{name,
                        QStringLiteral("caption \"%1\" is cut: its lines (\"%2\") take %3 x %4 px from %5,%6, "
                                       "the control is %7 x %8")
                            .arg(w->property("text").toString().replace(QLatin1Char('\n'), QLatin1String("\\n")),
                                 cap.laid.texts.join(QStringLiteral("\" / \"")), pixels(all.width()),
                                 pixels(all.height()), pixels(all.left()), pixels(all.top()))
                            .arg(w->width())
                            .arg(w->height()),
                        {}};
            for (const QRectF& l : cap.laid.ink)
                if (!l.isEmpty()) fault.where << l.translated(at);
            faults.push_back(fault);
            continue;
        }
        // The window and every container leave it whole.
        const QRect visible = visibleRect(w, client);
        if (visible.isEmpty()) continue;  // wholly outside the window: not seen
        QList<QRectF> lines;
        for (int i = 0; i < cap.laid.ink.size(); ++i) {
            if (cap.laid.ink[i].isEmpty()) continue;
            const QRectF l = cap.laid.ink[i].translated(at);
            if (!QRectF(visible).adjusted(-give, -give, give, give).contains(l)) {
                if (!meant(f->name(), c, kit::controlOf(w->parentWidget())))
                    faults.push_back(
                        {name,
                         QStringLiteral("line \"%1\" is cut by the window or a container").arg(cap.laid.texts[i]),
                         {l}});
                continue;
            }
            lines << l.adjusted(give / 2, give / 2, -give / 2, -give / 2);
        }
        // No other control paints under or over its lines: neither one drawn
        // over it, nor one under it except in the colour that fills it.
        for (kit::Control* o : controls) {
            QWidget* ow = o->widget();
            if (o == c) continue;
            const QRect ov = visibleRect(ow, client);
            if (!ov.intersects(visible)) continue;
            const bool backdrop = paintsOnABackdrop(o) && !drawnOver(ow, w);
            for (int i = 0; i < lines.size(); ++i) {
                QPointF at;
                if (!lines[i].intersects(QRectF(ov)) || !inkIn(inkFor(o), lines[i], backdrop, &at)) continue;
                if (meant(f->name(), c, o)) break;
                faults.push_back(
                    {name,
                     QStringLiteral("caption \"%1\" meets %2%3 (at %4,%5 in the window)")
                         .arg(w->property("text").toString().replace(QLatin1Char('\n'), QLatin1String("\\n")),
                              describe(o), drawnOver(ow, w) ? QStringLiteral(", drawn over it") : QString(),
                              pixels(at.x()), pixels(at.y())),
                     {lines[i]}});
                break;
            }
        }
    }
    return faults;
}

void saveShot(kit::Form* f, const std::vector<Fault>& faults, const QString& suffix = QString())
{
    const QString dir = qEnvironmentVariable("TORVIN_CAPTION_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QImage img = f->client()->grab().toImage();
    QPainter p(&img);
    p.setPen(QPen(Qt::red, 1));
    for (const Fault& fault : faults)
        for (const QRectF& r : fault.where) p.drawRect(r);
    p.end();
    img.save(QStringLiteral("%1/%2%3.png").arg(dir, f->name(), suffix));
}

using kit::drive::settle;

void unloadAll()
{
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
}

}  // namespace

TEST(CaptionsFit, LayOutAsALabelPaints)
{
    // The layout above measures what a label paints: its size as Qt
    // measures wrapped text, its ink as the label's own pixels, framed or
    // not, in each alignment.
    QWidget holder;
    for (const QFont& font : {kit::defaultFont(), kit::font(QStringLiteral("MS Sans Serif"), 9.75, true)}) {
        for (const char* t : {"Номинальный диаметр резьбы", "Масса, кг", "a\nbb\nccc", "Длина наружной резьбы от торца",
                              "Толщина стенки  ", "Й"}) {
            for (int width : {63, 90, 300}) {
                for (int align : {kit::AlignLeft, kit::AlignRight, kit::AlignCenter}) {
                    for (bool framed : {false, true}) {
                        const QString text = QString::fromUtf8(t);
                        kit::Label label(&holder, QStringLiteral("Проба"), {0, 0, width * 15, 3000}, text);
                        label.setFont(font);
                        label.setAlignment(align);
                        label.setBorder(framed);
                        const QRect r = label.captionRect();
                        const int flags = int(label.alignment()) | Qt::TextWordWrap;
                        const Laid laid = layOut(label.shownFont(), r, flags, text);
                        const QRectF qt = QFontMetricsF(label.shownFont()).boundingRect(r, flags, text);
                        EXPECT_NEAR(laid.height, qt.height(), 0.01) << t << " at " << width;
                        EXPECT_NEAR(laid.width, qt.width(), 1.0) << t << " at " << width;
                        QRectF ink;
                        for (const QRectF& l : laid.ink) ink |= l;
                        if (!QRectF(r).contains(ink)) continue;  // the label cuts it: its rectangle is the measure
                        const qreal dpr = label.devicePixelRatioF();
                        QImage img(label.size() * dpr, QImage::Format_ARGB32_Premultiplied);
                        img.setDevicePixelRatio(dpr);
                        img.fill(Qt::transparent);
                        label.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
                        // Inside the frame: its own pixels are not the caption's.
                        const QRect inside = label.contentsRect();
                        QRect painted;
                        for (int y = int(inside.top() * dpr); y < int((inside.bottom() + 1) * dpr); ++y)
                            for (int x = int(inside.left() * dpr); x < int((inside.right() + 1) * dpr); ++x)
                                if (qAlpha(img.pixel(x, y)) >= 48) painted |= QRect(x, y, 1, 1);
                        const QRectF shown(painted.left() / dpr, painted.top() / dpr, painted.width() / dpr,
                                           painted.height() / dpr);
                        EXPECT_EQ(ink, shown)
                            << t << " at " << width << " aligned " << align << (framed ? " framed" : "");
                    }
                }
            }
        }
    }
}

TEST(CaptionsFit, EveryCaptionFitsAndStaysClear)
{
    QStringList names = kit::forms::classNames();
    ASSERT_FALSE(names.isEmpty());
    // TORVIN_CAPTION_WINDOWS=Name1,Name2 checks only those windows.
    if (const QString only = qEnvironmentVariable("TORVIN_CAPTION_WINDOWS"); !only.isEmpty()) {
        const QStringList wanted = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString& n) { return !wanted.contains(n); }),
                    names.end());
    }
    int failing = 0;
    for (const QString& name : names) {
        unloadAll();
        kit::Form* f = kit::forms::instance(name);
        if (!f) {
            ADD_FAILURE() << name.toStdString() << ": did not load";
            continue;
        }
        f->Show();
        settle();
        f = kit::forms::loaded(name);
        if (!f || !f->isVisible()) continue;  // a window that closes itself at once
        std::vector<Fault> faults = checkWindow(f);
        saveShot(f, faults);
        // Then after a click on each option and check box in turn: the
        // choices that bring other pictures and captions.
        afterEachChoice(name, [&](kit::Form& now, kit::Control& c) {
            std::vector<Fault> after = checkWindow(&now);
            for (Fault& fault : after) fault.what += QStringLiteral(" (after a click on %1)").arg(describe(&c));
            saveShot(&now, after, QStringLiteral("-after-") + describe(&c));
            faults.insert(faults.end(), after.begin(), after.end());
        });
        for (const Fault& fault : faults)
            ADD_FAILURE() << name.toStdString() << "." << fault.control.toStdString() << ": "
                          << fault.what.toStdString();
        if (!faults.empty()) ++failing;
    }
    unloadAll();
    RecordProperty("windows", int(names.size()));
    EXPECT_EQ(failing, 0) << "windows with captions at fault";
}

TEST(CaptionsFit, EveryMeantOverlapStillHappens)
{
    // A listed overlap a window no longer has is taken off the list, so the
    // list never excuses a new one.
    for (const MeantOverlap& m : meantOverlaps()) {
        const QString name = QString::fromUtf8(m.window);
        unloadAll();
        kit::Form* f = kit::forms::instance(name);
        ASSERT_NE(f, nullptr) << m.window;
        f->Show();
        settle();
        kit::Control* c = kit::findControl(*f, QString::fromUtf8(m.caption));
        kit::Control* o = kit::findControl(*f, QString::fromUtf8(m.other));
        ASSERT_TRUE(c && o) << m.window << " " << m.caption << " " << m.other;
        EXPECT_TRUE(QRect(c->widget()->mapTo(f->client(), QPoint()), c->widget()->size())
                        .intersects(QRect(o->widget()->mapTo(f->client(), QPoint()), o->widget()->size())))
            << m.window << "." << m.caption << " no longer lies on " << m.other;
        EXPECT_STRNE(m.why, "") << m.window << "." << m.caption;
    }
    unloadAll();
}
