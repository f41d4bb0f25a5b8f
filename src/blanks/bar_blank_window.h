// Blank from round bar stock for parts of round, rectangular or hexagonal
// section: diameter, length, mass and the costing mass per part.
#pragma once

#include "blanks/blank_window_util.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class BarBlankWindow : public kit::Form {
public:
    BarBlankWindow();

    void Form_Load() override;
    // Shows the thickness row and names the size row for the section chosen.
    void Сечение();
    // The theoretical blank from the part sizes.
    void Теория();
    // "Считать": the masses from the blank boxes as they stand.
    void Комманда2_Click();

    kit::Frame Рамка1;
    kit::Label Метка6;
    kit::OptionButton Опция1, Опция2, Опция3;
    kit::Line Строка1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5;
    kit::TextBox Текст1, Текст2, Текст3, Текст4, Текст5;
    kit::CommandButton Комманда3;
    kit::Frame Рамка2;
    kit::Label Метка7, Метка8, Метка9, Метка10;
    kit::TextBox Текст6, Текст7, Текст8, Текст9;
    kit::CommandButton Комманда2, Комманда1;
    kit::Label Метка12;
    kit::CheckBox Проверка1;

    // The theoretical blank, and the masses "Считать" recomputes from its sizes.
    kit::Results заготовка{*this, {&Текст6, &Текст7, &Текст8, &Текст9}};
    kit::Results массыЗаготовки{*this, {&Текст8, &Текст9}, blanks::Ошибка(QStringLiteral("Уточните исходные данные!"))};

private:
    // Both masses from the blank sizes, written only when both exist.
    void массы(double ρ, double Db, double Lb, int n);
    // The part of the last theoretical blank, which an edited blank must hold.
    struct {
        double D = 0, L = 0;
    } деталь;
};
