// Metric thread for instruments: the fine pitches of 271 diameters and the
// profile dimensions over the drawing of the metric profile.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class InstrumentThreadWindow : public kit::Form {
public:
    InstrumentThreadWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Fills the pitches of the chosen diameter and selects the coarsest.
    void Shag();
    // Recomputes the labels and the designation.
    void AA();

    kit::Image Picture1;
    kit::ListBox Список1;
    kit::Label Метка2;
    kit::ListBox Список2;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::PictureBox Рисунок1;
    kit::Image Изображение1;
    kit::Label h, D1, D2, D3, P, Метка3;
    kit::Label Метка1;
    kit::CommandButton Комманда1;

    // The sizes of the picked diameter and pitch, and the designation.
    kit::Results результаты{*this, {&h, &D1, &D2, &D3, &P, &Метка3, &Метка1}};
};
