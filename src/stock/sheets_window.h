// Sheets window: total area of a batch of sheets and the masses of plain
// sheet and of sheet with rhombic or lentil ribbing.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

class SheetsWindow : public kit::Form {
public:
    SheetsWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Recomputes every result from the boxes.
    void AA();

    kit::Image Picture1;
    kit::Label Метка13;
    kit::ComboBox Комбо2;
    kit::Line Строка1;
    kit::Label Метка9, Метка12, Метка2, Метка6, Метка5, Метка7, Метка8, Метка10, Метка1, Метка3, Метка4;
    kit::ComboBox Толщина;
    kit::TextBox Количество, Ширина, Длина, Площадь;
    kit::ComboBox Комбо1;
    kit::TextBox Текст4, Текст5, Текст6;
    kit::Label Метка11;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The area and the three masses.
    kit::Results результаты{*this, {&Площадь, &Текст4, &Текст5, &Текст6}};
};
