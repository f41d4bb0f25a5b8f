// Electrode consumption by norms for butt, tee and corner joints of steel
// structures: the tabulated norm scaled to the seam length, position, seam
// kind and the brand's coefficient.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class NormElectrodesWindow : public kit::Form {
public:
    NormElectrodesWindow();

    void Form_Load() override;
    void Соединение();
    void AA();

    kit::Label Метка5;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Frame Рамка1;
    kit::PictureBox Рисунок1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка8;
    kit::ComboBox Комбо4;
    kit::Label Метка3;
    kit::TextBox Текст2;
    kit::Label Метка11;
    kit::ComboBox Комбо6;
    kit::Label Метка12, Метка13;
    kit::Label Метка4;
    kit::TextBox Текст1;
    kit::CommandButton Комманда1;

    // The electrode mass.
    kit::Results результаты{*this, {&Текст2}, std::nullopt};
};
