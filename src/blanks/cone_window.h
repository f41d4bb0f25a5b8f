// Cone window: the flat pattern of a truncated cone as a fan or an open
// ring with its sizes on the sketch; prints itself.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class ConeWindow : public kit::Form {
public:
    ConeWindow();

    void Form_Load() override;
    void Комманда1_Click();
    void Комманда3_Click();

    kit::Label Метка5;
    kit::PictureBox Рисунок1;
    kit::Label Метка2;
    kit::TextBox D;
    kit::Label Метка3;
    kit::TextBox D1;
    kit::Label Метка4;
    kit::TextBox h;
    kit::CommandButton Комманда1, Комманда3, Комманда2;
    kit::PictureBox Рисунок2;
    kit::TextBox Текст1, Текст2, Текст3, Текст4, Текст5;
    kit::PictureBox Рисунок3;
    kit::TextBox Текст11, Текст22, Текст33, Текст44, Текст55;

    // The fan pattern's and the ring pattern's sizes.
    kit::Results результаты{
        *this, {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст11, &Текст22, &Текст33, &Текст44, &Текст55}};
};
