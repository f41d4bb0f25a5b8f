// Metric taper thread: pitch, diameters in the reference plane, working
// height and lengths of a size, beside the drawing of the joint.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class MetricTaperWindow : public kit::Form {
public:
    MetricTaperWindow();

    void Form_Load() override;
    // Recomputes the nine labels from the size box.
    void AMK();

    kit::Frame Рамка7;
    kit::Image Изображение9;
    kit::ComboBox Комбо4;
    kit::Label Метка41, Метка42, Метка43, Метка44, Метка45, Метка46, Метка47, Метка48, Метка49;
    kit::CommandButton Комманда1;

    // The sizes of the picked size and its designation.
    kit::Results результаты{*this,
                            {&Метка41, &Метка42, &Метка43, &Метка44, &Метка45, &Метка46, &Метка47, &Метка48, &Метка49}};
};
