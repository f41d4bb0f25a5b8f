// Pipe threads with the 55° profile: the cylindrical thread (pitch,
// diameters, depth and designation G), the taper thread (R and Rc) and the
// taper thread of valves and gas cylinders (W).
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

class PipeWindow : public kit::Form {
public:
    PipeWindow();

    void Form_Load() override;
    void ATRZ();

    kit::Frame Рамка4;
    kit::ListBox Список3;
    kit::OptionButton Опция7, Опция8;
    kit::PictureBox Рисунок5;
    kit::Image Изображение4, Изображение5;
    kit::Label Метка19, Метка20, Метка21, Метка22, Метка23;
    kit::Label Метка24;
    kit::CommandButton Комманда1;
};

class PipeTaperWindow : public kit::Form {
public:
    PipeTaperWindow();

    void Form_Load() override;
    void ATK();

    kit::Frame Рамка6;
    kit::Image Изображение8;
    kit::ComboBox Комбо3;
    kit::Label Метка32, Метка33, Метка34, Метка35, Метка36, Метка37, Метка38, Метка39, Метка40;
    kit::CommandButton Комманда1;
};

class ValveTaperWindow : public kit::Form {
public:
    ValveTaperWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void AA();

    kit::Image Изображение1;
    kit::Label Метка1;
    kit::ListBox Список1;
    kit::Label Метка3, Метка4, Метка5, Метка2, Метка8, Метка6, Метка7, Метка9;
    kit::CommandButton Комманда1;
    kit::Image Picture1;
};
