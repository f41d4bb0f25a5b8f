// Reference: how a welded seam is designated on drawings: the seam
// standards with their seams and welding-method codes, and the auxiliary signs.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <array>
#include <memory>

class SeamDesignationsWindow : public kit::Form {
public:
    SeamDesignationsWindow();

    void Form_Load() override;
    void Способ();
    void Знак();

    kit::Label Метка1;
    kit::Image Изображение1;
    kit::Label Метка2;
    kit::ListBox Список1;
    kit::Label Метка1_2, Метка1_3;
    kit::Label Метка3, Метка8;
    kit::Label Метка4;
    kit::ListBox Список2;
    kit::Label Метка_способ;
    kit::Label Метка5;
    kit::Image Рисунок1;
    kit::Label Метка6, Метка7;
    std::array<std::unique_ptr<kit::Image>, 7> Изображение;   // Изображение2 … Изображение8
    std::array<std::unique_ptr<kit::OptionButton>, 7> Знаки;  // Знак1 … Знак7
    kit::Label Метка_знак;
    kit::CommandButton Комманда2;
};
