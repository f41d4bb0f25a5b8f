// Cutting conditions: the spindle speed for a cutting speed (or the speed
// for a spindle speed) of turning, drilling, milling and threading, the
// feed rate, the time of the cut, the metal removed and the power;
// recomputed on every change.
#pragma once

#include "blanks/cutting_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class CuttingWindow : public kit::Form {
public:
    CuttingWindow();

    void Form_Load() override;
    // Captions, boxes in use and the picture for the operation and units
    // chosen.
    void подписи();
    // Which of v and n is typed, and which computed.
    void режимСкорости();
    // Recomputes every result from the boxes.
    void AA();

    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2, Опция3, Опция4;
    kit::Frame Рамка2;
    kit::OptionButton Опция5, Опция6;
    kit::Frame Рамка3;
    kit::OptionButton Опция7, Опция8;
    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextBox Текст3;
    kit::Label Метка4;
    kit::TextBox Текст4;
    kit::Label Метка5;
    kit::TextBox Текст5;
    kit::Label Метка6;
    kit::TextBox Текст6;
    kit::Label Метка7;
    kit::TextBox Текст7;
    kit::Label Метка8;
    kit::TextBox Текст8;
    kit::Label Метка9;
    kit::TextBox Текст9;
    kit::Label Метка10;
    kit::TextBox Текст10;
    kit::Label Метка11;
    kit::TextBox Текст11;
    kit::Label Метка12;
    kit::TextBox Текст12;
    kit::Label Метка13;
    kit::TextBox Результат1;
    kit::Label Метка14;
    kit::TextBox Результат2;
    kit::Label Метка15;
    kit::TextBox Результат3;
    kit::Label Метка16;
    kit::TextBox Результат4;
    kit::Label Метка17;
    kit::TextBox Результат5;
    kit::Label Метка18;
    kit::TextBox Результат6;
    kit::Label Метка19;
    kit::PictureBox Рисунок1;
    kit::CommandButton Комманда1;

    // The red note that nmax held the speed back is a result, not a fault.
    // The computed one of v and n (Текст2 or Текст3) is emptied by AA itself:
    // which box it is follows the option.
    kit::Results результаты{*this,
                            {&Результат1, &Результат2, &Результат3, &Результат4, &Результат5, &Результат6, &Метка19}};

private:
    blanks::cutting::Units единицы() const;
    // The box of v or n that shows a result.
    kit::TextBox& вычисленная();
    // The figure the note on nmax names, to send to the calculator.
    QString m_ограничение;
    // The computed one of v and n as last written, and its value unrounded.
    struct Вычислено {
        const kit::TextBox* box = nullptr;
        QString text;
        double value = 0;
    } m_вычислено;
};
