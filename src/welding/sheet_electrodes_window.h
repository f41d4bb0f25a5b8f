// Welded sheets: the mass of covered electrodes for fillet welds of lap, tee
// and corner joints by the tabulated norms.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class SheetElectrodesWindow : public kit::Form {
public:
    SheetElectrodesWindow();

    void Form_Load() override;
    void Область();
    void Марка();
    void Тип();
    void AA();
    // Whether the field list's text is one of its fields.
    bool областьНазвана() const;

    kit::Label Метка1;
    kit::Frame Рамка1;
    kit::ComboBox Комбо5;
    kit::Label Метка10;
    kit::Label Метка2;
    kit::ComboBox Комбо6;
    kit::Label Метка3, Метка13;
    kit::Label Метка4;
    kit::ComboBox Комбо1;
    kit::Label Метка5;
    kit::ComboBox Комбо2;
    kit::PictureBox Рисунок1;
    kit::Label Метка6;
    kit::ComboBox Комбо3;
    kit::Label Метка7;
    kit::ComboBox Комбо4;
    kit::Label Метка8;
    kit::TextBox Текст2;
    kit::TextBox Текст1;
    kit::Line Линия1, Линия2;
    kit::Label Метка9;
    kit::TextBox Текст3;
    kit::CommandButton Комманда1;

    // The electrode mass.
    kit::Results результаты{*this, {&Текст3}, std::nullopt};
};
