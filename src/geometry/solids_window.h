// The solids window: a solid chosen from its menus, its given-data variant,
// the given values, and its dimensions, areas, angles, volume and mass.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <memory>
#include <optional>
#include <vector>

class SolidsWindow : public kit::Form {
public:
    SolidsWindow();

    void Form_Load() override;

    // The window's procedures.
    void Spisok();
    void Dano();
    void ИТОГО();
    void Список1_Click();
    void Комбо1_Click();
    void Комманда1_Click();
    void Текст1_Change();
    void Текст2_DblClick(int i);
    void Текст3_DblClick();
    // A menu command: solid n with its title.
    void choose(int n, const QString& title);

    kit::Label Метка0;
    kit::PictureBox Рисунок1;
    kit::Label Метка21;
    kit::ListBox Список1;
    kit::Frame Рамка2;
    kit::Array<kit::TextBox> Текст1;
    kit::Array<kit::Label> Метка1;
    kit::ComboBox Комбо1;
    kit::Label МеткаКомбо1;
    kit::ComboBox Комбо4;
    kit::Label Метка3;
    kit::CommandButton Комманда1;
    kit::Frame Рамка1;
    kit::Label Метка4;
    kit::ComboBox Комбо2;
    kit::Label Метка5;
    kit::ComboBox Комбо3;
    kit::Frame Рамка3;
    kit::Array<kit::TextBox> Текст2;
    kit::Array<kit::Label> Метка2;
    kit::Frame Рамка4;
    kit::Label Метка18;
    kit::ComboBox Комбо5;
    kit::Label Метка6;
    kit::TextBox Текст3;
    kit::CommandButton Комманда2;

    // The window's values.
    std::optional<int> НомерТела;
    int ПоследняяСтрокаИтога = 0;
    double ОбъемТела = 0;

private:
    // The result rows and the mass (made in the constructor, after the rows).
    // Quiet: a run-time error shows no result and no message.
    kit::Results результаты{*this, {}, std::nullopt};
    void итог();
    void showResultRows(int last);
    int decimals() const;
};
