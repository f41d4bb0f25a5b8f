/*
 * Works out a forging for a rectangular or round part, then the billet to forge it from. The two
 * steps meet in the forging boxes Текст7 to Текст9: Комманда3_Click fills them from the finished
 * sizes, and Комманда2_Click reads them back, edited or not, and derives the masses and the billet
 * length. The first step also stores the part in деталь, so that the second can refuse a forging
 * edited too small to hold it. Сечение and Sechen keep captions and visible rows in line with the
 * chosen sections. Failures are thrown out of the bodies given to kit::Results::run.
 */
#include "blanks/forging_window.h"

#include "blanks/blank_window_util.h"
#include "blanks/forging_calc.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/constants.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

#include <algorithm>

using namespace Модуль1;
using namespace blanks;

namespace {

const QColor фонОкна(252, 252, 252);
const QColor фонДетали(245, 255, 250);
const QColor фонПоковки(255, 255, 245);
const QColor фонЗаготовки(255, 250, 252);

// A row of a frame: the label, then its box.
kit::Tw подпись(int top, int width) { return {120, top + 45, width, 255}; }

QString число(double x) { return kit::formatNumber(x); }
double значение(const kit::TextBox& t) { return kit::parseNumber(t.Text()); }

}  // namespace

// Members are built in the order of their declaration in the class, not of this list, so a frame
// has to be declared above the controls that take its address as parent.
ForgingWindow::ForgingWindow()
    : kit::Form(QStringLiteral("Форма52")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 3180, 4080}, QStringLiteral("Исходные данные")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 270, 1200, 255}, QStringLiteral("Сечение:")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 540, 1740, 255}, QStringLiteral("Прямоугольник")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {1980, 540, 1080, 255}, QStringLiteral("Круг")),
      Строка1(&Рамка1, QStringLiteral("Строка1"), 60, 900, 3120, 900),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 990, 2940, 255}, QStringLiteral("Чистовые габаритные размеры")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), подпись(1320, 1740)),
      Метка4(&Рамка1, QStringLiteral("Метка4"), подпись(1740, 1740)),
      Метка5(&Рамка1, QStringLiteral("Метка5"), подпись(2160, 1740), QStringLiteral("Длина (Lо)")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {1920, 1320, 1140, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {1920, 1740, 1140, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {1920, 2160, 1140, 300}),
      Строка2(&Рамка1, QStringLiteral("Строка2"), 60, 2580, 3120, 2580),
      Метка6(&Рамка1, QStringLiteral("Метка6"), подпись(2700, 1740), QStringLiteral("Плотность")),
      Метка7(&Рамка1, QStringLiteral("Метка7"), подпись(3120, 1740), QStringLiteral("Коэффициент укова")),
      Метка8(&Рамка1, QStringLiteral("Метка8"), подпись(3540, 1740), QStringLiteral("Кол-во в поковке")),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {1920, 2700, 1140, 300}),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {1920, 3120, 1140, 300}),
      Текст6(&Рамка1, QStringLiteral("Текст6"), {1920, 3540, 1140, 300}, QStringLiteral("1")),
      Комманда3(this, QStringLiteral("Комманда3"), {3300, 120, 2760, 615},
                QStringLiteral("Считать размеры и массу теоретической поковки")),
      Рамка2(this, QStringLiteral("Рамка2"), {3300, 840, 2760, 2160}, QStringLiteral("Поковка")),
      Метка9(&Рамка2, QStringLiteral("Метка9"), подпись(330, 1320)),
      Метка10(&Рамка2, QStringLiteral("Метка10"), подпись(750, 1320)),
      Метка11(&Рамка2, QStringLiteral("Метка11"), подпись(1170, 1320), QStringLiteral("Длина (L)")),
      Текст7(&Рамка2, QStringLiteral("Текст7"), {1500, 330, 1140, 300}),
      Текст8(&Рамка2, QStringLiteral("Текст8"), {1500, 750, 1140, 300}),
      Текст9(&Рамка2, QStringLiteral("Текст9"), {1500, 1170, 1140, 300}),
      Строка3(&Рамка2, QStringLiteral("Строка3"), 60, 1590, 2700, 1590),
      Метка12(&Рамка2, QStringLiteral("Метка12"), подпись(1710, 1320), QStringLiteral("Масса")),
      Текст10(&Рамка2, QStringLiteral("Текст10"), {1500, 1710, 1140, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {3300, 3765, 2760, 375}, QStringLiteral("Выход")),
      Рамка3(this, QStringLiteral("Рамка3"), {6120, 60, 3060, 4080}, QStringLiteral("Заготовка для поковки")),
      Метка18(&Рамка3, QStringLiteral("Метка18"), {120, 270, 1200, 255}, QStringLiteral("Сечение:")),
      Строка4(&Рамка3, QStringLiteral("Строка4"), 60, 1680, 3000, 1680),
      Метка13(&Рамка3, QStringLiteral("Метка13"), подпись(1800, 1500)),
      Метка19(&Рамка3, QStringLiteral("Метка19"), подпись(2220, 1500), QStringLiteral("Ширина сечения")),
      Текст11(&Рамка3, QStringLiteral("Текст11"), {1740, 1800, 1200, 300}),
      Текст15(&Рамка3, QStringLiteral("Текст15"), {1740, 2220, 1200, 300}),
      Метка14(&Рамка3, QStringLiteral("Метка14"), подпись(2640, 1500), QStringLiteral("Длина (Lз)")),
      Метка15(&Рамка3, QStringLiteral("Метка15"), подпись(3060, 1500), QStringLiteral("Масса (Мз)")),
      Метка16(&Рамка3, QStringLiteral("Метка16"), {120, 3420, 1560, 480}, QStringLiteral("Вес 1 шт. для калькуляции")),
      Текст12(&Рамка3, QStringLiteral("Текст12"), {1740, 2640, 1200, 300}),
      Текст13(&Рамка3, QStringLiteral("Текст13"), {1740, 3060, 1200, 300}),
      Текст14(&Рамка3, QStringLiteral("Текст14"), {1740, 3480, 1200, 300}),
      Комманда2(this, QStringLiteral("Комманда2"), {6120, 4260, 2520, 375}, QStringLiteral("Считать")),
      пин(this, 8760, 4260),
      Метка17(this, QStringLiteral("Метка17"), {60, 4260, 6000, 720},
              QStringLiteral("Примечание: после расчета теоретической поковки, отредактируйте (при необходимости) её "
                             "размеры, введите размер(ы) заготовки для поковки и нажмите кнопку ''Считать''."))
{
    // The index is shared by four things that must keep the same order: these names, подписи in
    // Sechen, вопросы in Комманда2_Click and the cast to СечениеЗаготовки. Index 2, the rectangle,
    // is the one section with a second size.
    const QString названия[4] = {QStringLiteral("Круг"), QStringLiteral("Квадрат"), QStringLiteral("Прямоугольник"),
                                 QStringLiteral("Шестигранник")};
    for (int i = 0; i < 4; ++i) {
        auto* о = new kit::OptionButton(&Рамка3, QStringLiteral("Опция3"), {120, 540 + 270 * i, 255, 255}, {}, i);
        auto* м = new kit::Label(&Рамка3, QStringLiteral("Метка20"), {420, 555 + 270 * i, 1800, 255}, названия[i], i);
        Опция3.add(о);
        Метка20.add(м);
        о->Click = [this] { Sechen(); };
        // The name beside an option selects it and runs Sechen once more.
        м->Click = [this, i] {
            Опция3(i).setValue(true);
            Sechen();
        };
    }

    setCaption(QStringLiteral("Поковка"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(9240, 5040);

    shared::useFontEverywhere(*this, shared::boldSansSerif());
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка8, &Метка9, &Метка10,
                          &Метка11, &Метка12, &Метка13, &Метка14, &Метка15, &Метка16, &Метка17, &Метка18, &Метка19})
        l->setTransparent(true);
    for (const auto& [i, м] : Метка20) м->setTransparent(true);
    Метка16.setWordWrap(true);
    Метка17.setWordWrap(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10,
                            &Текст11, &Текст12, &Текст13, &Текст14, &Текст15})
        t->setAlignment(kit::AlignCenter);

    // Текст7 to Текст9 hold results of Комманда3 but take number keys as well, since the user may
    // edit the forging before pressing Комманда2.
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст7, &Текст8, &Текст9, &Текст11, &Текст15})
        shared::filterKeys(*t, НаборЧисло);
    shared::filterKeys(Текст6, НаборЧисло);
    // These boxes are output, so they get НаборПусто instead of the number set. The pointer t is
    // captured by value because the loop variable is gone by the time of a double click, while the
    // box it points to lives as long as the window.
    for (kit::TextBox* t : {&Текст10, &Текст12, &Текст13, &Текст14}) {
        shared::filterKeys(*t, НаборПусто);
        t->DblClick = [t] { ВКалькулятор(t->Text()); };
    }

    Опция1.Click = Опция2.Click = [this] { Сечение(); };
    Комманда3.Click = [this] { Комманда3_Click(); };
    Комманда2.Click = [this] { Комманда2_Click(); };
    Комманда1.Click = [this] { Unload(); };
}

// Selecting the options raises their Click, which runs Сечение and Sechen; that is where the
// starting captions, the hidden rows and the coefficient 1.1 in Текст5 come from, so the handlers
// must be connected before loading.
void ForgingWindow::Form_Load()
{
    пин.начать(true);
    setBackColor(фонОкна);
    Рамка1.setBackColor(фонДетали);
    Рамка2.setBackColor(фонПоковки);
    Рамка3.setBackColor(фонЗаготовки);
    Опция1.setBackColor(фонДетали);
    Опция2.setBackColor(фонДетали);
    for (const auto& [i, о] : Опция3) о->setBackColor(фонЗаготовки);
    Опция1.setValue(true);
    Опция3(0).setValue(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QString());
    Текст4.setText(число(ПлотностьСтали));
    for (kit::TextBox* t : {&Текст7, &Текст8, &Текст9, &Текст10}) t->setText(QStringLiteral("0"));
    for (kit::TextBox* t : {&Текст11, &Текст15}) t->setText(QString());
    нетЗаготовки();
    // Without a stored part Комманда2_Click skips the comparison with it, so forging sizes may be
    // typed by hand without the first step.
    деталь.reset();
}

void ForgingWindow::нетЗаготовки() { считать.clear({&Текст12, &Текст13, &Текст14}); }

// The round case reuses the width boxes Текст2 and Текст8 for the diameter and hides Текст1 and
// Текст7. деталь is not touched here, so Комманда2_Click has to compare its section with the
// current option before using it.
void ForgingWindow::Сечение()
{
    const bool прямоугольник = Опция1.Value();
    if (прямоугольник) {
        Метка3.setCaption(QStringLiteral("Толщина (Hо)"));
        Метка4.setCaption(QStringLiteral("Ширина (Bо)"));
        Метка9.setCaption(QStringLiteral("Толщина (H)"));
        Метка10.setCaption(QStringLiteral("Ширина (B)"));
    } else {
        Метка4.setCaption(QStringLiteral("Диаметр (Dо)"));
        Метка10.setCaption(QStringLiteral("Диаметр (D)"));
    }
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Метка3, &Текст1, &Метка9, &Текст7})
        c->widget()->setVisible(прямоугольник);
    // Overwrites a coefficient typed by the user whenever this runs: 1.1 for a rectangular part,
    // 1.05 for a round one.
    Текст5.setText(число(прямоугольник ? 1.1 : 1.05));
}

// The result stays within 0 to 3, so callers index their four-entry arrays with it unchecked; 3
// also answers for the state in which no option is set.
int ForgingWindow::сечениеЗаготовки() const
{
    for (int i = 0; i < 4; ++i)
        if (Опция3(i).Value()) return i;
    return 3;
}

// A width typed in Текст15 stays there while the box is hidden; Комманда2_Click reads it for
// section 2 alone and passes 0 for the others. The billet results go because they were worked out
// for the earlier choice.
void ForgingWindow::Sechen()
{
    static const QString подписи[4] = {QStringLiteral("Диаметр"), QStringLiteral("Сторона"),
                                       QStringLiteral("Высота сечения"), QStringLiteral("Размер ''S''")};
    const int i = сечениеЗаготовки();
    Метка13.setCaption(подписи[i]);
    Метка19.setVisible(i == 2);
    Текст15.setVisible(i == 2);
    нетЗаготовки();
}

// Reads the finished sizes, sorts them for a rectangular part, asks теоретическаяПоковка for the
// forging and writes its sizes and mass. A failure leaves the body at once, so деталь, emptied
// near the start and filled in the last line, never describes a calculation that did not finish.
void ForgingWindow::Комманда3_Click()
{
    поковка.run([this] {
        const kit::Failed исходные = Ошибка(QStringLiteral("Уточните исходные параметры"));
        const bool прямоугольник = Опция1.Value();
        деталь.reset();
        if (прямоугольник) {
            kit::TextBox* boxes[3] = {&Текст1, &Текст2, &Текст3};
            // Read top to bottom: the first box that does not read takes the focus.
            const double размеры[3] = {kit::typedNumber(Текст1, исходные), kit::typedNumber(Текст2, исходные),
                                       kit::typedNumber(Текст3, исходные)};
            // Sizes 50, 200 and 100 give the indices 0, 2 and 1 for smallest, middle and largest,
            // and the boxes end as 50, 100 and 200.
            const auto order = упорядочить(размеры[0], размеры[1], размеры[2]);
            // The texts are all copied out before a box is overwritten, as the boxes are both
            // source and target; moving texts rather than numbers keeps them as the user typed
            // them.
            const QString largest = boxes[order.наибольший]->Text();
            const QString middle = boxes[order.средний]->Text();
            const QString smallest = boxes[order.наименьший]->Text();
            Текст1.setText(smallest);
            Текст2.setText(middle);
            Текст3.setText(largest);
        }
        // A count of 0 would give a forging of negative length.
        const int n = количествоИз(Текст6, QStringLiteral("в поковке"), исходные);
        const double H = прямоугольник ? значение(Текст1) : 0;
        const double B = kit::typedNumber(Текст2, исходные);
        const double L = kit::typedNumber(Текст3, исходные);
        // The choice of table divides by the width or diameter.
        if (B == 0) throw Ошибка(исходные.text, &Текст2);
        const auto п = теоретическаяПоковка(прямоугольник, H, B, L, n);
        if (!п) throw Ошибка(QStringLiteral("ГОСТ такой вариант не предусматривает!"));
        Текст7.setText(прямоугольник ? число(kit::checked(п->H)) : QStringLiteral("0"));
        Текст8.setText(число(kit::checked(п->B)));
        Текст9.setText(число(kit::checked(п->L)));
        // The mass is taken from the texts just written, not from п, so it matches the sizes shown
        // and comes out the same in Комманда2_Click while nothing is edited.
        const double m = массаПоковки(прямоугольник, kit::typedNumber(Текст4, исходные),
                                      прямоугольник ? значение(Текст7) : 0, значение(Текст8), значение(Текст9));
        Текст10.setText(число(ОкруглитьДоБуквально(kit::checked(m), 3)));
        // Keeps the finished part, not the forging: for a rectangular one H ≤ B ≤ L holds after
        // the sort, for a round one H is 0 and B is the diameter.
        деталь = Деталь{прямоугольник, H, B, L};
    });
}

// Goes from the forging boxes through the check against the stored part, the masses, the billet
// size and the count to the length and the weight per piece. The order decides which of several
// faults is reported and which results are already written by then.
void ForgingWindow::Комманда2_Click()
{
    static const QString вопросы[4] = {
        QStringLiteral("Уточните диаметр заготовки"), QStringLiteral("Уточните сторону заготовки"),
        QStringLiteral("Уточните высоту сечения заготовки"), QStringLiteral("Уточните размер ''S'' заготовки")};
    static const QString ширина = QStringLiteral("Уточните ширину сечения заготовки");
    // The sizes are the user's own: only the masses and the billet go. The
    // masses need no billet size and stand beside a billet that fails.
    считать.run([this] {
        const kit::Failed поковки = Ошибка(QStringLiteral("Возможно не рассчитаны размеры поковки!"));
        const bool прямоугольник = Опция1.Value();
        const double ρ = kit::typedNumber(Текст4, поковки);
        const double H = прямоугольник ? kit::typedNumber(Текст7, поковки) : 0;
        const double B = kit::typedNumber(Текст8, поковки);
        const double L = kit::typedNumber(Текст9, поковки);
        // An edited forging smaller than the part of the theoretical one
        // has no mass to show; a count that does not read is named below.
        if (деталь && деталь->прямоугольник == прямоугольник) {
            const int n = количествоДляПроверки(Текст6);
            const МалаяПоковка м =
                поковкаМалДляДеталей(прямоугольник, H, B, L, деталь->H, деталь->B, деталь->L, n);
            const QString вмещать = n == 1 ? QStringLiteral("деталь")
                                           : QStringLiteral("все детали с промежутками по %1 мм между ними")
                                                 .arg(число(резПоковки));
            kit::TextBox* boxes[] = {&Текст7, &Текст8, &Текст9};
            const QString названия[] = {QStringLiteral("толщину"), QStringLiteral("ширину"), QStringLiteral("длину")};
            // The value −1 means that no size is too small. The diameter shares index 1 with the
            // width because both are typed in Текст8; its name in the message is chosen
            // separately.
            int i = -1;
            switch (м.размер) {
            case МалыйРазмер::толщина: i = 0; break;
            case МалыйРазмер::ширина: i = 1; break;
            case МалыйРазмер::диаметр: i = 1; break;
            case МалыйРазмер::длина: i = 2; break;
            default: break;
            }
            // When enlarging one size cannot be enough, the message offers a whole set of sizes
            // instead, such as Ø120 × 300 for a round forging; the focus still goes to the box
            // that размер points to.
            if (i >= 0 && м.одинНеВместит) {
                const QString пример = прямоугольник ? QStringLiteral("%1 × %2 × %3")
                                                           .arg(число(м.пример.H), число(м.пример.B), число(м.пример.L))
                                                     : QStringLiteral("Ø%1 × %2").arg(число(м.пример.B), число(м.пример.L));
                throw Ошибка(QStringLiteral("Уточните размеры поковки: ни одним размером её не вместить %1, она должна "
                                            "быть не меньше, например, %2!")
                                 .arg(вмещать == QStringLiteral("деталь") ? QStringLiteral("деталь") : QStringLiteral("все детали"),
                                      пример),
                             boxes[i]);
            }
            if (i >= 0)
                throw Ошибка(QStringLiteral("Уточните %1 поковки: она должна вмещать %2, не менее %3!")
                                 .arg(м.размер == МалыйРазмер::диаметр ? QStringLiteral("диаметр") : названия[i], вмещать,
                                      число(м.неМенее)),
                             boxes[i]);
        }
        // m and Мз stay unrounded for the steps that follow and are rounded for display alone.
        // With m 12.3456 and a coefficient of 1.1, Мз is 13.58016; starting from 12.346 it would
        // be 13.5806.
        const double m = kit::checked(массаПоковки(прямоугольник, ρ, H, B, L));
        Текст10.setText(число(ОкруглитьДоБуквально(m, 3)));
        const double Мз = kit::checked(kit::typedNumber(Текст5, поковки) * m);
        Текст13.setText(число(ОкруглитьДоБуквально(Мз, 3)));

        const int сечение = сечениеЗаготовки();
        // Both empty boxes are looked for before either number is read, so a missing width is
        // asked for ahead of a size that does not read.
        if (Текст11.Text().isEmpty()) throw Ошибка(вопросы[сечение], &Текст11);
        if (сечение == 2 && Текст15.Text().isEmpty()) throw Ошибка(ширина, &Текст15);
        const double a = kit::typedNumber(Текст11, Ошибка(вопросы[сечение]));
        const double b = сечение == 2 ? kit::typedNumber(Текст15, Ошибка(ширина)) : 0;
        // Read this late so that a bad count still leaves both masses in place.
        const int n = количествоИз(Текст6, QStringLiteral("в поковке"), поковки);
        const double наибольший = std::max({H, B, L});
        const ДлинаЗаготовки з = длинаЗаготовки(СечениеЗаготовки(сечение), a, b, Мз, ρ, прямоугольник, {H, B, L});
        const QString шире =
            QStringLiteral(": заготовка не может быть шире наибольшего размера поковки, %1!").arg(число(наибольший));
        // The upset that the billet cannot take, told with its figures.
        // The billet stands on a face to be upset, at most three of the
        // face's least sizes tall.
        const auto осадка = [&]() {
            const auto [высота, предел] = kit::formatApart(з.осадка.высота, з.осадка.предел);
            const QString толщина = число(ОкруглитьДо(з.осадка.толщина, 3));
            QString текст = QStringLiteral(": до %1 её доводит только осадка, а на осадку её ставят высотой не более %2 "
                                           "наименьших размеров грани, на которой она стоит: при %3 не выше %4, здесь же %5")
                                .arg(число(з.осадка.до), число(осадкаНеДлиннее), толщина, предел, высота);
            // The ending depends on what would help: a least size if there is one, else a greatest
            // size, else advice to choose another section.
            if (з.неМенее) return текст + QStringLiteral("; не менее %1!").arg(число(*з.неМенее));
            if (з.неБолее) return текст + QStringLiteral("; не более %1!").arg(число(*з.неБолее));
            return текст + QStringLiteral("; заготовку этого сечения в такую поковку не отковать, выберите другое!");
        };
        // Each failure listed here throws with the focus on the box to correct; нет alone goes on
        // to the results.
        switch (з.ошибка) {
        case ОшибкаЗаготовки::массаПоковки: {
            // The first input that leaves the forging without mass.
            kit::TextBox* нуль = !(ρ > 0) ? &Текст4 : &Текст5;
            // A size that is not above 0 takes precedence over density and coefficient: with
            // density 0 and length 0 the focus goes to Текст9. Текст8 stands twice for a round
            // forging, which has no use for Текст7.
            for (kit::TextBox* t : {прямоугольник ? &Текст7 : &Текст8, &Текст8, &Текст9})
                if (!(значение(*t) > 0)) {
                    нуль = t;
                    break;
                }
            throw Ошибка(поковки.text, нуль);
        }
        case ОшибкаЗаготовки::размер: throw Ошибка(вопросы[сечение], &Текст11);
        case ОшибкаЗаготовки::ширина: throw Ошибка(ширина, &Текст15);
        case ОшибкаЗаготовки::размерШирПоковки: throw Ошибка(вопросы[сечение] + шире, &Текст11);
        case ОшибкаЗаготовки::ширинаШирПоковки: throw Ошибка(ширина + шире, &Текст15);
        case ОшибкаЗаготовки::размерОсадки: throw Ошибка(вопросы[сечение] + осадка(), &Текст11);
        case ОшибкаЗаготовки::ширинаОсадки: throw Ошибка(ширина + осадка(), &Текст15);
        case ОшибкаЗаготовки::нет: break;
        }
        // The mass grows in the ratio of the length plus 10 to the length and is shared among the
        // n parts: Мз 20, length 400 and n 2 give 20 · 410 / 400 / 2 = 10.25. The unrounded length
        // is used, though Текст12 shows it to whole units.
        const double w = kit::checked(kit::Div(Мз * (з.длина + 10), з.длина) / n);
        Текст12.setText(число(ОкруглитьДоБуквально(з.длина, 0)));
        Текст14.setText(число(ОкруглитьДоБуквально(w, 3)));
    });
}

KIT_FORM(ForgingWindow, "Форма52")
