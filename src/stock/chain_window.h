// Round-link chain window: from the mass, the length or the number of links
// of a steel chain, the other two, for links of given length, width and wire.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class ChainWindow : public kit::Form {
public:
    ChainWindow();

    void Form_Load() override;
    // The captions of the given value and of the results for the chosen
    // mode and unit.
    void Расчет();
    // Computes the results, or offers the "?" button.
    void AA();
    // Why the last run gave no result (empty when there is nothing to say).

    kit::Image Изображение1;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2, Опция3;
    kit::Label Метка9;
    kit::ComboBox Комбо1;
    kit::Frame Рамка2;
    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextBox Текст3;
    kit::Label Метка4;
    kit::TextBox Текст4;
    kit::Frame Рамка3;
    kit::Label Метка7;
    kit::TextBox Текст5;
    kit::Label Метка6;
    kit::TextBox Текст6;
    kit::Label Метка5;
    kit::TextBox Текст7;
    kit::CommandButton Комманда1;
    Поверх::КнопкаПоверх пин;

    // The number of links, the mass and the length.
    kit::Results результаты{*this, {&Текст5, &Текст6, &Текст7}};

private:
    void Опция3_Click();
};
