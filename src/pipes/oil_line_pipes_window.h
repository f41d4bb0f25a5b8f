// Seamless steel pipes for oil and fuel lines: the mass of a length or the
// length of a mass by grade, diameter and wall, and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class OilLinePipesWindow : public kit::Form {
public:
    OilLinePipesWindow();

    void Form_Load() override;
    // Diameters of the chosen grade's range, walls of the chosen diameter.
    void Diam();
    void Sten();
    // Result and designation.
    void AA();

    kit::Label Метка7;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка20;
    kit::ComboBox Комбо3;
    kit::Label Метка18;
    kit::ComboBox Комбо4;
    kit::Frame Рамка1;
    kit::OptionButton Опция4, Опция5;
    kit::Label Метка4;
    kit::TextBox L;
    kit::Label Метка6;
    kit::TextBox K;
    kit::Label Метка5;
    kit::TextBox Текст12, Текст1;
    kit::CommandButton Комманда2;

    // The result and the designation.
    kit::Results результаты{*this, {&Текст12, &Текст1}, std::nullopt};
    shared::РежимДлины режимДлины{K};
};
