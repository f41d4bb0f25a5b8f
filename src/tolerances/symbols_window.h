// Tolerance symbols window: the fifteen drawing signs of form and position
// tolerances; pointing at a sign names its group and its tolerances.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <array>
#include <memory>

class SymbolsWindow : public kit::Form {
public:
    SymbolsWindow();
    ~SymbolsWindow() override;

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

    // Shows the hint.
    void Имя();

    kit::Label Метка1;
    kit::Frame Рамка1;
    // Изображение1 .. Изображение15, in Рамка1.
    std::array<std::unique_ptr<kit::Image>, 15> Изображение;
    kit::Frame Рамка2;
    kit::Label Метка2;
    kit::Frame Рамка3;
    kit::Label Метка3;
    kit::Image Picture1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
