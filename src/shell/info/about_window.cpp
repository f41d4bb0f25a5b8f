/*
 * Shows the program's title, version and mail address beside eight pictures set in a ring around
 * an animated one. The constructor loads the ring pictures and, into a second array kept out of
 * view, the eight animation frames. Each timer tick copies one frame into the middle picture and,
 * once per full turn, moves a thin border to the next ring picture. Clicking the middle picture
 * unloads the window; clicking the address opens a mail link.
 */
#include "shell/info/about_window.h"

#include "kit/msgbox.h"
#include "kit/links.h"
#include "shell/info/contact.h"
#include "shell/info/info_pictures.h"
#include "shell/info/late_icon.h"
#include "shell/shared/on_top.h"

#include <QPainter>
#include <QUrlQuery>

namespace {

// A ring picture that shows its border as one thin line around the picture,
// without moving the picture inside it.
class КартинкаКольца : public kit::Image {
public:
    using kit::Image::Image;

protected:
    // The border is drawn last, over the picture, so turning it on or off shifts nothing. QPainter
    // draws a rectangle's right and bottom lines one pixel past its size, hence the -1: a 79-pixel
    // width gets its lines at columns 0 and 78.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!picture().isNull()) p.drawPixmap(0, 0, picture().pixmap());
        if (Border()) {
            p.setPen(QPen(kit::RGB(128, 0, 0), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

struct МестоКартинки {
    int left, top, width, height;
};
// Places within Рисунок1, clockwise from the top left. The index also selects the subject picture
// and the border's step, so reordering the rows changes the path the border takes.
constexpr МестоКартинки kКольцо[8] = {
    {120, 120, 1185, 855},  {1560, 120, 810, 780},  {2760, 120, 975, 735},  {2640, 1200, 1095, 1005},
    {2760, 2400, 915, 750}, {1560, 2400, 840, 825}, {120, 2280, 1095, 975}, {120, 1080, 1065, 1035},
};

}  // namespace

AboutWindow::AboutWindow()
    : kit::Form(QStringLiteral("Autor")),
      Метка2(this, QStringLiteral("Метка2"), {4200, 240, 3975, 375}, QStringLiteral("Калькулятор Торвин")),
      // A pixel higher than its place: its 12-point line needs 18.
      Метка5(this, QStringLiteral("Метка5"), {4320, 720, 3975, 270}, QStringLiteral("Версия 4.8  август 2009 г.   ")),
      Метка7(this, QStringLiteral("Метка7"), {4200, 1440, 855, 255}, QStringLiteral("E-mail:")),
      Текст1(this, QStringLiteral("Текст1"), {5040, 1440, 3135, 375}, QString::fromUtf8(info::kContactAddress)),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 120, 3975, 3375}),
      Изображение2(&Рисунок1, QStringLiteral("Изображение2"), {1440, 1200, 930, 930}),
      Часы1(this, QStringLiteral("Часы1"), 150)
{
    setCaption(QStringLiteral("О программе"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(8340, 3975);
    setStartCentered(false);
    info::iconAfterFirstPaint(*this, info::pictures::aboutIcon());

    const QString sans = QStringLiteral("MS Sans Serif");
    Метка2.setAlignment(kit::AlignCenter);
    Метка2.setTransparent(true);
    Метка2.setForeColor(kit::RGB(192, 0, 0));
    Метка2.setFont(kit::font(sans, 13.5, true, false, true));
    Метка5.setAlignment(kit::AlignCenter);
    Метка5.setTransparent(true);
    Метка5.setForeColor(kit::RGB(128, 0, 0));
    Метка5.setFont(kit::font(sans, 12, true));
    Метка7.setTransparent(true);
    Метка7.setForeColor(kit::RGB(192, 64, 0));
    Метка7.setFont(kit::font(sans, 12, true));
    Текст1.setBorder(false);
    Текст1.setForeColor(kit::RGB(192, 0, 0));
    Текст1.setFont(kit::font(sans, 12, true));
    Текст1.setToolTipText(QStringLiteral("Чтобы написать письмо кликните на адрес"));
    Текст1.setCursorPosition(0);

    // The picture box takes the system's caption-text colour.
    Рисунок1.setBackColor(kit::RGB(255, 255, 255));
    for (int k = 0; k < 8; ++k) {
        const МестоКартинки& m = kКольцо[k];
        auto* image =
            new КартинкаКольца(&Рисунок1, QStringLiteral("Изображение1"), {m.left, m.top, m.width, m.height}, k);
        image->setPicture(kit::picture(info::pictures::subject(k)));
        Изображение1.add(image);
    }
    Изображение2.setPicture(kit::picture(info::pictures::ringDesign()));
    Изображение2.setToolTipText(QStringLiteral("Выход"));
    Изображение2.raise();
    // The frames wait below the client area, out of sight.
    for (int n = 0; n < 8; ++n) {
        // The top of 4920 is below the client height of 3975. Index n is the animation step by
        // which Часы1_Timer fetches the picture.
        auto* frame = new kit::Image(this, QStringLiteral("Изображение3"), {960 * n, 4920, 930, 930}, n);
        frame->setPicture(kit::picture(info::pictures::ringFrame(n)));
        Изображение3.add(frame);
    }

    Текст1.Click = [] {
        // A desktop without a mail handler is not the user's fault: stay silent.
        try {
            kit::openUrl(ссылкаПисьма());
        } catch (...) {
        }
    };
    Изображение2.Click = [this] { Unload(); };
    Часы1.Timer_ = [this] { Часы1_Timer(); };
}

QUrl AboutWindow::ссылкаПисьма()
{
    // A mailto link has no host, so the address goes into the path. QUrl and QUrlQuery take care
    // of encoding spaces and Cyrillic letters in the title.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromUtf8(info::kContactAddress));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), kit::programTitle());
    url.setQuery(query);
    return url;
}

void AboutWindow::Form_Load()
{
    // Set first, because the address box copies this colour on the next line to blend in with the
    // window.
    setBackColor(kit::RGB(255, 255, 245));
    Текст1.setBackColor(BackColor());
    Поверх::ПоверхОкон(*this, true);
}

// m_кадр names the frame to show now and is advanced afterwards. The eighth tick shows frame 7,
// brings the counter to 8, resets it to 0 and moves m_позиция from 0 to 1, so the border jumps in
// that same tick. After 64 ticks both counters are back at 0.
void AboutWindow::Часы1_Timer()
{
    Изображение2.setPicture(Изображение3(m_кадр).picture());
    ++m_кадр;
    if (m_кадр == 8) {
        m_кадр = 0;
        ++m_позиция;
    }
    // Wraps before the loop below uses it; a value of 8 would match no picture and leave the ring
    // without a border.
    if (m_позиция == 8) m_позиция = 0;
    // Setting all eight clears the previous border as well, so exactly one picture carries it.
    for (int k = 0; k < 8; ++k) Изображение1(k).setBorder(k == m_позиция);
}

KIT_FORM(AboutWindow, "Autor")
