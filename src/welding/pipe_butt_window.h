// Welded pipes: the butt joints С17, С8 and С2; seam width and the electrode
// and wire consumption of n seams.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/change_order.h"
#include "welding/consumables_panel.h"

class PipeButtWindow : public kit::Form {
public:
    PipeButtWindow();

    void Form_Load() override;
    void AA();
    void Показать();
    void Стенка();
    void Рисунок();
    // The edges of the wall; a wall too thick for the joint is a failure.
    void Условия();

    kit::Frame Рамка1;
    kit::Label Метка1, Метка2, Метка7, Метка3, Метка4, Метка5, Метка6, Метка8, Метка9, Метка12;
    kit::ComboBox Комбо1, Комбо5, Комбо2;
    kit::TextBox Текст1, Текст2, Текст3, Текст4;
    kit::ComboBox Комбо3, Комбо4;
    kit::TextBox Текст5;
    kit::Image РисунокС17, РисунокС8, РисунокС2;
    kit::Frame Рамка4;
    kit::ComboBox Комбо8;
    kit::Label Метка13;
    kit::Frame Рамка3;
    kit::ComboBox Комбо6, Комбо7;
    kit::Frame Рамка2;
    kit::Label Метка10, Метка11, Метка14;
    kit::TextBox Текст6, Текст7, Текст8;
    kit::CommandButton Комманда1, Комманда2;

    // The seam width and the two masses.
    kit::Results результаты{*this, {&Текст6, &Текст7, &Текст8}};

private:
    shared::ПорядокИзменений изменения;
    // The seam width and masses of the inputs; throws what stops them.
    void Расчет();
    welding::ConsumablesPanel расходники;
};
