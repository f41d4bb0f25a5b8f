// The line calculator: a small borderless window that evaluates a typed
// expression, keeps a history, formats the result to a chosen number of
// decimals, sends it to the main calculator and hides behind an icon.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "shell/line_calculator/calc.h"
#include "shell/line_calculator/tray_icon.h"

#include <cstdint>
#include <memory>

namespace shell {

class LineCalculatorWindow : public kit::Form {
public:
    // Created in tab order: the window opens with the focus in Комбо1.
    kit::ComboBox Комбо1{this, "Комбо1", {120, 960, 615, 315}};
    kit::ListBox Список2{this, "Список2", {120, 1320, 3975, 1200}};
    kit::TextBox Текст2{this, "Текст2", {840, 960, 3255, 300}};
    kit::TextBox Текст1{this, "Текст1", {120, 600, 3975, 300}};
    kit::TextBox Текст3{this, "Текст3", {120, 600, 3975, 300}};
    kit::CheckBox Проверка1{this, "Проверка1", {5000, 120, 1000, 255}, "Check1"};
    kit::CheckBox Проверка2{this, "Проверка2", {5000, 480, 1000, 255}, "Check2"};

    kit::Image кн_1_1{this, "кн_1_1", {120, 120, 360, 360}};
    kit::Image кн_2{this, "кн_2", {520, 120, 360, 360}};
    kit::Image кн_3{this, "кн_3", {920, 120, 360, 360}};
    kit::Image кн_4{this, "кн_4", {1320, 120, 360, 360}};
    kit::Image кн_5{this, "кн_5", {1720, 120, 360, 360}};
    kit::Image кн_6{this, "кн_6", {2120, 120, 360, 360}};
    kit::Image кн_8{this, "кн_8", {3320, 120, 360, 360}};
    kit::Image кн_7{this, "кн_7", {3720, 120, 360, 360}};

    // The raised frame: white left and top edges, dark right and bottom.
    kit::Line Строка3{this, "Строка3", 0, 0, 0, 2640};
    kit::Line Строка4{this, "Строка4", 0, 0, 4200, 0};
    kit::Line Строка1{this, "Строка1", 4190, 0, 4190, 2640};
    kit::Line Строка2{this, "Строка2", 0, 2640, 4200, 2640};

    LineCalculatorWindow();
    ~LineCalculatorWindow() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

    // The notification-area icon (tests act on it).
    TrayIcon* tray() const { return cTray.get(); }

private:
    void fMove(int button);
    void Кнопки();
    void Равно();
    static QString StrRep(const QString& text, const QString& find, const QString& replacement);
    void cTray_OnIcon(int16_t code);

    void wireButton(kit::Image& button, const std::function<QString()>& hover, const std::function<QString()>& pressed,
                    const std::function<QString()>& tip);
    void show(kit::Image& button, const QString& holder);
    bool shows(const kit::Image& button, const QString& holder) const;
    void setCompact(bool compact);
    void focusExpression();

    std::unique_ptr<Calc> cCalc;
    std::unique_ptr<TrayIcon> cTray;
    int16_t MoveX = 0, MoveY = 0;
    bool Moving = false;
};

}  // namespace shell
