// The cylindrical inch thread with the 55° profile.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "threads/wire_block.h"

class InchWindow : public kit::Form {
public:
    InchWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void AA();

    kit::Label Метка1;
    kit::ListBox Список1;
    kit::Label Метка6;
    kit::OptionButton Опция7, Опция8;
    kit::PictureBox Рисунок5;
    kit::Image Изображение4, Изображение5;
    kit::Label Метка19, Метка20, Метка2, Метка3, Метка4;
    kit::Label Метка5;
    kit::CommandButton Комманда1;
    kit::Image Picture1;
    // The screw's size over three wires.
    threads::WireBlock ролики;

    // The sizes of the picked size, its designation and the size over the wires.
    kit::Results результаты{*this,
                            {&Метка19, &Метка20, &Метка2, &Метка3, &Метка4, &Метка5, &ролики.Проволока,
                             &ролики.ПоРоликам}};
};
