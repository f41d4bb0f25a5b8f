// The taper pipe thread with the 55° profile (R and Rc).
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class PipeTaperWindow : public kit::Form {
public:
    PipeTaperWindow();

    void Form_Load() override;
    void ATK();

    kit::Frame Рамка6;
    kit::Image Изображение8;
    kit::ComboBox Комбо3;
    kit::Label Метка32, Метка33, Метка34, Метка35, Метка36, Метка37, Метка38, Метка39, Метка40;
    kit::Label Нитки, Метка41;
    kit::CommandButton Комманда1;

    // The sizes of the size named and its designation.
    kit::Results результаты{*this,
                            {&Метка32, &Метка33, &Метка34, &Метка35, &Метка36, &Метка37, &Метка38, &Метка39, &Метка40, &Нитки}};
};
