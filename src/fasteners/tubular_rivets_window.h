// Tubular rivets window: three standards with their executions, the head
// dimensions on the drawing, the length and wall lists, the material group
// by diameter, the batch mass from the rivet's geometry and the designation.
#pragma once

#include "fasteners/tubular_rivets_calc.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TubularRivetsWindow : public kit::Form {
public:
    TubularRivetsWindow();

    void Form_Load() override;

    void О_Click();
    void Комбо1_Click();
    void Комбо2_Click();
    void Комбо3_Click();
    void Комбо4_Click();
    void Комбо5_Click();

    void Raschet();
    void Gruppa();
    void Diametr();
    void Kartinka();
    void Massa();
    void Stenka();

    kit::Frame Рамка1;
    std::array<kit::Label*, 3> М{};
    std::array<kit::OptionButton*, 3> О{};
    std::array<kit::Image*, 3> И0{};
    kit::PictureBox Рисунок1;
    kit::Label Метка1, Метка12, Метка2, Метка3, Метка4, Метка5;
    kit::Label Метка13;
    kit::ListBox Комбо1;
    kit::Label Метка16;
    kit::ListBox Комбо2;
    kit::Label М_и;
    kit::ListBox Комбо4;
    kit::Frame Рамка2;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка8, Метка10, Метка9, Метка11;
    kit::Label Метка6;
    kit::ListBox Комбо5;
    kit::Label Метка23;
    kit::TextBox K;
    kit::Label Метка25;
    kit::TextBox Текст12;
    kit::TextBox Текст1;
    kit::CommandButton Комманда2;

    Поверх::КнопкаПоверх пин;

    // The dimensions on the drawing, the mass and the designation.
    kit::Results результаты{*this, {&Метка1, &Метка3, &Метка2, &Метка5, &Метка12, &Текст12, &Текст1}, std::nullopt};

    QString СтрокаГоловки;
    QString КлассМатериала;
    double ДлинаМин = 0, ДлинаМакс = 0;

private:
    std::optional<fasteners::Пустотелая> стандарт() const;
    bool m_естьДлины = false;  // Massa has found a row
    std::vector<std::unique_ptr<kit::Control>> m_ряд;
};
