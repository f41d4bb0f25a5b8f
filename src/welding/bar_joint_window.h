// Welded bars: a butt joint of two round bars with a two-sided bevel; seam
// width and the electrode and wire consumption of n seams.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "welding/consumables_panel.h"

class BarJointWindow : public kit::Form {
public:
    BarJointWindow();

    void Form_Load() override;
    void AA();
    void Условие();

    kit::Frame Рамка1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5, Метка6, Метка7, Метка8;
    kit::ComboBox Комбо2;
    kit::TextBox Текст2, Текст3, Текст4, Текст5, Текст1;
    kit::ComboBox Комбо1, Комбо3;
    kit::Label Метка9;
    kit::Image Рисунок1;
    kit::Frame Рамка3;
    kit::ComboBox Комбо6, Комбо7;
    kit::Frame Рамка4;
    kit::ComboBox Комбо8;
    kit::Label Метка13;
    kit::Frame Рамка2;
    kit::Label Метка10, Метка11, Метка12;
    kit::TextBox Текст6, Текст7, Текст8;
    kit::CommandButton Комманда1, Комманда2;

    // The seam width and the two masses.
    kit::Results результаты{*this, {&Текст6, &Текст7, &Текст8}};

private:
    welding::ConsumablesPanel расходники;
};
