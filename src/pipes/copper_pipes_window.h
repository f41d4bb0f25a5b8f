// Copper pipes: method, grade, diameter and wall, the code letters of the
// designation scheme, the mass of a length or the length of a mass.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

#include <memory>
#include <vector>

class CopperPipesWindow : public kit::Form {
public:
    CopperPipesWindow();

    void Form_Load() override;
    // Grades of the method, diameters of the method and grade, walls of the
    // diameter (drawn and pressed tables).
    void Mater();
    void Diametr();
    void Stenka1();
    void Stenka2();
    // Result and designation.
    void AA();

    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка2;
    // The special-conditions box behind its two labels.
    kit::Shape Фигура1;
    std::vector<std::unique_ptr<kit::Line>> линии;  // from the codes to their explanations
    kit::Label Метка5, Метка11, Метка10, Метка9, Метка18, Метка8, Метка7, Метка13, Метка6, Метка12;
    kit::Label Метка14, Метка15, Метка16, Метка20, Метка17, Метка19, Метка1, Метка21, Метка22;
    kit::ComboBox Комбо2, Комбо3, Комбо4, Комбо1, Комбо5;
    kit::Label Метка3;
    kit::ListBox Список1;
    kit::Label Метка4;
    kit::ListBox Список2;
    kit::Frame Рамка2;
    kit::OptionButton Опция4, Опция5;
    kit::Label Метка24;
    kit::TextBox L;
    kit::Label Метка23;
    kit::TextBox K;
    kit::TextBox Текст1;
    kit::Label Метка25;
    kit::TextBox Текст12;
    kit::CommandButton Комманда2;

    // The result and the designation.
    kit::Results результаты{*this, {&Текст12, &Текст1}, std::nullopt};
    shared::РежимДлины режимДлины{K};

private:
    void Комбо1_Click();
    void Комбо4_Click();
};
