// Electric-welded steel pipes of four standards: the mass of a length or the
// length of a mass by diameter and wall, and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class WeldedPipesWindow : public kit::Form {
public:
    WeldedPipesWindow();

    void Form_Load() override;
    // Diameters of the chosen standard, walls of the chosen diameter.
    void Diam();
    void Stenka();
    // Result and designation.
    void AA();

    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2, Опция3, Опция6;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка20;
    kit::ListBox Комбо7;
    kit::Label Метка18;
    kit::ListBox Комбо8;
    kit::Frame Рамка2;
    kit::OptionButton Опция4, Опция5;
    kit::Label Метка4;
    kit::TextBox L;
    kit::Label Метка6;
    kit::TextBox K;
    kit::Label Метка19;
    kit::TextBox Текст12, Текст13;
    kit::CommandButton Комманда2;

    // The result and the designation.
    kit::Results результаты{*this, {&Текст12, &Текст13}, std::nullopt};
    shared::РежимДлины режимДлины{K};
};
