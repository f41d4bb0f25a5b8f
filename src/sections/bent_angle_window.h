// Bent angles window: equal or unequal legs of two steel groups, the chosen
// size cut into boxes on the drawing, the area and the mass block.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

#include <span>
#include <string_view>

class BentAngleWindow : public kit::Form {
public:
    BentAngleWindow();

    void Form_Load() override;
    // Cuts the chosen item into the boxes and computes the area and the result.
    void AA();
    void Г1();
    void Г2();
    void Г3();
    void Г4();

    sections::БлокМассы блок;
    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
    kit::Frame Рамка3;
    kit::OptionButton Опция5, Опция6;
    kit::Label Метка1;
    kit::ComboBox N;
    kit::Label Метка6;
    kit::TextBox FF;
    kit::PictureBox Рисунок1;
    kit::TextBox b1, S, R1, b;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The sizes cut from the item, the area and the mass or length.
    kit::Results результаты{*this, {&b, &b1, &S, &R1, &FF, блок.Результаты[0].get()}};

private:
    void заполнить(std::span<const std::string_view> список);
};
