// Obliquely cut cylinder and pipe window: the height of the opposite side,
// the total and cut areas, the volume and the mass of a cylinder or pipe
// whose top is cut by a plane inclined to its base.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class CutCylinderWindow : public kit::Form {
public:
    CutCylinderWindow();

    void Form_Load() override;
    // Computes the five results, or explains why not.
    void AA();

    Поверх::МеткаПоверх метка;
    kit::Image Изображение2, Изображение1;
    kit::CommandButton Комманда1, Комманда2;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка10;
    kit::ComboBox Комбо3;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка3, Метка4, Метка5, Метка11;
    kit::TextBox Диаметр, Диаметр_в, Длина, Угол;
    kit::Line Строка1;
    kit::Label Метка12;
    kit::TextBox h;
    kit::Label Текст4, Метка15, Метка6;
    kit::TextBox Площадь;
    kit::Label Текст1, Метка13;
    kit::TextBox ПлощадьС;
    kit::Label Текст5, Метка7;
    kit::TextBox Объем;
    kit::Label Текст2, Метка8;
    kit::TextBox Масса;
    kit::Label Текст3;

    // The height h, both areas, the volume and the mass; emptied by any
    // change of an input, the unit captions stay.
    kit::Results результаты{*this, {&h, &Площадь, &ПлощадьС, &Объем, &Масса}};
};
