// Rails window: the mass (or length) of railway and crane rails, both at
// once, through one mass block.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

class RailsWindow : public kit::Form {
public:
    RailsWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Both results from the two chosen rails (choosing the first of a list
    // that has no choice yet).
    void AA();

    sections::БлокМассы блок;
    kit::ComboBox N;
    kit::Label Метка2;
    kit::ComboBox N1;
    kit::Label Метка3;
    kit::CommandButton Комманда2;
    kit::Image Picture1;
    Поверх::КнопкаПоверх пин;

    // The mass or length of each rail.
    kit::Results результаты{*this, {блок.Результаты[0].get(), блок.Результаты[1].get()}};
};
