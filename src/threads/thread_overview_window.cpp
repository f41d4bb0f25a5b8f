/*
 * Shows a list of sample threads beside a panel of reference texts. Choosing a sample displays its
 * kind and offers the sketch button if the sample has a window; the button or a double click then
 * opens that window through Zapusk. Choosing a topic loads its text into a tall label, which AA
 * slides behind the panel as the scroll bar moves. The constructor sets up the handlers, and
 * Form_Load makes the first selections.
 */
#include "threads/thread_overview_window.h"

#include "kit/picture.h"
#include "kit/clipboard.h"
#include "shell/shared/background.h"
#include "shell/shared/item_texts.h"
#include "threads/overview_texts.h"
#include "threads/thread_window_util.h"

using namespace threads;

// Метка1 and ВСкролинг1 are children of Рисунок1, so the class must declare it before them. The
// label, 9000 high in a panel of 3015, is clipped to the part in view.
ThreadOverviewWindow::ThreadOverviewWindow()
    : kit::Form(QStringLiteral("Rez_Vid")),
      Список1(this, QStringLiteral("Список1"), {120, 120, 1905, 6030}),
      Комбо1(this, QStringLiteral("Комбо1"), {2100, 120, 6735, 360}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2100, 600, 6735, 3015}),
      Метка1(&Рисунок1, QStringLiteral("Метка1"), {120, 120, 6135, 9000}),
      ВСкролинг1(&Рисунок1, QStringLiteral("ВСкролинг1"), {6435, 45, 255, 2895}, Qt::Vertical),
      Текст1(this, QStringLiteral("Текст1"), {2100, 3735, 6735, 735}),
      Комманда3(this, QStringLiteral("Комманда3"), {2100, 4620, 3015, 495}, QStringLiteral("показать эскиз резьбы")),
      Комманда2(this, QStringLiteral("Комманда2"), {5820, 4620, 3015, 495}, QStringLiteral("Копировать в буфер")),
      Комманда1(this, QStringLiteral("Комманда1"), {7695, 5655, 1140, 495}, QStringLiteral("Выход")),
      Picture1(this, QStringLiteral("Picture1"), {9600, 120, 615, 495})
{
    setCaption(QStringLiteral("Резьбы"));
    setStartCentered(true);
    setClientSize(8940, 6270);
    оформитьОкно(*this, 9.75);
    кнопкаВыход(Комманда1, *this);

    // The list keeps the table's order, since its index is used directly as an index into образцы;
    // sorting the list would open the wrong windows.
    Список1.AddItems(shared::textsOf(overview::образцы,
                                     [&](const overview::Образец& о) { return QString::fromUtf8(о.designation); }));
    Комбо1.AddItems(overview::темы());
    Список1.setForeColor(kit::RGB(128, 0, 0));
    Комбо1.setForeColor(kit::RGB(0, 0, 128));
    Метка1.setForeColor(kit::RGB(0, 0, 128));
    Метка1.setTransparent(true);
    Метка1.setWordWrap(true);
    Метка1.setAlignment(kit::AlignLeft);
    Рисунок1.setBackColor(Qt::white);
    ВСкролинг1.setRange(0, 100);
    Текст1.setTransparent(true);
    Текст1.setWordWrap(true);
    Комманда3.setBackColor(kit::RGB(255, 255, 192));
    Комманда2.setBackColor(kit::RGB(192, 255, 192));
    // Never shown itself, it only holds the tile that Form_Paint spreads over the background.
    Picture1.setVisible(false);

    Список1.Click = [this] {
        const int i = Список1.ListIndex();
        if (i < 0 || i >= 25) return;
        Комманда3.setVisible(overview::образцы[i].window != nullptr);
        Текст1.setCaption(QString::fromUtf8(overview::образцы[i].kind));
    };
    // A double click works even while the button is hidden, so Zapusk checks for a window again.
    Список1.DblClick = Комманда3.Click = [this] { Zapusk(); };
    Комбо1.Click = [this] {
        Метка1.setCaption(overview::текстТемы(Комбо1.ListIndex()));
        ВСкролинг1.setValue(0);
        // The scroll step depends on the topic, so the label is placed anew here, even if the bar
        // already stood at 0.
        AA();
    };
    ВСкролинг1.Change = ВСкролинг1.Scroll = [this] { AA(); };
    Комманда2.Click = [this] {
        kit::clearClipboard();
        kit::setClipboardText(Комбо1.Text() + QStringLiteral("\n\r") + Метка1.Caption());
    };
}

void ThreadOverviewWindow::Form_Load()
{
    Список1.setListIndex(0);
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    Комбо1.setListIndex(0);
}

void ThreadOverviewWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void ThreadOverviewWindow::Zapusk()
{
    const int i = Список1.ListIndex();
    if (i < 0 || i >= 25 || !overview::образцы[i].window) return;
    if (kit::Form* окно = kit::forms::instance(QString::fromUtf8(overview::образцы[i].window))) окно->Show();
}

// The negative top lifts the text: a step of 30 at bar value 50 gives -1500, and value 0 puts it
// at the panel's upper edge.
void ThreadOverviewWindow::AA() { Метка1.setTop(-overview::шагПрокрутки(Комбо1.ListIndex()) * ВСкролинг1.Value()); }

KIT_FORM(ThreadOverviewWindow, "Rez_Vid")
