// Reinforced buttress thread 3°/45°: the two pitches of a diameter, the depth,
// the diameters and root radius, and the designation with the standard.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class Buttress45Window : public kit::Form {
public:
    Buttress45Window();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Fills the two pitches of the chosen diameter and selects the larger.
    void Шаг();
    // Recomputes the seven labels.
    void AA();

    kit::Image Picture1;
    kit::ListBox Список1;
    kit::Label Метка1;
    kit::OptionButton Опция1, Опция2;
    kit::PictureBox Рисунок1;
    kit::Image Изображение1, Изображение2;
    kit::Label Метка2, Метка3, Метка4, Метка5, Метка6, Метка9;
    kit::Label Метка8;
    kit::ListBox Список2;
    kit::Label Метка7;
    kit::CommandButton Комманда1;

    // The sizes of the picked diameter and pitch, and the designation.
    kit::Results результаты{*this, {&Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка9}};
};
