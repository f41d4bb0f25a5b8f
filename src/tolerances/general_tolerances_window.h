// Unspecified tolerances of form and position: the value by kind, interval
// and degree of accuracy, with the notes of the kind's table.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class GeneralTolerancesWindow : public kit::Form {
public:
    GeneralTolerancesWindow();

    void Form_Load() override;

    // Kind to interval set, table number and notes.
    void Index();
    // Fills the interval list with the set of Поле0, started at its first interval.
    void Interwal();
    // Looks the value up.
    void Dopusk3();

    kit::Label Метка1, Метка4;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка3;
    kit::ComboBox Комбо3;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::Frame Рамка3;
    kit::Label Метка7;
    kit::TextBox Поле0, Поле1;

    // The tolerance of the cell.
    kit::Results результаты{*this, {&Текст1}};

private:
    int номер(const kit::TextBox& поле) const;
};
