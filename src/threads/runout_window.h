// Thread run-outs, undercuts, grooves and chamfers after ГОСТ 10549-80 for
// five thread kinds.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class RunoutWindow : public kit::Form {
public:
    RunoutWindow();

    void Form_Load() override;
    void tip();
    void AA();

    kit::Label Метка12;
    kit::Label Метка10;
    kit::ComboBox Комбо3;
    kit::Label Метка1;
    kit::ComboBox Комбо2;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо4;
    kit::Label Метка3;
    kit::ComboBox Комбо5;
    kit::Label Метка4;
    kit::ComboBox Комбо6;
    kit::ComboBox Комбо7;
    kit::Frame Рамка1;
    kit::PictureBox Рисунок1;
    kit::Label Метка5, Метка6;
    kit::Frame Рамка2;
    kit::PictureBox Рисунок2;
    kit::Label Метка7, Метка8, Метка9;
    kit::Label Метка11;
    kit::TextBox Param;
    kit::CommandButton Комманда1;
    kit::Array<kit::Image> Изображение1, Изображение2;

    // The undercut, run-out, groove width and diameter and chamfer of the choice.
    kit::Results результаты{*this, {&Метка5, &Метка6, &Метка7, &Метка8, &Метка9}, std::nullopt};

private:
    // The lookup with the list `изменённый` taken as chosen nothing.
    void показать(const kit::ComboBox* изменённый);
};
