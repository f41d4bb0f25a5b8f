// Welded pipes: the butt joints С17, С8 and С2; seam width and the electrode
// and wire consumption of n seams.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "welding/consumables_panel.h"

class PipeButtWindow : public kit::Form {
public:
    PipeButtWindow();

    void Form_Load() override;
    void AA();
    void Показать();
    void Стенка();
    void Рисунок();
    // False when the wall is refused for the joint (nothing is computed then).
    bool Условия();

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

private:
    void emptyResults();
    welding::ConsumablesPanel расходники;
};
