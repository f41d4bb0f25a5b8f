// A window used only by the runner's own scenarios: a size refused under 10
// (the refusal names its box) beside a box, a list box, a drop-down list
// and a button beside the list's drop-down (not under it), so that where a
// step's keys and clicks land shows.
#include "kit/controls.h"
#include "kit/numtext.h"
#include "kit/results.h"

namespace {

class ОкноОтказа : public kit::Form {
public:
    kit::TextBox Размер{this, "Размер", {120, 120, 1500, 285}};
    kit::TextBox Второй{this, "Второй", {120, 480, 1500, 285}};
    kit::ListBox Выбор{this, "Выбор", {120, 840, 1500, 600}};
    kit::ComboBox Марка{this, "Марка", {120, 1560, 1500, 315}, kit::ComboBox::DropDownList};
    kit::CommandButton Кнопка{this, "Кнопка", {1800, 2000, 1500, 375}, QStringLiteral("Считать")};
    kit::TextBox Итог{this, "Итог", {1800, 120, 1500, 285}};
    kit::Label Нажатия{this, "Нажатия", {1800, 480, 1500, 255}, QStringLiteral("0")};
    kit::Results итоги{*this, {&Итог}};

    ОкноОтказа() : kit::Form(QStringLiteral("ОкноОтказа"))
    {
        setCaption(QStringLiteral("Отказ"));
        setClientSize(3600, 2500);
        // Centred, as some of the program's boxes are: a click into it still
        // lands after its text.
        Второй.setAlignment(kit::AlignCenter);
        Выбор.AddItems({QStringLiteral("Сталь"), QStringLiteral("Медь")});
        Выбор.setListIndex(0);
        Марка.AddItems({QStringLiteral("Ст3"), QStringLiteral("Ст20"), QStringLiteral("Сч15")});
        Марка.setListIndex(0);
        Размер.Change = Выбор.Click = Марка.Click = [this] { счёт(); };
        Кнопка.Click = [this] {
            Нажатия.setCaption(QString::number(Нажатия.Caption().toInt() + 1));
            счёт();
        };
    }

    void счёт()
    {
        итоги.run([&] {
            kit::needFilled({&Размер});
            double d = 0;
            if (!kit::tryParseNumber(Размер.Text(), &d)) throw kit::Failed{{}, nullptr};
            if (d < 10) throw kit::Failed{QStringLiteral("Уточните размер, он должен быть не менее 10!"), &Размер};
            Итог.setText(kit::formatNumber(d * 2));
        });
    }
};

KIT_FORM(ОкноОтказа, "ОкноОтказа")

}  // namespace
