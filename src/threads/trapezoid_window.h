// Single-start trapezoidal thread: pitches by diameter, the widths across the
// groove, the depth, the diameters of the screw or the nut and the designation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "threads/wire_block.h"

class TrapezoidWindow : public kit::Form {
public:
    TrapezoidWindow();

    void Form_Load() override;
    // Fills the pitches of the chosen diameter and selects the first.
    void Шаг();
    // Recomputes the eight labels.
    void ATR();

    kit::Frame Рамка3;
    kit::ListBox Список2;
    kit::PictureBox Рисунок3;
    kit::Label Метка1;
    kit::ListBox Комбо2;
    kit::OptionButton Опция5, Опция6;
    kit::PictureBox Рисунок4;
    kit::Image Изображение2, Изображение3;
    kit::Label Метка11, Метка12, Метка13, Метка14, Метка15, Метка16, Метка17;
    kit::Label Метка18;
    // The screw's size over three wires.
    threads::WireBlock ролики;
    kit::CommandButton Комманда1;

    // The sizes of the picked diameter and pitch, the designation and the
    // size over the wires.
    kit::Results результаты{*this,
                            {&Метка11, &Метка12, &Метка13, &Метка14, &Метка15, &Метка16, &Метка17, &Метка18,
                             &ролики.Проволока, &ролики.ПоРоликам}};
};
