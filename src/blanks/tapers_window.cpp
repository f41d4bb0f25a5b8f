#include "blanks/tapers_window.h"

#include "blanks/tapers_calc.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/clipboard.h"
#include "kit/style.h"
#include "shell/shared/angle_text.h"
#include "shell/shared/constants.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

#include <cmath>

using namespace Модуль1;

namespace {

// The part's block: a row of two inputs under the picture, a column of
// results beside it.
constexpr int верхБлока = 4560, высотаБлока = 2640;
constexpr int рядВвода1 = 1860, рядВвода2 = 2220, шагРезультатов = 380;

kit::Tw подпись(int left, int top, int width) { return {left, top + 30, width, 255}; }
kit::Tw поле(int left, int top, int width) { return {left, top, width, 315}; }
kit::Tw подписьРезультата(int row) { return подпись(3780, 270 + row * шагРезультатов, 1920); }
kit::Tw результат(int row) { return поле(5760, 270 + row * шагРезультатов, 1680); }

}  // namespace

TapersWindow::TapersWindow()
    : kit::Form(QStringLiteral("Форма11")),
      Список1(this, QStringLiteral("Список1"), {120, 120, 2280, 4290}),
      Метка1(this, QStringLiteral("Метка1"), {2520, 120, 2520, 255}, QStringLiteral("Общий угол")),
      Текст1(this, QStringLiteral("Текст1"), {2520, 390, 2520, 315}),
      Метка2(this, QStringLiteral("Метка2"), {5160, 120, 2520, 255}, QStringLiteral("Угол на сторону")),
      Текст2(this, QStringLiteral("Текст2"), {5160, 390, 2520, 315}),
      Метка3(this, QStringLiteral("Метка3"), {2520, 840, 5160, 255}, QStringLiteral("Применяемость")),
      Текст3(this, QStringLiteral("Текст3"), {2520, 1110, 5160, 2715}),
      Т1(this, QStringLiteral("Т1"), {2520, 3960, 600, 315}),
      Т2(this, QStringLiteral("Т2"), {3240, 3960, 600, 315}),
      Комманда2(this, QStringLiteral("Комманда2"), {4680, 4020, 1440, 375}, QStringLiteral("Копировать")),
      Комманда1(this, QStringLiteral("Комманда1"), {6240, 4020, 1440, 375}, QStringLiteral("Выход")),
      РамкаДетали(this, QStringLiteral("РамкаДетали"), {120, верхБлока, 7560, высотаБлока},
                  QStringLiteral("Конус по размерам детали")),
      РисунокДетали(&РамкаДетали, QStringLiteral("РисунокДетали"), {120, 270, 3600, 1500}),
      МеткаD(&РамкаДетали, QStringLiteral("МеткаD"), подпись(120, рядВвода1, 600), QStringLiteral("D, мм")),
      Меткаd(&РамкаДетали, QStringLiteral("Меткаd"), подпись(1920, рядВвода1, 600), QStringLiteral("d, мм")),
      МеткаДлины(&РамкаДетали, QStringLiteral("МеткаДлины"), подпись(120, рядВвода2, 600), QStringLiteral("L, мм")),
      МеткаДлиныДетали(&РамкаДетали, QStringLiteral("МеткаДлиныДетали"), подпись(1920, рядВвода2, 600),
                       QStringLiteral("Lд, мм")),
      ДиаметрD(&РамкаДетали, QStringLiteral("ДиаметрD"), поле(720, рядВвода1, 1020)),
      Диаметрd(&РамкаДетали, QStringLiteral("Диаметрd"), поле(2520, рядВвода1, 1020)),
      Длина(&РамкаДетали, QStringLiteral("Длина"), поле(720, рядВвода2, 1020)),
      ДлинаДетали(&РамкаДетали, QStringLiteral("ДлинаДетали"), поле(2520, рядВвода2, 1020)),
      МеткаКонусности(&РамкаДетали, QStringLiteral("МеткаКонусности"), подписьРезультата(0),
                      QStringLiteral("Конусность")),
      МеткаУгла(&РамкаДетали, QStringLiteral("МеткаУгла"), подписьРезультата(1), QStringLiteral("Угол конуса α, °")),
      МеткаУглаНаСторону(&РамкаДетали, QStringLiteral("МеткаУглаНаСторону"), подписьРезультата(2),
                         QStringLiteral("Угол уклона α/2, °")),
      МеткаГМС(&РамкаДетали, QStringLiteral("МеткаГМС"), подписьРезультата(3), QStringLiteral("α/2 в ° ′ ″")),
      МеткаСмещения(&РамкаДетали, QStringLiteral("МеткаСмещения"), подписьРезультата(4),
                    QStringLiteral("Смещение бабки h, мм")),
      МеткаБлижайшей(&РамкаДетали, QStringLiteral("МеткаБлижайшей"), подписьРезультата(5),
                     QStringLiteral("Ближайшая из списка")),
      Конусность(&РамкаДетали, QStringLiteral("Конусность"), результат(0)),
      Угол(&РамкаДетали, QStringLiteral("Угол"), результат(1)),
      УголНаСторону(&РамкаДетали, QStringLiteral("УголНаСторону"), результат(2)),
      УголНаСторонуГМС(&РамкаДетали, QStringLiteral("УголНаСторонуГМС"), результат(3)),
      СмещениеЗадней(&РамкаДетали, QStringLiteral("СмещениеЗадней"), результат(4)),
      Ближайшая(&РамкаДетали, QStringLiteral("Ближайшая"), результат(5))
{
    setCaption(QStringLiteral("Конусность"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7800, верхБлока + высотаБлока + 120);
    setBackColor(kit::RGB(224, 224, 224));

    Список1.AddItems(
        shared::textsOf(blanks::нормальныеКонусности, [](const auto& row) { return shared::qs(row.item); }));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3}) l->setTransparent(true);
    Текст1.setAlignment(kit::AlignCenter);
    Текст2.setAlignment(kit::AlignCenter);
    Текст3.setBackColor(kit::RGB(224, 224, 224));
    Т1.setVisible(false);
    Т2.setVisible(false);
    shared::filterKeys(Текст1, НаборПусто);
    shared::filterKeys(Текст2, НаборПусто);

    Список1.Click = [this] { Список1_Click(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
    Комманда1.Click = [this] { Unload(); };
    Текст1.DblClick = [this] { отправить(Т1, Текст1); };
    Текст2.DblClick = [this] { отправить(Т2, Текст2); };

    РамкаДетали.setBackColor(kit::RGB(224, 224, 224));
    РисунокДетали.setBorder(false);
    for (kit::Label* l : {&МеткаD, &Меткаd, &МеткаДлины, &МеткаДлиныДетали, &МеткаКонусности, &МеткаУгла,
                          &МеткаУглаНаСторону, &МеткаГМС, &МеткаСмещения, &МеткаБлижайшей})
        l->setTransparent(true);
    МеткаДлиныДетали.setToolTipText(QStringLiteral("Длина детали между центрами: для смещения задней бабки"));
    МеткаСмещения.setToolTipText(QStringLiteral("Смещение задней бабки, чтобы обточить конус в центрах"));
    МеткаБлижайшей.setToolTipText(QStringLiteral("Нормальная конусность списка, ближайшая по углу"));
    for (kit::TextBox* t : {&ДиаметрD, &Диаметрd, &Длина, &ДлинаДетали}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборЧисло);
        t->Change = [this] { ПоРазмерам(); };
    }
    for (kit::TextBox* t : {&Конусность, &Угол, &УголНаСторону, &УголНаСторонуГМС, &СмещениеЗадней, &Ближайшая}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборПусто);
    }
    // The ratio goes as its x; a cylinder's word sends nothing.
    const auto послать = [](double value) {
        if (!std::isnan(value) && !std::isinf(value)) ВКалькулятор(kit::formatNumber(value));
    };
    Конусность.DblClick = [this, послать] { послать(показанное.x); };
    СмещениеЗадней.DblClick = [this, послать] { послать(показанное.смещение); };
    Угол.DblClick = [this] { отправитьГрадусы(показанное.угол); };
    УголНаСторону.DblClick = УголНаСторонуГМС.DblClick = [this] { отправитьГрадусы(показанное.наСторону); };
}

void TapersWindow::Form_Load()
{
    РисунокДетали.setPicture(kit::picture(QStringLiteral("tapers_part")));
    Список1.setListIndex(0);
}

void TapersWindow::Список1_Click()
{
    результаты.run([this] {
        const int i = Список1.ListIndex();
        if (i < 0) return;
        const blanks::TaperRow& row = blanks::нормальныеКонусности[size_t(i)];
        if (const auto fixed = blanks::fixedTaper(row.item)) {
            Текст1.setText(shared::qs(fixed->fullText));
            Текст2.setText(shared::qs(fixed->sideText));
            Т1.setText(kit::formatNumber(fixed->fullDeg * Пи / 180));
            Т2.setText(kit::formatNumber(fixed->sideDeg * Пи / 180));
        } else {
            const double h = blanks::sideAngle(row);
            Т2.setText(kit::formatNumber(h));
            Т1.setText(kit::formatNumber(2 * h));
            Текст2.setText(shared::текстГМС(h * 180 / Пи));
            Текст1.setText(shared::текстГМС(2 * h * 180 / Пи));
        }
        Текст3.setText(shared::qs(row.application));
    });
}

void TapersWindow::Комманда2_Click()
{
    kit::clearClipboard();
    kit::setClipboardText(QStringLiteral("Конусность ") + Список1.Text() + QStringLiteral(". Общий угол - ")
                          + Текст1.Text() + QStringLiteral(". Угол на сторону - ") + Текст2.Text()
                          + QStringLiteral(". Применяемость: ") + Текст3.Text());
}

void TapersWindow::ПоРазмерам()
{
    показанное = {};
    деталь.run([this] {
        kit::needFilled({&ДиаметрD, &Диаметрd, &Длина});
        const double D = kit::typedNumber(ДиаметрD);
        const double d = kit::typedNumber(Диаметрd);
        const double L = kit::typedNumber(Длина);
        if (!(D > 0)) throw kit::Failed{QStringLiteral("Уточните диаметр D, он должен быть более 0!"), &ДиаметрD};
        if (!(d >= 0)) throw kit::Failed{QStringLiteral("Уточните диаметр d, он должен быть не менее 0!"), &Диаметрd};
        if (d > D)
            throw kit::Failed{
                QStringLiteral("Уточните диаметр d, он должен быть не более диаметра D (%1)!").arg(kit::formatNumber(D)),
                &Диаметрd};
        if (!(L > 0)) throw kit::Failed{QStringLiteral("Уточните длину L, она должна быть более 0!"), &Длина};

        const blanks::PartTaper t = blanks::partTaper(D, d, L);
        const double наСторону = t.side * 180 / Пи;
        Конусность.setText(std::isinf(t.x) ? QStringLiteral("цилиндр") : QStringLiteral("1:") + kit::formatNumber(t.x));
        Угол.setText(kit::formatNumber(2 * наСторону));
        УголНаСторону.setText(kit::formatNumber(наСторону));
        УголНаСторонуГМС.setText(shared::текстГМСДесятые(наСторону));
        показанное.x = t.x;
        показанное.угол = 2 * наСторону;
        показанное.наСторону = наСторону;
        // A cylinder has no taper to be near to.
        if (!std::isinf(t.x)) {
            const blanks::TaperRow& ближайшая = blanks::nearestTaper(t.side);
            const auto fixed = blanks::fixedTaper(ближайшая.item);
            Ближайшая.setText(shared::qs(fixed ? fixed->fullText : ближайшая.item));
        }

        // Last: the offset alone needs the part's length.
        const double Lд = kit::typedIfAny(ДлинаДетали);
        if (!(Lд >= L))
            throw kit::Failed{QStringLiteral("Уточните длину детали Lд, она должна быть не менее длины L (%1)!")
                                  .arg(kit::formatNumber(L)),
                              &ДлинаДетали};
        показанное.смещение = blanks::tailstockOffset(D, d, L, Lд);
        СмещениеЗадней.setText(kit::formatNumber(показанное.смещение));
    });
}

void TapersWindow::отправить(const kit::TextBox& радианы, const kit::TextBox& текст)
{
    const bool вРадианах = КалькуляторВРадианах();
    ВКалькулятор(вРадианах ? радианы.Text() : kit::formatNumber(kit::parseNumber(радианы.Text()) * 180 / Пи));
    ПоказатьГМСКалькулятора(текст.Text());
}

void TapersWindow::отправитьГрадусы(double градусы)
{
    if (std::isnan(градусы)) return;
    const bool вРадианах = КалькуляторВРадианах();
    ВКалькулятор(kit::formatNumber(вРадианах ? градусы * Пи / 180 : градусы));
    ПоказатьГМСКалькулятора(shared::текстГМСДесятые(градусы));
}

KIT_FORM(TapersWindow, "Форма11")
