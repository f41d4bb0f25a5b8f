// Steel pipe blanks for machining: hot- or cold-deformed, the mass of a
// length or the length of a mass by diameter and wall, and the designation
// with the steel grade.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class BlankPipesWindow : public kit::Form {
public:
    BlankPipesWindow();

    void Form_Load() override;
    // Grades and diameters of the chosen kind, walls of the chosen diameter.
    void Metall();
    void Diametr();
    void Stenka();
    // Result and designation.
    void AA();

    kit::Label Метка20;
    kit::ListBox Список1;
    kit::Label Метка18;
    kit::ListBox Список2;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
    kit::Label Метка4;
    kit::TextBox L;
    kit::Label Метка6;
    kit::TextBox K;
    kit::TextBox Текст13;
    kit::Label Метка19;
    kit::TextBox Текст12;
    kit::CommandButton Комманда2;

    // The result and the designation.
    kit::Results результаты{*this, {&Текст12, &Текст13}, std::nullopt};
    shared::РежимДлины режимДлины{K};
};
