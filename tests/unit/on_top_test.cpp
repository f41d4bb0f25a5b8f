// The on-top switch on small windows of the test's own: the pin with its
// picture and tooltip sequence, the label switch of the cylinder windows,
// and the tiled background.
#include "shell/shared/on_top.h"
#include "testing/user.h"
#include "shell/shared/background.h"

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/picture.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A section window with the pin, starting on top, tiled with bitmap 103.
class ОкноСПином : public kit::Form {
public:
    ОкноСПином() : Form(QStringLiteral("ОкноСПином"))
    {
        setClientSize(4905, 2000);
        // Picture1 only holds the tile: it is hidden as a control, while Form_Paint reads its
        // picture. The body may touch it because member initialisers have already run.
        Picture1.setVisible(false);
    }
    void Form_Load() override
    {
        Picture1.setPicture(kit::picture(QStringLiteral("bitmap103")));
        // The start state is set on load, not in the constructor, so that a window loaded again
        // begins from it.
        пин.начать(true);
    }
    void Form_Paint(QPainter& p) override { ФонПлиткой(p, *this, Picture1.picture()); }

    Поверх::КнопкаПоверх пин{this, 4440, 60};
    kit::Label Метка1{this, QStringLiteral("Метка1"), {120, 120, 3000, 255}, QStringLiteral("Материал или плотность")};
    kit::Image Picture1{this, QStringLiteral("Picture1"), {120, 3000, 615, 495}};
};
KIT_FORM(ОкноСПином, "ОкноСПином")

// A window that starts normal, like the prism window.
class ОкноБезПоверх : public kit::Form {
public:
    ОкноБезПоверх() : Form(QStringLiteral("ОкноБезПоверх")) { setClientSize(3000, 1500); }
    void Form_Load() override { пин.начать(false); }
    Поверх::КнопкаПоверх пин{this, 2500, 60};
};
KIT_FORM(ОкноБезПоверх, "ОкноБезПоверх")

// A window with the label switch, with the texts of the cylinder window.
class ОкноСМеткой : public kit::Form {
public:
    ОкноСМеткой() : Form(QStringLiteral("ОкноСМеткой")) { setClientSize(5565, 2000); }
    void Form_Load() override { метка.начать(); }
    // The texts go in pairs of caption and tooltip. The pair with "отключить" shows while the
    // window is on top. The first and last pairs are equal, so the test below cannot tell which of
    // them is showing when it is off.
    Поверх::МеткаПоверх метка{
        this,
        {120, 120, 2400, 255},
        {QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх всех окон / включить"),
         QStringLiteral("Поверх окон / отключить"), QStringLiteral("Поверх всех окон / отключить"),
         QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх всех окон / включить")}};
};
KIT_FORM(ОкноСМеткой, "ОкноСМеткой")

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt's buttons() gives the state after the event: a press includes its own button, a release
    // no longer does. A move has no button of its own, so every move sent here is a hover, never a
    // drag.
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress) held = button;
    if (type == QEvent::MouseMove) button = Qt::NoButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the caller can check the result on the next line.
    QApplication::sendEvent(w, &e);
}

// Pictures are compared by resource name, which tells the four pin pictures apart without looking
// at pixels.
QString shown(const kit::PictureBox& p) { return p.picture().id(); }

template <class T>
T& open()
{
    T& f = kit::form<T>();
    f.Show();
    return f;
}

}  // namespace

TEST(OnTopPin, SectionWindowStartsOnTop)
{
    auto& f = open<ОкноСПином>();
    EXPECT_TRUE(f.onTop());
    // The hidden check box mirrors the state: for the pin, 1 means on top. The label switch below
    // counts the other way round.
    EXPECT_EQ(f.пин.Проверка.Value(), 1);
    EXPECT_FALSE(f.пин.Проверка.Visible());
    EXPECT_EQ(shown(f.пин.Рисунок), QStringLiteral("bitmap106"));
    // The names the controls carry differ from the member names, so a lookup by object name has to
    // use these.
    EXPECT_EQ(f.пин.Рисунок.objectName(), QStringLiteral("Рисунок3"));
    EXPECT_EQ(f.пин.Проверка.objectName(), QStringLiteral("Проверка1"));
    EXPECT_EQ(f.пин.Рисунок.Width(), 380);
    EXPECT_EQ(f.пин.Рисунок.Height(), 380);
    f.Unload();
}

TEST(OnTopPin, PictureAndTooltipSequence)
{
    auto& f = open<ОкноСПином>();
    QWidget* pin = &f.пин.Рисунок;
    const QPoint in = pin->rect().center();
    const QPoint out(pin->width() + 20, pin->height() + 20);
    // `picture` and `onTop` are what must hold after the step, and they may disagree: the picture
    // follows press and release, the state follows only a click.
    struct Step {
        const char* what;
        QEvent::Type type;
        QPoint at;
        Qt::MouseButton button;
        const char* picture;
        bool onTop;
        const char* tooltip;  // after the step; null: not looked at
    };
    const QString off = QStringLiteral("Поверх всех окон /включить");
    const QString on = QStringLiteral("Поверх всех окон /выключить");
    // Pictures 106 and 108 are the raised and pressed pin of a window on top, 107 and 109 those of
    // a normal one. After a release outside, 107 shows although the window is still on top; the
    // next press gives 108, so it is chosen from the state and not from the picture last shown.
    const Step steps[] = {
        {"hover on top", QEvent::MouseMove, in, Qt::NoButton, "bitmap106", true, "выключить"},
        {"press on top", QEvent::MouseButtonPress, in, Qt::LeftButton, "bitmap108", true, nullptr},
        {"release: raised picture of the state to come", QEvent::MouseButtonRelease, in, Qt::LeftButton, "bitmap107",
         false, nullptr},
        {"hover off top", QEvent::MouseMove, in, Qt::NoButton, "bitmap107", false, "включить"},
        {"press off top", QEvent::MouseButtonPress, in, Qt::LeftButton, "bitmap109", false, nullptr},
        {"release: back on top", QEvent::MouseButtonRelease, in, Qt::LeftButton, "bitmap106", true, nullptr},
        {"hover on top again", QEvent::MouseMove, in, Qt::NoButton, "bitmap106", true, "выключить"},
        // Pressed on the pin, released outside: the picture of the other state,
        // but no click, so the state stays.
        {"press before leaving", QEvent::MouseButtonPress, in, Qt::LeftButton, "bitmap108", true, nullptr},
        {"release outside", QEvent::MouseButtonRelease, out, Qt::LeftButton, "bitmap107", true, nullptr},
        {"the next press shows the true state", QEvent::MouseButtonPress, in, Qt::LeftButton, "bitmap108", true,
         nullptr},
        {"and its release", QEvent::MouseButtonRelease, in, Qt::LeftButton, "bitmap107", false, nullptr},
        // The right button changes the pictures but clicks nothing.
        {"right press", QEvent::MouseButtonPress, in, Qt::RightButton, "bitmap109", false, nullptr},
        {"right release", QEvent::MouseButtonRelease, in, Qt::RightButton, "bitmap106", false, nullptr},
        {"hover still off", QEvent::MouseMove, in, Qt::NoButton, "bitmap106", false, "включить"},
    };
    // The steps share one window and each starts from what the last one left, so adding, dropping
    // or moving a row changes what the rows after it must expect.
    for (const Step& s : steps) {
        mouse(pin, s.type, s.at, s.button);
        EXPECT_EQ(shown(f.пин.Рисунок), QString::fromLatin1(s.picture)) << s.what;
        EXPECT_EQ(f.onTop(), s.onTop) << s.what;
        EXPECT_EQ(f.пин.Проверка.Value(), s.onTop ? 1 : 0) << s.what;
        // The tooltip is looked at only after hover steps. The table's short word picks one of the
        // two full texts.
        if (s.tooltip) {
            EXPECT_EQ(f.пин.Рисунок.ToolTipText(),
                      QString::fromUtf8(s.tooltip) == QStringLiteral("выключить") ? on : off)
                << s.what;
        }
    }
    f.Unload();
}

TEST(OnTopPin, WindowThatStartsNormal)
{
    auto& f = open<ОкноБезПоверх>();
    EXPECT_FALSE(f.onTop());
    EXPECT_EQ(f.пин.Проверка.Value(), 0);
    EXPECT_EQ(shown(f.пин.Рисунок), QStringLiteral("bitmap107"));
    // A full click, press and release, is what turns the state over.
    kit::drive::userClick(f.пин.Рисунок);
    EXPECT_TRUE(f.onTop());
    // The window is unloaded while on top, so finding it normal after the next load proves that
    // the state is set anew and not carried over.
    f.Unload();
    // Loaded again, it starts from its start state.
    auto& g = open<ОкноБезПоверх>();
    EXPECT_FALSE(g.onTop());
    EXPECT_EQ(shown(g.пин.Рисунок), QStringLiteral("bitmap107"));
    g.Unload();
}

TEST(OnTopLabel, CaptionsColoursAndState)
{
    auto& f = open<ОкноСМеткой>();
    auto& m = f.метка.Метка;
    QWidget* client = f.client();
    EXPECT_FALSE(f.onTop());
    // Here 1 means not on top, the reverse of the pin's check box.
    EXPECT_EQ(f.метка.Проверка.Value(), 1);
    EXPECT_EQ(m.Caption(), QStringLiteral("Поверх окон / включить"));
    EXPECT_EQ(m.ToolTipText(), QStringLiteral("Поверх всех окон / включить"));
    EXPECT_EQ(m.BackColor(), QColor(255, 192, 192));

    mouse(&m, QEvent::MouseMove, m.rect().center());
    EXPECT_EQ(m.BackColor(), kit::windowColor());
    // The label gets its resting colour back from a move over the form's client area; no leave
    // event is sent to the label itself.
    mouse(client, QEvent::MouseMove, QPoint(300, 100));
    EXPECT_EQ(m.BackColor(), QColor(255, 192, 192));
    mouse(&m, QEvent::MouseButtonPress, m.rect().center());
    EXPECT_EQ(m.BackColor(), QColor(255, 0, 0));
    // The press changes only the colour. State, check box, caption and tooltip are checked after
    // the release, which completes the click.
    mouse(&m, QEvent::MouseButtonRelease, m.rect().center());
    EXPECT_TRUE(f.onTop());
    EXPECT_EQ(f.метка.Проверка.Value(), 0);
    EXPECT_EQ(m.Caption(), QStringLiteral("Поверх окон / отключить"));
    EXPECT_EQ(m.ToolTipText(), QStringLiteral("Поверх всех окон / отключить"));

    // The second switch goes through the user driver instead of single events and must bring back
    // the starting texts.
    kit::drive::userClick(m);
    EXPECT_FALSE(f.onTop());
    EXPECT_EQ(f.метка.Проверка.Value(), 1);
    EXPECT_EQ(m.Caption(), QStringLiteral("Поверх окон / включить"));
    EXPECT_EQ(m.ToolTipText(), QStringLiteral("Поверх всех окон / включить"));
    f.Unload();
}

TEST(TiledBackground, RepeatsTheTileFromTheCorner)
{
    auto& f = open<ОкноСПином>();
    // The grab takes in the child controls too, which is why the sampled points must avoid them.
    const QImage shot = f.client()->grab().toImage();
    const QImage tile = kit::picture(QStringLiteral("bitmap103")).pixmap().toImage();
    // The loop below reads up to two tile widths to the right, and QImage::pixel needs coordinates
    // inside the image, so a window too small for that stops the test here.
    ASSERT_GT(shot.width(), tile.width() * 2) << shot.width() << "x" << shot.height();
    ASSERT_GT(shot.height(), tile.height());
    // Points clear of the label and the pin, repeated in the second and third
    // column of tiles and in the second row.
    for (QPoint at : {QPoint(3, 100), QPoint(70, 40), QPoint(60, 127)}) {
        EXPECT_EQ(shot.pixel(at), tile.pixel(at));
        EXPECT_EQ(shot.pixel(at + QPoint(tile.width(), 0)), tile.pixel(at));
        EXPECT_EQ(shot.pixel(at + QPoint(2 * tile.width(), 0)), tile.pixel(at));
    }
    // One tile height down, row 2 of the tile must come again, which shows the vertical repeat.
    EXPECT_EQ(shot.pixel(70, 2 + tile.height()), tile.pixel(70, 2));
    const QString dir = qEnvironmentVariable("TORVIN_GALLERY_DIR");
    // The picture is saved only when the variable names a folder. A failed save does not fail the
    // test.
    if (!dir.isEmpty()) shot.save(dir + QStringLiteral("/_window_with_pin.png"));
    f.Unload();
}

TEST(TiledBackground, NoTileNoPainting)
{
    QImage img(50, 50, QImage::Format_RGB32);
    // A new QImage has undefined contents, so without the fill the white pixel checked at the end
    // would prove nothing.
    img.fill(Qt::white);
    QPainter p(&img);
    auto& f = open<ОкноБезПоверх>();
    // An empty picture has no size to step by; the call must return and leave the image as it was.
    ФонПлиткой(p, f, kit::Picture());
    // The painter is ended before the image is read, so that the painting is finished by then.
    p.end();
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
    f.Unload();
}
