// Welded steel pipes for main gas and oil pipelines: the mass of a length or
// the length of a mass by type, diameter and wall, and the designation with
// the strength class and the heat treatment.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class PipelinePipesWindow : public kit::Form {
public:
    PipelinePipesWindow();

    void Form_Load() override;
    // Diameters of the chosen type, walls of the chosen diameter.
    void Diam();
    void Sten();
    // Result and designation.
    void AA();

    kit::Label Метка7;
    Поверх::КнопкаПоверх пин;
    kit::Frame Рамка7;
    kit::OptionButton Опция1, Опция2, Опция3;
    kit::Label Метка20;
    kit::ComboBox Комбо3;
    kit::Label Метка18;
    kit::ComboBox Комбо4;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка3, Метка2;
    kit::ComboBox Комбо2;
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

private:
    int тип() const;
};
