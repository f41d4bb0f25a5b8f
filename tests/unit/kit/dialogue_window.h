// The window the dialogue's tests drive: two boxes, an editable list, a
// list box, a button, a caption and two computations.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/numtext.h"
#include "kit/results.h"

#include <functional>

namespace dialogue_window {

// A window that computes on every change of its size (a text box, or a list
// one types into) and on a button: a size under 10 is refused, naming the
// size; an emptied size gives nothing.
class ОкноНабора : public kit::Form {
public:
    kit::TextBox Размер{this, "Размер", {120, 120, 1500, 285}, QStringLiteral("50")};
    kit::TextBox Угол{this, "Угол", {120, 480, 1500, 285}, QStringLiteral("28")};
    kit::ComboBox Список{this, "Список", {120, 840, 1500, 315}};
    kit::CommandButton Считать{this, "Считать", {120, 1200, 1500, 375}, QStringLiteral("Считать")};
    kit::TextBox Итог{this, "Итог", {1800, 120, 1500, 285}};
    kit::TextBox Второй{this, "Второй", {1800, 480, 1500, 285}};
    kit::ListBox Выбор{this, "Выбор", {1800, 840, 1500, 800}};
    kit::Label Подпись{this, "Подпись", {120, 1700, 1500, 255}, QStringLiteral("Подпись")};
    kit::Results итоги{*this, {&Итог}};
    kit::Results вторые{*this, {&Второй}};

    ОкноНабора() : kit::Form(QStringLiteral("ОкноНабора"))
    {
        setClientSize(3600, 2100);
        Список.AddItems({QStringLiteral("60"), QStringLiteral("80")});
        Выбор.AddItems({QStringLiteral("Сталь"), QStringLiteral("Медь")});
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

}  // namespace dialogue_window
