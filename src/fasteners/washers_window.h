// Washers window: flat washers of three standards and spring washers, by
// class or type and rod diameter, with the dimensions on a drawing, the mass
// of a batch and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class WashersWindow : public kit::Form {
public:
    WashersWindow();

    void Form_Load() override;

    // Handlers.
    void ВыборСтандарта(int индекс);  // И1_Click, М1_Click
    void Комбо1_Click();
    void DD_Click();

    // Procedures.
    void tip();
    void Parametr();
    void Ster();
    void AA();

    int ВидШайбы = 2;

    kit::Frame Рамка2;
    kit::Array<kit::Label> М1;
    kit::Array<kit::Image> И1;
    kit::Label Метка5;
    kit::ComboBox Комбо1;
    kit::Label Метка4;
    kit::ComboBox DD;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3;
    kit::Label Метка18;
    kit::ComboBox Комбо2;
    kit::Label Метка14;
    kit::Label Метка13;
    kit::TextBox Текст6, Текст7, Текст8;
    kit::CommandButton Комманда2;
    kit::TextBox Param;

    Поверх::КнопкаПоверх пин;

    // The drawing's three sizes, the mass and the designation.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Текст7, &Текст8}, std::nullopt};
};
