// Roughness by kind and character of machining: economical and, for some
// choices, achievable values. No command opens it; it is opened by class.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class RoughnessByMachiningWindow : public kit::Form {
public:
    RoughnessByMachiningWindow();

    void Form_Load() override;
    // Fills the character list of the chosen kind.
    void Charakter();
    // Shows the values of the chosen kind and character.
    void SSS();

    kit::Label Метка2, Метка1;
    kit::ListBox Список1;
    kit::Label Метка3;
    kit::ComboBox Комбо1;
    kit::Label Метка4, Метка5, Метка7, Метка6, Метка8;
    kit::CommandButton Комманда1;

    // The economical and the achievable roughness.
    kit::Results результаты{*this, {&Метка7, &Метка8}, std::nullopt};
};
