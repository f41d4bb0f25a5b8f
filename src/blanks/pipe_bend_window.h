// Pipe-bend templates window: the ordinates of the cutting template of an
// obliquely cut pipe, a bend segment or a saddle branch, as the wrapped
// template or the pipe's own development; prints itself.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class PipeBendWindow : public kit::Form {
public:
    PipeBendWindow();

    void Form_Load() override;
    // Set up kind 1, 2 or 3: its option, sketch and scheme, no rows.
    void Вид1();
    void Вид2();
    void Вид3();
    // "Считать": the overall size, the division and the rows.
    void Комманда1_Click();
    // "Печатать".
    void Комманда3_Click();

    kit::PictureBox Рисунок1;
    kit::Image Изображение1, Изображение2, Изображение3;
    kit::OptionButton Опция1, Опция2, Опция3;
    kit::Label Метка1;
    kit::ComboBox Комбо1;
    kit::Label Метка4;
    kit::TextBox N;
    kit::Label Метка2, Метка3;
    kit::Image Труба_К, Труба_П, Труба_Р;
    kit::TextBox D, H2, H1, b;
    kit::Image График_1, График_2, График_3;
    kit::Label Метка5;
    kit::ListBox Список1;
    kit::CommandButton Комманда1, Комманда3, Комманда2;

    // The rows and the two labels' sizes: the labels' captions go back to
    // their titles.
    kit::Results результаты{*this, {&Метка2, &Метка3, &Список1}};

private:
    void вид(int k);
};

// A row of the list: the abscissa's text right-aligned in seven places,
// " - " and the ordinate's text.
QString СтрокаОтвода(const QString& x, const QString& y);
