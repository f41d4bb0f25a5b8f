/*
 * Lets the user pick a carbide tip by standard and designation, shows its purpose, form and size,
 * and works out the mass of a batch. Choosing a standard refills the designations and grades and
 * drops the tip's figures; choosing a designation looks the tip up, sets the standard to the tip's
 * own and refills the grades. Масса() then multiplies the unit mass, the standard's correction,
 * the grade's factor and the count, the first three kept in members by the other handlers.
 * пишетОкно marks grade text written by the window and not by the user.
 */
#include "materials/carbide_tips_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "materials/tips_data.h"
#include "shell/shared/background.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using shared::qs;

namespace {
const QColor тёмноКрасный = kit::RGB(128, 0, 0);
const QColor тёмноСиний = kit::RGB(0, 0, 128);
const QString нетДанных = QStringLiteral("нет данных");

// The tables hold picture names without their prefix: "И00000" is looked up as "tips-И00000".
kit::Picture рисунок(std::string_view имя) { return kit::picture(QStringLiteral("tips-") + qs(имя)); }
}  // namespace

CarbideTipsWindow::CarbideTipsWindow()
    : kit::Form(QStringLiteral("Форма59")),
      Обозначение(this, QStringLiteral("Обозначение"), {120, 120, 1215, 2790}),
      Стандарт(this, QStringLiteral("Стандарт"), {2400, 120, 1935, 315}),
      МаркаСплава(this, QStringLiteral("МаркаСплава"), {2880, 480, 1455, 315}),
      Изображение1(this, QStringLiteral("Изображение1"), {1680, 120, 615, 615}),
      Метка1(this, QStringLiteral("Метка1"), {1440, 720, 1215, 255}, QStringLiteral("Назначение")),
      Назначение(this, QStringLiteral("Назначение"), {1440, 960, 3975, 615}),
      Метка2(this, QStringLiteral("Метка2"), {1440, 1560, 1215, 255}, QStringLiteral("Исполнение ")),
      Исполнение(this, QStringLiteral("Исполнение"), {2640, 1560, 2775, 255}),
      Метка3(this, QStringLiteral("Метка3"), {1440, 1920, 1215, 255}, QStringLiteral("Габарит, мм  ")),
      Габарит(this, QStringLiteral("Габарит"), {2640, 1920, 2775, 255}),
      Метка4(this, QStringLiteral("Метка4"), {1440, 2400, 1215, 255}, QStringLiteral("Количество ")),
      Текст1(this, QStringLiteral("Текст1"), {2760, 2400, 735, 285}, QStringLiteral("1")),
      Метка5(this, QStringLiteral("Метка5"), {1440, 2760, 3495, 255}, QStringLiteral("Масса ")),
      Picture1(this, QStringLiteral("Picture1"), {600, 2760, 1920, 1920})
{
    setCaption(QStringLiteral("Пластинки"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(5550, 3105);

    // Stays hidden: it only holds the bitmap that Form_Paint draws the background with.
    Picture1.setVisible(false);
    Изображение1.setStretch(true);
    Стандарт.setText(QStringLiteral("Стандарт"));
    Стандарт.AddItem(qs(materials::ВсеГосты));
    Стандарт.AddItems(shared::textsOf(materials::СтандартыПластин, [&](const auto& с) { return qs(с.имя); }));
    // Written before the Change handler below is attached, so it computes nothing; Form_Load
    // replaces it with the default grade.
    МаркаСплава.setText(QStringLiteral("Комбо1"));
    Текст1.setToolTipText(QStringLiteral("Наберите число и нажмите \"Enter\" или \"Пробел\""));

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка1, &Назначение, &Метка2, &Исполнение, &Метка3, &Габарит, &Метка4, &Метка5})
        l->setTransparent(true);
    Назначение.setWordWrap(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4}) l->setForeColor(тёмноКрасный);
    for (kit::Label* l : {&Назначение, &Исполнение, &Габарит}) l->setForeColor(тёмноСиний);
    Метка5.setForeColor(kit::RGB(0, 0, 64));

    setTabOrder(&Текст1, &МаркаСплава);
    setTabOrder(&МаркаСплава, &Стандарт);
    setTabOrder(&Стандарт, &Обозначение);

    shared::filterKeys(Стандарт, НаборПусто);
    shared::filterKeys(МаркаСплава, НаборПусто);
    shared::filterKeys(Текст1, НаборЧисло);

    Обозначение.Click = [this] { Обозначение_Click(); };
    Стандарт.Click = [this] { Стандарт_Click(); };
    МаркаСплава.Click = [this] { МаркаСплава_Click(); };
    Текст1.Click = [this] { Масса(); };
    // The mass line follows the count and a grade shortened with Backspace
    // at once: nothing asks the user to press Enter.
    Текст1.Change = [this] { Масса(); };
    МаркаСплава.Change = [this] {
        // When the window writes the grade itself, the code around that write sets or keeps
        // КоэфСплава, so the factor is not looked up again here.
        if (пишетОкно) return;
        КоэфСплава = materials::коэффициентСплава(МаркаСплава.Text().toStdString());
        Масса();
    };
    Текст1.KeyDown = [this](int& код, int) {
        // 13 is Enter and 32 the space bar, the keys the tooltip names; either recomputes even if
        // the text has not changed.
        if (код == 13 || код == 32) Масса();
    };
    результаты.keepTitles({&Метка5});
}

void CarbideTipsWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap103")));
    // Set first, because ГОСТ() and Splav() both read the standard from this box.
    Стандарт.setText(qs(materials::ВсеГосты));
    ГОСТ();
    Splav();
    пишетОкно = true;
    МаркаСплава.setText(qs(materials::СплавПоУмолчанию));
    пишетОкно = false;
    КоэфСплава = 1.0;
    ПоправкаМассы = 1.0;
    Текст1.SetFocus();
}

void CarbideTipsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

// The order matters. Показ2() fills the form caption that Показ3() tests, and Показ3() writes the
// tip's standard, which ДляЧего() and Splav() then read. Масса() needs the unit mass from
// Показ1(), and the title comes last so that it names the final standard and grade.
void CarbideTipsWindow::Обозначение_Click()
{
    Показ1();
    Показ2();
    Показ3();
    ДляЧего();
    Splav();
    Масса();
    показатьЗаголовок();
}

void CarbideTipsWindow::Стандарт_Click()
{
    ГОСТ();
    ДляЧего();
    Splav();
    Исполнение.setCaption(QString());
    Габарит.setCaption(QString());
    // No tip is chosen after a change of standard, so the figures of the last one are reset;
    // otherwise a new count would be multiplied by its mass.
    МассаПластины = 0;
    МассаНеизвестна = false;
    ПоправкаМассы = 1.0;
    результаты.clear();
}

void CarbideTipsWindow::МаркаСплава_Click()
{
    показатьЗаголовок();
    КоэфСплава = materials::коэффициентСплава(МаркаСплава.Text().toStdString());
    Масса();
}

void CarbideTipsWindow::показатьЗаголовок()
{
    setCaption(QStringLiteral("Пластина ") + Обозначение.Text() + QStringLiteral(" ") + Стандарт.Text()
               + QStringLiteral(" ") + МаркаСплава.Text());
}

void CarbideTipsWindow::ГОСТ()
{
    Обозначение.Clear();
    Обозначение.AddItems(shared::textsOf(materials::обозначения(Стандарт.Text().toStdString()), qs));
}

void CarbideTipsWindow::Splav()
{
    const QString стандарт = Стандарт.Text();
    const bool все = стандарт == qs(materials::ВсеГосты);
    // Read before the list is cleared, so that the user's grade can be put back after the refill.
    const QString марка = МаркаСплава.Text();
    МаркаСплава.Clear();
    const auto s = materials::стандартПластин(стандарт.toStdString());
    if (s) {
        const auto& с = materials::СтандартыПластин[std::size_t(*s)];
        for (int i = 0; i < с.числоСплавов; ++i) МаркаСплава.AddItem(qs(с.сплавы[std::size_t(i)]));
        Изображение1.setPicture(рисунок(с.рисунок));
    } else {
        Изображение1.setPicture(рисунок("И00000"));
    }
    пишетОкно = true;
    // With all standards shown there is no single grade list, so the default grade returns with
    // factor 1.0. Otherwise the grade text is restored and КоэфСплава stays as it was.
    if (все) {
        МаркаСплава.setText(qs(materials::СплавПоУмолчанию));
        КоэфСплава = 1.0;
    } else {
        МаркаСплава.setText(марка);
    }
    пишетОкно = false;
}

void CarbideTipsWindow::ДляЧего()
{
    if (const auto s = materials::стандартПластин(Стандарт.Text().toStdString()))
        Назначение.setCaption(qs(materials::СтандартыПластин[std::size_t(*s)].назначение));
}

void CarbideTipsWindow::Показ1()
{
    // Reset first, so a designation that is not found leaves a mass of 0 and not the previous
    // tip's.
    МассаПластины = 0;
    МассаНеизвестна = false;
    if (const auto* п = materials::пластина(Обозначение.Text().toStdString())) {
        // A negative mass in the table means unknown: -1 would set the flag and store 0, keeping
        // the negative figure out of the product.
        МассаНеизвестна = п->масса < 0;
        МассаПластины = МассаНеизвестна ? 0 : п->масса;
        ПоправкаМассы = materials::СтандартыПластин[std::size_t(п->стандарт)].поправкаМассы;
    }
}

void CarbideTipsWindow::Показ2()
{
    Исполнение.setCaption(QString());
    Габарит.setCaption(QString());
    if (const auto* п = materials::пластина(Обозначение.Text().toStdString())) {
        Исполнение.setCaption(qs(materials::исполнение(*п)));
        // A tip without a recorded size says so, while a designation that is not found leaves both
        // captions blank.
        Габарит.setCaption(п->габарит.empty() ? нетДанных : qs(п->габарит));
    }
}

void CarbideTipsWindow::Показ3()
{
    Назначение.setCaption(QString());
    // A tip picked from the list of all standards narrows the window to its own standard here.
    if (const auto* п = materials::пластина(Обозначение.Text().toStdString()))
        Стандарт.setText(qs(materials::СтандартыПластин[std::size_t(п->стандарт)].имя));
    // The title is hidden for a tip with no form to show, so no heading stands beside an empty
    // caption.
    Метка2.setCaption(Исполнение.Caption().isEmpty() ? QString() : QStringLiteral("Исполнение"));
}

void CarbideTipsWindow::Масса()
{
    // An emptied count is asked for too: held while the user types, said on
    // whichever way the user leaves the box.
    результаты.run([this] {
        const double количество = shared::количество(Текст1, QStringLiteral("уточните количество пластин!"));
        // A factor of zero or less cannot give a mass, so the computation ends as incomplete
        // before the caption is written.
        if (КоэфСплава <= 0) throw kit::Incomplete{};
        // A tip the catalogue has no unit mass for shows no mass rather than 0 g.
        const QString масса = QStringLiteral("Масса ");
        if (МассаНеизвестна) {
            Метка5.setCaption(масса + нетДанных);
            return;
        }
        // For example, a unit mass of 12 with correction 1.0, factor 1.0 and count 5 gives 60;
        // массаПартии() then returns the figure to show and whether it is in kilograms or grams.
        const double m = kit::checked(МассаПластины * ПоправкаМассы * КоэфСплава * количество);
        const auto партия = materials::массаПартии(m);
        МассаПартии = партия.значение;
        Метка5.setCaption(масса + kit::formatNumber(партия.значение)
                          + (партия.килограммы ? QStringLiteral(" кг") : QStringLiteral(" г")));
    });
}

KIT_FORM(CarbideTipsWindow, "Форма59")
