// Form-and-position tolerance window: the tolerance of a kind, a nominal
// size interval and a degree of accuracy, in micrometres or millimetres.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class FormPositionWindow : public kit::Form {
public:
    FormPositionWindow();

    void Form_Load() override;

    // Kind to interval set (Поле0) and table number (Поле1).
    void Index();
    // Fills the interval list with the set of Поле0 and starts it at its first interval.
    void Interwal();
    // Height and notes by the table number.
    void Prim();
    // Lookups of tables 1 and 2, and of tables 3 and 4.
    void Dopusk1();
    void Dopusk2();

    kit::Label Метка1, Метка4;
    kit::ComboBox Комбо1;
    kit::Label Метка2;
    kit::ComboBox Комбо2;
    kit::Label Метка3;
    kit::ComboBox Комбо3;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::TextArea Текст2;
    kit::TextBox Поле0, Поле1;

    // The tolerance of the cell.
    kit::Results результаты{*this, {&Текст1}};

private:
    // The lookup the table number asks for.
    void поиск();
    // Shows the cell of `таблица` (0: no table) for the interval and degree texts.
    void показать(int таблица);
    int номер(const kit::TextBox& поле) const;
};
