// Reference: terms and definitions of welded joints and seams, with
// pictures for some of them.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"

#include <array>
#include <memory>

class WeldTermsWindow : public kit::Form {
public:
    WeldTermsWindow();

    void Form_Load() override;
    void Рисунок();

    kit::Label Заголовок;
    kit::ListBox Список1;
    kit::Label Метка1;
    std::array<std::unique_ptr<kit::Image>, 13> Изображение;  // Изображение1 … Изображение13
    kit::CommandButton Комманда2;
};
