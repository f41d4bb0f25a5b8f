// Rectangular box window: total surface area, volume and mass of a box of
// length, width and height in one unit.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "shell/shared/on_top.h"

class BoxWindow : public kit::Form {
public:
    BoxWindow();

    void Form_Load() override;
    // Recomputes the three results, or empties them.
    void AA();
    void Очистить();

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
};
