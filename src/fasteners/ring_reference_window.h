// Retaining rings reference window: flat rings for shafts and for bores by
// nominal diameter, execution and variant, with the ring, its section and
// the groove drawn and dimensioned. No mass, no designation, nothing sent.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <array>

class RingReferenceWindow : public kit::Form {
public:
    RingReferenceWindow();

    void Form_Load() override;

    void Комбо00_Click();
    void Список1_Click();

    void Vid();
    void Ispol();
    void Iso();
    void AA();

    kit::Label Метка4;
    kit::ComboBox Комбо00;
    kit::Label Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка8;
    kit::ComboBox Комбо11;
    kit::Label Метка3;
    kit::ComboBox Комбо2;
    kit::Label Метка1;
    kit::ListBox Список1;
    kit::Label Метка7;
    kit::ComboBox Комбо3;
    kit::Label Метка5;
    kit::TextBox Текст1;
    kit::Label Метка6;
    kit::TextBox Текст2;
    kit::PictureBox Рисунок1;
    kit::Image Изо1, Изо2, Изо3;
    kit::Label Метка9, Метка10, Метка11, Метка18, Метка12, Метка13, Метка14, Метка15, Метка17, Метка16;
    // The stock drawings, outside the visible area.
    kit::Image Изо13940_1, Изо13940_2, Изо13941_1, Изо13941_2, Изо13940_3, Изо13940_4, Изо13940_5, Изо13941_5;

    // The dimensions on the drawings.
    kit::Results результаты{
        *this, {&Метка9, &Метка10, &Метка11, &Метка18, &Метка12, &Метка13, &Метка14, &Метка15, &Метка17, &Метка16}, std::nullopt};

private:
    bool дляВалов() const { return Комбо00.ListIndex() == 0; }
    // The ring of the selected position has holes in its lugs (d3 above 0):
    // from there on a further variant is offered.
    bool сОтверстиями() const;
};
