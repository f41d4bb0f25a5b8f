// Wood screws of four standards: the drawing of the standard and execution
// with the head sizes, the batch mass on the line through the row's two
// lengths, and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <QString>

class WoodScrewsWindow : public kit::Form {
public:
    WoodScrewsWindow();

    void Form_Load() override;

    // Handlers.
    void Стандарт_Click();  // О1144_Click .. О11473_Click
    void Комбо2_Click();
    void Комбо3_Click();
    void Комбо1_Click();

    // Procedures.
    void AA();
    void Kartinka();
    void Ispol();
    void Diam();
    void Param();
    void Dlina();

    QString СтрокаМассы;
    double МассаМин = 0, МассаМакс = 0, ДлинаМин = 0;
    int ДлинаМакс = 0;

    kit::Frame Рамка1;
    kit::Label М1, М2, М3, М4;
    kit::OptionButton О1144, О1145, О1146, О11473;
    kit::Image И1144, И1145, И1146, И11473;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5;
    kit::Label Метка6;
    kit::ComboBox Комбо4;
    kit::ComboBox Комбо2;
    kit::Label Метка13;
    kit::ComboBox Комбо3;
    kit::Label Метка16;
    kit::ComboBox Комбо1;
    kit::Label Метка12;
    kit::Label Метка20;
    kit::TextBox K;
    kit::TextBox Текст1;
    kit::Label Метка21;
    kit::TextBox MMMM;
    kit::CommandButton Комманда2;
    kit::Image И1144_1, И1144_2, И1144_3, И1144_4, И1145_1, И1145_2, И1145_3, И1145_4;
    kit::Image И1146_1, И1146_2, И1146_3, И1146_4, И11473_1;

    Поверх::КнопкаПоверх пин;

    // The head dimensions and length on the drawing, the designation and the
    // mass.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Текст1, &MMMM}, std::nullopt};

private:
    // The selected standard, 0..3 (1144, 1145, 1146, 11473), or -1.
    int стандарт() const;
    void заполнитьИсполнения(int сколько);
    kit::OptionButton* опции[4];
    kit::Image* чертежи[4][4];
};
