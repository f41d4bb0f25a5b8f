// Eccentric window: the shim for turning an eccentric in a three-jaw chuck,
// or the eccentricity a shim gives; recomputed on every change.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/change_order.h"

class EccentricWindow : public kit::Form {
public:
    EccentricWindow();

    void Form_Load() override;
    void Опция1_Click();
    void Опция2_Click();
    // Recomputes the result from the two inputs and the option; run for a
    // switch of what to compute, it empties what fails without a word.
    void AA();

    kit::Label Метка1;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextBox Текст3;
    kit::Label Метка4, Метка5;
    kit::CommandButton Комманда2;

    kit::Results результаты{*this, {&Текст3}};

private:
    shared::ПорядокИзменений изменения;
};
