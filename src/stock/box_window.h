// Rectangular box window: total surface area, volume and mass of a box of
// length, width and height in one unit.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class BoxWindow : public kit::Form {
public:
    BoxWindow();

    void Form_Load() override;
    // Recomputes the three results.
    void AA();

    kit::Label Метка3;
    kit::TextBox Длина;
    kit::Label Метка4;
    kit::TextBox Ширина;
    kit::Label Метка5;
    kit::TextBox Высота;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка10;
    kit::ComboBox Комбо3;
    kit::CommandButton Комманда1;
    kit::Label Метка6;
    kit::TextBox Площадь;
    kit::Label Текст1, Метка7;
    kit::TextBox Объем;
    kit::Label Текст2, Метка8;
    kit::TextBox Масса;
    kit::Label Текст3;
    Поверх::КнопкаПоверх пин;

    // The area, the volume and the mass.
    kit::Results результаты{*this, {&Площадь, &Объем, &Масса}};
};
