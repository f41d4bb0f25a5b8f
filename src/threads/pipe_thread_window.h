// The cylindrical pipe thread with the 55° profile: pitch, diameters, depth
// and designation G.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "threads/wire_block.h"

class PipeThreadWindow : public kit::Form {
public:
    PipeThreadWindow();

    void Form_Load() override;
    void ATRZ();

    kit::Frame Рамка4;
    kit::ListBox Список3;
    kit::OptionButton Опция7, Опция8;
    kit::PictureBox Рисунок5;
    kit::Image Изображение4, Изображение5;
    kit::Label Метка19, Метка20, Метка21, Метка22, Метка23;
    kit::Label Метка24;
    kit::Label Нитки, Метка25;
    kit::CommandButton Комманда1;
    // The screw's size over three wires.
    threads::WireBlock ролики;

    // The sizes of the picked size, its designation, threads per inch and
    // the size over the wires.
    kit::Results результаты{*this,
                            {&Метка19, &Метка20, &Метка21, &Метка22, &Метка23, &Метка24, &Нитки, &ролики.Проволока,
                             &ролики.ПоРоликам}};
};
