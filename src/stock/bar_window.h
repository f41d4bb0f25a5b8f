// Bar window: section area of a round, hexagonal or square bar, and the
// mass of a batch of bars by length or the length of each bar by mass.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class BarWindow : public kit::Form {
public:
    BarWindow();

    void Form_Load() override;
    // Recomputes the area and the result from the boxes.
    void AAA();

    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4, Опция5;
    kit::PictureBox Рисунок1;
    kit::TextBox D;
    kit::Image Изображение3, Изображение1, Изображение2;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка9;
    kit::ComboBox Комбо1;
    kit::Label Метка7;
    kit::TextBox L;
    kit::Label Метка8;
    kit::TextBox K;
    kit::Line Строка1, Строка2;
    kit::Label Метка1, Метка6;
    kit::TextBox S1, M1;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The section area and the mass or length.
    kit::Results результаты{*this, {&S1, &M1}};
    shared::РежимДлины режимДлины{K};

private:
    void Опция1_Click();
    void Опция2_Click();
};
