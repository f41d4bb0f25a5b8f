// Springs window: wire length, mass and mandrel of a compression or an
// extension coil spring; prints itself.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/change_order.h"

class SpringsWindow : public kit::Form {
public:
    SpringsWindow();

    void Form_Load() override;
    void Опция1_Click();
    void Опция2_Click();
    void Комманда1_Click();
    void Комманда3_Click();

    kit::OptionButton Опция1, Опция2;
    kit::Frame Рамка1;
    kit::Label Метка2;
    kit::TextBox D;
    kit::Label Метка3;
    kit::TextBox D1;
    kit::Label Метка4;
    kit::TextBox h;
    kit::Label Метка1;
    kit::TextBox t;
    kit::PictureBox Рисунок1, Рисунок2;
    kit::Label Метка6, Метка5;
    kit::TextBox L;
    kit::Label Метка7;
    kit::TextBox M;
    kit::Label Метка8;
    kit::TextBox Текст1;
    kit::CommandButton Комманда1, Комманда3, Комманда2;

    // The wire length, its mass and the mandrel diameter.
    kit::Results результаты{*this, {&L, &M, &Текст1}};

private:
    shared::ПорядокИзменений изменения;
};
