// Corrosion-resistant steel pipes of three standards: the mass of a length
// or the length of a mass by diameter, wall and grade density, and the
// designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class StainlessPipesWindow : public kit::Form {
public:
    StainlessPipesWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Grades and diameters of the chosen standard, walls of the chosen
    // diameter (and, for welded pipes, grade).
    void Stal();
    void Diam();
    void Stenka();
    // Result and designation.
    void AA();

    kit::Image Picture1;
    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4, Опция5;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка2;
    kit::ListBox Список1;
    kit::Label Метка3;
    kit::ListBox Список2;
    kit::Label Метка4;
    kit::ComboBox Комбо1;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::TextBox Текст2;
    kit::Label Метка7;
    kit::TextBox Текст3;
    kit::Line Строка1, Строка2;
    kit::TextBox Текст4;
    kit::CommandButton Комманда1;

    // The result and the designation.
    kit::Results результаты{*this, {&Текст3, &Текст4}, std::nullopt};
    shared::РежимДлины режимДлины{Текст2};
};
