// Screw length window: one of eight screws through the clamped part into a
// tapped hole; the washer, the screw-in depth by the tapped part's material,
// the largest A and the designation of the screw to order.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class ScrewLengthWindow : public kit::Form {
public:
    ScrewLengthWindow();

    void Form_Load() override;

    void Изображение1_Click(int индекс);
    void Метка1_Click(int индекс);
    void DD_Click();
    void Комбо2_Click();
    void Комбо3_Click();
    void Текст2_Change();

    void PPP();
    void DDD();
    void AA();

    kit::Frame Рамка2;
    kit::Array<kit::Label> Метка1;
    kit::Array<kit::Image> Изображение1;
    kit::PictureBox Рисунок1;
    kit::Image Изображение3;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка3, Метка4, Метка6;
    kit::ComboBox Комбо3;
    kit::Label Метка5, Метка7;
    kit::ComboBox DD;
    kit::Label Метка10;
    kit::TextBox Текст2;
    kit::Label Метка11, Метка12;
    kit::CommandButton Комманда2;
    kit::TextBox Параметр;
    kit::Array<kit::Image> Изображение2;

    // The washer height, the screw-in length, the largest A and the
    // designation.
    kit::Results результаты{*this, {&Метка3, &Метка4, &Метка11, &Метка12}, std::nullopt};

private:
    void выбрать(int индекс);
    int винт = 0;  // the chosen screw, an index of fasteners::винтыДлины
    double d = 0;
};
