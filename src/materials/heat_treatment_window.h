// Heat treatment: hardness conversion between six scales by table row, the
// heating time of a blank, and the linear expansion of a part on heating.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class HeatTreatmentWindow : public kit::Form {
public:
    HeatTreatmentWindow();

    void Form_Load() override;
    // Fills the value list with the chosen scale's run of rows.
    void Perevod();
    // Shows the row of the chosen value in the five other scales.
    void Vid();
    // The heating time.
    void Nagrev();
    void Комбо4_Click();
    void Комманда4_Click();

    kit::Frame Рамка1;
    kit::Label Метка5;
    kit::ComboBox Комбо6, Комбо7;
    kit::Array<kit::Label> Метка6;
    kit::Array<kit::TextBox> Текст1;
    kit::Frame Рамка2;
    kit::Label Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка3;
    kit::ComboBox Комбо2;
    kit::Label Метка4;
    kit::ComboBox Комбо3;
    kit::Label Метка9;
    kit::TextBox Текст4;
    kit::CommandButton Комманда3;
    kit::Label Метка10;
    kit::TextBox Текст5;
    kit::Frame Рамка3;
    kit::Label Метка11;
    kit::TextBox Текст6;
    kit::ComboBox Комбо4;
    kit::TextBox Текст8;
    kit::CommandButton Комманда4;
    kit::Label Метка12;
    kit::TextBox Текст7;
    kit::Label Метка13;
    kit::CommandButton Комманда2;
    // The table and the row of each value, in hidden lists.
    kit::Array<kit::ComboBox> Комбо5;
    kit::ComboBox Комбо8;

    // The chosen value in the five other scales (the boxes are made late).
    kit::Results ряд{*this, {}, std::nullopt};
    // The heating time; a size that does not read is what to mend.
    kit::Results время{*this, {&Текст5}, kit::inputErrorIn(Текст4)};
    // The temperature or expansion, answering a number it cannot use with
    // its own message: past the reads, only a size too large overflows.
    // Cooling is a heating below zero: the temperature or the expansion may be negative.
    kit::Results расширение{
        *this, {&Текст7}, kit::Failed{QStringLiteral("Уточните вводимое выражение!"), &Текст6}, kit::Signed{{&Текст7}}};
};
