// Round thread: the pitch of a diameter's band, the diameters and the
// profile height of the screw or the nut, and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class RoundThreadWindow : public kit::Form {
public:
    RoundThreadWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Recomputes the five drawing labels and the designation.
    void AA();

    kit::Image Picture1;
    kit::ListBox Список1;
    kit::Frame Рамка1;
    kit::OptionButton Опция2, Опция1;
    kit::PictureBox Рисунок1;
    kit::Image Изображение1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5;
    kit::Label Метка6;
    kit::CommandButton Комманда1;

    // The sizes of the picked diameter and its designation.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6}};
};
