// Angle-tolerance window: the tolerance of an angle for an interval of
// lengths and a degree of accuracy.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class AngleTolerancesWindow : public kit::Form {
public:
    AngleTolerancesWindow();

    void Form_Load() override;
    // Looks the pair up and shows its tolerance.
    void BB();

    kit::Label Метка1, Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка3;
    kit::ComboBox Комбо2;
    kit::Label Метка4;
    kit::TextBox Текст1;

    // The tolerance of the pair.
    kit::Results результаты{*this, {&Текст1}, std::nullopt};
};
