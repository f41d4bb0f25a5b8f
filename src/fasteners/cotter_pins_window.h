// Cotter pins window: material, coating and thickness, nominal diameter and
// length, the dimensions on the drawing, the batch mass and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class CotterPinsWindow : public kit::Form {
public:
    CotterPinsWindow();

    void Form_Load() override;

    void Комбо1_Click();
    void Комбо2_Click();
    void Комбо4_Click();

    void Dlina();
    void Stal();
    void Raschet();

    kit::Label Метка8;
    kit::ComboBox Комбо1;
    kit::Label Метка9;
    kit::Label Метка10;
    kit::ComboBox Комбо2;
    kit::Label Метка11;
    kit::Label Метка12;
    kit::ComboBox Комбо3;
    kit::Label Метка15;
    kit::Label Метка13;
    kit::ComboBox Комбо4;
    kit::Label Метка14;
    kit::ComboBox Комбо5;
    kit::Label Метка17;
    kit::TextBox Текст2;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5, Метка6, Метка7;
    kit::Label Метка16;
    kit::TextBox Текст1;
    kit::TextBox Текст3;
    kit::CommandButton Комманда2;

    Поверх::КнопкаПоверх пин;

    // The dimensions on the drawing, the designation and the mass.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Метка7, &Текст3, &Текст1}, std::nullopt};

    // The factor of the material picked last.
    double Множитель = 1;
};
