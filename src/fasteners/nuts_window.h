// Nuts window: hex nuts of thirteen standards (upper panel) and special nuts
// of five (lower panel), each with its drawing, the batch mass and the
// designation; material and count are shared.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class NutsWindow : public kit::Form {
public:
    NutsWindow();

    void Form_Load() override;

    // Handlers.
    void Комбо1_Click();
    void Комбо3_Click();
    void DD1_Click();
    void Комбо2_Change();
    void Текст6_Change();
    void Опция1_Click();
    void Опция2_Click();
    void Опция8_Click();
    void ВыборСпецГаек(int вид);  // Опция3_Click .. Опция7_Click
    void DD2_Click();

    // Procedures.
    void AA();
    void AA1();
    void Очистить();
    void Резьба();
    void Резьба1();

    kit::PictureBox Рисунок1, Рисунок2;
    kit::Label Метка18;
    kit::ComboBox Комбо2;
    kit::Label Метка5;
    kit::TextBox Текст6;
    kit::TextBox Параметр1, Параметр2;
    kit::CommandButton Комманда2;

    // Upper panel.
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка4;
    kit::OptionButton Опция1, Опция2, Опция8;
    kit::Label Метка2;
    kit::ComboBox Комбо3;
    kit::Label Метка3;
    kit::ComboBox DD1;
    kit::Label Метка7;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::Image Изображение1, Изображение2, Изображение8;
    kit::Label Метка8, Метка9, Метка10;

    // Lower panel.
    kit::Label Метка13, Метка11, Метка14, Метка15, Метка12;
    kit::Image Изображение3, Изображение4, Изображение5, Изображение6, Изображение7;
    kit::OptionButton Опция3, Опция4, Опция5, Опция6, Опция7;
    kit::Image И_3032, И_6393, И_8918, И_11860, И_11871;
    kit::Label Метка16;
    kit::ComboBox DD2;
    kit::Label Метка17;
    kit::TextBox Текст2;
    kit::Label Метка26, Метка19, Метка20, Метка21, Метка22, Метка23;

    Поверх::КнопкаПоверх пин;

    // Each panel's sizes on its drawing, designation and mass.
    kit::Results гайка{*this, {&Текст1, &Метка6, &Метка8, &Метка10}, std::nullopt};
    kit::Results спец{*this, {&Текст2, &Метка19, &Метка20, &Метка21, &Метка22, &Метка23}, std::nullopt};

private:
    void показатьИсполнение(kit::Image& чертеж);
    void спецГайка();
    void нужныМатериалИКоличество();
    void массыБезВвода();
    void обеПанели();
    bool заполняется = false;  // the window itself puts a size into its list
};
