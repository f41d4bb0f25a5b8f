// Stud length window: the joint by its picture, the stud standard, thread,
// washers and nuts; the allowance over A, the largest A and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class StudLengthWindow : public kit::Form {
public:
    StudLengthWindow();

    void Form_Load() override;

    void DD_Click();
    void Изображение3_Click();
    void Изображение4_Click();
    void Комбо1_Click();
    void Комбо2_Click();
    void Комбо3_Click();
    void Комбо4_Click();
    void Комбо5_Click();
    void Текст2_Change();

    void AA();
    void LLLL();

    kit::PictureBox Рисунок1;
    kit::Image Изображение2, Изображение1;
    kit::ComboBox Комбо3, Комбо2, Комбо4, Комбо5;
    kit::Label Метка5, Метка6, Метка7, Метка8, Метка9;
    kit::Frame Рамка1;
    kit::Image Изображение3, Изображение4;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox DD;
    kit::TextBox Текст2;
    kit::Label Метка10, Метка11, Метка12;
    kit::CommandButton Комманда2;
    kit::TextBox Параметры;

    // The nut, washer and run-out heights on the drawing, the largest A and
    // the designation.
    kit::Results результаты{
        *this, {&Метка5, &Метка6, &Метка7, &Метка8, &Метка9, &Метка11, &Метка12}, std::nullopt};

private:
    void joint(bool насквозь);
    void заполнитьГайки(kit::ComboBox& список);
    double d = 0, Lmin = 0, Lmax = 0;
};
