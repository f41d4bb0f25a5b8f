/*
 * Shows the angles and uses of a taper picked from the list, and below it works out a part's own
 * taper as its sizes are typed. A change of D, d or L runs ПоРазмерам, which fills the results,
 * keeps the accepted sizes in m_размеры and then calls Смещение; a change of Lд runs Смещение
 * alone, on the sizes kept. Next to the text in the boxes, показанное holds the exact values, and
 * a double click sends those to the calculator instead of the shortened text. For the list's
 * angles the hidden boxes Т1 and Т2 play that part, in radians.
 */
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

using namespace Модуль1;

namespace {

// The part's block: a row of two inputs under the picture, a column of
// results beside it.
constexpr int верхБлока = 4560, высотаБлока = 2640;
// Six result rows must fit the frame: the last starts at 270 + 5 · 380 = 2170 and ends at 2485,
// within высотаБлока of 2640. The second input row ends at 2535.
constexpr int рядВвода1 = 1860, рядВвода2 = 2220, шагРезультатов = 380;

// The 30 down centres a label 255 high on a box 315 high that is given the same top.
kit::Tw подпись(int left, int top, int width) { return {left, top + 30, width, 255}; }
kit::Tw поле(int left, int top, int width) { return {left, top, width, 315}; }
// The results as wide as the column allows: "практически цилиндр" whole.
kit::Tw подписьРезультата(int row) { return подпись(3780, 270 + row * шагРезультатов, 1800); }
// Ends at 5640 + 1800 = 7440, which leaves 120 to the frame's right edge at 7560.
kit::Tw результат(int row) { return поле(5640, 270 + row * шагРезультатов, 1800); }

}  // namespace

// Controls whose parent is РамкаДетали are placed from the frame's corner, the others from the
// window's, so moving верхБлока carries the whole block along.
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

    // Filled in the table's order: Список1_Click uses the list index directly as the index into
    // нормальныеКонусности, so sorting or filtering the list would pair items with the wrong rows.
    Список1.AddItems(
        shared::textsOf(blanks::нормальныеКонусности, [](const auto& row) { return shared::qs(row.item); }));
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3}) l->setTransparent(true);
    Текст1.setAlignment(kit::AlignCenter);
    Текст2.setAlignment(kit::AlignCenter);
    Текст3.setBackColor(kit::RGB(224, 224, 224));
    // These two only carry the list's angles in radians for отправить.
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
    МеткаБлижайшей.setToolTipText(QStringLiteral("Нормальная конусность списка, ближайшая по отношению (в пределах 10 %)"));
    for (kit::TextBox* t : {&ДиаметрD, &Диаметрd, &Длина, &ДлинаДетали}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборЧисло);
    }
    // D, d and L each change the whole result; Lд below changes the set-over only, so typing it
    // leaves the ratio and the angles as they stand.
    for (kit::TextBox* t : {&ДиаметрD, &Диаметрd, &Длина}) t->Change = [this] { ПоРазмерам(); };
    ДлинаДетали.Change = [this] { Смещение(); };
    for (kit::TextBox* t : {&Конусность, &Угол, &УголНаСторону, &УголНаСторонуГМС, &СмещениеЗадней, &Ближайшая}) {
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборПусто);
    }
    // The ratio goes as its x; a cylinder's word sends nothing.
    const auto послать = [](const std::optional<kit::Rational>& value) {
        // The value is also empty while the sizes are incomplete or refused, and then a double
        // click does nothing.
        if (value) ВКалькулятор(kit::formatExact(*value));
    };
    // послать is captured by copy because it is a local of the constructor, while показанное is
    // read through this at the moment of the click and so is the latest.
    Конусность.DblClick = [this, послать] { послать(показанное.x); };
    СмещениеЗадней.DblClick = [this, послать] { послать(показанное.смещение); };
    Угол.DblClick = [this] { отправитьУгол(показанное.угол); };
    // Both boxes show the same angle, one in degrees and one in degrees, minutes and seconds, so
    // they share one handler.
    УголНаСторону.DblClick = УголНаСторонуГМС.DblClick = [this] { отправитьУгол(показанное.наСторону); };
}

void TapersWindow::Form_Load()
{
    РисунокДетали.setPicture(kit::picture(QStringLiteral("tapers_part")));
    Список1.setListIndex(0);
}

// Fills both angles, their hidden radians and the application text from the row chosen.
void TapersWindow::Список1_Click()
{
    результаты.run([this] {
        const int i = Список1.ListIndex();
        // With no row chosen the index is negative, and the cast to size_t below would turn it
        // into one far past the table.
        if (i < 0) return;
        const blanks::TaperRow& row = blanks::нормальныеКонусности[size_t(i)];
        // The two items given by angle have no ratio numbers, so their texts come ready written:
        // "-" shows 74° and 37°, and the hidden boxes get about 1,2915 and 0,6458 radians.
        if (const auto fixed = blanks::fixedTaper(row.item)) {
            Текст1.setText(shared::qs(fixed->fullText));
            Текст2.setText(shared::qs(fixed->sideText));
            Т1.setText(kit::formatNumber(fixed->fullDeg * Пи / 180));
            Т2.setText(kit::formatNumber(fixed->sideDeg * Пи / 180));
        } else {
            // h is the angle per side in radians, the full angle twice that. For 1 : 10 it is
            // arctan(1/20) ≈ 0,04996, or about 2,862° per side and 5,725° in full.
            const double h = blanks::sideAngle(row);
            Т2.setText(kit::formatNumber(h));
            Т1.setText(kit::formatNumber(2 * h));
            Текст2.setText(shared::текстГМС(h * 180 / Пи));
            Текст1.setText(shared::текстГМС(2 * h * 180 / Пи));
        }
        Текст3.setText(shared::qs(row.application));
    });
}

// Builds one sentence from the boxes as they stand, so the copy has the same angle texts as the
// screen; the part's block is not in it.
void TapersWindow::Комманда2_Click()
{
    kit::clearClipboard();
    kit::setClipboardText(QStringLiteral("Конусность ") + Список1.Text() + QStringLiteral(". Общий угол - ")
                          + Текст1.Text() + QStringLiteral(". Угол на сторону - ") + Текст2.Text()
                          + QStringLiteral(". Применяемость: ") + Текст3.Text());
}

namespace {

// A refused size of the part, by name, with the figure that works.
kit::Failed отказ(const blanks::PartSizeFailure& f, kit::TextBox& box)
{
    using blanks::Bound;
    const QString figure = kit::formatExact(f.figure);
    // The verb's form follows the noun's gender, so it is kept with the noun. A D of 0 ends up as
    // "Уточните диаметр D, он должен быть не менее 0,01 мм!".
    const QString что = f.size == blanks::PartSize::D ? QStringLiteral("диаметр D, он должен")
        : f.size == blanks::PartSize::d               ? QStringLiteral("диаметр d, он должен")
        : f.size == blanks::PartSize::L               ? QStringLiteral("длину L, она должна")
                                                      : QStringLiteral("длину детали Lд, она должна");
    QString условие;
    switch (f.bound) {
    case Bound::Least: условие = QStringLiteral("не менее %1 мм!").arg(figure); break;
    case Bound::Most: условие = QStringLiteral("не более %1 мм!").arg(figure); break;
    case Bound::BelowD: условие = QStringLiteral("не более диаметра D (%1)!").arg(figure); break;
    case Bound::AboveL: условие = QStringLiteral("не менее длины L (%1)!").arg(figure); break;
    // Two figures here: the longest part that works, and the 25 mm limit behind it. With D 30, d
    // 20 and L 100 the longest is 2 · 100 · 25 / 10 = 500 mm.
    case Bound::Offset:
        условие = QStringLiteral("не более %1 мм: на более длинной детали смещение задней бабки превысит %2 мм!")
                      .arg(figure, kit::formatExact(blanks::mostOffset.exact()));
        break;
    // Returns a sentence of its own, since no other Lд would help: a part at least as long as its
    // taper needs a set-over of at least (D − d)/2, which passes 25 mm once D − d is over 50.
    case Bound::NoOffset:
        return kit::Failed{QStringLiteral("Смещением задней бабки этот конус не обточить: при любой длине детали "
                                          "оно превысит %1 мм. Так точат конус с разностью диаметров D - d "
                                          "не более %2 мм, а круче - поворотом верхних салазок.")
                               .arg(kit::formatExact(blanks::mostOffset.exact()), figure),
                           &box};
    }
    return kit::Failed{QStringLiteral("Уточните ") + что + QStringLiteral(" быть ") + условие, &box};
}

// A figure as whole as its box shows it: as many of its digits as fit.
void вПоле(kit::TextBox& box, const kit::Rational& v, const QString& перед = {})
{
    // The prefix is added inside the callback so that it counts towards the width being fitted.
    box.setText(box.fitting([&](int digits) { return перед + kit::formatExact(v, digits); }));
}

}  // namespace

// Reads D, d and L, refuses what is out of range, and shows the ratio, the angles and the nearest
// item of the list.
void TapersWindow::ПоРазмерам()
{
    // Cleared ahead of the run, because a refusal thrown inside it skips the assignments below;
    // otherwise a double click would send the figures of the sizes typed before.
    показанное = {};
    m_размеры.reset();
    деталь.run([this] {
        // A figure that does not read is said whatever the others hold.
        for (kit::TextBox* box : {&ДиаметрD, &Диаметрd, &Длина})
            if (!box->Text().isEmpty()) kit::typedNumber(*box);
        kit::needFilled({&ДиаметрD, &Диаметрd, &Длина});
        // The figures as typed, exactly: 25 and 24,9 differ by a tenth, not
        // by the binary neighbours of a tenth.
        const auto точно = [](kit::TextBox& box) {
            // Called for its check alone; the value is then read from the text as an exact
            // fraction.
            kit::typedNumber(box);
            return kit::parseExactNumber(box.Text());
        };
        const kit::Rational D = точно(ДиаметрD), d = точно(Диаметрd), L = точно(Длина);
        // Must come before partTaper, which divides by 2·L: past this check L is at least 0,01. D
        // equal to d passes and is a cylinder.
        if (const auto f = blanks::partTaperFailure(D, d, L)) {
            // In the order of PartSize, whose value is the index; a change to the enum needs the
            // same change here.
            kit::TextBox* const boxes[] = {&ДиаметрD, &Диаметрd, &Длина, &ДлинаДетали};
            throw отказ(*f, *boxes[int(f->size)]);
        }

        // For D 30, d 20 and L 100, x is 100 / 10 = 10, shown as 1:10, and the angle per side is
        // about 2,862°.
        const blanks::PartTaper t = blanks::partTaper(D, d, L);
        // Practically a cylinder means x over 1 000 000: a difference of 0,001 mm over 2000 mm
        // gives 2 000 000. The angles are still shown in both cases.
        if (t.cylinder || t.nearlyCylinder)
            Конусность.setText(t.cylinder ? QStringLiteral("цилиндр") : QStringLiteral("практически цилиндр"));
        else
            вПоле(Конусность, t.x, QStringLiteral("1:"));
        вПоле(Угол, t.fullDeg);
        вПоле(УголНаСторону, t.sideDeg);
        УголНаСторонуГМС.setText(shared::текстГМСДесятые(kit::toDouble(t.sideDeg)));
        if (!t.cylinder && !t.nearlyCylinder) показанное.x = t.x;
        // Degrees and radians are both kept, so that отправитьУгол picks one without converting.
        показанное.угол = УголДетали{t.fullDeg, 2 * t.sideRad};
        показанное.наСторону = УголДетали{t.sideDeg, t.sideRad};
        // A cylinder has no taper near it, nor has what is practically one.
        const blanks::TaperRow* ближайшая = t.cylinder || t.nearlyCylinder ? nullptr : blanks::nearestTaper(t.x);
        // An item given by angle is only a dash in the list, so its full angle, such as 74°, is
        // shown in its place.
        const auto fixed = ближайшая ? blanks::fixedTaper(ближайшая->item) : std::nullopt;
        Ближайшая.setText(!ближайшая ? QStringLiteral("в списке близкой нет")
                              : shared::qs(fixed ? fixed->fullText : ближайшая->item));
        // Set last: a filled m_размеры tells Смещение that the sizes passed their checks.
        m_размеры = Размеры{D, d, L};
    });
    // Outside the run, so that the set-over follows both outcomes: worked out anew from the new
    // sizes, or withdrawn when they were refused.
    Смещение();
}

// Works out the tailstock's set-over from the sizes kept by ПоРазмерам and the part's length,
// without reading D, d and L again.
void TapersWindow::Смещение()
{
    показанное.смещение.reset();
    смещение.run([this] {
        // A length that does not read is said whatever the taper; one that
        // reads waits for a taper to turn.
        kit::typedIfAny(ДлинаДетали);
        // Without accepted sizes there is nothing to turn; this is thrown as incomplete input, not
        // as a refusal of Lд.
        if (!m_размеры) throw kit::Incomplete{};
        const auto& [D, d, L] = *m_размеры;
        const kit::Rational Lд = kit::parseExactNumber(ДлинаДетали.Text());
        // With D 30, d 20 and L 100, an Lд of 500 gives exactly 25 mm and passes, while 501 is
        // refused with 500 named.
        if (const auto f = blanks::partLengthFailure(D, d, L, Lд)) throw отказ(*f, ДлинаДетали);
        // For the same taper on a part 200 long, h is 200 · 10 / 200 = 10 mm; a cylinder gives 0.
        const kit::Rational h = blanks::tailstockOffset(D, d, L, Lд);
        показанное.смещение = h;
        вПоле(СмещениеЗадней, h);
    });
}

// Sends an angle of the list: its radians come from the hidden box and are turned into degrees
// unless the calculator works in radians. The text shown goes along as it is.
void TapersWindow::отправить(const kit::TextBox& радианы, const kit::TextBox& текст)
{
    const bool вРадианах = КалькуляторВРадианах();
    ВКалькулятор(вРадианах ? радианы.Text() : kit::formatNumber(kit::parseNumber(радианы.Text()) * 180 / Пи));
    ПоказатьГМСКалькулятора(текст.Text());
}

// The same for the part's angles, but from the exact pair kept in показанное, so nothing is read
// back from a box.
void TapersWindow::отправитьУгол(const std::optional<УголДетали>& угол)
{
    if (!угол) return;
    ВКалькулятор(kit::formatExact(КалькуляторВРадианах() ? угол->радианы : угол->градусы));
    ПоказатьГМСКалькулятора(shared::текстГМСДесятые(kit::toDouble(угол->градусы)));
}

KIT_FORM(TapersWindow, "Форма11")
