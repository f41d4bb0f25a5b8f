// Self-tapping screws for metal and plastics, six standards: the pitch, the
// head dimensions on the drawing, the steel grades of the material group,
// the batch mass and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class SelfTappingScrewsWindow : public kit::Form {
public:
    SelfTappingScrewsWindow();

    void Form_Load() override;

    // Handlers.
    void Стандарт_Click();  // О10619_Click .. О11652_Click
    void Комбо1_Click();
    void Комбо2_Click();
    void Комбо4_Click();

    // Procedures.
    void AA();
    void Dlina();
    void Pictur();
    void Rasmer();

    double Масса1000 = 0;

    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка12;
    kit::ComboBox Комбо1;
    kit::Label Метка20;
    kit::TextBox K;
    kit::Frame Рамка2;
    kit::Label Метка6, Метка7, Метка8, Метка9, Метка10, Метка11;
    kit::Image И10619, И10620, И10621, И11650, И11651, И11652;
    kit::OptionButton О10619, О10620, О10621, О11650, О11651, О11652;
    kit::Label Метка13;
    kit::ComboBox Комбо2;
    kit::Label Метка16;
    kit::ComboBox Комбо3;
    kit::Label Метка14, Метка15;
    kit::Label Метка17;
    kit::ComboBox Комбо4;
    kit::Label Метка19, Метка18;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5;
    kit::TextBox Текст1;
    kit::Label Метка21;
    kit::TextBox MMMM;
    kit::CommandButton Комманда2;
    kit::Image И10619_1, И10619_2, И10620_1, И10620_2, И10621_1, И10621_2;
    kit::Image И11650_1, И11650_2, И11651_1, И11651_2, И11652_1, И11652_2;

    Поверх::КнопкаПоверх пин;

    // The pitch, the head dimensions and length on the drawing, the
    // designation and the mass.
    kit::Results результаты{*this, {&Метка15, &Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Текст1, &MMMM}, std::nullopt};

private:
    // The selected standard, 0..5 in the order of the options, or -1.
    int стандарт() const;
    kit::OptionButton* опции[6];
    kit::Image* чертежи[6][2];
};
