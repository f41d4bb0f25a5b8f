// Plane-figures window: a palette of 42 figures, the sketch with its letters,
// given-data options, up to four inputs and sixteen results on two pages; it
// hands the calculated figure to the prism window.
//
// The prism window reads at its load, as public members of this window:
// Текст1 (figure number), Текст4 (last result index), Текст5 (kind), PPPP and
// SSSS (perimeter and area), Рисунок1's picture, Метка1(0..6) (caption,
// place, visibility, colour), Метка2(0..3) (caption, visibility, top),
// Текст2(0..3), Комбо2 (visibility, text), Комбо5 (text), Метка3 and Текст3
// rows 0 to the last result index.
//
// A figure is made of pieces registered by number: its row of the figure
// tables (figure_table.h), its compute routine (figure_calc.h), its captions
// (figure_captions.h) and its pictures (plane_figures_pictures.h).
#pragma once

#include "geometry/figure_calc.h"
#include "kit/controls.h"
#include "kit/dialogue.h"
#include "kit/form.h"
#include "kit/results.h"

#include <memory>
#include <vector>

class PlaneFiguresWindow : public kit::Form {
public:
    PlaneFiguresWindow();

    void Form_Load() override;

    // Procedures of the window.
    void И_0_Click(int n);
    void Опция1_Click(int j);
    void Выбор();
    void Положение();
    void Подписи();  // the caption procedure of the current figure's palette row
    void Комбо2_Click();
    void Комманда1_Click();
    void ИТОГО();
    void PPSS();
    void Strelka();
    void Strelka3();
    void Текст3_DblClick(int k);
    void ОткрытьТело(const QString& вид);

    int вариант() const;  // the option that is on (0 when none)

    kit::Frame Рамка1;
    kit::Array<kit::Image> И_0;
    kit::TextBox Текст1, Текст4;
    kit::Frame Рамка2;
    kit::PictureBox Рисунок1;
    kit::Array<kit::Label> Метка1;
    kit::Array<kit::Label> Метка2;
    kit::Array<kit::TextBox> Текст2;
    kit::ComboBox Комбо2, Комбо5;
    kit::CheckBox Проверка1;
    kit::CommandButton Комманда1;
    kit::Frame Рамка5;
    kit::CommandButton Комманда3, Комманда4;
    kit::PictureBox Box;
    kit::Array<kit::OptionButton> Опция1;
    kit::Image Стрелка;
    kit::Label Метка7;
    kit::Frame Рамка3;
    kit::Array<kit::Label> Метка3;
    kit::Array<kit::TextBox> Текст3;
    kit::Image Стрелка3;
    kit::TextBox PPPP, SSSS;
    kit::Frame Рамка4;
    kit::Label Метка4, Метка5;
    kit::ComboBox Комбо1, Комбо3;
    kit::CommandButton Комманда2;
    kit::TextBox Текст5;
    kit::Array<kit::Image> Изображение1, Изображение3;

    // Form-level state.
    int НомерФигуры = 0;
    bool фигураВыбрана = false;
    int ПоследнийРезультатФигуры = 0;
    figury::ЗначенияРезультатов значения;

private:
    // The sixteen result rows (made in the constructor, after the rows).
    kit::Results результаты{*this};
    std::vector<std::unique_ptr<QWidget>> m_own;
    bool комбо5Заполняется = false;
    figury::Данные данные() const;
    void итог();
    void показатьИсход(const figury::Исход& исход);
    // The refusal of a run: the inputs that cannot stand together named in
    // the window's own captions, or the decimals too few for a result.
    kit::Failed отказ(const figury::Исход& исход);
    kit::Control* фокусОтказа(const figury::Исход& исход);
    int последнийВвод = -1;  // the input box the user typed in last
    void стрелкаНажата(kit::Image& стрелка, kit::Array<kit::Image>& картинки);
    void стрелкаОтпущена(kit::Image& стрелка, kit::Array<kit::Image>& картинки);
};
