// Grinding balls window (ГОСТ 7524-89): the mass of a number of balls or the
// number of balls in a mass, and the standard designation of the ball.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class BallsWindow : public kit::Form {
public:
    BallsWindow();

    void Form_Load() override;
    // Computes the result boxes and the designation.
    void AA();

    kit::Label Метка3;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка2, Метка4;
    kit::ListBox Список1;
    kit::Label Метка8;
    kit::TextBox Текст5;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка7, Метка9;
    kit::TextBox Текст3, Текст6;
    kit::CommandButton Комманда2;
    kit::TextBox Текст4;
    Поверх::КнопкаПоверх пин;

    // The designation, the mass or count and the refined mass; a bad input
    // only shows none.
    kit::Results результаты{*this, {&Текст4, &Текст3, &Текст6}, std::nullopt};

private:
    void Комбо1_Click();
    void Опция1_Click();
    void Опция2_Click();
};
