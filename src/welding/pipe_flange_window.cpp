/*
 * Computes the outer leg or seam width and the electrode and wire masses of pipe-to-flange welds.
 * A pick of joint, wall or diameter runs Условия, which arranges the fields and writes the
 * defaults, and then AA, which reads the boxes and computes. The button runs AA alone, so edited
 * values count. The boxes carry the values between the two steps: the leg Условия writes in Текст9
 * is parsed back by AA. Several boxes change their meaning with the joint, so captions, defaults
 * and formulas have to be changed together.
 */
#include "welding/pipe_flange_window.h"

#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/vb.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "welding/pipe_joints_calc.h"
#include "welding/welding_pictures.h"
#include "welding/welding_window_util.h"

using namespace Модуль1;
using welding::FlangeJoint;

namespace {
// Shared by two labels: Показать gives it to Метка14 for У8 and to Метка10 for the other joints.
const QString катетК = QStringLiteral("- катет (К), мм");
}  // namespace

// Метка_13, Метка10 and Метка14 get no caption here because theirs depends on the joint and is set
// by Показать. Текст18 starts at 0, which Условия takes as a flange thickness not yet given. The
// three sketches share one rectangle, so one at most may be visible.
PipeFlangeWindow::PipeFlangeWindow()
    : kit::Form(QStringLiteral("Форма45")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 60, 9180, 4080}, QStringLiteral("Исходные данные")),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {120, 330, 1200, 255}, QStringLiteral("соединение")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {1380, 300, 900, 315}),
      Метка7(&Рамка1, QStringLiteral("Метка7"), {120, 750, 1740, 255}, QStringLiteral("Материал")),
      Метка8(&Рамка1, QStringLiteral("Метка8"), {120, 1110, 1740, 255}, QStringLiteral("Положение св. шва")),
      Метка9(&Рамка1, QStringLiteral("Метка9"), {120, 1470, 2400, 255}, QStringLiteral("кол-во св. швов")),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1830, 2400, 255}, QStringLiteral("диаметр трубы (D), мм")),
      Метка12(&Рамка1, QStringLiteral("Метка12"), {120, 2190, 2400, 255}, QStringLiteral("- толщина стенки (S),мм")),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {120, 2550, 2880, 255},
             QStringLiteral("- зазор после прихватки (b), мм")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 2910, 2880, 255},
             QStringLiteral("- выпуклость сварного шва (g), мм")),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 3270, 2880, 255}, QStringLiteral("- притупление кромки (с), мм")),
      Комбо3(&Рамка1, QStringLiteral("Комбо3"), {1860, 720, 2160, 315}),
      Комбо4(&Рамка1, QStringLiteral("Комбо4"), {1860, 1080, 2160, 315}),
      Текст5(&Рамка1, QStringLiteral("Текст5"), {3060, 1440, 960, 300}, QStringLiteral("1")),
      Комбо5(&Рамка1, QStringLiteral("Комбо5"), {3060, 1800, 960, 315}),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {3060, 2160, 960, 315}),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {3060, 2520, 960, 300}),
      Текст3(&Рамка1, QStringLiteral("Текст3"), {3060, 2880, 960, 300}),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {3060, 3240, 960, 300}, QStringLiteral("0")),
      РисунокУ5(&Рамка1, QStringLiteral("РисунокУ5"), {5160, 240, 3900, 2025}),
      РисунокУ7(&Рамка1, QStringLiteral("РисунокУ7"), {5160, 240, 3900, 2025}),
      РисунокУ8(&Рамка1, QStringLiteral("РисунокУ8"), {5160, 240, 3900, 2025}),
      Метка_13(&Рамка1, QStringLiteral("Метка_13"), {4320, 2550, 3240, 255}),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {4320, 2910, 3240, 255}, QStringLiteral("угол фаски (А°) - ")),
      Метка15(&Рамка1, QStringLiteral("Метка15"), {4320, 3270, 3240, 255}, QStringLiteral("выпуклость шва (g1), мм -")),
      Текст18(&Рамка1, QStringLiteral("Текст18"), {7620, 2520, 1440, 300}, QStringLiteral("0")),
      Текст4(&Рамка1, QStringLiteral("Текст4"), {7620, 2880, 1440, 300}, QStringLiteral("30")),
      Текст10(&Рамка1, QStringLiteral("Текст10"), {7620, 3240, 1440, 300}),
      Комманда1(&Рамка1, QStringLiteral("Комманда1"), {7620, 3600, 1440, 375}, QStringLiteral("Считать")),
      Рамка3(this, QStringLiteral("Рамка3"), {60, 4200, 9180, 720}, QStringLiteral("Электроды")),
      Комбо6(&Рамка3, QStringLiteral("Комбо6"), {120, 270, 4920, 315}),
      Комбо7(&Рамка3, QStringLiteral("Комбо7"), {5280, 270, 2400, 315}),
      Рамка4(this, QStringLiteral("Рамка4"), {60, 4980, 9180, 960}, QStringLiteral("Проволока")),
      Комбо8(&Рамка4, QStringLiteral("Комбо8"), {120, 270, 2400, 315}),
      Метка13(&Рамка4, QStringLiteral("Метка13"), {2640, 210, 6420, 690}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 6000, 9180, 1440}, QStringLiteral("Результат")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 330, 2820, 255}),
      Метка14(&Рамка2, QStringLiteral("Метка14"), {4620, 330, 2820, 255}),
      Метка11(&Рамка2, QStringLiteral("Метка11"), {120, 690, 2820, 255}, QStringLiteral("- расход электродов, кг")),
      Метка16(&Рамка2, QStringLiteral("Метка16"), {4620, 690, 2820, 255}, QStringLiteral(" - проволоки, кг")),
      Текст6(&Рамка2, QStringLiteral("Текст6"), {3000, 300, 1440, 300}),
      Текст9(&Рамка2, QStringLiteral("Текст9"), {7620, 300, 1440, 300}, QStringLiteral("0")),
      Текст7(&Рамка2, QStringLiteral("Текст7"), {3000, 660, 1440, 300}),
      Текст8(&Рамка2, QStringLiteral("Текст8"), {7620, 660, 1440, 300}),
      Комманда2(&Рамка2, QStringLiteral("Комманда2"), {7620, 1020, 1440, 345}, QStringLiteral("Выход")),
      расходники(Комбо3, Комбо4, Комбо6, Комбо7, Комбо8, Метка13)
{
    setCaption(QStringLiteral("Трубы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(9300, 7500);

    // The texts flangeJoint compares with; an item it does not know would make AA end in
    // Incomplete.
    Комбо1.AddItems({QStringLiteral("У5"), QStringLiteral("У7"), QStringLiteral("У8")});
    Комбо5.AddItems(shared::textsOf(welding::диаметрыТруб, [&](std::string_view d) { return welding::qs(d); }));
    // Both bounds belong to the list.
    for (int s = welding::flangeWallFirst; s <= welding::flangeWallLast; ++s) Комбо2.AddItem(QString::number(s));
    welding::useFontEverywhere(*this, welding::windowFont());
    for (kit::Label* l : {&Метка_13, &Метка6, &Метка15}) l->setAlignment(kit::AlignRight);
    for (kit::TextBox* t :
         {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст6, &Текст7, &Текст8, &Текст9, &Текст10, &Текст18})
        t->setAlignment(kit::AlignCenter);

    using welding::filterKeys;
    filterKeys(Комбо1, НаборПусто);
    filterKeys(Комбо5, НаборПусто);
    filterKeys(Комбо2, НаборЧисло);
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3, &Текст4, &Текст10, &Текст18}) filterKeys(*t, НаборЧисло);
    filterKeys(Текст5, НаборЧисло);
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8, &Текст9}) filterKeys(*t, НаборПусто);

    расходники.wire([this] { AA(); }, [this] { результаты.clear(); });
    Комбо1.Click = [this] {
        Рисунок();
        const auto j = welding::flangeJoint(Комбо1.Text().toStdString());
        if (j == FlangeJoint::У5) welding::showSketch(РисунокУ5, welding::pictures::flangeU5);
        if (j == FlangeJoint::У7) {
            welding::showSketch(РисунокУ7, welding::pictures::flangeU7);
            // У7 brings its own bevel angle, set before AA below reads the box.
            Текст4.setText(QStringLiteral("55"));
        }
        if (j == FlangeJoint::У8) welding::showSketch(РисунокУ8, welding::pictures::flangeU8);
        // Has to run before AA, which takes the gap, the convexity and the leg from the boxes
        // filled here. It stands outside результаты.run because it returns on bad input instead of
        // throwing.
        Условия();
        AA();
    };
    // One handler serves both boxes: the wall decides the leg and the У5 convexity, the diameter
    // decides the gap and the bevel values of У7 and У8.
    Комбо2.Click = Комбо5.Click = [this] {
        Условия();
        AA();
    };
    // A joint, wall or diameter typed or cut short is read by "Считать" (a
    // pick of the list computes at once); until then the results of the one
    // before do not stay beside it.
    Комбо1.Change = [this] { результаты.clear(); };
    welding::watchPipeBoxes(изменения, результаты, {&Комбо5, &Комбо2});
    Комманда1.Click = [this] { AA(); };
    Комманда2.Click = [this] { Unload(); };
    // Текст9 can be sent to the calculator too, though it is not among the boxes handed to
    // результаты.
    for (kit::TextBox* t : {&Текст6, &Текст7, &Текст8, &Текст9}) t->DblClick = [t] { ВКалькулятор(t->Text()); };
}

// The joint, diameter and wall are set before Условия, which reads all three.
void PipeFlangeWindow::Form_Load()
{
    Комбо1.setText(QStringLiteral("У5"));
    Комбо5.setText(QStringLiteral("20"));
    Комбо2.setText(QStringLiteral("2"));
    // g1 in the user's own number form, as any value the user may edit.
    Текст10.setText(kit::formatNumber(0.5));
    Рисунок();
    welding::showSketch(РисунокУ5, welding::pictures::flangeU5);
    // With У5, diameter 20 and wall 2 this gives a leg of 2, a gap of 0.5, a flange thickness of 4
    // and a convexity of 1.
    Условия();
    расходники.load();
}

// Brings back the controls an earlier joint hid, then words the captions for the current one.
// Текст18 is the flange thickness S1 for У5 and the chamfer f otherwise; Текст9 is the leg K for
// У8 and K1 otherwise; Текст6 shows the width e for У8 and the leg K otherwise.
void PipeFlangeWindow::Показать()
{
    for (QWidget* w : std::initializer_list<QWidget*>{&Метка3, &Метка4, &Метка5, &Метка6, &Метка_13, &Метка14, &Текст1,
                                                      &Текст2, &Текст3, &Текст4, &Текст18, &Текст9})
        w->setVisible(true);
    // Текст18 is left out, so a flange thickness typed for У5 outlasts a new wall or diameter.
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setText(QStringLiteral("0"));
    const QString joint = Комбо1.Text();
    Метка_13.setCaption(joint == QStringLiteral("У5") ? QStringLiteral("толщина фланца (S1),мм - ")
                                                      : QStringLiteral("фаска под сварку (f),мм - "));
    const bool u8 = joint == QStringLiteral("У8");
    Метка14.setCaption(u8 ? катетК : QStringLiteral("- катет (К1), мм"));
    Метка10.setCaption(u8 ? QStringLiteral("- ширина сварного шва (e), мм") : катетК);
    // g1 enters volumeУ8 alone, so its label and box are shown for that joint only.
    Метка15.setVisible(u8);
    Текст10.setVisible(u8);
}

void PipeFlangeWindow::Рисунок()
{
    for (kit::Image* p : {&РисунокУ5, &РисунокУ7, &РисунокУ8}) p->setVisible(false);
}

// Reads all inputs before it writes the first default. An early return therefore leaves the gap,
// convexity and root face at the zeros of Показать, and the leg and Текст18 as they were.
void PipeFlangeWindow::Условия()
{
    Показать();
    const auto j = welding::flangeJoint(Комбо1.Text().toStdString());
    if (!j) return;
    // A wall, diameter or flange text that is no number changes no default;
    // the computation that follows reports it.
    double S = 0, D = 0, S1 = 0;
    if (!kit::tryParseNumber(Комбо2.Text(), &S)) return;
    const std::optional<double> d = welding::listNumberIn(Комбо5.Text());
    if (!d) return;  // a diameter no row names sets no leg
    D = *d;
    // Only У5 needs this number. For У7 and У8 the box is overwritten with the chamfer below, so
    // its old text does not matter.
    if (*j == FlangeJoint::У5 && !kit::tryParseNumber(Текст18.Text(), &S1)) return;

    Текст9.setText(kit::formatNumber(welding::flangeLeg(S)));
    Текст1.setText(kit::formatNumber(welding::flangeGap(*j, D)));
    if (*j == FlangeJoint::У5) {
        // У5 has no bevel, so both the root face and the angle are hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{&Метка4, &Метка6, &Текст2, &Текст4}) w->setVisible(false);
        // A default only where no positive thickness is given: a wall of 4 gives 8, while a typed
        // 10 stays.
        if (S1 <= 0) Текст18.setText(kit::formatNumber(2 * S));
        Текст3.setText(kit::formatNumber(welding::flangeConvexityУ5(S)));
    } else {
        // Only the root face is hidden here; the angle stays, as both volumes use it.
        for (QWidget* w : std::initializer_list<QWidget*>{&Метка4, &Текст2}) w->setVisible(false);
        // Chamfer and convexity follow the diameter here, whereas the convexity of У5 follows the
        // wall.
        const welding::FlangeBevel bevel = welding::flangeBevel(D);
        Текст18.setText(kit::formatNumber(bevel.chamfer));
        Текст3.setText(kit::formatNumber(bevel.convexity));
    }
}

// Each branch finds the mass m of one seam and writes Текст6; the lines after the branches write
// the masses of all seams. The consumables, the diameter and the wall are checked before the
// joint, so their faults are reported first.
void PipeFlangeWindow::AA()
{
    результаты.run([this] {
        const auto f = расходники.factors();
        if (!f) throw kit::inputError;
        const double D = welding::listNumber(Комбо5.Text());
        const double S = kit::typedNumber(Комбо2);
        welding::checkPipeWall(D, S, изменения, Комбо5, Комбо2);
        const auto j = welding::flangeJoint(Комбо1.Text().toStdString());
        if (!j) throw kit::Incomplete{};
        using welding::refuseIf;
        // A wall of 0 would also give a leg of 0 and still an outer leg of 1, so the formulas
        // would yield a mass for no pipe at all.
        refuseIf(S <= 0, QStringLiteral("толщина стенки (S) должна быть более 0"), Комбо2);
        const auto write = [](kit::TextBox& box, double x) { box.setText(kit::formatNumber(kit::checked(x))); };
        const double b = kit::typedNumber(Текст1);
        const double g = kit::typedNumber(Текст3);
        // The number of seams is read where the masses are written, so that a
        // failure there leaves what was written before.
        const auto n = [this] { return shared::набранноеКоличество(Текст5); };
        const auto chamfer = [this] { return kit::typedNumber(Текст18); };
        // Read and checked only when called. У5 does not call it, so a bad text in the angle box
        // it hides cannot stop the run.
        const auto angle = [this] {
            const double A = kit::typedNumber(Текст4);
            welding::checkBevel(A, Текст4);
            return A;
        };
        double m = 0;
        if (*j == FlangeJoint::У5) {
            const double S1 = kit::typedNumber(Текст18);
            const double K1 = kit::parseNumber(Текст9.Text());
            // The gap runs along the flange less the inner leg.
            refuseIf(S1 < K1, QStringLiteral("толщина фланца (S1) должна быть не менее катета (К1), ") + Текст9.Text(),
                     Текст18);
            // The outer leg is 1 mm more than the wall: a wall of 3 gives K = 4.
            const double K = S + 1;
            m = welding::electrodeMass(welding::volumeУ5(D, b, S1, K, K1, g), *f);
            write(Текст6, K);
        } else if (*j == FlangeJoint::У7) {
            // The leg is the chamfer plus 1, so a chamfer of 3 gives 4. It is written first and
            // parsed back, so the volume uses the number as the box shows it. The angle is checked
            // only after this write.
            write(Текст6, chamfer() + 1);
            const double K = kit::parseNumber(Текст6.Text());
            const double K1 = kit::parseNumber(Текст9.Text());
            const double A = angle();
            m = welding::electrodeMass(welding::volumeУ7(D, b, A, K, K1, g), *f);
        } else {
            // For У8 Текст9 holds K itself, which flangeLeg limits to 3, and there is no K1.
            const double K = kit::parseNumber(Текст9.Text());
            const double fc = chamfer();
            const double g1 = kit::typedNumber(Текст10);
            const double A = angle();
            // The width comes from the gap and the chamfer, without the angle: a gap of 0.5 and a
            // chamfer of 3 give 7.5.
            const double e = b + fc + 4;
            m = welding::electrodeMass(welding::volumeУ8(D, b, A, K, fc, g, g1, e), *f);
            // Comes before the width, so a failure in the mass or the seam count stops the run
            // with e not yet written.
            write(Текст7, ОкруглитьДо(kit::checked(m * n()), 3));
            write(Текст6, e);
        }
        write(Текст7, ОкруглитьДо(kit::checked(m * n()), 3));
        // Takes the unrounded m, so the rounding of the electrode mass does not carry over into
        // the wire.
        write(Текст8, ОкруглитьДо(kit::checked(welding::wireMass(m, n(), *f)), 3));
    });
}

KIT_FORM(PipeFlangeWindow, "Форма45")
