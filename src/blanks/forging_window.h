// Forging window: the theoretical forging of a rectangular or round part by
// the allowance tables, then the billet it is forged from.
#pragma once

#include "blanks/blank_window_util.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <optional>

class ForgingWindow : public kit::Form {
public:
    ForgingWindow();

    void Form_Load() override;
    // Captions, shown rows and coefficient for the part's section.
    void Сечение();
    // Size caption and width row for the billet's section; empties the billet results.
    void Sechen();
    // The theoretical forging from the finished sizes.
    void Комманда3_Click();
    // "Считать": the forging mass and the billet from the forging boxes.
    void Комманда2_Click();

    kit::Frame Рамка1;
    kit::Label Метка1;
    kit::OptionButton Опция1, Опция2;
    kit::Line Строка1;
    kit::Label Метка2;
    kit::Label Метка3, Метка4, Метка5;
    kit::TextBox Текст1, Текст2, Текст3;
    kit::Line Строка2;
    kit::Label Метка6, Метка7, Метка8;
    kit::TextBox Текст4, Текст5, Текст6;
    kit::CommandButton Комманда3;
    kit::Frame Рамка2;
    kit::Label Метка9, Метка10, Метка11;
    kit::TextBox Текст7, Текст8, Текст9;
    kit::Line Строка3;
    kit::Label Метка12;
    kit::TextBox Текст10;
    kit::CommandButton Комманда1;
    kit::Frame Рамка3;
    kit::Label Метка18;
    kit::Array<kit::OptionButton> Опция3;
    kit::Array<kit::Label> Метка20;
    kit::Line Строка4;
    kit::Label Метка13, Метка19;
    kit::TextBox Текст11, Текст15;
    kit::Label Метка14, Метка15, Метка16;
    kit::TextBox Текст12, Текст13, Текст14;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;
    kit::Label Метка17;

    // The theoretical forging; the forging mass and the billet "Считать"
    // computes from the forging boxes.
    kit::Results поковка{
        *this, {&Текст7, &Текст8, &Текст9, &Текст10}, blanks::Ошибка(QStringLiteral("Уточните исходные параметры"))};
    kit::Results считать{*this,
                         {&Текст10, &Текст12, &Текст13, &Текст14},
                         blanks::Ошибка(QStringLiteral("Возможно не рассчитаны размеры поковки!"))};

private:
    int сечениеЗаготовки() const;
    // The billet's own results, which a new billet section empties.
    void нетЗаготовки();
    // The part of the last theoretical forging, sorted: what an edited
    // forging must hold.
    struct Деталь {
        bool прямоугольник;
        double H, B, L;
    };
    std::optional<Деталь> деталь;
};
