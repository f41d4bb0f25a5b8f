// The window the dialogue's tests drive (a hidden box first, two boxes, an
// editable list, a list box, a drop-down list, a text area, a button, a
// caption, an option, a check box and two computations), and what those
// tests do with it as a user and look at.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/results.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

namespace dialogue_window {

// A window that computes on every change of its size (a text box, or a list
// one types into) and on a button: a size under 10 is refused, naming the
// size; an emptied size gives nothing.
class ОкноНабора : public kit::Form {
public:
    // First in the focus chain and never shown: no word waits in it.
    kit::TextBox Скрытое{this, "Скрытое", {1800, 2450, 1500, 285}};
    kit::TextBox Размер{this, "Размер", {120, 120, 1500, 285}, QStringLiteral("50")};
    kit::TextBox Угол{this, "Угол", {120, 480, 1500, 285}, QStringLiteral("28")};
    kit::ComboBox Список{this, "Список", {120, 840, 1500, 315}};
    kit::CommandButton Считать{this, "Считать", {120, 1200, 1500, 375}, QStringLiteral("Считать")};
    kit::TextBox Итог{this, "Итог", {1800, 120, 1500, 285}};
    kit::TextBox Второй{this, "Второй", {1800, 480, 1500, 285}};
    kit::ListBox Выбор{this, "Выбор", {1800, 840, 1500, 800}};
    kit::Label Подпись{this, "Подпись", {120, 1700, 1500, 255}, QStringLiteral("Подпись")};
    kit::OptionButton Вариант{this, "Вариант", {1800, 1700, 800, 255}, QStringLiteral("Вариант")};
    kit::CheckBox Флажок{this, "Флажок", {2700, 1700, 800, 255}, QStringLiteral("Флажок")};
    kit::ComboBox Марка{this, "Марка", {1800, 2000, 1500, 315}, kit::ComboBox::DropDownList};
    kit::TextArea Записка{this, "Записка", {120, 2000, 1500, 400}};
    kit::Results итоги{*this, {&Итог}};
    kit::Results вторые{*this, {&Второй}};

    ОкноНабора() : kit::Form(QStringLiteral("ОкноНабора"))
    {
        setClientSize(3600, 2550);
        Скрытое.setVisible(false);
        Список.AddItems({QStringLiteral("60"), QStringLiteral("80")});
        Выбор.AddItems({QStringLiteral("Сталь"), QStringLiteral("Медь")});
        Марка.AddItems({QStringLiteral("Ст3"), QStringLiteral("Ст20")});
        Размер.Change = Считать.Click = [this] { счёт(); };
        Список.Change = [this] { счёт(Список, Итог, итоги); };
    }

    bool считатьПриАктивации = false;
    void Form_Activate() override
    {
        if (считатьПриАктивации) счёт();
    }
    // What the window runs as it loads, set by a test before it opens.
    static std::function<void(ОкноНабора&)> приЗагрузке;
    void Form_Load() override
    {
        if (приЗагрузке) приЗагрузке(*this);
    }

    void счёт() { счёт(Размер, Итог, итоги); }
    void счёт(kit::Control& вход, kit::TextBox& итог, const kit::Results& набор)
    {
        набор.run([&] {
            kit::needFilled({&вход});
            double d = 0;
            if (!kit::tryParseNumber(вход.displayText(), &d)) throw kit::Failed{{}, nullptr};
            if (d < 10) throw kit::Failed{QStringLiteral("Уточните размер ") + вход.displayText(), &вход};
            итог.setText(kit::formatNumber(d * 2));
        });
    }
    // The angle into the second result: above 0, else a refusal that names
    // no box (wired by the tests that want it).
    void угол()
    {
        вторые.run([&] {
            kit::needFilled({&Угол});
            double x = 0;
            if (!kit::tryParseNumber(Угол.displayText(), &x)) throw kit::Failed{{}, nullptr};
            if (!(x > 0)) throw kit::Failed{QStringLiteral("Уточните количество")};
            Второй.setText(kit::formatNumber(x));
        });
    }
};

// Another window of the program: a box and a button.
class ОкноДругое : public kit::Form {
public:
    kit::TextBox Поле{this, "Поле", {120, 120, 1500, 285}};
    kit::CommandButton Кнопка{this, "Кнопка", {120, 600, 1500, 375}, QStringLiteral("Кнопка")};
    ОкноДругое() : kit::Form(QStringLiteral("ОкноДругое")) { setClientSize(1800, 1100); }
};

// What the input-error message says in these tests (each sets its own).
extern const QString kInputError;

// A user at the window: it opened from its menu command, keys, typing and
// the mouse, and what was said since the last look. A test's fixture calls
// start() as it sets up and finish() as it tears down.
class Driving {
public:
    ОкноНабора* w = nullptr;

    void start();
    void finish();
    // The window (again) from its menu command, as the user opens it; the
    // angle computes there, its refusal naming no box; the list computes
    // only where a test asks.
    void open(std::function<void(ОкноНабора&)> load = nullptr);
    // Typed over the box's whole text, key by key.
    void typeOver(kit::Control& c, const QString& keys);
    // One key, pressed and released in the control.
    void key(kit::Control& c, int k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // The focus into the control, then one key there.
    void keyIn(kit::Control& c, int k);
    // What was said since the last look, in order (the input-error message
    // as kInputError).
    QStringList said();
    // The focus is in the input, its whole text selected.
    void expectMending(kit::Control& c);
    // The code sets the size: said at once.
    void sizeByCode(const QString& text);
    // A mouse event of the window system's at `at` in the window.
    void mouse(QWidget* window, QPointF at, Qt::MouseButtons buttons, QEvent::Type type,
               Qt::MouseButton button = Qt::LeftButton);
    // Qt's record of a button held put right, for what follows.
    void releaseAll();

private:
    kit::Dialogue::InputErrorReport m_program = nullptr;
};

}  // namespace dialogue_window
