/*
 * Computes the seam width and the electrode and wire masses of pipe butt welds. A pick of joint,
 * wall or diameter first rewrites the default edge dimensions in Условия and then computes in
 * Расчет. The button computes through AA alone, so edges edited by hand count. The text boxes
 * carry the values from one step to the next, and a check stops a run by throwing. A joint pick
 * has to refill the wall list before the defaults are taken, because they are looked up by wall.
 */
#include "welding/pipe_butt_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/results.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/limits.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "welding/pipe_joints_calc.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

using namespace Модуль1;
using welding::ButtJoint;

namespace {

const QString извините = QStringLiteral("Извините, но ...");

// Joins the halves of a message with a carriage return under the common title. It only builds the
// failure; the caller throws it.
kit::Failed сообщение(const QString& first, const QString& second, kit::Control* focus)
{
    return kit::Failed{first + QChar(13) + second, focus, извините};
}

}  // namespace

// The three sketches share one rectangle, so Рисунок hides them all before one is shown.
// расходники is handed references to boxes and is declared after them in the class, which makes
// sure they are constructed first.
PipeButtWindow::PipeButtWindow()
    : kit::Form(QStringLiteral("Форма44")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 5160, 3960}, QStringLiteral("Исходные данные")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 330, 3660, 255}, QStringLiteral("соединение")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 690, 3660, 255}, QStringLiteral("диаметр трубы (D), мм")),
      Метка7(&Рамка1, QStringLiteral("Метка7"), {120, 1050, 3660, 255}, QStringLiteral("- толщина стенки (S),мм")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 1410, 3660, 255},
             QStringLiteral("- зазор после прихватки (b), мм")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 1770, 3660, 255}, QStringLiteral("- притупление кромки (с), мм")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 2130, 3660, 255},
             QStringLiteral("- выпуклость сварного шва (g), мм")),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {120, 2490, 3660, 255}, QStringLiteral("- угол фаски (А°)")),
      Метка8(&Рамка1, QStringLiteral("Метка8"), {120, 2850, 2400, 255}, QStringLiteral("Материал")),
      Метка9(&Рамка1, QStringLiteral("Метка9"), {120, 3210, 2400, 255}, QStringLiteral("Положение св. шва")),
      Метка12(&Рамка1, QStringLiteral("Метка12"), {120, 3570, 3660, 255}, QStringLiteral("кол-во св. швов")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {3840, 300, 1200, 315}),
      Комбо5(&Рамка1, QStringLiteral("Комбо5"), {3840, 660, 1200, 315}),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {3840, 1020, 1200, 315}),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {3840, 1380, 1200, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {3840, 1740, 1200, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {3840, 2100, 1200, 300}),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {3840, 2460, 1200, 300}),
      Комбо3(&Рамка1, QStringLiteral("Комбо3"), {2640, 2820, 2400, 315}),
      Комбо4(&Рамка1, QStringLiteral("Комбо4"), {2640, 3180, 2400, 315}),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {3840, 3540, 1200, 300}, QStringLiteral("1")),
      РисунокС17(this, QStringLiteral("РисунокС17"), {5340, 150, 3900, 2025}),
      РисунокС8(this, QStringLiteral("РисунокС8"), {5340, 150, 3900, 2025}),
      РисунокС2(this, QStringLiteral("РисунокС2"), {5340, 150, 3900, 2025}),
      Рамка4(this, QStringLiteral("Рамка4"), {5340, 2280, 3900, 1740}, QStringLiteral("Проволока")),
      Комбо8(&Рамка4, QStringLiteral("Комбо8"), {120, 270, 2400, 315}),
      Метка13(&Рамка4, QStringLiteral("Метка13"), {120, 630, 3660, 1050}),
      Рамка3(this, QStringLiteral("Рамка3"), {60, 4080, 9180, 720}, QStringLiteral("Электроды")),
      Комбо6(&Рамка3, QStringLiteral("Комбо6"), {120, 270, 4920, 315}),
      Комбо7(&Рамка3, QStringLiteral("Комбо7"), {5280, 270, 2400, 315}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 4860, 9180, 1080}, QStringLiteral("Результат")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 300, 2880, 255},
              QStringLiteral("- ширина сварного шва (e), мм")),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {3150, 300, 2880, 255}, QStringLiteral("- расход электродов, кг")),
      Метка14(&Рамка2, QStringLiteral("Метка14"), {6180, 300, 2880, 255}, QStringLiteral("- и проволоки, кг")),
      Текст6(&Рамка2, QStringLiteral("Текст6"), {120, 630, 2880, 300}),
      Текст7(&Рамка2, QStringLiteral("Текст7"), {3150, 630, 2880, 300}),
      Текст8(&Рамка2, QStringLiteral("Текст8"), {6180, 630, 2880, 300}),
      Комманда1(this, QStringLiteral("Комманда1"), {5760, 6060, 1620, 375}, QStringLiteral("Считать")),
      Комманда2(this, QStringLiteral("Комманда2"), {7620, 6060, 1620, 375}, QStringLiteral("Выход")),
      расходники(Комбо3, Комбо4, Комбо6, Комбо7, Комбо8, Метка13)
{
    setCaption(QStringLiteral("Расчет для труб"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(9300, 6540);

    // These texts have to be the ones buttJoint compares with: an item it does not know yields no
    // joint, and Расчет ends in Incomplete.
    Комбо1.AddItems({QStringLiteral("С17"), QStringLiteral("С8"), QStringLiteral("С2")});
    Комбо5.AddItems(shared::textsOf(welding::диаметрыТруб, [&](std::string_view d) { return welding::qs(d); }));
    welding::useFontEverywhere(*this, welding::windowFont());
    for (kit::Label* l : {&Метка10, &Метка11, &Метка14}) l->setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8})
        t->setAlignment(kit::AlignCenter);

    using welding::filterKeys;
    filterKeys(Комбо1, НаборПусто);
    filterKeys(Комбо5, НаборПусто);
    filterKeys(Комбо2, НаборЧисло);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4}) filterKeys(*t, НаборЧисло);
    filterKeys(Текст5, НаборЧисло);
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8}) filterKeys(*t, НаборПусто);

    расходники.wire([this] { AA(); }, [this] { результаты.clear(); });
    Комбо1.Click = [this] {
        Рисунок();
        const auto j = welding::buttJoint(Комбо1.Text().toStdString());
        // An empty optional equals none of the joints, so an unknown text leaves all sketches
        // hidden.
        if (j == ButtJoint::С17) welding::showSketch(РисунокС17, welding::pictures::pipeC17);
        if (j == ButtJoint::С8) welding::showSketch(РисунокС8, welding::pictures::pipeC8);
        if (j == ButtJoint::С2) welding::showSketch(РисунокС2, welding::pictures::pipeC2);
        if (j) {
            // Gives 30 for С17 and 50 for С8. С2 has no angle, so its hidden box keeps the earlier
            // text, which Расчет does not read.
            if (const auto a = welding::buttAngle(*j)) Текст4.setText(kit::formatNumber(*a));
        }
        // Has to precede Условия. Going from С17 with a wall of 12 to С2, the wall is first reset
        // to 2; with 12 still in the box Условия would throw, as С2 ends at 5.
        Стенка();
        // One run for both steps: when Условия throws, Расчет is skipped.
        результаты.run([this] {
            Условия();
            Расчет();
        });
    };
    // The edges depend on the wall and not on the diameter, yet a diameter pick also puts the gap,
    // root face and convexity back to their defaults. The angle stays as typed.
    Комбо2.Click = Комбо5.Click = [this] {
        результаты.run([this] {
            Условия();
            Расчет();
        });
    };
    // A joint, wall or diameter typed or cut short is read by "Считать" (a
    // pick of the list computes at once); until then the results of the one
    // before do not stay beside it.
    Комбо1.Change = [this] { результаты.clear(); };
    welding::watchPipeBoxes(изменения, результаты, {&Комбо5, &Комбо2});
    Комманда1.Click = [this] { AA(); };
    Комманда2.Click = [this] { Unload(); };
    // The pointer is captured by value, as the loop variable is gone when the handler runs.
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

// Sets the starting inputs. The joint text comes before Стенка, which chooses the wall list by it,
// and Стенка before Условия, which reads the wall.
void PipeButtWindow::Form_Load()
{
    Комбо1.setText(QStringLiteral("С17"));
    Комбо5.setText(QStringLiteral("20"));
    Текст4.setText(QStringLiteral("30"));
    Рисунок();
    welding::showSketch(РисунокС17, welding::pictures::pipeC17);
    Стенка();
    // Only the defaults are derived here, from the wall of 3 that Стенка has just set; Расчет is
    // not part of this run.
    результаты.run([this] { Условия(); });
    расходники.load();
}

// Undoes what С2 hides and zeroes the three edge boxes. The angle is not zeroed, since it follows
// from the joint and not from the wall.
void PipeButtWindow::Показать()
{
    for (QWidget* w : std::initializer_list<QWidget*>{&Метка4, &Метка6, &Текст2, &Текст4}) w->setVisible(true);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QStringLiteral("0"));
}

// Refills the wall list for the joint and drops the wall chosen before: С2 starts at 2, any other
// text, even an unknown joint, at 3.
void PipeButtWindow::Стенка()
{
    Комбо2.Clear();
    if (Комбо1.Text() == QStringLiteral("С2")) {
        Комбо2.AddItems(shared::textsOf(welding::стенкиС2, [&](int s) { return QString::number(s); }));
        Комбо2.setText(QStringLiteral("2"));
    } else {
        Комбо2.AddItems(shared::textsOf(welding::стенкиТруб, [&](int s) { return QString::number(s); }));
        Комбо2.setText(QStringLiteral("3"));
    }
}

void PipeButtWindow::Рисунок()
{
    for (kit::Image* p : {&РисунокС17, &РисунокС8, &РисунокС2}) p->setVisible(false);
}

// Overwrites the edge boxes with the defaults of the joint and wall. When either cannot be read it
// returns quietly, leaving the zeros of Показать.
void PipeButtWindow::Условия()
{
    Показать();
    double S = 0;
    // A wall that is no number keeps the zeros; the computation reports it.
    if (!kit::tryParseNumber(Комбо2.Text(), &S)) return;
    const auto j = welding::buttJoint(Комбо1.Text().toStdString());
    if (!j) return;
    // The root face box is hidden with the 0 from Показать in it, so Расчет reads c = 0 for С2.
    if (*j == ButtJoint::С2)
        for (QWidget* w : std::initializer_list<QWidget*>{&Метка4, &Метка6, &Текст2, &Текст4}) w->setVisible(false);
    const auto edges = welding::buttEdges(*j, S);
    // Reached only by С2 with a wall above 5, for example 6; the other joints have a row for every
    // greater wall.
    if (!edges) throw сообщение(QStringLiteral("большая толщина стенок"), QStringLiteral("не предусмотрена!"), &Комбо2);
    Текст1.setText(kit::formatNumber(edges->gap));
    if (*j != ButtJoint::С2) Текст2.setText(kit::formatNumber(edges->land));
    Текст3.setText(kit::formatNumber(edges->convexity));
}

// Leaves out Условия on purpose of the edited edges: the defaults would overwrite them.
void PipeButtWindow::AA()
{
    результаты.run([this] { Расчет(); });
}

// The order of the checks decides which message the user sees when several inputs are wrong. The
// seam count is read last, after the width is written.
void PipeButtWindow::Расчет()
{
    const auto j = welding::buttJoint(Комбо1.Text().toStdString());
    const double c = kit::typedNumber(Текст2);
    const double S = kit::typedNumber(Комбо2);
    // Written as a negation so that NaN is refused too, which S <= 0 would let pass.
    if (!(S > 0)) throw kit::Failed{QStringLiteral("Уточните толщину стенки (S), она должна быть более 0!"), &Комбо2};
    // A root face as thick as the wall is a square edge: it does not exceed
    // the wall. The root face is hidden for С2: the wall is what to mend there.
    if (!shared::неБолее(c, S))
        throw сообщение(QStringLiteral("притупление кромки (с) не должно превышать"),
                        QStringLiteral(" толщины стенки (S)!"),
                        j == ButtJoint::С2 ? static_cast<kit::Control*>(&Комбо2) : &Текст2);
    const auto f = расходники.factors();
    if (!f) throw kit::inputError;
    // Repeats the limit of Условия, because a typed wall read through AA has not passed there.
    // Only the existence of a row matters; the edge values come from the boxes.
    if (j == ButtJoint::С2 && !welding::buttEdges(*j, S))
        throw сообщение(QStringLiteral("большая толщина стенок"), QStringLiteral("не предусмотрена!"), &Комбо2);
    const double D = welding::listNumber(Комбо5.Text());
    // Comes before the volume, where D − S is a factor: a wall beyond the diameter would turn the
    // gap term negative.
    welding::checkPipeWall(D, S, изменения, Комбо5, Комбо2);
    // Below this line j holds a joint and may be dereferenced; the comparisons above work on an
    // empty one as well.
    if (!j) throw kit::Incomplete{};
    // The angle box is hidden for С2, so it is not read and a bad text in it cannot stop the run.
    const double A = *j == ButtJoint::С2 ? 0 : kit::typedNumber(Текст4);
    const double b = kit::typedNumber(Текст1);
    const double g = kit::typedNumber(Текст3);
    if (*j != ButtJoint::С2) welding::checkBevel(A, Текст4);
    const welding::Seam seam = welding::buttSeam(*j, D, S, b, c, A, g);
    const double e = kit::checked(seam.width);
    const double m = kit::checked(welding::electrodeMass(kit::checked(seam.volume), *f));
    Текст6.setText(kit::formatNumber(ОкруглитьДо(e, 1)));
    const double n = shared::набранноеКоличество(Текст5);
    Текст7.setText(kit::formatNumber(ОкруглитьДо(kit::checked(m * n), 3)));
    // Takes the unrounded mass m of one seam, so the rounding of the electrode figure does not
    // carry over into the wire.
    Текст8.setText(kit::formatNumber(ОкруглитьДо(kit::checked(welding::wireMass(m, n, *f)), 3)));
}

KIT_FORM(PipeButtWindow, "Форма44")
