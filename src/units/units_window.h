// Units window: converts an amount, a fraction too, between the units of
// fifteen quantities, names both units and shows the decimal prefixes.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class UnitsWindow : public kit::Form {
public:
    UnitsWindow();
    void Form_Load() override;

    kit::Frame Рамка1;
    kit::ListBox Список2;
    kit::Label Метка1;
    kit::Label Метка2;
    kit::TextBox Текст1;
    kit::ComboBox Комбо1;
    kit::Label Метка3;
    kit::Line Строка1;
    kit::Label Метка6;
    kit::TextBox Текст2;
    kit::ComboBox Комбо2;
    kit::Label Метка4;
    kit::Frame Рамка2;
    kit::ListBox Список1;
    kit::Label Метка5;
    kit::TextBox Текст3;
    kit::Label Метка7;
    kit::Label Метка8;
    kit::CommandButton Комманда2;

    // The converted amount; an amount that does not convert is what to mend.
    // An amount converts with its sign: a temperature below zero, a negative
    // amount of any measure typed as such.
    kit::Results результаты{
        *this, {&Текст2}, kit::Failed{QStringLiteral("Уточните количество меры!"), &Текст1}, kit::Signed{{&Текст2}}};

    void Пояснение();
    void Пояснение1();
    void Очистить();
    void Перевод();

private:
    void выбранаВеличина();
    void выбранаПриставка();
    void отправитьПриставку();
};
