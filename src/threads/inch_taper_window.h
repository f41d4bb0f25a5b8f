// The inch taper thread with the 60° profile.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class InchTaperWindow : public kit::Form {
public:
    InchTaperWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void AA();

    kit::Image Изображение1;
    kit::ComboBox Комбо1;
    kit::Label Метка2, Метка3, Метка4, Метка9, Метка1, Метка5, Метка6, Метка7, Метка8;
    kit::Label Нитки, Метка10;
    kit::CommandButton Комманда1;
    kit::Image Picture1;

    // The sizes of the picked size and its designation.
    kit::Results результаты{*this, {&Метка2, &Метка3, &Метка4, &Метка9, &Метка1, &Метка5, &Метка6, &Метка7, &Метка8, &Нитки}};
};
