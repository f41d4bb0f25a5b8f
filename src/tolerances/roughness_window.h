// Roughness window: how roughness is designated on drawings, the types of
// lay direction, and the roughness Ra obtained by kind of surface,
// machining method and stage.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

#include <array>

class RoughnessWindow : public kit::Form {
public:
    RoughnessWindow();

    void Form_Load() override;
    // Fills the method list of the chosen kind.
    void Oper();
    // Fills the stage list of the chosen method.
    void SSS();
    // Shows the Ra of the chosen triple.
    void SSS_S();

    kit::Label Метка1;
    kit::PictureBox Рисунок2;
    kit::Label Метка2, Метка3, Метка4, Метка5, Метка6;
    kit::PictureBox Рисунок1;
    kit::Frame Рамка1;
    kit::ComboBox Комбо10;
    kit::Image Изображение1;
    kit::Label Метка7;
    kit::Image Изображение8;
    kit::Label Метка8;
    kit::Image Изображение15;
    kit::Label Метка9;
    kit::Image Изображение16;
    kit::Label Метка11;
    kit::ComboBox Комбо1;
    kit::Image Изображение17;
    kit::ComboBox Комбо2;
    kit::Image Изображение19;
    kit::ComboBox Комбо3;
    kit::Image Изображение18;
    kit::Label Метка13, Метка30, Метка10;
    kit::CommandButton Комманда1;
    // Hidden picture stores of the lay directions: patterns and designations.
    kit::Image Изображение2, Изображение3, Изображение4, Изображение5, Изображение6, Изображение7;
    kit::Image Изображение9, Изображение10, Изображение11, Изображение12, Изображение13, Изображение14;

    // The Ra of the chosen stage; a triple without one keeps the last.
    kit::Results результаты{*this, {&Метка30}, std::nullopt};

private:
    std::array<kit::Image*, 6> узоры()
    {
        return {&Изображение2, &Изображение3, &Изображение4, &Изображение5, &Изображение6, &Изображение7};
    }
    std::array<kit::Image*, 6> знаки()
    {
        return {&Изображение9, &Изображение10, &Изображение11, &Изображение12, &Изображение13, &Изображение14};
    }
};
