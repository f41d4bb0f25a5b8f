// Channels window: hot-rolled steel channels of five series, the section's
// dimensions on its drawing, and the mass block.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

class ChannelsWindow : public kit::Form {
public:
    ChannelsWindow();

    void Form_Load() override;
    // Looks the chosen channel up, fills the dimension fields and the result.
    void AA();
    // Shows the drawing of the selected series; empties the list, the
    // fields and the result.
    void Очистить();

    sections::БлокМассы блок;
    kit::PictureBox Рисунок3;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6, Опция7;
    kit::Image Рисунок2, Рисунок1;
    kit::TextBox h, b, s, t, R1, r, bs;
    kit::ComboBox N;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The sizes of the chosen channel and the mass or length.
    kit::Results результаты{*this, {&h, &b, &s, &t, &R1, &r, &bs, блок.Результаты[0].get()}};

private:
    void серия(kit::OptionButton& опция);
};
