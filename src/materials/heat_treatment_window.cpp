/*
 * Three independent calculations share this window: hardness conversion, heating time and linear
 * expansion. For hardness, Perevod loads the values of the chosen scale and Vid then finds the
 * table row of the chosen value and shows it in the other five scales. Nagrev and Комманда4_Click
 * read their boxes, call the formulas of heat_calc and write one result each. Each calculation
 * runs inside its own kit::Results and leaves by throwing Incomplete or Failed when its inputs
 * give no result.
 */
#include "materials/heat_treatment_window.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "materials/heat_calc.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_font.h"
#include "shell/shared/window_helpers.h"

using namespace Модуль1;
using materials::Нагрев;
using shared::qs;

namespace {
// These texts are both the items of Комбо4 and the keys its handlers compare with, so each wording
// must stay in one place.
const QString расширениеДано = QStringLiteral("расширение, мм");
const QString температураДано = QStringLiteral("температура, °");
}  // namespace

// Members are built in the order the class declares them, whatever the order here. Each frame must
// therefore be declared before the controls that take it as their parent.
HeatTreatmentWindow::HeatTreatmentWindow()
    : kit::Form(QStringLiteral("Форма30")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 2895, 2895}, QStringLiteral("Перевод твердости")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {120, 300, 2655, 255}, QStringLiteral("Выберите вид и значение:")),
      Комбо6(&Рамка1, QStringLiteral("Комбо6"), {120, 600, 1215, 315}),
      Комбо7(&Рамка1, QStringLiteral("Комбо7"), {1440, 600, 1335, 315}),
      Рамка2(this, QStringLiteral("Рамка2"), {3120, 120, 2895, 2895}, QStringLiteral("Время нагрева заготовки *")),
      Метка2(&Рамка2, QStringLiteral("Метка2"), {120, 300, 900, 255}, QStringLiteral("Среда")),
      Комбо1(&Рамка2, QStringLiteral("Комбо1"), {1020, 270, 1755, 315}),
      Метка3(&Рамка2, QStringLiteral("Метка3"), {120, 660, 900, 255}, QStringLiteral("Форма")),
      Комбо2(&Рамка2, QStringLiteral("Комбо2"), {1020, 630, 1755, 315}),
      Метка4(&Рамка2, QStringLiteral("Метка4"), {120, 1020, 900, 255}, QStringLiteral("Нагрев")),
      Комбо3(&Рамка2, QStringLiteral("Комбо3"), {1020, 990, 1755, 315}),
      Метка9(&Рамка2, QStringLiteral("Метка9"), {120, 1365, 2655, 630},
             QStringLiteral("Минимальный размер максимального поперечного сечения, мм")),
      Текст4(&Рамка2, QStringLiteral("Текст4"), {120, 2025, 1215, 315}),
      Комманда3(&Рамка2, QStringLiteral("Комманда3"), {1440, 1995, 1335, 375}, QStringLiteral("Считать")),
      Метка10(&Рамка2, QStringLiteral("Метка10"), {120, 2520, 1215, 255}, QStringLiteral("Время, мин.")),
      Текст5(&Рамка2, QStringLiteral("Текст5"), {1440, 2490, 1335, 315}),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 3120, 5895, 1575},
             QStringLiteral("Линейное расширение при нагреве")),
      Метка11(&Рамка3, QStringLiteral("Метка11"), {120, 330, 1500, 255}, QStringLiteral("Дано: размер, мм")),
      Текст6(&Рамка3, QStringLiteral("Текст6"), {1620, 300, 960, 315}),
      Комбо4(&Рамка3, QStringLiteral("Комбо4"), {2700, 300, 1800, 315}),
      Текст8(&Рамка3, QStringLiteral("Текст8"), {4620, 300, 1155, 315}),
      Комманда4(&Рамка3, QStringLiteral("Комманда4"), {120, 690, 1335, 375}, QStringLiteral("Результат")),
      Метка12(&Рамка3, QStringLiteral("Метка12"), {1560, 750, 1500, 255}, QStringLiteral("температура, ° ")),
      Текст7(&Рамка3, QStringLiteral("Текст7"), {3120, 720, 1155, 315}),
      Метка13(&Рамка3, QStringLiteral("Метка13"), {120, 1110, 4140, 420},
              QStringLiteral("Примечание: * - расчет времени нагрева применяется при температурах до 800°С")),
      Комманда2(this, QStringLiteral("Комманда2"), {4440, 4200, 1455, 375}, QStringLiteral("Выход")),
      Комбо8(this, QStringLiteral("Комбо8"), {120, 5400, 900, 315})
{
    setCaption(QStringLiteral("Термообработка"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(6180, 4830);

    // Row k holds one of the other scales, 360 units below the row before it: the boxes stand at
    // 1050, 1410, 1770, 2130 and 2490. Vid fills the captions and values.
    for (int k = 0; k < 5; ++k) {
        Метка6.add(new kit::Label(&Рамка1, QStringLiteral("Метка6"), {240, 1080 + 360 * k, 900, 255}, QString(), k));
        Текст1.add(
            new kit::TextBox(&Рамка1, QStringLiteral("Текст1"), {1440, 1050 + 360 * k, 1335, 315}, QString(), k));
    }
    // The boxes exist only from here on, so ряд learns of them now and not in its initializer.
    ряд.declare({&Текст1(0), &Текст1(1), &Текст1(2), &Текст1(3), &Текст1(4)});
    // The table lies in lists below the window's visible area.
    for (int e = 0; e < 7; ++e) {
        // All seven lists have the same number of rows, so one index reads the same table row in
        // each of them. Top 5000 lies below the client height of 4830.
        auto* элемент = new kit::ComboBox(this, QStringLiteral("Комбо5"), {120 + 840 * e, 5000, 780, 315},
                                          kit::ComboBox::DropDownList, e);
        for (std::string_view v : materials::Комбо5Элементы[std::size_t(e)]) элемент->AddItem(qs(v));
        элемент->setVisible(false);
        Комбо5.add(элемент);
    }
    Комбо8.setVisible(false);

    // The position in this list is what прогонШкалы and другиеШкалы take, so the order must match
    // ПрогоныШкал. It differs from the table's order: HV is position 5 here but element 4 there.
    Комбо6.AddItems({QStringLiteral("HRC"), QStringLiteral("HRA"), QStringLiteral("HRB"), QStringLiteral("HB"),
                     QStringLiteral("HSD"), QStringLiteral("HV")});
    // The texts put into the lists are the same ones Nagrev later looks up, so each item finds its
    // factor.
    for (const auto& m : materials::МножителиНагрева) {
        kit::ComboBox& список = m.список == Нагрев::Среда ? Комбо1 : m.список == Нагрев::Форма ? Комбо2 : Комбо3;
        список.AddItem(qs(m.текст));
    }
    Комбо4.AddItems({расширениеДано, температураДано});

    // The common font goes before the smaller one of the note, which it would otherwise replace.
    shared::useFontEverywhere(*this, shared::boldSansSerif());
    Метка13.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25));
    for (kit::Label* l : {&Метка5, &Метка2, &Метка3, &Метка4, &Метка9, &Метка10, &Метка11, &Метка12, &Метка13})
        l->setTransparent(true);
    for (const auto& [k, l] : Метка6) l->setTransparent(true);
    for (kit::Label* l : {&Метка9, &Метка13}) l->setWordWrap(true);
    Метка12.setAlignment(kit::AlignRight);
    for (const auto& [k, t] : Текст1) t->setAlignment(kit::AlignCenter);
    for (kit::TextBox* t : {&Текст4, &Текст5, &Текст6, &Текст7, &Текст8}) t->setAlignment(kit::AlignCenter);

    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3, &Комбо4, &Комбо6, &Комбо7}) shared::filterKeys(*c, НаборПусто);
    for (const auto& [k, t] : Текст1) shared::filterKeys(*t, НаборПусто);
    for (kit::TextBox* t : {&Текст5, &Текст7}) shared::filterKeys(*t, НаборПусто);
    // Both the comma and the point pass as the decimal sign.
    for (kit::TextBox* t : {&Текст4, &Текст6, &Текст8}) shared::filterKeys(*t, QStringLiteral("1234567890,."));

    // Perevod must run first: Vid reads the row from the lists that Perevod refills for the new
    // scale.
    Комбо6.Click = [this] {
        Perevod();
        Vid();
    };
    Комбо7.Click = [this] { Vid(); };
    // Backspace is the one key the lists let through: a text that names no
    // scale or value shows no row, one that names a scale is that scale.
    Комбо6.Change = [this] {
        // Without this test a text that names no scale, index -1, would load the HV values, since
        // прогонШкалы takes any position outside 0 to 4 as HV.
        if (Комбо6.ListIndex() >= 0) Perevod();
        Vid();
    };
    Комбо7.Change = [this] { Vid(); };
    Комбо1.Click = Комбо2.Click = Комбо3.Click = [this] { Nagrev(); };
    for (kit::ComboBox* c : {&Комбо1, &Комбо2, &Комбо3}) {
        // The pointer c is captured by value because the loop variable is gone by the time the
        // handler runs.
        c->Change = [this, c] {
            if (c->ListIndex() >= 0) Nagrev();
            else время.clear();
        };
    }
    // The size box has no handler of its own here: a new size counts when the button is pressed or
    // one of the three lists changes.
    Комманда3.Click = [this] { Nagrev(); };
    Комбо4.Click = [this] { Комбо4_Click(); };
    Комманда4.Click = [this] { Комманда4_Click(); };
    Комманда2.Click = [this] { Unload(); };
}

void HeatTreatmentWindow::Form_Load()
{
    // The size is emptied before the lists are set, so a Nagrev started by their handlers stops at
    // the missing size.
    Текст4.setText(QString());
    время.clear();
    // The factors are found by exact text, so these three defaults must be spelled just as the
    // items of the table.
    Комбо1.setText(QStringLiteral("Газ"));
    Комбо2.setText(QStringLiteral("Параллепипед"));
    Комбо3.setText(QStringLiteral("Всесторонний"));
    Комбо4.setText(расширениеДано);
    // Form_Load calls neither Perevod nor Vid itself; filling the value list and the five boxes is
    // left to the handlers of Комбо6.
    Комбо6.setListIndex(0);
    setBackColor(kit::RGB(250, 250, 250));
    Рамка1.setBackColor(kit::RGB(252, 255, 252));
    Рамка2.setBackColor(kit::RGB(245, 255, 255));
    Рамка3.setBackColor(kit::RGB(255, 255, 245));
    // The focus is set last because Комбо4_Click moves it to Текст8 whenever it runs.
    Комбо6.SetFocus();
}

// Комбо7 gets the values of the scale's run and Комбо8 the row numbers of the same rows, so equal
// positions in the two lists mean the same table row. For a run from 20 to 50, position 3 holds
// the value of row 23 in one list and the text "23" in the other. Vid relies on this pairing, so
// both loops must cover the same range.
void HeatTreatmentWindow::Perevod()
{
    Комбо7.Clear();
    Комбо8.Clear();
    const materials::ПрогонШкалы& прогон = materials::прогонШкалы(Комбо6.ListIndex());
    for (int r = прогон.первая; r <= прогон.последняя; ++r) Комбо7.AddItem(Комбо5(прогон.элемент).List(r));
    for (int r = прогон.первая; r <= прогон.последняя; ++r) Комбо8.AddItem(Комбо5(0).List(r));
    Комбо7.setListIndex(0);
    Комбо8.setListIndex(0);
}

void HeatTreatmentWindow::Vid()
{
    ряд.run([this] {
        const int p = Комбо7.ListIndex();
        // Only a chosen value of a named scale has a row.
        if (p < 0 || Комбо6.ListIndex() < 0) throw kit::Incomplete{};
        // The position in the value list counts from the start of the run, not of the table; the
        // matching item of Комбо8 turns it into the table row.
        Комбо8.setListIndex(p);
        const int r = kit::CInt(kit::parseTableNumber(Комбо8.Text()));
        for (int e = 1; e <= 6; ++e) Комбо5(e).setListIndex(r);
        // With HB chosen, position 3, the result is 0, 1, 2, 4, 5, that is HRC, HRA, HRB, HSD and
        // HV.
        const auto шкалы = materials::другиеШкалы(Комбо6.ListIndex());
        for (int k = 0; k < 5; ++k) {
            // The position in the scale list is turned into a table element through элемент: HSD
            // is position 4 but element 6. A row outside that scale's run shows "-".
            const materials::ПрогонШкалы& шкала = materials::ПрогоныШкал[std::size_t(шкалы[std::size_t(k)])];
            Метка6(k).setCaption(qs(шкала.шкала));
            Текст1(k).setText(Комбо5(шкала.элемент).List(r));
        }
    });
}

// The factors act only on the part that depends on the size, not on the fixed 2 minutes. A size of
// 50 mm with factors 1, 1 and 2 gives 2 + 2 * 5 = 12 minutes.
void HeatTreatmentWindow::Nagrev()
{
    время.run([this] {
        // No time of earlier inputs stays beside an empty size or a message.
        kit::needFilled({&Текст4});
        const double s = kit::parseNumber(Текст4.Text());
        const auto Km = materials::множительНагрева(Нагрев::Среда, Комбо1.Text().toStdString());
        const auto Kf = materials::множительНагрева(Нагрев::Форма, Комбо2.Text().toStdString());
        const auto Ks = materials::множительНагрева(Нагрев::Стороны, Комбо3.Text().toStdString());
        // A list text that names no item gives no time.
        if (!Km || !Kf || !Ks) throw kit::Incomplete{};
        const double t = kit::checked(materials::времяНагрева(s, *Km, *Kf, *Ks));
        // The time is shown in whole minutes, with a blank between thousands.
        Текст5.setText(kit::formatPicture(t, QStringLiteral("# ##0")));
    });
}

void HeatTreatmentWindow::Комбо4_Click()
{
    // The label names the quantity sought, which is the opposite of the one chosen as given.
    Метка12.setCaption(Комбо4.Text() == расширениеДано ? QStringLiteral("температура, ° ")
                                                       : QStringLiteral(" расширение, мм"));
    // Текст8 changes its meaning with the choice, so the old number and its result are dropped;
    // the size in Текст6 means the same either way and stays.
    расширение.clear();
    Текст8.setText(QString());
    Текст8.SetFocus();
}

// One button serves both directions. An expansion of 1,2 mm on 100 mm gives 1,2 / (0,000001 *
// 1200) = 1000°, and 1000° on 100 mm gives 1,2 mm back.
void HeatTreatmentWindow::Комманда4_Click()
{
    расширение.run([this] {
        const QString дано = Комбо4.Text();
        // A shortened text names neither quantity: no result for the label shown.
        if (дано != расширениеДано && дано != температураДано) throw kit::Incomplete{};
        // The window's own message for a number that does not read.
        const kit::Failed нечисло{QStringLiteral("Уточните вводимое выражение!")};
        // The given quantity is read before the size, so when neither reads, the message concerns
        // Текст8.
        const double данное = kit::typedNumber(Текст8, нечисло);
        const double L = kit::typedNumber(Текст6, нечисло);
        // This one flag picks the formula, the wording of the message and the format, which keeps
        // the three in step.
        const bool ищемТемпературу = дано == расширениеДано;
        const materials::Расширение р =
            ищемТемпературу ? materials::температураНагрева(данное, L) : materials::расширениеПриНагреве(данное, L);
        switch (р.ошибка) {
        // Only the search for a temperature divides by the size and can report this; with the
        // temperature given, a size of 0 simply expands by 0.
        case materials::ОшибкаРасширения::НулевойРазмер:
            throw kit::Failed{QStringLiteral("Уточните размер, он должен быть более 0!"), &Текст6};
        // The braces are needed: without them the jump to the next case would pass over the
        // initialization of предел, which does not compile.
        case materials::ОшибкаРасширения::ВышеПлавления: {
            const QString предел = kit::formatNumber(materials::НаибольшаяТемпература);
            // In both directions Текст8 holds the number to mend, so only the wording differs. An
            // expansion of 2 mm on 100 mm needs about 1667° and is refused, while 1,8 mm needs
            // exactly 1500° and passes.
            throw kit::Failed{
                ищемТемпературу
                    ? QStringLiteral("Уточните расширение: нагрев выше %1° не бывает, сталь плавится!").arg(предел)
                    : QStringLiteral("Уточните температуру: она должна быть не выше %1°, сталь плавится!").arg(предел),
                &Текст8};
        }
        case materials::ОшибкаРасширения::Нет: break;
        }
        // A temperature is shown in whole degrees, an expansion with up to three decimals.
        Текст7.setText(kit::formatPicture(kit::checked(р.значение),
                                          ищемТемпературу ? QStringLiteral("#") : QStringLiteral("#0.###")));
    });
}

// The name is the one the constructor passes to kit::Form; keep the two alike.
KIT_FORM(HeatTreatmentWindow, "Форма30")
