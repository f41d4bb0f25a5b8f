/*
 * Shows help topics: a list of titles on the left and the text of the chosen one in a frame on the
 * right. The constructor fills the list from kHelpTopics, Form_Load selects the first topic, and
 * Подсказки finds the text for the list's current title on each click.
 */
#include "shell/info/help_window.h"

#include "shell/info/help_topics.h"
#include "shell/info/info_pictures.h"
#include "shell/info/late_icon.h"
#include "shell/shared/item_texts.h"

namespace {
const QString kFirstTopic = QString::fromUtf8(info::kHelpTopics[0].title);
}

HelpWindow::HelpWindow()
    : kit::Form(QStringLiteral("Форма26")),
      Список1(this, QStringLiteral("Список1"), {120, 120, 3135, 6270}),
      Рамка1(this, QStringLiteral("Рамка1"), {3360, 120, 6735, 6255}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 240, 6495, 5895})
{
    setCaption(QStringLiteral("Справка о Калькуляторе Торвин"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setWidth(10300);
    setHeight(7280);
    info::iconAfterFirstPaint(*this, info::pictures::helpIcon());

    const QFont text = kit::font(QStringLiteral("MS Sans Serif"), 9.75);
    Список1.setFont(text);
    Список1.AddItems(
        shared::textsOf(info::kHelpTopics, [](const info::HelpTopic& t) { return QString::fromUtf8(t.title); }));

    // A read-only box without a border on the frame's colour reads as a label.
    Метка1.setFont(text);
    Метка1.setLocked(true);
    Метка1.setFrameShape(QFrame::NoFrame);
    Метка1.setScrollBars(false, false);

    Список1.Click = [this] { Подсказки(); };
}

void HelpWindow::Form_Load()
{
    Метка1.setText(QString());
    setHeight(7280);
    setWidth(10300);
    Список1.setVisible(true);
    Рамка1.setLeft(3360);
    Метка1.setVisible(true);
    // indexOf gives -1 when the title is not in the list; nothing is selected then. The direct
    // call of Подсказки fills the text box in either case.
    const int first = int(Список1.items().indexOf(kFirstTopic));
    if (first >= 0) Список1.setListIndex(first);
    Подсказки();
    Рамка1.setVisible(true);
    Рамка1.setBackColor(kit::RGB(255, 255, 235));
    Метка1.setBackColor(Рамка1.BackColor());
}

void HelpWindow::Подсказки()
{
    // Matches by title rather than by list position, so the list's order does not matter. Should
    // two topics share a title, the first one's text is shown.
    const QString current = Список1.Text();
    for (const info::HelpTopic& t : info::kHelpTopics) {
        if (current == QString::fromUtf8(t.title)) {
            Метка1.setText(QString::fromUtf8(t.text));
            return;
        }
    }
    Метка1.setText(QString::fromUtf8(info::kHelpFallback));
}

KIT_FORM(HelpWindow, "Форма26")
