// The thread run-outs, undercuts and grooves of fasteners after ГОСТ 27148-86.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class FastenerRunoutWindow : public kit::Form {
public:
    FastenerRunoutWindow();

    void Form_Load() override;
    void AA();

    kit::Label Метка12;
    kit::Label Метка10;
    kit::ComboBox Комбо3;
    kit::Label Метка1;
    kit::ComboBox Комбо2;
    kit::Label Метка3;
    kit::ComboBox Комбо5;
    kit::Label Метка8;
    kit::ComboBox Комбо6;
    kit::Label Метка11;
    kit::ComboBox Комбо1;
    kit::Frame Рамка1;
    kit::PictureBox Рисунок1;
    kit::Label Метка2, Метка4;
    kit::Frame Рамка2;
    kit::PictureBox Рисунок2;
    kit::Label Метка5, Метка6, Метка9, Метка7;
    kit::CommandButton Комманда1;
    kit::Array<kit::Image> И1;

    // The run-out, undercut, groove diameter, widths and radius of the choice.
    kit::Results результаты{*this, {&Метка4, &Метка2, &Метка9, &Метка5, &Метка6, &Метка7}, std::nullopt};

private:
    void показать(const kit::ComboBox* изменённый);
};
