/*
 * Four frames lie over one another in one window, and a menu command brings one forward and
 * resizes the window to it. On the grades page control runs from an option to N to S: the first
 * two options list subclass keys in N, and a click there looks the key up and fills S with its
 * grades. The other two options have no subclasses, so they hide N and fill S directly. The two
 * long texts are put in on the first visit to their page, remembered by one flag each, while the
 * elements are set at construction.
 */
#include "materials/steels_window.h"

#include "kit/picture.h"
#include "kit/sketch.h"
#include "materials/steels_data.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using shared::qs;

namespace {

// An arrow pointing right: a light-grey body with a dark-grey lower edge
// and a striped tail, outlined in black; around it the frame's white shows
// through (its box reaches down onto the caption of the option below).
const kit::PictureRegistration стрелка(QStringLiteral("steels-arrow"), [] {
    // The sketch is 43 by 29 pixels and the box of Стрелка 645 by 435 units, 15 units to a pixel;
    // change both together or the arrow no longer fits its box.
    return kit::Sketch::make(
        43, 29,
        [](kit::Sketch& s) {
            QPainter& p = s.painter();
            p.setRenderHint(QPainter::Antialiasing, false);
            const QPolygonF тело{{12, 9}, {27, 9}, {27, 2}, {41, 14}, {27, 26}, {27, 19}, {12, 19}};
            // The body is filled without a pen first, so that the grey edge lines can go over the
            // fill and the black outline over both.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(192, 192, 192));
            p.drawPolygon(тело);
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.drawLine(QPointF(13, 18), QPointF(27, 18));
            p.drawLine(QPointF(28, 24), QPointF(39, 14));
            // the tail: three strips, growing nearer the body
            for (int i = 0; i < 3; ++i) {
                // The left edges fall at 2, 5.5 and 9, so the last strip ends at 11, just short of
                // the body at 12.
                const double x = 2 + 3.5 * i;
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(192, 192, 192));
                p.drawRect(QRectF(x, 9, 2, 10));
            }
            // The same polygon again, now as outline alone: without a brush it leaves the fill and
            // the grey edges as they are.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(тело);
        },
        Qt::transparent);
});

// One caption holds a whole column: the line break stands between the pairs, with none after the
// last.
QString строкиЭлементов(std::span<const std::string_view> пары)
{
    QStringList строки;
    for (std::string_view пара : пары) строки << qs(пара);
    return строки.join(QStringLiteral("\r\n"));
}

// Appends to what the list already holds, so the callers clear it first.
void заполнить(kit::ListBox& список, std::span<const std::string_view> марки)
{
    for (std::string_view марка : марки) список.AddItem(qs(марка));
}

}  // namespace

// Members are built in the order of their declaration, which puts each frame before the controls
// that take it as parent. The four frames share the corner 120, 100 and therefore cover one
// another until показатьСтраницу picks one.
SteelsWindow::SteelsWindow()
    : kit::Form(QStringLiteral("Форма48")),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 100, 5690, 4565}, QStringLiteral(" Марки сталей и сплавов ")),
      Опция1(&Рамка3, QStringLiteral("Опция1"), {240, 360, 2055, 375}, QStringLiteral("- конструкционные")),
      Опция2(&Рамка3, QStringLiteral("Опция2"), {240, 720, 2175, 375}, QStringLiteral("- инструментальные")),
      Опция3(&Рамка3, QStringLiteral("Опция3"), {240, 1080, 2535, 855},
             QStringLiteral("- коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие")),
      Опция4(&Рамка3, QStringLiteral("Опция4"), {240, 2040, 1815, 255}, QStringLiteral("- для отливок")),
      Стрелка(&Рамка3, QStringLiteral("Стрелка"), {2400, 480, 645, 435}),
      N(&Рамка3, QStringLiteral("N"), {3120, 480, 2295, 1005}),
      S(&Рамка3, QStringLiteral("S"), {120, 2400, 1935, 1980}),
      Метка10(&Рамка3, QStringLiteral("Метка10"), {2160, 3120, 3135, 1215}, QStringLiteral("Метка10")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 100, 6535, 3895},
             QStringLiteral(" Обозначения марок сталей и сплавов ")),
      Текст2(&Рамка2, QStringLiteral("Текст2"), {120, 240, 6375, 3615}),
      Рамка4(this, QStringLiteral("Рамка4"), {120, 100, 6850, 3740}, QStringLiteral("Основные определения и понятия ")),
      Текст1(&Рамка4, QStringLiteral("Текст1"), {120, 240, 6735, 3375}),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 100, 4850, 2280}, QStringLiteral(" Химические элементы ")),
      Рисунок1(&Рамка1, QStringLiteral("Рисунок1"), {120, 360, 4575, 1815}),
      Метка5(&Рисунок1, QStringLiteral("Метка5"), {120, 120, 1455, 1575}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {1560, 120, 1815, 1695}),
      Метка3(&Рисунок1, QStringLiteral("Метка3"), {3120, 120, 1575, 1575})
{
    setCaption(QStringLiteral("Стали и сплавы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setBackColor(kit::RGB(224, 224, 224));
    // The size of the grades page, the same as Марки_Click gives, since that page opens first.
    Move(Left(), Top(), 6015, 5490);

    Марки = addCommand(QStringLiteral("Марки"), QStringLiteral("Марки"));
    Обозначения = addCommand(QStringLiteral("Обозначения"), QStringLiteral("Обозначения"));
    Определения = addCommand(QStringLiteral("Определения"), QStringLiteral("Определения"));
    Хим = addCommand(QStringLiteral("Хим"), QStringLiteral("Хим. элементы"));

    shared::useFontEverywhere(*this, shared::boldSansSerif());

    Рамка3.setBackColor(kit::windowColor());
    Рамка3.setForeColor(kit::windowText());
    Рамка2.setBackColor(Qt::white);
    Рамка2.setForeColor(kit::RGB(128, 0, 0));
    Рамка4.setBackColor(Qt::white);
    Рамка4.setForeColor(kit::RGB(128, 64, 64));
    Рамка1.setBackColor(kit::RGB(255, 255, 192));
    Рамка1.setForeColor(kit::RGB(0, 0, 128));

    // The option handlers give the list N the same four colours, so that it matches the chosen
    // option; a colour changed here has to change there too.
    const std::pair<kit::OptionButton*, QColor> опции[] = {{&Опция1, kit::RGB(128, 0, 0)},
                                                           {&Опция2, kit::RGB(0, 0, 128)},
                                                           {&Опция3, kit::RGB(192, 0, 0)},
                                                           {&Опция4, kit::RGB(128, 128, 0)}};
    for (const auto& [o, цвет] : опции) {
        o->setBackColor(Qt::white);
        o->setForeColor(цвет);
    }
    Опция3.setWordWrap(true);
    // The name must equal the one the arrow is registered under at the top.
    Стрелка.setPicture(kit::picture(QStringLiteral("steels-arrow")));
    Метка10.setBackColor(Qt::white);
    Метка10.setWordWrap(true);

    for (kit::TextArea* t : {&Текст2, &Текст1}) {
        t->setFrameStyle(QFrame::NoFrame);
        t->setScrollBars(true, false);
        t->setForeColor(kit::windowText());
    }

    Рисунок1.setBorder(false);
    Рисунок1.setBackColor(kit::windowColor());
    const std::pair<kit::Label*, std::span<const std::string_view>> столбцы[] = {{&Метка5, materials::ЭлементыМетка5},
                                                                                 {&Метка1, materials::ЭлементыМетка1},
                                                                                 {&Метка3, materials::ЭлементыМетка3}};
    for (const auto& [метка, пары] : столбцы) {
        метка->setBackColor(Qt::white);
        метка->setForeColor(kit::RGB(128, 0, 128));
        метка->setCaption(строкиЭлементов(пары));
    }

    // The pointers come from the addCommand calls above, so these lines have to follow them.
    Марки->Click = [this] { Марки_Click(); };
    Обозначения->Click = [this] { Обозначения_Click(); };
    Определения->Click = [this] { Определения_Click(); };
    Хим->Click = [this] { Хим_Click(); };
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
    Опция3.Click = [this] { Опция3_Click(); };
    Опция4.Click = [this] { Опция4_Click(); };
    N.Click = [this] { N_Click(); };
}

void SteelsWindow::Form_Load()
{
    // The click handler of this option is what fills N, so it has to be set before the search
    // below.
    Опция1.setValue(true);
    // The comparison is exact, so the tool key " углеродистая" with its leading blank would not
    // match. If no key matches, the selection stays as it was.
    for (int i = 0; i < N.ListCount(); ++i)
        if (N.List(i) == QStringLiteral("углеродистая")) N.setListIndex(i);
    Марки_Click();
}

void SteelsWindow::Скрыть()
{
    for (kit::Frame* f : {&Рамка1, &Рамка2, &Рамка3, &Рамка4}) f->setVisible(false);
}

void SteelsWindow::показатьСтраницу(kit::Frame& рамка, int ширинаРамки, int высотаРамки, int ширинаОкна, int высотаОкна)
{
    // Hiding the four frames first leaves exactly one visible, whichever page was open before.
    Скрыть();
    // The window size is passed in, not derived from the frame, because the difference varies:
    // 6015 - 5690 = 325 units of width for the grades, but 7150 - 6850 = 300 for the definitions.
    setWidth(ширинаОкна);
    setHeight(высотаОкна);
    рамка.setVisible(true);
    рамка.Move(120, 100, ширинаРамки, высотаРамки);
}

// Each text area comes with its own flag, passed by reference so that the mark outlives the call.
void SteelsWindow::заполнитьТекст(kit::TextArea& текст, std::string_view содержание, bool& заполнен)
{
    if (заполнен) return;
    // The flag is set even when the area already holds text, so a text emptied later by hand is
    // not put back on the next visit.
    заполнен = true;
    // A text put in before the page showed stays.
    if (текст.Text().isEmpty()) текст.setText(qs(содержание));
}

void SteelsWindow::Марки_Click() { показатьСтраницу(Рамка3, 5690, 4565, 6015, 5490); }

void SteelsWindow::Обозначения_Click()
{
    // Filled before the frame is shown, so that the page appears with its text in place.
    заполнитьТекст(Текст2, materials::ТекстОбозначений, обозначенияЗаполнены);
    показатьСтраницу(Рамка2, 6535, 3895, 6880, 4800);
}

void SteelsWindow::Определения_Click()
{
    заполнитьТекст(Текст1, materials::ТекстОпределений, определенияЗаполнены);
    показатьСтраницу(Рамка4, 6850, 3740, 7150, 4630);
}
// Nothing to fill here: the constructor has already set the three columns.
void SteelsWindow::Хим_Click() { показатьСтраницу(Рамка1, 4850, 2280, 5200, 3200); }

void SteelsWindow::Опция1_Click()
{
    // Without this the keys would be added below those of the class chosen before.
    N.Clear();
    // Eight keys need a taller list than the five tool keys, which get 1005.
    N.setHeight(1750);
    N.setVisible(true);
    N.setForeColor(kit::RGB(128, 0, 0));
    for (const auto& p : materials::подклассыКонструкционные()) N.AddItem(qs(p.ключ));
    Стрелка.setVisible(true);
    // Puts the arrow level with its option, whose box starts at 360; Опция2_Click uses 700 for the
    // option at 720.
    Стрелка.setTop(350);
    // The heading and the grades belong to the subclass picked before; both stay empty until a key
    // is picked in N.
    Метка10.setCaption(QString());
    S.Clear();
}

void SteelsWindow::Опция2_Click()
{
    N.setVisible(true);
    N.setHeight(1005);
    N.Clear();
    // The keys go in with their leading blank, because N_Click looks up the item's text and the
    // blank decides between two otherwise equal keys.
    for (const auto& p : materials::подклассыИнструментальные()) N.AddItem(qs(p.ключ));
    N.setForeColor(kit::RGB(0, 0, 128));
    Стрелка.setVisible(true);
    Стрелка.setTop(700);
    Метка10.setCaption(QString());
    S.Clear();
}

// This class has no subclasses: N is emptied and hidden together with the arrow, and the heading
// and grades come straight from the class record without passing through N_Click.
void SteelsWindow::Опция3_Click()
{
    N.Clear();
    N.setForeColor(kit::RGB(192, 0, 0));
    N.setVisible(false);
    Стрелка.setVisible(false);
    Метка10.setCaption(qs(materials::КлассКоррозионностойкие.заголовок));
    S.Clear();
    заполнить(S, materials::КлассКоррозионностойкие.марки);
}

// Works as Опция3_Click does, with the record of the castings.
void SteelsWindow::Опция4_Click()
{
    N.Clear();
    N.setForeColor(kit::RGB(128, 128, 0));
    N.setVisible(false);
    Стрелка.setVisible(false);
    Метка10.setCaption(qs(materials::КлассОтливки.заголовок));
    S.Clear();
    заполнить(S, materials::КлассОтливки.марки);
}

void SteelsWindow::N_Click()
{
    // Cleared before the lookup, so a text that is no key leaves S empty, while the heading keeps
    // its last value.
    S.Clear();
    // The temporary string lives until the call returns, and the pointer leads into the static
    // table, not into that string.
    const materials::Подкласс* p = materials::подкласс(N.Text().toStdString());
    if (!p) return;
    Метка10.setCaption(qs(p->заголовок));
    заполнить(S, p->марки);
}

// The same name is passed to kit::Form in the constructor; keep the two equal.
KIT_FORM(SteelsWindow, "Форма48")
