// Solid rivets window: five standards with the head dimensions written on
// the drawing, the length list of the row, the material group, the batch
// mass and the designation.
#pragma once

#include "fasteners/rivets_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class RivetsWindow : public kit::Form {
public:
    RivetsWindow();

    void Form_Load() override;

    void О_Click(fasteners::Заклепка з);
    void Комбо1_Click();
    void Комбо2_Click();
    void Комбо3_Click();

    void Raschet();
    void Gruppa();
    void Diametr();
    void Kartinka();
    void Massa();

    kit::Frame Рамка1;
    std::array<kit::Label*, 5> М{};
    std::array<kit::OptionButton*, 5> О{};
    std::array<kit::Image*, 5> И0{};
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5, Метка6;
    kit::Label Метка13;
    kit::ListBox Комбо1;
    kit::Label Метка16;
    kit::ListBox Комбо2;
    kit::Frame Рамка2;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка8, Метка10, Метка9, Метка11;
    kit::Label Метка23;
    kit::TextBox K;
    kit::Label Метка25;
    kit::TextBox Текст12;
    kit::TextBox Текст1;
    kit::CommandButton Комманда2;

    Поверх::КнопкаПоверх пин;

    // The head dimensions and length on the drawing, the designation and the
    // mass.
    kit::Results результаты{*this, {&Метка1, &Метка2, &Метка3, &Метка4, &Метка5, &Метка6, &Текст1, &Текст12}, std::nullopt};

    double ДлинаМин = 0, ДлинаМакс = 0, МассаМин = 0, МассаМакс = 0;
    QString СтрокаМассы;

private:
    std::optional<fasteners::Заклепка> стандарт() const;
    std::optional<fasteners::Заклепка> m_построен;
    std::vector<std::unique_ptr<kit::Control>> m_ряд;
};
