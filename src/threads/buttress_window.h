// Buttress thread 3°/30°: pitches by diameter, the depth and the diameters of
// the screw or the nut, and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class ButtressWindow : public kit::Form {
public:
    ButtressWindow();

    void Form_Load() override;
    // Fills the pitches of the chosen diameter and selects the preselected one.
    void Шаг_уп();
    // Recomputes the six labels.
    void AUP();

    kit::Frame Рамка5;
    kit::ListBox Список4;
    kit::Label Метка25;
    kit::ListBox Список5;
    kit::OptionButton Опция9, Опция10;
    kit::PictureBox Рисунок6;
    kit::Image Изображение6, Изображение7;
    kit::Label Метка27, Метка28, Метка29, Метка31, Метка30;
    kit::Label Метка26;
    kit::CommandButton Комманда1;

    // The sizes of the picked diameter and pitch, and the designation.
    kit::Results результаты{*this, {&Метка26, &Метка27, &Метка28, &Метка29, &Метка30, &Метка31}};
};
