// Sheet blank for rectangular parts laid in a row: the theoretical blank from
// the finished sizes, the blank mass and the costing mass of one part,
// recomputed from edited sizes.
#pragma once

#include "blanks/blank_window_util.h"
#include "blanks/sheet_blank_block.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <optional>

class SheetBlankWindow : public kit::Form {
public:
    SheetBlankWindow();

    void Form_Load() override;
    // Chooses the layout picture by the count and the options.
    void Схема();
    // The theoretical blank from the finished sizes.
    void Теория();
    // "Считать": the masses from the blank boxes as they stand.
    void Комманда2_Click();
    void Текст5_LostFocus();

    kit::Frame Рамка1;
    kit::Label Метка1, Метка2, Метка3, Метка4, Метка5;
    kit::TextBox Текст1, Текст2, Текст3, Текст4, Текст5;
    kit::Label Метка6;
    kit::OptionButton Опция1, Опция2;
    kit::Image Изображение1, Изображение2, Изображение3, Изображение4;
    // Комманда3 … Проверка1, its rows Метка7–Метка11 and Текст6–Текст10.
    blanks::БлокЗаготовкиЛиста блок;
    // The blank's thickness, width and length, its mass and one part's mass for costing.
    kit::TextBox &Текст6 = блок.поля[0], &Текст7 = блок.поля[1], &Текст8 = блок.поля[2], &Текст9 = блок.поля[3],
                 &Текст10 = блок.поля[4];

    // The theoretical blank, and the masses "Считать" recomputes from its sizes.
    kit::Results заготовка{*this, {&Текст6, &Текст7, &Текст8, &Текст9, &Текст10}};
    kit::Results массыЗаготовки{*this,
                                {&Текст9, &Текст10},
                                blanks::Ошибка(QStringLiteral("Уточните размеры заготовки, плотность, количество!"))};

private:
    void Опция_Click();
    // The count of parts; a text that does not read fails as `нечисло`.
    int количество(kit::Failed нечисло);
    // Both masses from the blank boxes and the count; a box that does not
    // read fails as `нечисло`, a blank too small for its part names the size.
    void массы(const kit::Failed& нечисло);
    void нетЗаготовки();
    bool прежняяОпция1 = false, прежняяОпция2 = false;
    bool опцииСтавятся = false;
    // The finished sizes of the last theoretical blank, sorted, and the
    // layout it was made for: the parts an edited blank must hold.
    struct Деталь {
        double ho, Bo, Lo;
        blanks::Раскладка раскладка;
        int количество;  // the count the blank was laid for
    };
    std::optional<Деталь> деталь;
};
