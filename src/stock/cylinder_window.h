// Cylinder and pipe window: total surface area, volume and mass of a solid
// cylinder or a pipe whose edges are sharp, chamfered or rounded.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class CylinderWindow : public kit::Form {
public:
    CylinderWindow();

    void Form_Load() override;
    // Computes the three results.
    void AA();
    // The sketch, the corner captions and boxes of the chosen body and edges.
    void Рисунок();

    Поверх::МеткаПоверх метка;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4, Опция5;
    kit::PictureBox Рисунок1;
    kit::Image И_Ц, И_ЦФ, И_ЦР, И_Т, И_ТФ, И_ТР;
    kit::CommandButton Комманда1, Комманда2;
    kit::Label Метка3;
    kit::TextBox Диаметр;
    kit::Label Метка4;
    kit::TextBox Диаметр_в;
    kit::Label Метка5;
    kit::TextBox Длина;
    kit::Label Метка11;
    kit::TextBox Текст4;
    kit::Label Метка12;
    kit::TextBox Текст5;
    kit::Label Метка13;
    kit::TextBox Текст6;
    kit::Label Метка14;
    kit::TextBox Текст7;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка10;
    kit::ComboBox Комбо3;
    kit::Line Строка1;
    kit::Label Метка6;
    kit::TextBox Площадь;
    kit::Label Текст1, Метка7;
    kit::TextBox Объем;
    kit::Label Текст2, Метка8;
    kit::TextBox Масса;
    kit::Label Текст3;

    // The area, the volume and the mass; emptied by any change of a size or
    // a shape, the unit captions stay.
    kit::Results результаты{*this, {&Площадь, &Объем, &Масса}};
};
