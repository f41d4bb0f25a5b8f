/*
 * Runs the window that converts an amount between two units and shows decimal prefixes. Choosing a
 * quantity refills both unit lists and resets the amount; after that, a change of unit or amount
 * leads to Перевод(), which reads all its input from the controls and writes the result field. The
 * texts shown in the lists double as look-up keys for the unit tables, so they must stay exactly
 * as the tables have them. The prefix part is independent and shares only the way of sending a
 * number to the calculator.
 */
#include "units/units_window.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/text_entry.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"
#include "units/units_calc.h"

using namespace Модуль1;

namespace {

QString qs(std::string_view s) { return shared::qs(s); }
// toStdString gives UTF-8, and the look-ups compare these bytes with the table texts.
std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

UnitsWindow::UnitsWindow()
    : kit::Form(QStringLiteral("Форма40")),
      Рамка1(this, QStringLiteral("Рамка1"), {60, 0, 6900, 3300}),
      Список2(&Рамка1, QStringLiteral("Список2"), {120, 180, 2460, 3000}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {2700, 180, 4080, 255}),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {2700, 540, 4080, 255}, QStringLiteral("Исходные единицы")),
      Текст1(&Рамка1, QStringLiteral("Текст1"), {2700, 840, 2160, 315}, QStringLiteral("1")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {4980, 840, 1800, 315}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {2700, 1200, 4080, 435}),
      Строка1(&Рамка1, QStringLiteral("Строка1"), 2700, 1740, 6780, 1740),
      Метка6(&Рамка1, QStringLiteral("Метка6"), {2700, 1860, 4080, 255}, QStringLiteral("Полученные единицы")),
      Текст2(&Рамка1, QStringLiteral("Текст2"), {2700, 2160, 2160, 315}),
      Комбо2(&Рамка1, QStringLiteral("Комбо2"), {4980, 2160, 1800, 315}),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {2700, 2520, 4080, 435}),
      Рамка2(this, QStringLiteral("Рамка2"), {60, 3360, 6900, 1050},
             QStringLiteral("Кратные и дольные единицы измерения")),
      Список1(&Рамка2, QStringLiteral("Список1"), {120, 240, 1800, 690}),
      Метка5(&Рамка2, QStringLiteral("Метка5"), {2160, 240, 1500, 255}, QStringLiteral("Кратность")),
      Текст3(&Рамка2, QStringLiteral("Текст3"), {2160, 540, 1500, 315}),
      Метка7(&Рамка2, QStringLiteral("Метка7"), {3900, 570, 2340, 255}, QStringLiteral("Сокращенное обозначение")),
      Метка8(&Рамка2, QStringLiteral("Метка8"), {6300, 570, 480, 255}),
      Комманда2(this, QStringLiteral("Комманда2"), {5700, 4470, 1260, 375}, QStringLiteral("Выход"))
{
    setCaption(QStringLiteral("Меры и единицы"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setClientSize(7020, 4905);

    for (const auto& в : units::ЕдиницыВеличин) Список2.AddItem(qs(в.название));
    for (const auto& п : units::ТаблицаПриставок) Список1.AddItem(qs(п.название));
    for (kit::TextBox* t : {&Текст1, &Текст2, &Текст3}) t->setAlignment(kit::AlignRight);
    for (kit::Label* l : {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка8})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка3, &Метка4}) l->setWordWrap(true);
    Метка1.setAlignment(kit::AlignCenter);
    for (kit::Label* l : {&Метка3, &Метка4}) l->setForeColor(kit::RGB(0, 0, 128));

    // The amount takes fractions and mixed numbers ("3/8", "1 3/8", "1-3/8"):
    // the slash and the blank in every quantity. The minus sign only while
    // temperatures are chosen; a dash after a digit joins a whole number to
    // its fraction in any quantity.
    Текст1.KeyPress = [this](int& key) {
        // Returning early leaves the key as it is, so it reaches the field; the filter at the end
        // may replace it.
        if (key == '/' || key == ' ') return;
        if (key == '-') {
            const QString before = kit::textBeforeKey(Текст1);
            // In "1-3/8" the text before the dash ends in the digit 1, so the dash passes whatever
            // the quantity. A dash at the very start goes on to the filter, which admits a sign
            // only for temperatures.
            if (!before.isEmpty() && before.back().isDigit()) return;
        }
        // The chosen quantity is read at each key press, so the allowed set follows the list
        // without further wiring.
        key = ФильтрКлавиш(key, Список2.Text() == qs(units::Температура) ? НаборЧислоЗнак : НаборЧисло);
    };
    // The list type is spelled out because the addresses belong to two different classes, from
    // which the compiler could not deduce a common type.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Комбо1, &Комбо2, &Текст2, &Текст3})
        shared::filterKeys(*c, НаборПусто);

    Список2.Click = [this] { выбранаВеличина(); };
    Список1.Click = [this] { выбранаПриставка(); };
    Комбо1.Click = [this] {
        Пояснение();
        Перевод();
    };
    Комбо2.Click = [this] {
        Пояснение1();
        Перевод();
    };
    // A unit text shortened with Backspace is named and converted as shown.
    Комбо1.Change = Комбо1.Click;
    // This takes the handler that Click holds at this moment, so the Click handlers have to be
    // assigned first.
    Комбо2.Change = Комбо2.Click;
    Текст1.Change = [this] { Перевод(); };
    Текст2.DblClick = [this] { ВКалькулятор(Текст2.Text()); };
    Текст3.DblClick = [this] { отправитьПриставку(); };
    Комманда2.Click = [this] { Unload(); };
}

void UnitsWindow::Form_Load()
{
    // The rows are selected first because the captions and the conversion below read the current
    // texts of the lists.
    Список1.setListIndex(0);
    Список2.setListIndex(0);
    setBackColor(kit::RGB(240, 240, 240));
    Рамка1.setBackColor(kit::RGB(255, 245, 220));
    Рамка2.setBackColor(kit::RGB(240, 255, 240));
    Метка1.setCaption(Список2.Text().toUpper());
    Пояснение();
    Пояснение1();
    Перевод();
}

// A text that names no unit yields an empty name, so the label goes blank instead of keeping the
// old one.
void UnitsWindow::Пояснение() { Метка3.setCaption(qs(units::названиеИсходной(str(Комбо1.Text())))); }

void UnitsWindow::Пояснение1() { Метка4.setCaption(qs(units::названиеЦелевой(str(Комбо2.Text())))); }

// Returns the window to its starting state for a new quantity: no unit names, an amount of 1 and
// no results.
void UnitsWindow::Очистить()
{
    Метка3.setCaption(QString());
    Метка4.setCaption(QString());
    Текст1.setText(QStringLiteral("1"));
    результаты.clear();
}

void UnitsWindow::выбранаВеличина()
{
    // The reset and the emptying of both lists come before the look-up, so an unknown quantity
    // leaves no units of the previous one behind.
    Очистить();
    Комбо1.Clear();
    Комбо2.Clear();
    const units::Величина* в = units::величина(str(Список2.Text()));
    if (!в) return;
    // Both lists get the same units in the same order. число limits the loop because the array has
    // twelve places whether or not all are used.
    for (kit::ComboBox* c : {&Комбо1, &Комбо2})
        for (int i = 0; i < в->число; ++i) c->AddItem(qs(в->единицы[i]));
    // Both lists start at the same unit, so the first conversion is of a unit to itself and gives
    // back the amount of 1.
    Комбо1.setListIndex(0);
    Комбо2.setListIndex(0);
    Метка1.setCaption(Список2.Text().toUpper());
    Пояснение();
    Пояснение1();
    Перевод();
}

// Does its work inside результаты.run and leaves early by throwing: Incomplete when a unit does
// not belong to the quantity, Failed with a message when the temperature is impossible. The unit
// check must stay ahead of everything that dereferences an optional below.
void UnitsWindow::Перевод()
{
    результаты.run([this] {
        kit::needFilled({&Текст1});
        const std::string из = str(Комбо1.Text()), в = str(Комбо2.Text()), величина = str(Список2.Text());
        // A unit text that is none of the quantity's units converts nothing.
        if (!units::единицаВеличины(величина, из) || !units::единицаВеличины(величина, в)) throw kit::Incomplete{};
        // The amount as typed, a fraction of an inch too, exactly; the same
        // scale reads it as any other pair does.
        const kit::Rational количество = kit::parseAmount(Текст1.Text());
        if (величина == units::Температура) {
            // The dereference is valid because из has just been found among the units of this
            // quantity, which is temperature here.
            const kit::Rational ноль = *units::абсолютныйНуль(из);
            // The comparison is strict and exact, so absolute zero itself is accepted and only a
            // value below it is refused. The limit is worked out in the source scale, the one in
            // which the amount was typed.
            if (количество < ноль)
                throw kit::Failed{
                    QStringLiteral("Уточните количество меры: температура не бывает ниже абсолютного нуля (")
                        + kit::formatExact(ноль) + QStringLiteral(" ") + Комбо1.Text() + QStringLiteral(")!"),
                    &Текст1};
        }
        // The exact result, rounded once as it is written.
        Текст2.setText(kit::formatExact(*units::перевести(количество, величина, из, в)));
    });
}

void UnitsWindow::выбранаПриставка()
{
    const units::Приставка* п = units::приставка(str(Список1.Text()));
    if (!п) return;
    // A prefix without a caret text shows its number: степень 3 would be written from 10 to the
    // third, 1000.
    Текст3.setText(п->текст.empty() ? kit::formatNumber(units::степеньДесяти(п->степень)) : qs(п->текст));
    Метка8.setCaption(qs(п->обозначение));
}

// Works from the text in the field, not from the selected row, so what is sent agrees with what is
// shown.
void UnitsWindow::отправитьПриставку()
{
    const QString текст = Текст3.Text();
    double значение = 0;
    // The caret text is tried first because it stands for a power: "10 ^ 12" is matched to its row
    // and sent as the number. Any other text has to parse as a plain number.
    if (const units::Приставка* п = units::приставкаПоТексту(str(текст))) значение = units::степеньДесяти(п->степень);
    else if (!kit::tryParseNumber(текст, &значение)) return;  // a shortened caret text is no factor: nothing is sent
    ВКалькулятор(kit::formatNumber(значение));
}

KIT_FORM(UnitsWindow, "Форма40")
