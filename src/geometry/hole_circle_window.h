// Holes on a circle: the angle and centre of each of n holes, evenly spaced
// on a circle or at a pitch on an arc, counted from the X axis or from
// 12 o'clock either way round, and the chord between neighbours;
// recomputed on every change. Ctrl+C anywhere copies the table.
#pragma once

#include "geometry/hole_circle_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <QPixmap>
#include <QStringList>

class HoleCircleWindow : public kit::Form {
public:
    HoleCircleWindow();

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void AA();

    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextBox Текст3;
    kit::Label Метка8;
    kit::TextBox Текст7;
    kit::Label Метка4;
    kit::TextBox Текст4;
    kit::Label Метка5;
    kit::TextBox Текст5;
    kit::Label Метка6;
    kit::TextBox Текст6;
    kit::PictureBox Рисунок1;
    kit::Frame Рамка1;
    kit::OptionButton Опция1;
    kit::OptionButton Опция2;
    kit::Frame Рамка2;
    kit::OptionButton Опция3;
    kit::OptionButton Опция4;
    kit::Label Метка7;
    kit::ListBox Список1;
    kit::CommandButton Комманда1;
    kit::CommandButton Комманда2;

    // Coordinates lie on either side of the centre.
    kit::Results результаты{*this, {&Список1, &Текст6}, kit::inputError, kit::Signed{{&Список1}}};

private:
    // The whole table with its header, as a spreadsheet takes it.
    void копировать();
    // The rows as a spreadsheet takes them, and each row's X to send.
    QStringList m_rows, m_x;
    // The layout the picture shows (no holes while the inputs give none),
    // and its drawing, made again only when it changes.
    geometry::holes::Раскладка m_shown, m_drawn;
    QPixmap m_holes;
    void нарисоватьОтверстия(QPainter& p);
};
