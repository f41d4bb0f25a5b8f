// Holes on a circle, on a line or in a grid: the centre of each hole, and
// on a circle its angle and the chord between neighbours (the holes evenly
// spaced on the circle or at a pitch on an arc, counted from the X axis or
// from 12 o'clock either way round); recomputed on every change. Ctrl+C in
// a box with selected text copies that text; anywhere else, the table.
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
    // The counts judged, then the sizes, then the layout computed.
    void пересчитать();
    // The sizes judged (the diameter and the pitches, the line's angle and
    // the grid's turn that their least figures follow), then the layout.
    void поРазмерам();
    void AA();

    // In the order the focus takes them: each layout's boxes top down.
    kit::Frame Рамка3;
    kit::OptionButton ПоОкружности;
    kit::OptionButton ПоПрямой;
    kit::OptionButton Сеткой;
    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка13;
    kit::TextBox Ряды;
    kit::Label Метка14;
    kit::TextBox Столбцы;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextBox Текст3;
    kit::Label Метка8;
    kit::TextBox Текст7;
    kit::Label Метка11;
    kit::TextBox Шаг;
    kit::Label Метка15;
    kit::TextBox ШагX;
    kit::Label Метка16;
    kit::TextBox ШагY;
    kit::Label Метка12;
    kit::TextBox Угол;
    kit::Label МеткаУглаСетки;
    kit::TextBox УголСетки;
    kit::Label Метка4;
    kit::TextBox Текст4;
    kit::Label Метка5;
    kit::TextBox Текст5;
    kit::Label Метка9;
    kit::TextBox X0;
    kit::Label Метка10;
    kit::TextBox Y0;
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

    // The counts, judged alone when they change or a layout is chosen: a
    // refused count is said once while it stands, whatever else is typed.
    kit::Results числа{*this};
    // The sizes, judged when they or the counts change: a refused size is
    // said once while it stands, whatever first angle or centre is typed.
    kit::Results размеры{*this};
    // Coordinates lie on either side of the centre.
    kit::Results результаты{*this, {&Список1, &Текст6}, kit::inputError, kit::Signed{{&Список1}}};

private:
    enum class Вид { Окружность, Прямая, Сетка };
    Вид вид() const;
    // The layout's boxes shown, the others hidden; the shared ones placed.
    void показатьВид();
    // The whole table with its header, as a spreadsheet takes it.
    void копировать();
    // The counts as judged last (0: none that works), and whether one was
    // refused.
    int m_число = 0, m_ряды = 0, m_столбцы = 0;
    bool m_числаОтказаны = false;
    void судитьРазмеры();
    // The sizes of the layout shown as judged last (0: an empty box), and
    // whether one was refused: the angle is the line's or the grid's.
    struct Размеры {
        double диаметр = 0, шаг = 0, шагМм = 0, шагX = 0, шагY = 0, угол = 0;
    };
    Размеры m_размеры;
    bool m_размерыОтказаны = false;
    // The rows as a spreadsheet takes them, its header, and each row's X to
    // send.
    QStringList m_rows, m_x;
    QString m_copyHeader;
    // The layout the picture shows (no holes while the inputs give none),
    // and its drawing, made again only when it changes.
    struct Показано {
        Вид вид = Вид::Окружность;
        geometry::holes::Раскладка круг;
        geometry::holes::Прямая прямая;
        geometry::holes::Сетка сетка;
        bool operator==(const Показано&) const = default;
    };
    Показано m_shown, m_drawn;
    QPixmap m_holes;
    void нарисоватьОтверстия(QPainter& p);
    void нарисоватьНаКруге();
};
