// The taper thread of valves and gas cylinders (W).
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class ValveTaperWindow : public kit::Form {
public:
    ValveTaperWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void AA();

    kit::Image Изображение1;
    kit::Label Метка1;
    kit::ListBox Список1;
    kit::Label Метка3, Метка4, Метка5, Метка2, Метка8, Метка6, Метка7, Метка9;
    kit::CommandButton Комманда1;
    kit::Image Picture1;

    // The sizes of the picked size.
    kit::Results результаты{*this, {&Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Метка9}};
};
