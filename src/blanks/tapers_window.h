// Tapers window: the normal tapers with their angles and applications; an
// angle goes to the calculator in its angle unit.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class TapersWindow : public kit::Form {
public:
    TapersWindow();

    void Form_Load() override;
    void Список1_Click();
    void Комманда2_Click();

    kit::ListBox Список1;
    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextArea Текст3;
    kit::TextBox Т1, Т2;
    kit::CommandButton Комманда2, Комманда1;

    // The chosen taper's angles, as texts and in radians.
    kit::Results результаты{*this, {&Текст1, &Текст2, &Т1, &Т2}};

private:
    void отправить(const kit::TextBox& радианы, const kit::TextBox& текст);
};
