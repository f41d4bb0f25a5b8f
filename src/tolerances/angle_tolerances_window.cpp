/*
 * Shows the angle tolerance for an interval of lengths and a degree of accuracy chosen in two
 * lists. The constructor fills the lists from angleRows and the degrees 1 to 17, and joins their
 * picks and text changes to one computation, BB. BB reads both texts afresh, looks the pair up
 * through angleTolerance and writes the cell into the box. Form_Load sets a first pair and
 * computes it.
 */
#include "tolerances/angle_tolerances_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/angle_calc.h"
#include "tolerances/tolerance_pictures.h"

#include <QIcon>

using namespace Модуль1;

AngleTolerancesWindow::AngleTolerancesWindow()
    : kit::Form(QStringLiteral("Форма62")),
      Метка1(this, QStringLiteral("Метка1"), {240, 240, 1695, 495}, QStringLiteral("Допуски углов по СТ СЭВ 178-75")),
      Метка2(this, QStringLiteral("Метка2"), {240, 720, 2055, 255}, QStringLiteral("Интервал длин, мм")),
      Комбо1(this, QStringLiteral("Комбо1"), {240, 960, 2295, 315}),
      Метка3(this, QStringLiteral("Метка3"), {240, 1440, 1815, 255}, QStringLiteral("Степень точности")),
      Комбо2(this, QStringLiteral("Комбо2"), {1920, 1440, 615, 315}),
      Метка4(this, QStringLiteral("Метка4"), {240, 2040, 855, 255}, QStringLiteral("Допуск")),
      Текст1(this, QStringLiteral("Текст1"), {1320, 1890, 1215, 495})
{
    setCaption(QStringLiteral("Допуски углов"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(2685, 2490);
    setBackColor(QColor(192, 255, 255));
    setWindowIcon(QIcon(kit::picture(tolerances::pictures::icon()).pixmap()));

    const QFont bold = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(bold);
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(bold);
    // Set after the loop above, which has just given the box the common 8.25 pt.
    Текст1.setFont(kit::font(QStringLiteral("MS Sans Serif"), 13.5, true));
    Текст1.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4}) l->setTransparent(true);
    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setWordWrap(true);

    // The items are the table's own interval texts, so a picked one matches its row exactly.
    for (const auto& row : tolerances::angleRows) Комбо1.AddItem(shared::qs(row.interval));
    for (int d = 1; d <= 17; ++d) Комбо2.AddItem(QString::number(d));
    // Tab runs upwards through the window: from the tolerance to the degree, then to the interval.
    setTabOrder(&Текст1, &Комбо2);
    setTabOrder(&Комбо2, &Комбо1);

    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Текст1})
        shared::filterKeys(*c, НаборПусто);
    // Backspace is the one key the lists let through: the tolerance follows
    // the text at once, and goes when it names no interval or degree.
    Комбо1.Click = Комбо2.Click = Комбо1.Change = Комбо2.Change = [this] { BB(); };
}

// Sets the texts directly, so the interval must be spelt as in the table for a row to be found. BB
// is called outright, and the first tolerance does not depend on the texts raising Change.
void AngleTolerancesWindow::Form_Load()
{
    Комбо1.setText(QStringLiteral("до 10"));
    Комбо2.setText(QStringLiteral("8"));
    BB();
    Текст1.SetFocus();
}

// Looks up the tolerance of the two current texts. It keeps no state between calls, so it may run
// at any moment, even when one list has been changed and the other not yet.
void AngleTolerancesWindow::BB()
{
    // A degree text that is no number, like an edited interval, names no cell:
    // the box is emptied rather than left showing another pair's tolerance.
    результаты.run([this] {
        double степень = 0;
        // Leaves before the lookup when the text is no number, so the starting 0 is never taken
        // for a degree.
        if (!kit::tryParseNumber(Комбо2.Text(), &степень)) throw kit::Incomplete{};
        const auto допуск = tolerances::angleTolerance(Комбо1.Text().toStdString(), степень);
        // A number outside 1 to 17 or a fraction ends here too. A cell of "-" does not: it is a
        // found value and is shown as it stands.
        if (!допуск) throw kit::Incomplete{};
        Текст1.setText(shared::qs(*допуск));
    });
}

KIT_FORM(AngleTolerancesWindow, "Форма62")
