// Developed-length window: the straightened length of sheet, strip, pipe and
// bar bent to one of seven shapes.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <array>

class DevelopedLengthWindow : public kit::Form {
public:
    DevelopedLengthWindow();

    void Form_Load() override;
    // Hides every sketch, resets the captions and shows every input.
    void Рисунки();
    void Комманда1_Click();

    kit::OptionButton Опция6, Опция7;
    kit::PictureBox Рисунок01, Рисунок02, Рисунок03, Рисунок04, Рисунок05, Рисунок6, Рисунок7;
    kit::PictureBox Рисунок0;
    kit::OptionButton Опция1, Опция2, Опция3, Опция4, Опция5, Опция8, Опция9;
    kit::PictureBox Рисунок1, Рисунок2, Рисунок3, Рисунок4, Рисунок5, Рисунок8, Рисунок9;
    kit::Label Метка8, Метка9, Метка10, Метка11, Метка12, Метка13;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5, Метка6;
    kit::TextBox Текст1, Текст2, Текст3, Текст4, Текст5, Текст6;
    kit::Label Метка7;
    kit::TextBox Текст7;
    kit::CommandButton Комманда1, Комманда2;

    kit::Results результаты{*this, {&Текст7}};

private:
    void форма(int номер);
    void материал();
};
