// Profile pipes window: fourteen kinds of non-round steel pipe and closed
// profile, the sketch of the section with its sizes, the designation, the
// section area and the mass of a length or the length of a mass.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

class ProfilePipesWindow : public kit::Form {
public:
    ProfilePipesWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;

    // The four steps of a kind: sketch, size list, designation, calculation.
    void Eskiz();
    void Размеры8638();
    void Размеры8646();
    void Размеры8644();
    void Размеры8639();
    void Размеры8645();
    void Размеры25577_30245();
    void Oboznachenie();
    void Raschet();
    // The record of the chosen size, where the standard tabulates its area.
    void RR1F();
    // The captions of the given value and the result for the mode.
    void Podpisi();

    kit::Image Picture1;
    kit::TextBox Метка14;
    Поверх::КнопкаПоверх пин;
    kit::Frame Рамка1;
    kit::Label Метка15, Метка5, Метка1, Метка6, Метка2, Метка3, Метка4;
    kit::Image Изображение00, Изображение0, Изображение1, Изображение2, Изображение3, Изображение4, Изображение5,
        Изображение6, Изображение7, Изображение8, Изображение9, Изображение10, Изображение11, Изображение12;
    kit::OptionButton Опция00, Опция0, Опция1, Опция2, Опция3, Опция4, Опция5, Опция6, Опция7, Опция8, Опция9, Опция10,
        Опция11, Опция12;
    kit::PictureBox Рисунок1;
    kit::TextBox Текст2, Текст3, Текст4, Текст9, Текст1;
    kit::Frame Рамка2;
    kit::OptionButton Опция13, Опция14;
    kit::ComboBox N;
    kit::Label Метка13;
    kit::TextBox Текст5;
    kit::Label Метка12, Метка11;
    kit::TextBox Текст6;
    kit::Label Метка10;
    kit::TextBox Текст7;
    kit::Label Метка8, Метка9;
    kit::TextBox Текст8;
    kit::Label Метка7;
    kit::CommandButton Комманда2;
    kit::Label Метка16;
    kit::TextBox Текст10;

    // The designation and the sizes of the sketch follow the size alone;
    // written by Oboznachenie, which cannot fail for a listed size (a box
    // the kind hides keeps what it held).
    kit::Results размеры{*this, {&Метка14, &Текст1, &Текст2, &Текст3, &Текст4, &Текст9}, std::nullopt};
    // The section area and the mass or length.
    kit::Results результаты{*this, {&Текст7, &Текст8}};
    shared::РежимДлины режимДлины{Текст6};

private:
    // The kind options in their order of testing, and the first one set (-1: none).
    std::array<kit::OptionButton*, 14> виды() const;
    int вид() const;
    void четыреШага(int вид);
    void загрузить(std::span<const std::string_view> список);
    bool загружается = false;  // a new size list puts its first size into N
};
