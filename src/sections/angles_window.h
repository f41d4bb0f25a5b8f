// Angles window: hot-rolled equal-leg and unequal-leg steel angles, the
// legs, thickness and radii on the drawing, and the mass block.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "sections/mass_block.h"
#include "shell/shared/on_top.h"

class AnglesWindow : public kit::Form {
public:
    AnglesWindow();

    void Form_Load() override;
    // Fills the list with the designations of the selected kind and picks the first.
    void Nomer();
    // Looks the chosen size up, fills the fields and the result.
    void AA();

    sections::БлокМассы блок;
    kit::PictureBox Рисунок1;
    kit::OptionButton Опция3, Опция4;
    kit::Label Метка2;
    kit::ComboBox N;
    kit::PictureBox Рисунок4;
    kit::Image Изображение1, Изображение2;
    kit::TextBox b, b1, t, Rmax, Rmin;
    kit::TextBox R, R1, NNN;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;

    // The sizes on the drawing and the mass or length; the record stays.
    kit::Results результаты{*this, {&b, &b1, &t, &R, &R1, &Rmax, &Rmin, блок.Результаты[0].get()}, std::nullopt};

private:
    void вид(bool равнополочный);
};
