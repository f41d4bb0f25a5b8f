// Straight prism or pyramid on the plane figure last calculated in the
// figures window: it copies the base as that window shows it when it loads,
// computes volume and mass (or the height for a mass), and keeps height and
// material in the data file between runs.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <memory>
#include <optional>

class PrismWindow : public kit::Form {
public:
    PrismWindow();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Reports a material that does not read when it was just typed.
    void AAA(bool оМатериале = false);
    void Комбо1_Change();
    void Опция1_Click();
    void Опция2_Click();
    void Текст5_DblClick(int k);

    bool призма() const;  // reads Текст00 every time

    kit::Label Метка0;
    kit::PictureBox Рисунок1;
    kit::Array<kit::Label> Метка1;
    kit::Label Метка5;
    kit::Array<kit::Label> Метка2;
    kit::Line Линия1;
    kit::Label Метка6;
    kit::ListBox Список1;
    kit::ComboBox Комбо1;
    kit::Label Метка11;
    kit::ComboBox Комбо3;
    kit::Frame Рамка2;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка7;
    kit::TextBox L;
    kit::CheckBox Проверка2;
    kit::Label Метка15;
    kit::Array<kit::TextBox> Текст5;
    kit::CommandButton Комманда2;
    Поверх::КнопкаПоверх пин;
    kit::Image Изображение1, Изображение2;
    kit::TextBox Текст1, Текст4, Текст00, Текст2;
    kit::Results результаты{*this, {}, std::nullopt};

    // Values of the window.
    QString P, S;                   // perimeter and area of the base as the figures window wrote them
    std::optional<double> ρ = 0.0;  // kg/dm3; none for a material text that is no name and no number
    int последнийРезультат = 0;
};
