// Densities window: the density of a general material found by the first
// letters of its name, and of an alloy, steel or plastic grade chosen by
// group. A reference window: every density is shown as stored.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

class DensitiesWindow : public kit::Form {
public:
    DensitiesWindow();

    void Form_Load() override;
    // Appends to P0 the general materials whose names begin with Текст1.
    void Отбор();
    void P0_Click();
    void P3_Click();
    void P4_Click();

    kit::TextBox Текст1;
    kit::ListBox P0;
    kit::ComboBox P3;
    kit::ListBox P4;
    kit::TextBox P2, P6;
    kit::CommandButton Комманда2;
    kit::Label Метка2, Метка3, P1, Метка1, P7, P5;
};
