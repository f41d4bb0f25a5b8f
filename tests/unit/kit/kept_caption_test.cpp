// A button's caption drawn once and kept shows the pixels drawing the text
// gives, and only while the button shows what it was drawn for.
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/style.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <functional>

namespace {

// Holds pairs of controls alike in size, caption, font and colours. The first of each pair is
// given a kept picture and the Образец one never is, so it draws its text and serves as the
// reference. Whatever is set on one must be set on the other, or their images differ for reasons
// that have nothing to do with keeping.
class ОкноНадписей : public kit::Form {
public:
    kit::CommandButton Кнопка{this, "Кнопка", {120, 120, 820, 340}, "sin(x)"};
    kit::CommandButton ОбразецКнопки{this, "ОбразецКнопки", {1000, 120, 820, 340}, "sin(x)"};
    // Its caption reaches the inner bevel; in the other it is condensed.
    kit::CheckBox Флажок{this, "Флажок", {120, 600, 700, 360}, "градусы"};
    kit::CheckBox ОбразецФлажка{this, "ОбразецФлажка", {1200, 600, 700, 360}, "градусы"};
    kit::CheckBox Сжатый{this, "Сжатый", {120, 1000, 745, 360}, "градусы"};
    kit::CheckBox ОбразецСжатого{this, "ОбразецСжатого", {1200, 1000, 745, 360}, "градусы"};
    ОкноНадписей() : kit::Form(QStringLiteral("ОкноНадписей"))
    {
        // The list's type is spelled out because the pointers are to different classes, from which
        // the loop could not deduce one element type.
        for (QWidget* w : std::initializer_list<QWidget*>{&Кнопка, &ОбразецКнопки, &Флажок, &ОбразецФлажка, &Сжатый,
                                                          &ОбразецСжатого})
            w->setFont(kit::font(QStringLiteral("Arial"), 9.75, true));
        for (kit::CheckBox* c : {&Флажок, &ОбразецФлажка, &Сжатый, &ОбразецСжатого}) {
            c->setGraphical(true);
            c->setBackColor(kit::RGB(255, 255, 192));
        }
        for (kit::CommandButton* b : {&Кнопка, &ОбразецКнопки}) b->setBackColor(kit::RGB(245, 245, 235));
    }
};

QImage shot(QWidget& w) { return w.grab().toImage(); }

// Keeps the caption the control shows now; `red` gives a picture of another
// look, to tell where the kept one is drawn.
template <class C>
void keep(C& c, const QString& id, bool red)
{
    // Taken from the control as it stands, so font, colours and size must be set before this call.
    kit::KeptCaption k = c.captionToKeep();
    // The maker holds its own copy of k, made before k.picture is set below, so it does not depend
    // on this function's local. The id has to be registered before it is looked up.
    kit::registerPicture(id, [k, red] {
        if (!red) return kit::drawnCaption(k);
        QPixmap p(k.room);
        p.fill(Qt::red);
        return p;
    });
    k.picture = kit::picture(id);
    c.setKeptCaption(k);
}

TEST(KeptCaption, LooksAsTheCaptionDrawn)
{
    ОкноНадписей w;
    // Without a condensed caption here, the third comparison would only repeat the second.
    EXPECT_NE(w.Сжатый.shownFont(), w.Сжатый.font()) << "the other check box's caption is not condensed";
    keep(w.Кнопка, QStringLiteral("kept-caption-test.button"), false);
    keep(w.Флажок, QStringLiteral("kept-caption-test.box"), false);
    keep(w.Сжатый, QStringLiteral("kept-caption-test.narrow"), false);
    EXPECT_EQ(shot(w.Кнопка), shot(w.ОбразецКнопки));
    EXPECT_EQ(shot(w.Флажок), shot(w.ОбразецФлажка));
    EXPECT_EQ(shot(w.Сжатый), shot(w.ОбразецСжатого));
}

TEST(KeptCaption, IsDrawnOnlyWhileTheButtonShowsWhatItWasDrawnFor)
{
    // Each entry changes one thing and is applied to both buttons, so the reference shows how the
    // changed button looks when its text is drawn.
    const std::pair<const char*, std::function<void(kit::CommandButton&)>> changes[] = {
        {"caption", [](kit::CommandButton& b) { b.setCaption(QStringLiteral("cos(x)")); }},
        {"face colour", [](kit::CommandButton& b) { b.setBackColor(kit::RGB(255, 192, 192)); }},
        {"text colour", [](kit::CommandButton& b) { b.setForeColor(kit::RGB(128, 0, 0)); }},
        {"font", [](kit::CommandButton& b) { b.setFont(kit::font(QStringLiteral("Arial"), 8.25, true)); }},
        {"size", [](kit::CommandButton& b) { b.resize(b.width() + 6, b.height()); }},
        {"pressed", [](kit::CommandButton& b) { b.setDown(true); }},
        {"disabled", [](kit::CommandButton& b) { b.setEnabled(false); }},
    };
    for (const auto& [what, change] : changes) {
        // A new window for each change: a caption left at "cos(x)" by the first would already rule
        // out the kept picture in the next.
        ОкноНадписей w;
        keep(w.Кнопка, QStringLiteral("kept-caption-test.red"), true);
        // Proves that the red picture is in use before the change; otherwise the equality below
        // would hold even if nothing had ever been kept.
        EXPECT_NE(shot(w.Кнопка), shot(w.ОбразецКнопки)) << what << ": the kept picture is not drawn";
        change(w.Кнопка);
        change(w.ОбразецКнопки);
        EXPECT_EQ(shot(w.Кнопка), shot(w.ОбразецКнопки)) << what;
    }
    // A check box's face sunk while on.
    ОкноНадписей w;
    keep(w.Флажок, QStringLiteral("kept-caption-test.red-box"), true);
    EXPECT_NE(shot(w.Флажок), shot(w.ОбразецФлажка));
    w.Флажок.setValue(1);
    w.ОбразецФлажка.setValue(1);
    EXPECT_EQ(shot(w.Флажок), shot(w.ОбразецФлажка));
}

// Registers' letters over a form's tiles, as the main window has them.
class ОкноПлиток : public kit::Form {
public:
    kit::Label Метка{this, "Метка", {90, 120, 150, 285}, "Y"};
    kit::Picture плитка;
    explicit ОкноПлиток(const kit::Picture& p) : kit::Form(QStringLiteral("ОкноПлиток")), плитка(p)
    {
        setClientSize(1500, 600);
        Метка.setTransparent(true);
        Метка.setFont(kit::font(QStringLiteral("Arial"), 12, true));
        Метка.setForeColor(kit::RGB(128, 0, 0));
    }
    // Tiling starts at the form's top left corner, so which part of a tile lies under the label
    // depends on the label's position.
    void Form_Paint(QPainter& p) override { p.drawTiledPixmap(0, 0, kit::px(Width()), kit::px(Height()), плитка.pixmap()); }
};

QPixmap tiles()
{
    // Red grows with x alone and green with y alone, so no two pixels of the tile are alike and a
    // shift of less than a tile shows. The largest values, 242, 224 and 180, stay within a byte.
    QImage i(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) i.setPixel(x, y, qRgb(200 + 7 * x, 180 + 11 * y, 150 + 3 * (x + y)));
    return QPixmap::fromImage(i);
}

TEST(KeptCaption, ALabelsLooksAsDrawnOnItsFormsTiles)
{
    kit::registerPicture(QStringLiteral("kept-caption-test.tiles"), tiles);
    const kit::Picture плитка = kit::picture(QStringLiteral("kept-caption-test.tiles"));
    ОкноПлиток kept(плитка), plain(плитка);
    EXPECT_NE(kept.Метка.shownFont(), kept.Метка.font()) << "the letter is not condensed";
    // The label is transparent, so the ground its letter stands on is passed in: the form's colour
    // and tiles.
    kit::KeptCaption k = kept.Метка.captionToKeep(kept.BackColor(), плитка);
    kit::registerPicture(QStringLiteral("kept-caption-test.letter"), [k] { return kit::drawnCaption(k); });
    k.picture = kit::picture(QStringLiteral("kept-caption-test.letter"));
    kept.Метка.setKeptCaption(k);
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage());
    // Moved, it is drawn afresh on the tiles it is on then.
    kept.Метка.move(kept.Метка.pos() + QPoint(3, 2));
    // The step is no multiple of the 7 by 5 tile: a label pixel that was over tile pixel (0, 0),
    // coloured 200, 180, 150, is now over (3, 2), coloured 221, 202, 165.
    plain.Метка.move(plain.Метка.pos() + QPoint(3, 2));
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage());
}

}  // namespace
