// Studs window: twelve stud standards in two families, the sketch with its
// dimensions, the designation and the mass of a batch.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class StudsWindow : public kit::Form {
public:
    StudsWindow();

    void Form_Load() override;

    void Комбо1_Click();
    void Опция1_Click();
    void Опция2_Click();
    void Опция3_Click();
    void Опция4_Click();
    void DD_Click();
    void LL_Click();
    void Комбо2_Click();
    void Комбо2_Change();
    void Текст6_Change();

    void Очистить();
    void Диаметры();
    void ДлинаРезьбы();
    void AA();

    kit::Label Метка18;
    kit::ComboBox Комбо2;
    kit::Label Метка9;
    kit::OptionButton Опция3, Опция4;
    kit::PictureBox Рисунок1;
    kit::Label Метка4, Метка6, Метка7, Поле6, Поле7, Поле1;
    kit::Frame Рамка1;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка2;
    kit::ComboBox DD;
    kit::Label Метка3;
    kit::ComboBox LL;
    kit::Label Метка5;
    kit::TextBox Текст6;
    kit::TextBox Текст8;
    kit::Label Метка8;
    kit::TextBox Текст7;
    kit::CommandButton Комманда2;
    kit::TextBox Параметры, Lmin, Lmax;
    kit::Image Изображение1, Изображение3, Изображение2;

    Поверх::КнопкаПоверх пин;

    // The shank diameter, overall length and thread lengths on the sketch,
    // the mass and the designation.
    kit::Results результаты{*this, {&Метка6, &Поле1, &Поле6, &Поле7, &Текст7, &Текст8}, std::nullopt};

private:
    void заполнитьРазмеры(bool мелкий);
};
