// Spring retaining rings for shafts: the ring and groove of a nominal shaft
// diameter written on the drawings, the batch mass and the designation by
// execution, accuracy class and steel.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class RetainingRingsWindow : public kit::Form {
public:
    RetainingRingsWindow();

    void Form_Load() override;

    void Список1_Click();
    void Комбо1_Click();
    void AA();

    kit::Label Метка1;
    kit::ListBox Список1;
    kit::PictureBox Рисунок1;
    kit::Image Изображение2, Изображение1, Изображение3;
    kit::Label Метка0, Меткаd2, МеткаAA, МеткаL, Меткаd3, МеткаL1, Меткаb, Меткаs, МеткаD, МеткаD1, Меткаm, Меткаh;
    kit::Label Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка3;
    kit::ComboBox Комбо2;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::TextBox Текст2;
    kit::Label Метка8;
    kit::TextBox Текст3;
    kit::CommandButton Комманда1;

    // The ring and groove on the drawings, the mass and the designation.
    kit::Results результаты{*this,
                            {&Метка0, &Меткаd2, &МеткаAA, &МеткаL, &Меткаd3, &МеткаL1, &Меткаb, &Меткаs, &МеткаD,
                             &МеткаD1, &Меткаm, &Меткаh, &Текст2, &Текст3}, std::nullopt};

private:
    // The drawing and labels of the execution selected in Комбо1.
    void показатьИсполнение();
};
