// Welded pipes: the pipe-to-flange joints У5, У7 and У8; the outer leg or
// seam width and the electrode and wire consumption of n seams.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/change_order.h"
#include "welding/consumables_panel.h"

class PipeFlangeWindow : public kit::Form {
public:
    PipeFlangeWindow();

    void Form_Load() override;
    void AA();
    void Показать();
    void Рисунок();
    void Условия();

    kit::Frame Рамка1;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка7, Метка8, Метка9, Метка2, Метка12, Метка3, Метка5, Метка4;
    kit::ComboBox Комбо3, Комбо4;
    kit::TextBox Текст5;
    kit::ComboBox Комбо5, Комбо2;
    kit::TextBox Текст1, Текст3, Текст2;
    kit::Image РисунокУ5, РисунокУ7, РисунокУ8;
    kit::Label Метка_13, Метка6, Метка15;
    kit::TextBox Текст18, Текст4, Текст10;
    kit::CommandButton Комманда1;
    kit::Frame Рамка3;
    kit::ComboBox Комбо6, Комбо7;
    kit::Frame Рамка4;
    kit::ComboBox Комбо8;
    kit::Label Метка13;
    kit::Frame Рамка2;
    kit::Label Метка10, Метка14, Метка11, Метка16;
    kit::TextBox Текст6, Текст9, Текст7, Текст8;
    kit::CommandButton Комманда2;

    // The seam width or leg and the two masses; the leg K1 and the bevel
    // angle a pick sets are inputs.
    kit::Results результаты{*this, {&Текст6, &Текст7, &Текст8}};

private:
    shared::ПорядокИзменений изменения;
    welding::ConsumablesPanel расходники;
};
