// A window used only by the runner's own scenarios: every rule of the
// toolkit that windows rely on shows in one of its labels.
#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"

namespace {

// Handlers write what happened into the labels Метка(1) to Метка(11), mostly as counts, so a
// scenario can tell an event that fired once from one that fired twice or not at all.
class ТестоваяФорма : public kit::Form {
public:
    kit::TextBox Текст1{this, "Текст1", {120, 120, 1500, 285}, "0"};
    kit::ComboBox Комбо1{this, "Комбо1", {120, 480, 1500, 315}};
    kit::ComboBox Комбо2{this, "Комбо2", {120, 840, 1500, 315}, kit::ComboBox::DropDownList};
    kit::ListBox Список1{this, "Список1", {120, 1200, 1500, 900}};
    // Has to be declared before the two options: members are built in order of declaration, and
    // the options take the frame as their parent.
    kit::Frame Рамка1{this, "Рамка1", {1800, 120, 1800, 1000}, "Группа"};
    kit::OptionButton Опция1{&Рамка1, "Опция1", {120, 240, 1500, 255}, "Первая"};
    kit::OptionButton Опция2{&Рамка1, "Опция2", {120, 600, 1500, 255}, "Вторая"};
    kit::CheckBox Проверка1{this, "Проверка1", {1800, 1200, 1500, 255}, "Флажок"};
    kit::CommandButton Кнопка1{this, "Кнопка1", {1800, 1560, 900, 375}, "Вопрос"};
    kit::CommandButton Кнопка2{this, "Кнопка2", {2760, 1560, 900, 375}, "Ошибка"};
    kit::CommandButton Кнопка3{this, "Кнопка3", {1800, 2000, 900, 375}, "Код"};
    kit::Array<kit::Label> Метка;
    kit::Label Скрытая{this, "Скрытая", {3700, 120, 900, 255}, "скрыта"};

    ТестоваяФорма() : kit::Form(QStringLiteral("ТестоваяФорма"))
    {
        setCaption(QStringLiteral("Тест"));
        setClientSize(6000, 3000);
        KeyPreview = true;
        // Indexes start at 1 to match the numbers the handlers use. The last label ends at 120 +
        // 240 × 11 + 240 = 3000, exactly the client height, so a twelfth needs a taller window.
        for (int i = 1; i <= 11; ++i)
            Метка.add(new kit::Label(this, QStringLiteral("Метка"), {3700, 120 + 240 * i, 2200, 240},
                                     QStringLiteral("0"), i));
        Скрытая.hide();
        Комбо1.AddItems({QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")});
        Комбо1.setText(QStringLiteral("начало"));
        Комбо2.AddItems({QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три")});
        Список1.AddItem(QStringLiteral("первый"));
        Список1.AddItem(QStringLiteral("второй"));

        // Digits and both decimal signs; a point is turned into the locale's sign.
        Текст1.KeyPress = [this](int& k) {
            // Setting the key to 0 drops it. Codes 8, 3 and 22 are Backspace, Ctrl+C and Ctrl+V,
            // let through so that editing still works.
            if (k == '.' || k == ',') k = kit::decimalSign().unicode();
            else if (!((k >= '0' && k <= '9') || k == 8 || k == 3 || k == 22)) k = 0;
        };
        // The handlers are attached after the lists and texts are filled, so the set-up above
        // leaves the counters at 0.
        Текст1.Change = [this] { bump(1); };
        Комбо1.Change = [this] { bump(2); };
        Комбо1.Click = [this] { bump(3); };
        Комбо2.Click = [this] { bump(4); };
        Список1.Click = [this] { bump(5); };
        Список1.DblClick = [this] { bump(6); };
        // Both options share one label and one count: choosing the first and then the second
        // leaves "Опция2 2".
        Опция1.Click = [this] { Метка(7).setCaption(QStringLiteral("Опция1 ") + QString::number(++m_opt)); };
        Опция2.Click = [this] { Метка(7).setCaption(QStringLiteral("Опция2 ") + QString::number(++m_opt)); };
        Проверка1.Click = [this] { bump(8); };
        Кнопка1.Click = [this] {
            const int a = kit::MsgBox(QStringLiteral("Продолжить?\r\nДа или нет"), kit::vbYesNo + kit::vbQuestion,
                                      QStringLiteral("Вопрос"));
            Метка(9).setCaption(QString::number(a));
        };
        Кнопка2.Click = [this] {
            // Written before the division by zero, so this text stays in the label if the error
            // ends the handler, and is replaced only if Div returns.
            Метка(9).setCaption(QStringLiteral("до ошибки"));
            kit::Div(1, 0);
            Метка(9).setCaption(QStringLiteral("после ошибки"));
        };
        Кнопка3.Click = [this] {
            Текст1.setText(Текст1.Text());                 // same text: no Change
            Комбо1.setText(QStringLiteral("б"));           // Change, never Click
            // Index 2 is "в", so at the next press setting "б" is a change once more.
            Комбо1.setListIndex(2);                        // Click
            Комбо2.setText(QStringLiteral("нет такого"));  // refused
        };

        kit::Menu* m = addMenu(QStringLiteral("Тест"), QStringLiteral("&Тест"));
        kit::Menu* cmd =
            m->addItem(QStringLiteral("Команда"), QStringLiteral("&Команда"), QKeySequence(QStringLiteral("Ctrl+K")));
        cmd->Click = [this] { bump(10); };
        kit::Menu* off = m->addItem(QStringLiteral("Выключенная"), QStringLiteral("&Выключенная"),
                                    QKeySequence(QStringLiteral("Ctrl+D")));
        off->setEnabled(false);
        // The handler is there to be missed: its text in label 10 would show that Ctrl+D or a
        // click reached a disabled command.
        off->Click = [this] { Метка(10).setCaption(QStringLiteral("не должно быть")); };
    }

    // Key preview: the window sees every key first; it turns "x" into "5".
    void Form_KeyPress(int& key) override
    {
        // Counts the key before any box can drop it. An "x" typed into Текст1 arrives there as "5"
        // and passes its digit filter, which would have dropped the "x".
        bump(11);
        if (key == 'x') key = '5';
    }

private:
    // The count lives in the caption itself. A caption that is not a number reads as 0, so the
    // next bump makes it 1.
    void bump(int i) { Метка(i).setCaption(QString::number(Метка(i).Caption().toInt() + 1)); }
    int m_opt = 0;
};

KIT_FORM(ТестоваяФорма, "ТестоваяФорма")

}  // namespace
