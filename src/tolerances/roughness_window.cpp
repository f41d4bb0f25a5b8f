/*
 * Sets up the roughness window, where two choices work independently. Комбо10 picks a lay
 * direction and copies its pattern and designation from hidden image controls. Комбо1, Комбо2 and
 * Комбо3 form a cascade of surface kind, method and stage: Oper fills the methods, SSS the stages
 * and SSS_S shows the Ra, each reading the positions selected by the step before it. The positions
 * are joined into keys for the tables, so the lists must stay in table order.
 */
#include "tolerances/roughness_window.h"

#include "kit/picture.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/roughness_calc.h"
#include "tolerances/tolerance_pictures.h"

#include <span>

using namespace Модуль1;

namespace {

// The position in this array ties a name to the pattern and the designation with the same number;
// reordering it alone would show wrong pictures.
const char* const направления[] = {"Параллельное", "Перпендикулярное", "Перекрещивающиеся",
                                   "Произвольное", "Кругообразное",    "Радиальное"};

}  // namespace

// Комбо10, Изображение1, Метка7 and Изображение8 have Рамка1 as parent, so they are placed in the
// frame's coordinates, and the header must declare the frame before them because members are
// constructed in order of declaration. The twelve images at the end have the position (0, 0) and
// serve as stores.
RoughnessWindow::RoughnessWindow()
    : kit::Form(QStringLiteral("Форма27")),
      Метка1(this, QStringLiteral("Метка1"), {120, 0, 6615, 375},
             QStringLiteral("Нанесение обозначений шероховатости поверхности на чертежах по ГОСТ 2.309-73\r\n")),
      Рисунок2(this, QStringLiteral("Рисунок2"), {120, 360, 1215, 2415}),
      Метка2(this, QStringLiteral("Метка2"), {1320, 360, 4095, 495},
             QStringLiteral("- поверхность образована без удаления слоя материала (ковка, прокат, штамповка и т.д.)")),
      Метка3(this, QStringLiteral("Метка3"), {1320, 840, 4215, 495},
             QStringLiteral(
                 "-  поверхность образована удалением слоя материала (точение, фрезерование, сверление и т.п.)")),
      Метка4(this, QStringLiteral("Метка4"), {1320, 1320, 3975, 495},
             QStringLiteral("- поверхность, вид обработки которой конструктором не устанавливается")),
      Метка5(this, QStringLiteral("Метка5"), {1320, 1800, 3975, 495},
             QStringLiteral("- все остальные поверхности должны иметь шероховатость, указанную перед обозначением")),
      Метка6(this, QStringLiteral("Метка6"), {1320, 2280, 4095, 495},
             QStringLiteral("- обработка поверхности единственным способом, для получения качества поверхности")),
      Рисунок1(this, QStringLiteral("Рисунок1"), {120, 2880, 5415, 3375}),
      Рамка1(this, QStringLiteral("Рамка1"), {5880, 240, 2775, 2655}, QStringLiteral("Типы направления неровностей")),
      Комбо10(&Рамка1, QStringLiteral("Комбо10"), {240, 240, 2295, 315}),
      Изображение1(&Рамка1, QStringLiteral("Изображение1"), {240, 720, 2265, 885}),
      Метка7(&Рамка1, QStringLiteral("Метка7"), {120, 2040, 1095, 255}, QStringLiteral("Обозначение")),
      Изображение8(&Рамка1, QStringLiteral("Изображение8"), {1200, 1800, 1320, 780}),
      Метка8(this, QStringLiteral("Метка8"), {5760, 3000, 3255, 855},
             QStringLiteral("При указании наибольшего значения параметра шероховатости в обозначении приводят "
                            "параметр шероховатости без предельных отклонений, например:")),
      Изображение15(this, QStringLiteral("Изображение15"), {5880, 3840, 2715, 435}),
      Метка9(this, QStringLiteral("Метка9"), {5760, 4320, 3255, 855},
             QStringLiteral("При указании наименьшего значения параметра шероховатости после обозначения параметра "
                            "следует указывать \"min\", например: ")),
      Изображение16(this, QStringLiteral("Изображение16"), {5880, 5160, 2715, 435}),
      Метка11(this, QStringLiteral("Метка11"), {5640, 5880, 3495, 615},
              QStringLiteral("Шероховатость поверхности в зависимости от метода обработки")),
      Комбо1(this, QStringLiteral("Комбо1"), {120, 6360, 3255, 315}, kit::ComboBox::DropDownList),
      Изображение17(this, QStringLiteral("Изображение17"), {3360, 6400, 480, 165}),
      Комбо2(this, QStringLiteral("Комбо2"), {3960, 6360, 4935, 315}, kit::ComboBox::DropDownList),
      Изображение19(this, QStringLiteral("Изображение19"), {120, 6800, 480, 165}),
      Комбо3(this, QStringLiteral("Комбо3"), {720, 6720, 2655, 315}, kit::ComboBox::DropDownList),
      Изображение18(this, QStringLiteral("Изображение18"), {3360, 6800, 480, 165}),
      Метка13(this, QStringLiteral("Метка13"), {3960, 6840, 2775, 255},
              QStringLiteral("Получаемая шероховатость, Ra:")),
      Метка30(this, QStringLiteral("Метка30"), {6600, 6765, 1575, 315}),
      Метка10(this, QStringLiteral("Метка10"), {120, 7080, 5775, 855},
              QStringLiteral("Примечание\r\n1. Данные относятся к деталям из конструкционных сталей.\r\n"
                             "2. Для деталей из чугуна параметры шероховатости в 1,5 раза больше.\r\n")),
      Комманда1(this, QStringLiteral("Комманда1"), {7800, 7320, 1095, 350}, QStringLiteral("Выход")),
      Изображение2(this, QStringLiteral("Изображение2"), {0, 0, 2265, 885}),
      Изображение3(this, QStringLiteral("Изображение3"), {0, 0, 2265, 855}),
      Изображение4(this, QStringLiteral("Изображение4"), {0, 0, 2265, 855}),
      Изображение5(this, QStringLiteral("Изображение5"), {0, 0, 2265, 855}),
      Изображение6(this, QStringLiteral("Изображение6"), {0, 0, 1260, 1200}),
      Изображение7(this, QStringLiteral("Изображение7"), {0, 0, 1260, 1200}),
      Изображение9(this, QStringLiteral("Изображение9"), {0, 0, 1320, 780}),
      Изображение10(this, QStringLiteral("Изображение10"), {0, 0, 1320, 780}),
      Изображение11(this, QStringLiteral("Изображение11"), {0, 0, 1320, 780}),
      Изображение12(this, QStringLiteral("Изображение12"), {0, 0, 1320, 780}),
      Изображение13(this, QStringLiteral("Изображение13"), {0, 0, 1320, 780}),
      Изображение14(this, QStringLiteral("Изображение14"), {0, 0, 1320, 780})
{
    setCaption(QStringLiteral("Шероховатость"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(9075, 7785);
    setBackColor(kit::windowColor());

    // The stores are filled before the first pattern and designation are copied from them below.
    // They are hidden because they lie over one another in the window's corner.
    for (int i = 0; i < 6; ++i) {
        узоры()[std::size_t(i)]->setPicture(kit::picture(tolerances::pictures::layPattern(i)));
        знаки()[std::size_t(i)]->setPicture(kit::picture(tolerances::pictures::layDesignation(i)));
        узоры()[std::size_t(i)]->setVisible(false);
        знаки()[std::size_t(i)]->setVisible(false);
    }

    const QColor белый(255, 255, 255), тёмноКрасный(128, 0, 0), пурпур(128, 0, 128);
    Метка1.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, false, false, true));
    Метка1.setForeColor(QColor(0, 0, 128));
    Метка1.setBackColor(белый);
    Рисунок2.setPicture(kit::picture(tolerances::pictures::roughnessSigns()));
    Рисунок1.setPicture(kit::picture(tolerances::pictures::roughnessReplacement()));
    for (kit::PictureBox* r : {&Рисунок2, &Рисунок1}) r->setBackColor(kit::windowColor());
    for (kit::Label* l : {&Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка8, &Метка9, &Метка7}) {
        l->setWordWrap(true);
        l->setBackColor(белый);
    }
    Рамка1.setForeColor(пурпур);
    Рамка1.setBackColor(белый);
    Комбо10.setForeColor(пурпур);
    Метка7.setForeColor(пурпур);
    Комбо10.AddItems(shared::textsOf(направления, [](const char* d) { return QString::fromUtf8(d); }));
    // Text, pattern and designation are set for direction 0 alike, so the window opens with a
    // matching set.
    Комбо10.setText(QString::fromUtf8(направления[0]));
    Изображение1.setAutoSize(true);  // the circular patterns are taller than the field ones
    Изображение1.setPicture(Изображение2.picture());
    Изображение8.setPicture(Изображение9.picture());
    Метка8.setForeColor(QColor(0, 0, 255));
    Метка9.setForeColor(QColor(0, 0, 255));
    Изображение15.setPicture(kit::picture(tolerances::pictures::greatestValue()));
    Изображение16.setPicture(kit::picture(tolerances::pictures::leastValue()));
    Метка11.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true));
    Метка11.setWordWrap(true);
    for (kit::Label* l : {&Метка11, &Метка13, &Метка10}) {
        l->setTransparent(true);
        l->setForeColor(тёмноКрасный);
    }
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3}) c->setForeColor(тёмноКрасный);
    for (kit::Image* i : {&Изображение17, &Изображение18, &Изображение19})
        i->setPicture(kit::picture(tolerances::pictures::cascadeArrow()));
    Метка30.setFont(kit::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Метка30.setForeColor(тёмноКрасный);
    Метка30.setAlignment(kit::AlignCenter);
    Метка30.setBorder(true);
    Метка30.setBackColor(kit::windowColor());
    Комманда1.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Комманда1.setBackColor(QColor(255, 128, 128));
    // A position in this list is the first digit of the keys; with six kinds it stays a single
    // digit.
    Комбо1.AddItems(shared::textsOf(tolerances::surfaceKinds, [](const auto& k) { return shared::qs(k.name); }));
    setTabOrder(&Комбо10, &Комбо1);
    setTabOrder(&Комбо1, &Комбо2);
    setTabOrder(&Комбо2, &Комбо3);
    setTabOrder(&Комбо3, &Комманда1);

    // Unlike the three cascade lists, Комбо10 is not created as DropDownList, so its keys go
    // through a filter.
    shared::filterKeys(Комбо10, НаборПусто);
    Комбо10.Click = [this] {
        // Compares by text rather than position; a text that equals none of the six leaves both
        // pictures as they are.
        for (int i = 0; i < 6; ++i)
            if (Комбо10.Text() == QString::fromUtf8(направления[i])) {
                Изображение1.setPicture(узоры()[std::size_t(i)]->picture());
                Изображение8.setPicture(знаки()[std::size_t(i)]->picture());
            }
    };
    // The order matters: SSS needs the method selected by Oper, and SSS_S needs the stage selected
    // by SSS. A new method therefore starts at the second step and a new stage at the third.
    Комбо1.Click = [this] {
        Oper();
        SSS();
        SSS_S();
    };
    Комбо2.Click = [this] {
        SSS();
        SSS_S();
    };
    Комбо3.Click = [this] { SSS_S(); };
    Комманда1.Click = [this] { Unload(); };
}

void RoughnessWindow::Form_Load()
{
    // Комбо1 starts the cascade from kind 0; the other two lists are filled from its choice.
    Комбо1.setListIndex(0);
    Комбо10.SetFocus();
}

void RoughnessWindow::Oper()
{
    // Cleared before the check, so that without a kind no methods of an earlier one remain.
    Комбо2.Clear();
    const int вид = Комбо1.ListIndex();
    if (вид < 0) return;
    const auto& kind = tolerances::surfaceKinds[std::size_t(вид)];
    // The table reserves twelve slots for a kind; taking the first count of them keeps the unused
    // ones out of the list.
    Комбо2.AddItems(shared::textsOf(std::span(kind.methods).first(std::size_t(kind.count)), shared::qs));
    // Selecting the first method gives SSS a position to build its key from.
    Комбо2.setListIndex(0);
}

void RoughnessWindow::SSS()
{
    Комбо3.Clear();
    // Two-part key: kind 2 and method 11 give "211".
    const auto* stages = tolerances::stagesOf(tolerances::choiceKey(Комбо1.ListIndex(), Комбо2.ListIndex()));
    // With no stage list the combo stays empty and its visibility is left as it was.
    if (!stages) return;
    Комбо3.AddItems(shared::textsOf(std::span(stages->items).first(std::size_t(stages->count)), shared::qs));
    Комбо3.setListIndex(0);
    // Tests the text of the first stage, so it has to follow the selection. The single stage "0"
    // has one character and hides the combo, yet position 0 remains selected and completes the
    // key.
    Комбо3.setVisible(Комбо3.Text().size() > 2);
}

void RoughnessWindow::SSS_S()
{
    // The joined digits stay unambiguous: the first is the kind (0 to 5), the last the stage (0 to
    // 3), and what lies between is the method. "0110" is kind 0, method 11, stage 0.
    const auto ra =
        tolerances::roughnessOf(tolerances::choiceKey(Комбо1.ListIndex(), Комбо2.ListIndex(), Комбо3.ListIndex()));
    if (ra) Метка30.setCaption(shared::qs(*ra));
}

KIT_FORM(RoughnessWindow, "Форма27")
