// Screws window: twelve machine-screw standards with their drawing, the
// dimensions written on it, the designation and the mass of a batch.
#pragma once

#include "fasteners/screws_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class ScrewsWindow : public kit::Form {
public:
    ScrewsWindow();

    void Form_Load() override;

    // The click of a standard's option and of its thumbnail.
    void О_Click(fasteners::Винт в);
    void И_Click(fasteners::Винт в);
    void Опция_Click();
    void DD_Click();
    void LL_Click();

    void Очистка();
    void Текст();
    void Рисунок();
    void Размеры();
    void ДлинаРезьбы();
    void AA();

    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Frame Рамка3;
    kit::OptionButton Опция3, Опция4;
    kit::Frame Рамка2;
    // Per standard, in the order of fasteners::всеВинты.
    std::array<kit::Label*, 12> метки{};
    std::array<kit::PictureBox*, 12> миниатюры{};
    std::array<kit::OptionButton*, 12> опции{};
    kit::PictureBox Рисунок1;
    kit::TextBox Текст5, Текст1, Текст4, Текст3, Текст2;
    kit::Image И_0;
    kit::Label Метка13;
    kit::ComboBox Комбо1;
    kit::Label Метка14;
    kit::ComboBox DD;
    kit::Label Метка15;
    kit::ComboBox LL;
    kit::Label Метка16;
    kit::TextBox Текст6;
    kit::TextBox Текст8;
    kit::Label Метка17;
    kit::TextBox Текст7;
    kit::Label Метка18;
    kit::CommandButton Комманда2;
    kit::TextBox Lmin, Lmax, Параметры;

    Поверх::КнопкаПоверх пин;

    // The drawing's sizes and the designation, from the standard, size and
    // length; the batch mass, from those and the material and count.
    kit::Results чертёж{*this, {&Текст1, &Текст2, &Текст3, &Текст4, &Текст5, &Текст8}, std::nullopt};
    kit::Results масса{*this, {&Текст7}};

private:
    std::optional<fasteners::Винт> стандарт() const;
    void неВыбрано();
    std::vector<std::unique_ptr<kit::Control>> m_столбцы;
};
