// Holes on a circle: the angle and centre of each of n holes evenly spaced
// on a circle, and the chord between neighbours; recomputed on every change.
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
    void AA();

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
    kit::PictureBox Рисунок1;
    kit::Label Метка7;
    kit::ListBox Список1;
    kit::CommandButton Комманда1;

    // Coordinates lie on either side of the centre.
    kit::Results результаты{*this, {&Список1, &Текст6}, kit::inputError, kit::Signed{{&Список1}}};

private:
    // The rows as a spreadsheet takes them, and each row's X to send.
    QStringList m_rows, m_x;
    // The holes the picture shows (none while the inputs give none), and
    // their drawing, made again only when they change.
    int m_n = 0;
    double m_first = 0;
    int m_drawnN = -1;
    double m_drawnFirst = 0;
    QPixmap m_holes;
    void нарисоватьОтверстия(QPainter& p);
};
