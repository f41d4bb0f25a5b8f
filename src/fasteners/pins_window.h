// Pins window: six standards of pins, the execution, coating, diameter and
// length, the dimensions written on the drawing, the accuracy class, the
// designation and the batch mass, recomputed on every pick.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <optional>

class PinsWindow : public kit::Form {
public:
    PinsWindow();

    void Form_Load() override;

    void Опция1_Click(int i);
    void Изображение1_Click(int i);
    void Комбо1_Click();

    void Diam();
    void Kartinka();
    void Klass();
    void Dlina();
    void Raschet();

    kit::Frame Рамка1;
    kit::Array<kit::PictureBox> Изображение1;
    kit::Array<kit::OptionButton> Опция1;
    kit::Array<kit::Label> Метка1;
    kit::Label Метка3, Метка2, Метка4;
    kit::ComboBox Комбо1;
    kit::Label Метка5, Метка6;
    kit::ListBox Список1;
    kit::Label Метка7;
    kit::ListBox Список2;
    kit::PictureBox Рисунок1;
    kit::Label М1, М2, М3, М4, М5, М6, М7, М8;
    kit::Label Метка8;
    kit::ComboBox Комбо2;
    kit::Label Метка9;
    kit::TextBox Текст2;
    kit::TextBox Текст1;
    kit::Label Метка10;
    kit::TextBox Текст3;
    kit::CommandButton Комманда2;

    Поверх::КнопкаПоверх пин;

    // The callouts on the drawing, the accuracy class, the designation and
    // the mass.
    kit::Results результаты{*this, {&М1, &М2, &М3, &М4, &М5, &М6, &М7, &М8, &Метка5, &Текст1, &Текст3}, std::nullopt};

    std::array<kit::PictureBox*, 12> чертежи{};

    // The row picked last by Dlina.
    QString Stroka;

private:
    // The index of the set option, or -1.
    int стандарт() const;
    // The execution number when the text of Комбо1 is one of its items.
    std::optional<int> исполнение() const;
    std::array<kit::Label*, 8> М{};
};
