// Bent channels window: equal or unequal flanges of two steel kinds, the
// chosen size cut into boxes on its sketch, the area and the mass block.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

class BentChannelWindow : public kit::Form {
public:
    BentChannelWindow();

    void Form_Load() override;
    // Cuts the chosen item into the boxes and computes the area and the result.
    void Пересчет();
    // Fill N with a size list and choose its first item.
    void Г1();
    void Г2();
    void Г3();
    void Г4();

    sections::БлокМассы блок;
    kit::Label Метка3, Метка4, Метка5;
    kit::PictureBox Рисунок1, Рисунок3;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6;
    kit::PictureBox Рисунок4, Рисунок2;  // Рисунок2 covers Рисунок4 while visible
    kit::TextBox h, b, b1, S, R1;
    kit::Label Метка7;
    kit::ComboBox N;
    kit::Label Метка6;
    kit::TextBox FF;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The sizes cut from the item, the area and the mass or length.
    kit::Results результаты{*this, {&h, &b, &b1, &S, &R1, &FF, блок.Результаты[0].get()}};

private:
    void заполнить(int список);
};
