// Sheet blank for a disc or a ring: the theoretical blank from the finished
// sizes, its mass and the mass for costing, recomputed from edited sizes.
#pragma once

#include "blanks/blank_window_util.h"
#include "blanks/sheet_blank_block.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <optional>

class SheetDiscWindow : public kit::Form {
public:
    SheetDiscWindow();

    void Form_Load() override;
    // Shows the inner-diameter rows for a ring only.
    void Форма();
    // The theoretical blank from the finished sizes.
    void Теория();
    // "Считать": the masses from the blank boxes as they stand.
    void Комманда2_Click();

    kit::Frame Рамка1;
    kit::Label Метка5;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка1, Метка2, Метка3, Метка4;
    kit::TextBox Текст1, Текст2, Текст3, Текст4;
    // Комманда3 … Проверка1, its rows Метка6–Метка10 and Текст5–Текст9.
    blanks::БлокЗаготовкиЛиста блок;
    // The blank's thickness, outer and inner diameters (the inner one's
    // caption too), its mass and the mass for costing.
    kit::TextBox &Текст5 = блок.поля[0], &Текст6 = блок.поля[1], &Текст7 = блок.поля[2], &Текст8 = блок.поля[3],
                 &Текст9 = блок.поля[4];
    kit::Label& Метка8 = блок.подписи[2];

    // The theoretical blank (a disc's leaves no hole of an earlier ring), and
    // the masses "Считать" recomputes from its sizes.
    kit::Results заготовка{*this, {&Текст5, &Текст6, &Текст7, &Текст8, &Текст9}};
    kit::Results массыЗаготовки{*this, {&Текст8, &Текст9}, blanks::Ошибка(QStringLiteral("Уточните исходные данные!"))};

private:
    // Both masses from the boxes, then rounded (costing mass first); a box
    // that does not read fails as `нечисло`.
    void массы(double a, const kit::Failed& нечисло);
    // The finished sizes of the last theoretical blank: the part an edited
    // blank must hold.
    struct Деталь {
        bool кольцо;
        double h, D, d;
    };
    std::optional<Деталь> деталь;
};
