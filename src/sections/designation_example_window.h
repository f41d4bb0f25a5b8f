// Designation example of rolled products: the designation as a fraction,
// boxes explaining each place, the kinds with their standards, the purpose
// groups and five worded examples with their pictures.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/on_top.h"

#include <array>
#include <memory>
#include <vector>

class DesignationExampleWindow : public kit::Form {
public:
    DesignationExampleWindow();
    void Form_Load() override;

    kit::Label Метка1;  // the heading
    kit::Label Метка3, Метка4, Метка6, Метка5, Метка7, Метка8, Метка10, Метка9, Метка11;
    kit::Line Строка1;
    kit::ComboBox Комбо2;
    kit::Label Метка15, Метка12, Метка14, Метка13, Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка18, Метка17;
    kit::ComboBox Комбо3;
    kit::Label Метка16;
    kit::Line Строка17;
    kit::Label Метка19;
    kit::ComboBox Комбо4;
    kit::Label Метка20;
    kit::Image Изображение1, Изображение2, Изображение3, Изображение4, Изображение5;
    kit::CommandButton Комманда1;
    Поверх::КнопкаПоверх пин;
    std::vector<std::unique_ptr<kit::Line>> линии;  // from the explanations to the scheme
    // The texts looked up for the picked kind, group and example, each
    // from its own list.
    kit::Results описаниеВида{*this, {&Метка15}};
    kit::Results описаниеГруппы{*this, {&Метка16}};
    kit::Results описаниеПримера{*this, {&Метка20}};

private:
    std::array<kit::Image*, 5> изображения()
    {
        return {&Изображение1, &Изображение2, &Изображение3, &Изображение4, &Изображение5};
    }
};
