// Oxygen-cutting allowances window: allowance per side, its deviation and
// the marking-out allowance of a blank cut from steel sheet.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class GasCuttingWindow : public kit::Form {
public:
    GasCuttingWindow();

    void Form_Load() override;
    // Writes the three results for the steel, method and bands chosen.
    void AAA();

    kit::Label Метка1;
    kit::Frame Рамка1;
    kit::Label Метка2;
    kit::ComboBox Комбо1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка3;
    kit::ComboBox Комбо2;
    kit::Label Метка4;
    kit::ComboBox Комбо3;
    kit::Label Метка7;
    kit::TextBox Текст1, Текст2;
    kit::Label Метка5, Метка6;
    kit::TextBox Текст3;
    kit::CommandButton Комманда2;

    kit::Results результаты{*this, {&Текст1, &Текст2, &Текст3}};
};
