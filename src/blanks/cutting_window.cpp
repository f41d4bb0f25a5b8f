/*
 * Works out cutting conditions for turning, drilling, milling and threading as the user types, in
 * metric or inch units. Either the cutting speed or the spindle speed is given and the other is
 * computed, held to the machine's limit if there is one; feed rate, time, metal removal and power
 * then follow as far as their inputs are filled. The option buttons first set the captions,
 * enabled boxes and locks, then start the same recomputation that a change in an input box starts.
 * That recomputation keeps the unrounded value of the speed it computed last, so that switching
 * which of the two is given does not shift the cut.
 */
#include "blanks/cutting_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/whole_count.h"
#include "shell/shared/window_helpers.h"

#include <cmath>
#include <optional>
#include <utility>

using namespace Модуль1;
namespace cutting = blanks::cutting;
using cutting::Units;

namespace {

// Four significant digits at least, three decimals from 1 up.
const ЛестницаОкругления лестница{{{1e-6, 12}, {1e-5, 9}, {1e-4, 8}, {1e-3, 7}, {0.01, 6}, {0.1, 5}, {1, 4}}, 3, false};

// The value passes kit::checked before it is rounded. The number of decimals grows as the value
// falls: 0.0123456 gets five and shows as 0.01235, while values from 1 up get three.
QString число(double x) { return kit::formatNumber(ОкруглитьПоВеличине(kit::checked(x), лестница)); }

// A box the cut may do without: 0 while it is empty; a number not above 0
// is refused by the box's name.
double большеНуля(kit::TextBox& box, const QString& refusal)
{
    // Zero can stand for "not given" because a typed zero is refused below; callers need only test
    // for a value above 0.
    if (box.Text().trimmed().isEmpty()) return 0;
    const double x = kit::typedNumber(box);
    // Written as a negation so that a value which compares with nothing, a NaN, is refused too.
    if (!(x > 0)) throw kit::Failed{refusal, &box};
    return x;
}

// The same for a count: whole, 1 or more.
double целоеОтОдного(kit::TextBox& box, const QString& refusal)
{
    if (box.Text().trimmed().isEmpty()) return 0;
    const double x = kit::typedNumber(box);
    // A fraction is refused and not rounded: 2.5 teeth or passes would otherwise give a plausible
    // but wrong feed or time.
    if (!shared::целоеКоличество(x) || x < 1) throw kit::Failed{refusal, &box};
    return x;
}

}  // namespace

// The numbers of passes and the efficiency start filled in, so the time and the motor power need
// no extra typing. The other inputs start empty, which the recomputation takes as not given.
CuttingWindow::CuttingWindow()
    : kit::Form(QStringLiteral("Резание")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 2760, 1440}, QStringLiteral("Операция")),
      Опция1(&Рамка1, QStringLiteral("Опция1"), {180, 270, 2460, 255}, QStringLiteral("точение")),
      Опция2(&Рамка1, QStringLiteral("Опция2"), {180, 540, 2460, 255}, QStringLiteral("сверление")),
      Опция3(&Рамка1, QStringLiteral("Опция3"), {180, 810, 2460, 255}, QStringLiteral("фрезерование")),
      Опция4(&Рамка1, QStringLiteral("Опция4"), {180, 1080, 2460, 255}, QStringLiteral("нарезание резьбы")),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 1680, 2760, 900}, QStringLiteral("Скорость или обороты")),
      Опция5(&Рамка2, QStringLiteral("Опция5"), {180, 270, 2460, 255}, QStringLiteral("задана скорость")),
      Опция6(&Рамка2, QStringLiteral("Опция6"), {180, 540, 2460, 255}, QStringLiteral("заданы обороты")),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 2700, 2760, 630}, QStringLiteral("Единицы")),
      Опция7(&Рамка3, QStringLiteral("Опция7"), {180, 270, 1080, 255}, QStringLiteral("мм")),
      Опция8(&Рамка3, QStringLiteral("Опция8"), {1380, 270, 1260, 255}, QStringLiteral("дюймы")),
      Метка1(this, QStringLiteral("Метка1"), {3000, 150, 3060, 255}),
      Текст1(this, QStringLiteral("Текст1"), {6120, 120, 1140, 315}),
      Метка2(this, QStringLiteral("Метка2"), {3000, 525, 3060, 255}),
      Текст2(this, QStringLiteral("Текст2"), {6120, 495, 1140, 315}),
      Метка3(this, QStringLiteral("Метка3"), {3000, 900, 3060, 255}, QStringLiteral("Частота вращения n, об/мин")),
      Текст3(this, QStringLiteral("Текст3"), {6120, 870, 1140, 315}),
      Метка4(this, QStringLiteral("Метка4"), {3000, 1275, 3060, 255}),
      Текст4(this, QStringLiteral("Текст4"), {6120, 1245, 1140, 315}),
      Метка5(this, QStringLiteral("Метка5"), {3000, 1650, 3060, 255}, QStringLiteral("Число зубьев фрезы z")),
      Текст5(this, QStringLiteral("Текст5"), {6120, 1620, 1140, 315}),
      Метка6(this, QStringLiteral("Метка6"), {3000, 2025, 3060, 255}),
      Текст6(this, QStringLiteral("Текст6"), {6120, 1995, 1140, 315}),
      Метка7(this, QStringLiteral("Метка7"), {3000, 2400, 3060, 255}),
      Текст7(this, QStringLiteral("Текст7"), {6120, 2370, 1140, 315}),
      Метка8(this, QStringLiteral("Метка8"), {3000, 2775, 3060, 255}),
      Текст8(this, QStringLiteral("Текст8"), {6120, 2745, 1140, 315}),
      Метка9(this, QStringLiteral("Метка9"), {3000, 3150, 3060, 255}, QStringLiteral("Число проходов i")),
      Текст9(this, QStringLiteral("Текст9"), {6120, 3120, 1140, 315}, QStringLiteral("1")),
      Метка10(this, QStringLiteral("Метка10"), {3000, 3525, 3060, 255}, QStringLiteral("Предел станка nmax, об/мин")),
      Текст10(this, QStringLiteral("Текст10"), {6120, 3495, 1140, 315}),
      Метка11(this, QStringLiteral("Метка11"), {3000, 3900, 3060, 255},
              QStringLiteral("Удельная сила резания kc, Н/кв. мм")),
      Текст11(this, QStringLiteral("Текст11"), {6120, 3870, 1140, 315}),
      Метка12(this, QStringLiteral("Метка12"), {3000, 4275, 3060, 255}, QStringLiteral("КПД станка η")),
      // in the user's own writing of numbers, as if typed
      Текст12(this, QStringLiteral("Текст12"), {6120, 4245, 1140, 315}, kit::formatNumber(0.8)),
      Метка13(this, QStringLiteral("Метка13"), {7500, 150, 2760, 255}),
      Результат1(this, QStringLiteral("Результат1"), {10320, 120, 1140, 315}),
      Метка14(this, QStringLiteral("Метка14"), {7500, 525, 2760, 255}, QStringLiteral("Время резания T, мин")),
      Результат2(this, QStringLiteral("Результат2"), {10320, 495, 1140, 315}),
      Метка15(this, QStringLiteral("Метка15"), {7500, 900, 2760, 255}, QStringLiteral("Время резания, мин:с")),
      Результат3(this, QStringLiteral("Результат3"), {10320, 870, 1140, 315}),
      Метка16(this, QStringLiteral("Метка16"), {7500, 1275, 2760, 255}),
      Результат4(this, QStringLiteral("Результат4"), {10320, 1245, 1140, 315}),
      Метка17(this, QStringLiteral("Метка17"), {7500, 1650, 2760, 255}, QStringLiteral("Мощность резания Pc, кВт")),
      Результат5(this, QStringLiteral("Результат5"), {10320, 1620, 1140, 315}),
      Метка18(this, QStringLiteral("Метка18"), {7500, 2025, 2760, 255}, QStringLiteral("Мощность двигателя Pc/η, кВт")),
      Результат6(this, QStringLiteral("Результат6"), {10320, 1995, 1140, 315}),
      Метка19(this, QStringLiteral("Метка19"), {7500, 2430, 3960, 255}),
      Рисунок1(this, QStringLiteral("Рисунок1"), {7500, 2820, 3960, 2220}),
      Комманда1(this, QStringLiteral("Комманда1"), {10260, 5190, 1200, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Режимы резания"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(11580, 5685);

    // The starting options are set before any Click handler is attached, so they cannot start a
    // recomputation here; Form_Load runs the first one once the captions and locks are set.
    Опция1.setValue(true);
    Опция5.setValue(true);
    Опция7.setValue(true);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка8, &Метка9, &Метка10,
                          &Метка11, &Метка12, &Метка13, &Метка14, &Метка15, &Метка16, &Метка17, &Метка18, &Метка19})
        l->setTransparent(true);
    Метка19.setForeColor(QColor(255, 0, 0));
    for (kit::TextBox* t :
         {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10, &Текст11, &Текст12,
          &Результат1, &Результат2, &Результат3, &Результат4, &Результат5, &Результат6})
        t->setAlignment(kit::AlignRight);
    Текст10.setToolTipText(QStringLiteral("Пусто: без ограничения"));
    Текст11.setToolTipText(QStringLiteral("Пусто: мощность не считается"));

    for (kit::TextBox* t :
         {&Текст1, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10, &Текст11, &Текст12})
        shared::filterKeys(*t, НаборЧисло);
    // Of v and n the one given takes numbers; the other is a result.
    Текст2.KeyPress = [this](int& key) { key = ФильтрКлавиш(key, Опция5.Value() ? НаборЧисло : НаборПусто); };
    Текст3.KeyPress = [this](int& key) { key = ФильтрКлавиш(key, Опция6.Value() ? НаборЧисло : НаборПусто); };
    // Results take no key, Backspace included, which the filter lets through.
    for (kit::TextBox* t : {&Результат1, &Результат2, &Результат3, &Результат4, &Результат5, &Результат6}) {
        shared::filterKeys(*t, НаборПусто);
        t->setLocked(true);
    }

    const auto aa = [this] { AA(); };
    // Текст2 and Текст3 are left out, because which of them is an input depends on the options;
    // they get handlers of their own below.
    for (kit::TextBox* t :
         {&Текст1, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10, &Текст11, &Текст12})
        t->Change = aa;
    // The computed one of the two changes as AA writes it.
    Текст2.Change = [this] {
        // Without this test, the clearing and filling of the computed box would start a
        // recomputation from inside the one that is running.
        if (Опция5.Value()) AA();
    };
    Текст3.Change = [this] {
        if (Опция6.Value()) AA();
    };
    // The captions come first: the operation and the units decide what a box means and whether it
    // is enabled, and the figures must appear under the right names.
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция7, &Опция8})
        o->Click = [this] {
            подписи();
            AA();
        };
    // The locks are switched before the recomputation, so the box that turns into a result no
    // longer takes typing when it is filled.
    for (kit::OptionButton* o : {&Опция5, &Опция6})
        o->Click = [this] {
            режимСкорости();
            AA();
        };

    for (kit::TextBox* t : {&Текст2, &Текст3})
        t->DblClick = [this, t] {
            // Which box is the result is asked at the time of the double click, since the options
            // may have changed since the handler was set. The given one of the two sends nothing.
            if (t == &вычисленная()) ВКалькулятор(t->Text());
        };
    // Результат3 is left out: it holds minutes and seconds with a colon, not a single number to
    // calculate with.
    for (kit::TextBox* t : {&Результат1, &Результат2, &Результат4, &Результат5, &Результат6})
        t->DblClick = [t] { ВКалькулятор(t->Text()); };
    Метка19.DblClick = [this] {
        // The label shows a whole sentence, so the bare number is kept apart for the calculator.
        // It is empty while the speed is not limited, and then nothing is sent.
        if (!m_ограничение.isEmpty()) ВКалькулятор(m_ограничение);
    };
    Комманда1.Click = [this] { Unload(); };
}

// The captions, the picture and the locks are brought into line with the starting options before
// the first recomputation. With the diameter still empty, that one ends as incomplete.
void CuttingWindow::Form_Load()
{
    setBackColor(kit::RGB(240, 240, 240));
    for (kit::Frame* f : {&Рамка1, &Рамка2, &Рамка3}) f->setBackColor(kit::RGB(220, 240, 220));
    for (kit::OptionButton* o : {&Опция1, &Опция2, &Опция3, &Опция4, &Опция5, &Опция6, &Опция7, &Опция8})
        o->setBackColor(kit::RGB(220, 240, 220));
    Рисунок1.setBackColor(Qt::white);
    подписи();
    режимСкорости();
    AA();
}

Units CuttingWindow::единицы() const { return Опция8.Value() ? Units::Inch : Units::Metric; }

// The box that holds a result: the spindle speed when the cutting speed is given, otherwise the
// cutting speed. The recomputation and the double click both ask here, so they cannot disagree.
kit::TextBox& CuttingWindow::вычисленная() { return Опция5.Value() ? Текст3 : Текст2; }

// Puts the captions, the enabled boxes and the picture in line with the operation and the units.
// It converts no figures: after a change of units the numbers typed stay and are read in the new
// units.
void CuttingWindow::подписи()
{
    const bool дюймы = единицы() == Units::Inch;
    const QString длина = дюймы ? QStringLiteral("дюйм") : QStringLiteral("мм");
    const bool сверло = Опция2.Value(), фреза = Опция3.Value(), резьба = Опция4.Value();
    // Threading is the last branch of each such chain, taken when none of the other three
    // operations is chosen.
    Метка1.setCaption((Опция1.Value() ? QStringLiteral("Диаметр детали D, ")
                           : сверло   ? QStringLiteral("Диаметр сверла D, ")
                           : фреза    ? QStringLiteral("Диаметр фрезы D, ")
                                      : QStringLiteral("Диаметр резьбы D, "))
                      + длина);
    Метка2.setCaption(дюймы ? QStringLiteral("Скорость резания v, фут/мин")
                            : QStringLiteral("Скорость резания v, м/мин"));
    // One box serves three quantities: the feed per tooth in milling, the pitch in threading, the
    // feed per turn otherwise. AA picks its refusal text and its formula by the same cases, so a
    // new operation must be added in both places.
    Метка4.setCaption(фреза        ? QStringLiteral("Подача на зуб fz, %1/зуб").arg(длина)
                          : резьба ? QStringLiteral("Шаг резьбы P, %1").arg(длина)
                                   : QStringLiteral("Подача f, %1/об").arg(длина));
    Метка6.setCaption(QStringLiteral("Глубина резания ap, %1").arg(длина));
    Метка7.setCaption(QStringLiteral("Ширина фрезерования ae, %1").arg(длина));
    Метка8.setCaption(QStringLiteral("Длина резания L, %1").arg(длина));
    Метка13.setCaption(QStringLiteral("Минутная подача vf, %1/мин").arg(длина));
    // Metric removal is named in cubic centimetres although the lengths are in millimetres, so the
    // common length word cannot be used here.
    Метка16.setCaption(
        QStringLiteral("Съём металла Q, куб. %1/мин").arg(дюймы ? QStringLiteral("дюйм") : QStringLiteral("см")));

    // What the operation does not use stands greyed.
    const auto используется = [](bool on, std::initializer_list<QWidget*> controls) {
        for (QWidget* w : controls) w->setEnabled(on);
    };
    // These groups match what AA reads. Teeth and width count in milling alone, depth in turning
    // and milling, and force, efficiency, removal and power in all but threading. A disabled box
    // keeps its text, so AA must go on passing it by; otherwise a leftover entry could be refused
    // in a box the user cannot reach.
    используется(фреза, {&Метка5, &Текст5, &Метка7, &Текст7});
    используется(!сверло && !резьба, {&Метка6, &Текст6});
    используется(
        !резьба,
        {&Метка11, &Текст11, &Метка12, &Текст12, &Метка16, &Результат4, &Метка17, &Результат5, &Метка18, &Результат6});
    Рисунок1.setPicture(kit::picture(Опция1.Value() ? QStringLiteral("cutting-turning")
                                         : сверло   ? QStringLiteral("cutting-drilling")
                                         : фреза    ? QStringLiteral("cutting-milling")
                                                    : QStringLiteral("cutting-threading")));
}

// Exactly the box being computed is meant to be locked. The key filters of the two boxes follow
// the same options, so typing is allowed in the given one alone.
void CuttingWindow::режимСкорости()
{
    Текст2.setLocked(!Опция5.Value());
    Текст3.setLocked(!Опция6.Value());
}

// Recomputes everything from the boxes on each change. Inputs are read in a fixed order, and the
// first bad one ends the run by an exception, so results further down are not written. An empty
// box is no error: it reads as 0, and the results that need it are passed over. Without a diameter
// and a speed the run ends as incomplete, but only after the remaining boxes have been read, so
// that a wrong entry there is still reported.
void CuttingWindow::AA()
{
    // Cleared ahead of the run, so that a refusal part way leaves no old limit for the double
    // click on the label to send.
    m_ограничение.clear();
    результаты.run([this] {
        // A switch of the options keeps the cut: the figure computed last,
        // now given, counts unrounded while its box shows it unchanged.
        const Вычислено прежнее = std::exchange(m_вычислено, {});
        // After a switch this is the box that was the given one until now. It is emptied before
        // any input is judged, so a refusal leaves no outdated figure standing as the result.
        вычисленная().setText(QString());
        const Units u = единицы();
        const bool поСкорости = Опция5.Value();
        const bool сверло = Опция2.Value(), фреза = Опция3.Value(), резьба = Опция4.Value();

        // Each box is read, and refused, in its turn; a result is written as
        // soon as its boxes are given (0: a box left empty).
        const double D = большеНуля(Текст1, QStringLiteral("Уточните диаметр D, он должен быть более 0!"));
        kit::TextBox& данная = поСкорости ? Текст2 : Текст3;
        double задано =
            большеНуля(данная,
                       поСкорости ? QStringLiteral("Уточните скорость резания v, она должна быть более 0!")
                                  : QStringLiteral("Уточните частоту вращения n, она должна быть более 0!"));
        // A computed 1061.03295 stands in the box as 1061.033. When that box becomes the given one
        // with its text untouched, the stored value counts, and switching to and fro does not add
        // up rounding errors. Any edit makes the text differ, and then the typed number counts.
        if (задано > 0 && прежнее.box == &данная && данная.Text() == прежнее.text) задано = прежнее.value;
        const double nmax = большеНуля(Текст10, QStringLiteral("Уточните предел станка nmax, он должен быть более 0!"));
        std::optional<cutting::Speeds> с;
        // If either is missing, `с` stays empty, and every later result that depends on it is
        // skipped.
        if (D > 0 && задано > 0) {
            const auto предел = nmax > 0 ? std::optional<double>(nmax) : std::nullopt;
            с = поСкорости ? cutting::fromCuttingSpeed(задано, D, предел, u)
                           : cutting::fromSpindleSpeed(задано, D, предел, u);
            const double x = поСкорости ? с->n : с->v;
            вычисленная().setText(число(x));
            // The text is read back from the box, not taken from the formatting, because the next
            // run compares it with what the box holds then.
            m_вычислено = {&вычисленная(), вычисленная().Text(), x};
            // The computed box already shows its half of the limited pair. The label gives the
            // other half, the value that really applies instead of the one typed, and the given
            // box itself is not overwritten.
            if (с->limited) {
                // The figure that takes the place of the one typed.
                m_ограничение = число(поСкорости ? с->v : с->n);
                Метка19.setCaption(
                    поСкорости ? QStringLiteral("ограничено nmax: v = %1 %2")
                                     .arg(m_ограничение,
                                          u == Units::Inch ? QStringLiteral("фут/мин") : QStringLiteral("м/мин"))
                               : QStringLiteral("ограничено nmax: n = %1 об/мин").arg(m_ограничение));
            }
        }

        const double f = большеНуля(Текст4,
                                    фреза ? QStringLiteral("Уточните подачу на зуб fz, она должна быть более 0!")
                                        : резьба ? QStringLiteral("Уточните шаг резьбы P, он должен быть более 0!")
                                                 : QStringLiteral("Уточните подачу f, она должна быть более 0!"));
        // Outside milling the teeth count is a plain 1, so the test below depends on it only where
        // the box is in use; there, 0 means the box is empty.
        const double z = фреза
            ? целоеОтОдного(Текст5, QStringLiteral("Уточните число зубьев z: оно должно быть целым, не менее 1!"))
            : 1;
        double vf = 0;
        if (с && f > 0 && z > 0) {
            // In threading `f` is the pitch and goes in as a feed per turn. The speed is the one
            // in `с`, after the machine's limit, and not the one typed.
            vf = kit::checked(фреза ? cutting::millingFeedRate(f, z, с->n) : cutting::feedRate(f, с->n));
            Результат1.setText(число(vf));
        }

        const double L = большеНуля(Текст8, QStringLiteral("Уточните длину резания L, она должна быть более 0!"));
        const double i =
            целоеОтОдного(Текст9, QStringLiteral("Уточните число проходов i: оно должно быть целым, не менее 1!"));
        // `vf` above 0 stands for the whole chain before it: diameter, speed, feed and, in
        // milling, teeth are all given.
        if (vf > 0 && L > 0 && i > 0) {
            const double T = kit::checked(cutting::cuttingTime(L, i, vf));
            Результат2.setText(число(T));
            // Minutes and seconds to a tenth, the tenths carried into them.
            const double десятые = ОкруглитьДо(T * 600, 0);
            // The time is rounded to whole tenths of a second before it is split. For 2.5083 min
            // that is 1505 tenths: 2 minutes and 305 tenths, or 30.5 s. For 1.9999 min it is 1200
            // tenths and shows as 2 minutes 0 seconds; splitting first could show 60.0 seconds.
            const double минуты = std::floor(десятые / 600);
            Результат3.setText(kit::formatPicture(минуты, QStringLiteral("0")) + u':'
                               + kit::formatPicture((десятые - минуты * 600) / 10, QStringLiteral("00.0")));
        }

        // Threading ends with the time: the boxes of this block are disabled for it and must not
        // be read.
        if (!резьба) {
            const double ap = сверло
                ? 0
                : большеНуля(Текст6, QStringLiteral("Уточните глубину резания ap, она должна быть более 0!"));
            const QString шире = QStringLiteral("Уточните ширину фрезерования ae: она должна быть более 0 и не более "
                                                "диаметра фрезы D!");
            const double ae = фреза ? большеНуля(Текст7, шире) : 0;
            // The width is compared once both it and the diameter are known, and a width equal to
            // the diameter passes. The diameter's box is handed over as well, because the
            // comparison rests on both.
            if (ae > 0 && D > 0 && ae > D)
                throw kit::Failed{шире, &Текст7, QStringLiteral("Извините, но ..."), kit::vbInformation, {&Текст1}};
            // Zero means that the removal is not known yet. The three conditions exclude one
            // another by operation, so no more than one of them sets it.
            double Q = 0;
            if (сверло && vf > 0) Q = cutting::drillingRemoval(D, vf, u);
            if (фреза && vf > 0 && ap > 0 && ae > 0) Q = cutting::millingRemoval(ae, ap, vf, u);
            // Turning works from the cutting speed in `с`, so a limited spindle lowers the removal
            // too; the speed typed would give too much.
            if (!сверло && !фреза && с && f > 0 && ap > 0) Q = cutting::turningRemoval(с->v, ap, f, u);
            if (Q > 0) Результат4.setText(число(Q));

            // The force and the efficiency are read even when the removal is still unknown, so a
            // wrong entry is refused at once and not only when the other boxes are filled.
            const double kc =
                большеНуля(Текст11, QStringLiteral("Уточните удельную силу резания kc, она должна быть более 0!"));
            const QString кпд = QStringLiteral("Уточните КПД η: он должен быть более 0 и не более 1!");
            const double η = большеНуля(Текст12, кпд);
            // An efficiency of exactly 1 is accepted, and the motor power then equals the cutting
            // power. An empty box gives 0, which holds back the motor power alone and keeps the
            // division by it from being reached.
            if (η > 1) throw kit::Failed{кпд, &Текст12};
            if (Q > 0 && kc > 0) {
                const double Pc = kit::checked(cutting::cuttingPower(Q, kc, u));
                Результат5.setText(число(Pc));
                if (η > 0) Результат6.setText(число(cutting::motorPower(Pc, η)));
            }
        }
        // Nothing is computed before the diameter and the speed are given.
        if (!с) throw kit::Incomplete{};
    });
}

// The name must stay the one the constructor gives to kit::Form.
KIT_FORM(CuttingWindow, "Резание")
