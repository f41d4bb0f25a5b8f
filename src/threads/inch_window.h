// Inch threads: the cylindrical inch thread with the 55° profile and the
// inch taper thread with the 60° profile.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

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
};

class InchTaperWindow : public kit::Form {
public:
    InchTaperWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    void AA();

    kit::Image Изображение1;
    kit::ComboBox Комбо1;
    kit::Label Метка2, Метка3, Метка4, Метка9, Метка1, Метка5, Метка6, Метка7, Метка8;
    kit::CommandButton Комманда1;
    kit::Image Picture1;

private:
    void очистить();
};
