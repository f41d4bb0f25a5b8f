/*
 * Computes a metric thread for a bolt or a nut and shows its profile sizes, limit deviations and
 * designation, with the size over wires for the bolt or the tap hole and drill for the nut. The
 * choices depend on one another: the series decides the diameters, the diameter decides the
 * pitches, so Diametr, Shag and AA run in that order when the series changes. AA reads the lists,
 * the options and the field afresh and writes the labels inside результаты.run. A field edited by
 * hand goes through полеИзменено instead, which empties just what depends on the field.
 */
#include "threads/metric_window.h"

#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"
#include "threads/iso965.h"
#include "threads/profile_drawings.h"
#include "threads/thread_calc.h"
#include "threads/thread_texts.h"
#include "threads/thread_window_util.h"

#include <cmath>

using namespace Модуль1;
using namespace threads;

namespace {

const QColor тёмноКрасный = kit::RGB(192, 0, 0);

// What the tap hole's boxes say where the standard gives no figure.
const QString нетВГост = QStringLiteral("нет в ГОСТ 19257");
// What the wire block says where the limits of d2 are not in the tables.
const QString нетВISO = QStringLiteral("нет в ISO 965-1");

// The wire block's row of limits pushes the notes and the exit down.
constexpr int сдвиг = threads::WireBlock::рядПределов;

// With 6H the caption ends in "для 6H"; an empty field gives the plain caption, used while no
// valid field is chosen.
QString отклонениеДля(const QString& поле)
{
    return поле.isEmpty() ? QStringLiteral("верхнее откл.") : QStringLiteral("верхнее откл. для ") + поле;
}

}  // namespace

// Members are constructed in the order of the header, not of this list. A frame or picture must
// therefore stay declared before the controls that take its address as their parent, and the
// result set after the labels it points to.
MetricWindow::MetricWindow()
    : kit::Form(QStringLiteral("Rez_metr")),
      Метка11(this, QStringLiteral("Метка11"), {60, 60, 1200, 420}, QStringLiteral("Номинальный диаметр")),
      N(this, QStringLiteral("N"), {120, 495, 1020, 3045}),
      Метка1(this, QStringLiteral("Метка1"), {1260, 225, 780, 255}, QStringLiteral("Шаг")),
      PP(this, QStringLiteral("PP"), {1260, 495, 780, 1410}),
      Рамка1(this, QStringLiteral("Рамка1"), {2160, 60, 1890, 615}),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {120, 120, 1470, 225}, QStringLiteral("для винта")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {120, 345, 1470, 225}, QStringLiteral("для гайки")),
      Рамка2(this, QStringLiteral("Рамка2"), {4170, 60, 2310, 615}),
      Опция3(&Рамка2, QStringLiteral("Опция3"), {120, 120, 1830, 225}, QStringLiteral("с крупным шагом")),
      Опция4(&Рамка2, QStringLiteral("Опция4"), {120, 345, 1830, 225}, QStringLiteral("с мелким шагом")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {2160, 780, 3420, 1920}),
      Изображение1(&Рисунок1, QStringLiteral("Изображение1"), {0, 0, 3420, 1920}),
      h(&Рисунок1, QStringLiteral("h"), {120, 120, 720, 255}),
      D1(&Рисунок1, QStringLiteral("D1"), {2640, 735, 780, 255}),
      D2(&Рисунок1, QStringLiteral("D2"), {2280, 1005, 900, 255}),
      D3(&Рисунок1, QStringLiteral("D3"), {2040, 1260, 900, 255}),
      P(&Рисунок1, QStringLiteral("P"), {1080, 1260, 720, 255}),
      RR(&Рисунок1, QStringLiteral("RR"), {40, 1260, 900, 255}),
      Метка3(this, QStringLiteral("Метка3"), {2160, 2820, 2520, 255}, QStringLiteral("Обозначение резьбы . . . .")),
      Namen(this, QStringLiteral("Namen"), {2160, 3075, 4320, 480}),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 3660, 6360, 1410}, QStringLiteral("Допуски")),
      Метка4(&Рамка3, QStringLiteral("Метка4"), {120, 315, 1260, 255}, QStringLiteral("Поле допуска")),
      Комбо1(&Рамка3, QStringLiteral("Комбо1"), {1380, 270, 780, 315}),
      Метка2(&Рамка3, QStringLiteral("Метка2"), {4650, 315, 1620, 255}, QStringLiteral("верхнее нижнее")),
      Метка5(&Рамка3, QStringLiteral("Метка5"), {120, 705, 4470, 255}),
      Метка7(&Рамка3, QStringLiteral("Метка7"), {4650, 675, 780, 285}),
      Метка8(&Рамка3, QStringLiteral("Метка8"), {5490, 675, 780, 285}),
      НетОтклонений1(&Рамка3, QStringLiteral("НетОтклонений1"), {4650, 675, 1620, 285}),
      Метка6(&Рамка3, QStringLiteral("Метка6"), {120, 1065, 4470, 255}),
      Метка9(&Рамка3, QStringLiteral("Метка9"), {4650, 1035, 780, 285}),
      Метка10(&Рамка3, QStringLiteral("Метка10"), {5490, 1035, 780, 285}),
      НетОтклонений2(&Рамка3, QStringLiteral("НетОтклонений2"), {4650, 1035, 1620, 285}),
      Метка15(this, QStringLiteral("Метка15"), {240, 5220, 4200, 255}, QStringLiteral("Ø отверстия под резьбу")),
      Сверло(this, QStringLiteral("Сверло"), {4590, 5190, 1800, 285}),
      СверлоДопуск(this, QStringLiteral("СверлоДопуск"), {4590, 5550, 1800, 285}),
      Метка16(this, QStringLiteral("Метка16"), {240, 5580, 4200, 255}, отклонениеДля({})),
      МеткаПроцента(this, QStringLiteral("МеткаПроцента"), {240, 5970, 3120, 255},
                    QStringLiteral("Ø сверла для профиля резьбы, %")),
      ПроцентПрофиля(this, QStringLiteral("ПроцентПрофиля"), {3480, 5925, 900, 315}, QStringLiteral("75")),
      СверлоПоПроценту(this, QStringLiteral("СверлоПоПроценту"), {4590, 5940, 1800, 285}),
      СверлоВнеD1(this, QStringLiteral("СверлоВнеD1"), {2400, 6270, 3990, 255}),
      МеткаПроцентаГОСТ(this, QStringLiteral("МеткаПроцентаГОСТ"), {240, 6630, 4200, 255},
                        QStringLiteral("профиль резьбы у отверстия по ГОСТ, %")),
      ПроцентГОСТ(this, QStringLiteral("ПроцентГОСТ"), {4590, 6600, 1800, 285}),
      ролики(*this, 120, 5130, 6360, true),
      Метка12(this, QStringLiteral("Метка12"), {120, 6720 + сдвиг, 1500, 255}, QStringLiteral("Примечания:")),
      Метка13(this, QStringLiteral("Метка13"), {120, 6975 + сдвиг, 6360, 255},
              QStringLiteral("1. Резьба М14х1,25 применяется только для свечей зажигания")),
      Метка14(this, QStringLiteral("Метка14"), {120, 7230 + сдвиг, 6360, 420},
              QStringLiteral("2. Резьба М35х1,5 применяется только для стопорных гаек шарикоподшипников")),
      Комманда1(this, QStringLiteral("Комманда1"), {5490, 7725 + сдвиг, 990, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Метрическая"));
    setStartCentered(false);
    // The height grows by the same сдвиг as the notes and the exit button, so a change to the wire
    // block's row moves all of them together.
    setClientSize(6600, 8220 + сдвиг);
    оформитьОкно(*this, 8.25);
    кнопкаВыход(Комманда1, *this);

    Рисунок1.setBorder(false);
    // The nut's drawing lies under the bolt's, which covers it whole: it is
    // given only when the bolt's is first hidden, so that the opening does
    // not draw a picture nobody sees.
    Изображение1.setPicture(kit::picture(drawings::metric(drawings::Side::Bolt)));
    for (kit::Label* l : {&h, &D1, &D2, &D3, &P, &RR}) {
        l->setTransparent(true);
        l->setAlignment(kit::AlignCenter);
    }
    // Has to follow the loop, which centres RR along with the other labels.
    RR.setAlignment(kit::AlignLeft);
    Метка11.setWordWrap(true);
    Метка14.setWordWrap(true);
    Метка3.setForeColor(тёмноКрасный);
    Namen.setFont(kit::font(QStringLiteral("Arial"), 18, true));
    Namen.setForeColor(тёмноКрасный);
    for (kit::Label* l : {&Метка7, &Метка8, &Метка9, &Метка10, &НетОтклонений1, &НетОтклонений2, &Сверло, &СверлоДопуск,
                          &СверлоПоПроценту, &ПроцентГОСТ}) {
        l->setBorder(true);
        l->setAlignment(kit::AlignCenter);
    }
    for (kit::Label* l : {&Метка11, &Метка1, &Метка4, &Метка2, &Метка5, &Метка6, &Метка12, &Метка13, &Метка14, &Метка3,
                          &Метка15, &Метка16, &МеткаПроцента, &МеткаПроцентаГОСТ, &СверлоВнеD1})
        l->setTransparent(true);
    СверлоВнеD1.setAlignment(kit::AlignRight);
    СверлоВнеD1.setForeColor(тёмноКрасный);
    ПроцентПрофиля.setAlignment(kit::AlignCenter);
    ПроцентПрофиля.setToolTipText(
        QStringLiteral("Процент профиля резьбы: 100 % - сверло D − 1,299·P, полный исходный профиль"));
    // The deviation goes to the calculator as its number, without the plus
    // sign; where the standard gives none, nothing goes.
    for (kit::Label* l : {&Сверло, &СверлоДопуск, &СверлоПоПроценту, &ПроцентГОСТ})
        l->DblClick = [l] {
            const QString t = l->Caption().startsWith(u'+') ? l->Caption().mid(1) : l->Caption();
            // Boxes emptied by a cleared result send nothing either. The test compares with the
            // very text AA writes, so both must keep using нетВГост.
            if (!t.isEmpty() && t != нетВГост) ВКалькулятор(t);
        };
    ролики.настроить([this] { AA(); });

    shared::filterKeys(Комбо1, НаборПусто);
    shared::filterKeys(ПроцентПрофиля, НаборЧисло);
    ПроцентПрофиля.Change = [this] { AA(); };

    // Switches everything that depends on the side before AA runs: drawing, captions, visible
    // group and the list of fields. The fields of bolt and nut differ, so the list is refilled and
    // a default set; AA then reads that text and would find the other side's field if it ran
    // earlier.
    Опция1.Click = [this] {
        Изображение1.setVisible(true);
        Метка5.setCaption(QStringLiteral("Отклонения для наружного диаметра винта, мм"));
        Метка6.setCaption(QStringLiteral("Отклонения для среднего диаметра винта, мм"));
        RR.setVisible(true);
        показатьСторону(false);
        Комбо1.Clear();
        Комбо1.AddItems(shared::textsOf(поляВинта, [&](std::string_view f) { return текст(f); }));
        Комбо1.setText(QStringLiteral("7h"));
        AA();
    };
    // Mirrors the handler above for the nut. Here the drawing underneath is loaded on the first
    // switch only, and uncovered by hiding the bolt's image.
    Опция2.Click = [this] {
        if (Рисунок1.picture().isNull()) Рисунок1.setPicture(kit::picture(drawings::metric(drawings::Side::Nut)));
        Изображение1.setVisible(false);
        Метка5.setCaption(QStringLiteral("Отклонения для внутреннего диаметра гайки, мм"));
        Метка6.setCaption(QStringLiteral("Отклонения для среднего диаметра гайки, мм"));
        RR.setVisible(false);
        показатьСторону(true);
        Комбо1.Clear();
        Комбо1.AddItems(shared::textsOf(поляГайки, [&](std::string_view f) { return текст(f); }));
        Комбо1.setText(QStringLiteral("7H"));
        AA();
    };
    // Both options share one handler because Diametr and Shag ask Опция3 which series is on. Each
    // step reads the selection left by the one before it.
    Опция3.Click = Опция4.Click = [this] {
        Diametr();
        Shag();
        AA();
    };
    N.Click = [this] {
        Shag();
        AA();
    };
    // A new pitch or field changes neither list, so recalculating is enough.
    PP.Click = Комбо1.Click = [this] { AA(); };
    // A field edited by hand (Backspace, Delete) is no field until one is picked.
    Комбо1.Change = [this] { полеИзменено(); };
}

void MetricWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 245, 245));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка1, &Опция1, &Опция2})
        c->setBackColor(kit::RGB(235, 240, 230));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Рамка2, &Опция3, &Опция4})
        c->setBackColor(kit::RGB(225, 245, 225));
    Рамка3.setBackColor(kit::RGB(250, 250, 220));
    // Комбо1 gets its fields only in the Click handlers of Опция1 and Опция2. Опция3 must be set
    // before Diametr and Shag below, which branch on it.
    Опция1.setValue(true);
    Опция3.setValue(true);
    Diametr();
    Shag();
    AA();
}

// Refills N from the coarse or the fine series and leaves 10 selected. It does not touch the
// pitches, so Shag has to follow, or PP would still hold those of the earlier diameter.
void MetricWindow::Diametr()
{
    if (Опция3.Value()) {
        N.Clear();
        N.AddItems(shared::textsOf(крупныйРяд, [&](const CoarseRow& r) { return текст(r.diameter); }));
    } else {
        заполнить(N, мелкийРяд);
    }
    // "39" first, so that the list scrolls down to show the middle sizes.
    выбратьТекст(N, QStringLiteral("39"));
    выбратьТекст(N, QStringLiteral("10"));
}

// Refills PP for the diameter selected in N. The list is emptied first, so a diameter without a
// pitch in the series leaves it empty instead of showing old pitches. The coarse series gives one
// pitch, the fine one may give several.
void MetricWindow::Shag()
{
    PP.Clear();
    const std::string выбранный = N.Text().toStdString();
    if (Опция3.Value()) {
        const std::string_view шаг = metric::coarsePitch(выбранный);
        if (шаг.empty()) return;
        PP.AddItem(текст(шаг));
    } else {
        // The fine series is looked up by the value of its comma text.
        const auto шаги = metric::finePitches(tableValue(выбранный));
        if (шаги.empty()) return;
        заполнить(PP, шаги);
    }
    // The largest pitch is the last one added.
    PP.setListIndex(PP.ListCount() - 1);
}

// Clears the results that need a tolerance field and keeps those that follow from diameter and
// pitch alone, such as the profile sizes, the drill by percent and the nominal size over wires.
void MetricWindow::полеИзменено()
{
    результаты.clear({&Метка7, &Метка8, &Метка9, &Метка10, &НетОтклонений1, &НетОтклонений2, &Namen, &Сверло,
                      &СверлоДопуск, &ПроцентГОСТ, &СверлоВнеD1, &ролики.ПоРоликамMax, &ролики.ПоРоликамMin,
                      &ролики.НетПределов});
    // The zeros are not used: with an empty field no table is consulted. The call brings back the
    // two empty boxes of each row in case the "нет в ISO 965-1" label was covering them.
    показатьОтклонения({}, Опция2.Value(), 0, 0);
    ролики.безПределов();
    Метка16.setCaption(отклонениеДля({}));
}

// Fills the two rows of deviations: the major diameter of the bolt or the minor one of the nut,
// then the pitch diameter. AA passes an empty field when the text is not a field of the chosen
// side.
void MetricWindow::показатьОтклонения(const QString& поле, bool гайка, double d, double шаг)
{
    const std::string f = поле.toStdString();
    const auto показатьРяд = [&](kit::Label& верхнее, kit::Label& нижнее, kit::Label& нет,
                                 const std::optional<iso965::Deviations>& ряд) {
        // Three cases: no field shows two empty boxes, a field with figures shows them filled, and
        // a field without figures hides both boxes and shows the wide label in their place.
        const bool естьРяд = поле.isEmpty() || ряд;
        верхнее.setVisible(естьРяд);
        нижнее.setVisible(естьРяд);
        нет.setVisible(!естьРяд);
        if (!естьРяд) нет.setCaption(нетВISO);
        // Only visibility has been set by now; old captions are not emptied here, which is why
        // полеИзменено clears them before calling.
        if (!ряд) return;
        верхнее.setCaption(отклонение(ряд->upper));
        нижнее.setCaption(отклонение(ряд->lower));
    };
    std::optional<iso965::Deviations> первый, средний;
    if (!поле.isEmpty()) {
        первый = гайка ? iso965::nutMinor(f, d, шаг) : iso965::boltMajor(f, d, шаг);
        средний = гайка ? iso965::nutPitch(f, d, шаг) : iso965::boltPitch(f, d, шаг);
    }
    показатьРяд(Метка7, Метка8, НетОтклонений1, первый);
    показатьРяд(Метка9, Метка10, НетОтклонений2, средний);
    // Td has fewer grades than d2: the class the standard pairs them in.
    const iso965::MajorGrade степень = iso965::majorGrade(f.empty() ? 0 : f.front() - '0');
    QString подсказка;
    // Class names are present only when Td's grade differs from that of d2. For 7h the grade of Td
    // is 6, as 7 is not among its grades 4, 6 and 8, and the hint explains where the 6 comes from.
    if (!гайка && первый && !степень.classes[0].empty()) {
        const QString первыйКласс = текст(степень.classes[0]), второйКласс = текст(степень.classes[1]);
        const QString классы = второйКласс.isEmpty() ? QStringLiteral("классе %1").arg(первыйКласс)
                                                     : QStringLiteral("классах %1, %2").arg(первыйКласс, второйКласс);
        подсказка = QStringLiteral("допуск Td степени %1, как в %2 по ISO 965-1: степени %3 у наружного диаметра нет")
                        .arg(степень.grade)
                        .arg(классы, поле.left(1));
    }
    // Set on every call, so an empty hint removes the one left by an earlier field or by the bolt.
    Метка8.setToolTipText(подсказка);
}

// The tap hole group and the wire block take the same space under Рамка3, so exactly one of them
// is shown.
void MetricWindow::показатьСторону(bool гайка)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{&Метка15, &Сверло, &СверлоДопуск, &Метка16, &МеткаПроцента, &ПроцентПрофиля,
                                         &СверлоПоПроценту, &СверлоВнеD1, &МеткаПроцентаГОСТ, &ПроцентГОСТ})
        w->setVisible(гайка);
    ролики.setVisible(!гайка);
}

// Recalculates for the current selection. Sizes come first, then what needs a field, then the
// wires for the bolt or the drill by percent for the nut. The label names mislead: D1 shows the
// nominal diameter, D2 the pitch diameter and D3 the minor one.
void MetricWindow::AA()
{
    результаты.run([this] {
        const double d = числоВыбранного(N);
        D1.setCaption(число(d));
        const double шаг = числоВыбранного(PP);
        const bool гайка = Опция2.Value();
        const double внутренний = гайка ? metric::minorInternal(d, шаг) : metric::minorExternal(d, шаг);
        D3.setCaption(число(внутренний));
        // The depth from the minor diameter as its label shows it.
        const double глубина = (d - ЧислоКакВТексте(внутренний)) / 2;
        // With a diameter of 10 and a minor diameter that reads 8,38 the depth is 0,81.
        h.setCaption(число(глубина));
        RR.setCaption(радиус(metric::rootRadius(шаг), d <= 5 ? 2 : 1));

        const QString поле = Комбо1.Text();
        // The side matters: 7h is a field of the bolt and 7H of the nut, so a text left from the
        // other side does not count.
        const bool естьПоле = metric::isField(поле.toStdString(), гайка);
        // M over the wires at the limits of d2 by the standard's tables; none without a field.
        std::optional<WireBlock::ПределыD2> пределыD2;
        показатьОтклонения(естьПоле ? поле : QString(), гайка, d, шаг);
        if (естьПоле) {
            if (!гайка) {
                const auto iso = iso965::externalPitchDiameter(поле.toStdString(), d, шаг);
                // The tables give whole micrometres and the wire block takes millimetres, so 8862
                // becomes 8.862. A field without limits passes zeros with the message to show,
                // which differs from passing nothing when there is no field.
                пределыD2 = iso ? WireBlock::ПределыD2{double(iso->max) / 1000, double(iso->min) / 1000, {}}
                                : WireBlock::ПределыD2{0, 0, нетВISO};
            }
            // Where the standard gives no hole or no deviation, the boxes say so.
            if (гайка) {
                const auto сверло = metric::tapDrill(поле.toStdString(), d, шаг);
                Сверло.setCaption(сверло ? число(сверло->hole) : нетВГост);
                // A hole can be given without a deviation, marked by NaN, so the two boxes are
                // decided separately.
                СверлоДопуск.setCaption(сверло && !std::isnan(сверло->deviation)
                                            ? QStringLiteral("+") + число(сверло->deviation)
                                            : нетВГост);
                ПроцентГОСТ.setCaption(сверло ? сЗнаками(metric::percentOfThread(d, шаг, сверло->hole), 2) : нетВГост);
            }
        }
        Метка16.setCaption(отклонениеДля(естьПоле ? поле : QString()));

        D2.setCaption(диаметр(metric::pitchDiameter(d, шаг), 2));
        D1.setCaption(диаметр(число(d)));
        D3.setCaption(диаметр(внутренний, 2));
        h.setCaption(сЗнаками(глубина, 2));
        P.setCaption(PP.Text());
        // Without a field the deviations and the designation stay empty.
        if (естьПоле) {
            // The pitch is named only for the fine series: M10-7h for coarse, M10x1,25-7h for a
            // fine pitch of 1,25.
            const QString мелкий = Опция3.Value() ? QString() : QStringLiteral("x") + PP.Text();
            Namen.setCaption(QStringLiteral("M") + N.Text() + мелкий + QStringLiteral("-") + поле);
        }
        // The bolt is finished here, so a wrong percent in the hidden box cannot raise an error
        // for it.
        if (!гайка) {
            ролики.показать(wires::metric(d, шаг), пределыD2);
            return;
        }
        // Last, so that a percent refused leaves every other result written.
        const double процент = kit::typedIfAny(ПроцентПрофиля);
        // Written as a negated range so that NaN is refused too. 100 is accepted and 0 is not; by
        // the box's hint, 100 % at 10 × 1,5 means a drill of about 8,05.
        if (!(процент > 0 && процент <= 100))
            throw kit::Failed{QStringLiteral("Уточните процент профиля резьбы, он должен быть более 0 и не более 100!"),
                              &ПроцентПрофиля};
        const double сверло = metric::drillForPercent(d, шаг, процент);
        СверлоПоПроценту.setCaption(сЗнаками(сверло, 3));
        // Against the field's D1 as its deviations above give it; no field, or
        // none in the tables (the row above says so), no limits.
        const auto D1 = естьПоле ? iso965::internalMinorDiameter(поле.toStdString(), d, шаг) : std::nullopt;
        // This D1 is the local limits and hides the label of the same name, so the label has to be
        // written earlier. Without limits the drill stays shown, with no remark beneath it.
        if (!D1) return;
        // A drill within the limits gets no remark. Outside them the limit it passes is named,
        // turned from micrometres to millimetres: 8676 becomes 8.676.
        switch (metric::against(сверло, *D1)) {
        case metric::Against::AboveMax:
            СверлоВнеD1.setCaption(QStringLiteral("больше D1max ") + доМикрона(double(D1->max) / 1000));
            break;
        case metric::Against::BelowMin:
            СверлоВнеD1.setCaption(QStringLiteral("меньше D1min ") + доМикрона(double(D1->min) / 1000));
            break;
        case metric::Against::Within: break;
        }
    });
}

KIT_FORM(MetricWindow, "Rez_metr")
