// Semi-tubular rivets window: three standards with the head and hole
// dimensions written on the drawing, the executions and lengths of the row,
// the material group, the batch mass and the designation.
#pragma once

#include "fasteners/semitubular_rivets_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <optional>

class SemitubularRivetsWindow : public kit::Form {
public:
    SemitubularRivetsWindow();

    void Form_Load() override;

    void О_Click(fasteners::Полупустотелая з);
    void Комбо1_Click();
    void Комбо4_Click();
    void Комбо2_Click();
    void Комбо3_Click();

    void Raschet();
    void Gruppa();
    void Diametr();
    void Kartinka();
    void Massa();

    kit::Frame Рамка1;
    kit::Label М1, М2, М3;
    kit::OptionButton О12641, О12642, О12643;
    kit::Image И12641_0, И12642_0, И12643_0;
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка12, Метка3, Метка4, Метка5, Метка6;
    kit::Label Метка13;
    kit::ListBox Комбо1;
    kit::Label Метка16;
    kit::ListBox Комбо2;
    kit::Label М_и;
    kit::ListBox Комбо4;
    kit::Frame Рамка2;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка8, Метка9, Метка10, Метка11;
    kit::Label Метка23;
    kit::TextBox K;
    kit::Label Метка25;
    kit::TextBox Текст12;
    kit::TextBox Текст1;
    kit::CommandButton Комманда2;
    kit::Image И12641_1, И12642_1, И12642_2, И12643_1;

    Поверх::КнопкаПоверх пин;

    // The dimensions on the drawing, the designation and the mass.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Текст1, &Текст12}, std::nullopt};

    QString СтрокаГоловки;
    QString СтрокаМассы;
    double ДлинаМин = 0, ДлинаМакс = 0, МассаМин = 0, МассаМакс = 0;

private:
    std::optional<fasteners::Полупустотелая> стандарт() const;
    std::array<kit::OptionButton*, 3> опции() { return {&О12641, &О12642, &О12643}; }
    std::optional<fasteners::Полупустотелая> m_построен;
};
