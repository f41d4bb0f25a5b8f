// Tapers window: the normal tapers with their angles and applications; an
// angle goes to the calculator in its angle unit. Below them, the taper of a
// part from its sizes, with the tailstock offset that turns it and the
// nearest taper of the list.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/rational.h"
#include "kit/results.h"

#include <optional>

class TapersWindow : public kit::Form {
public:
    TapersWindow();

    void Form_Load() override;
    void Список1_Click();
    void Комманда2_Click();
    // Recomputes the part's taper from its boxes, then the offset.
    void ПоРазмерам();
    // Recomputes the tailstock offset alone: what the part's length changes.
    void Смещение();

    kit::ListBox Список1;
    kit::Label Метка1;
    kit::TextBox Текст1;
    kit::Label Метка2;
    kit::TextBox Текст2;
    kit::Label Метка3;
    kit::TextArea Текст3;
    kit::TextBox Т1, Т2;
    kit::CommandButton Комманда2, Комманда1;

    kit::Frame РамкаДетали;
    kit::PictureBox РисунокДетали;
    kit::Label МеткаD, Меткаd, МеткаДлины, МеткаДлиныДетали;
    kit::TextBox ДиаметрD, Диаметрd, Длина, ДлинаДетали;
    kit::Label МеткаКонусности, МеткаУгла, МеткаУглаНаСторону, МеткаГМС, МеткаСмещения, МеткаБлижайшей;
    kit::TextBox Конусность, Угол, УголНаСторону, УголНаСторонуГМС, СмещениеЗадней, Ближайшая;

    // The chosen taper's angles, as texts and in radians.
    kit::Results результаты{*this, {&Текст1, &Текст2, &Т1, &Т2}};
    // The part's taper, and apart from it the offset, which alone reads the
    // part's length: a taper refused is said once, whatever length is typed.
    kit::Results деталь{*this, {&Конусность, &Угол, &УголНаСторону, &УголНаСторонуГМС, &Ближайшая}};
    kit::Results смещение{*this, {&СмещениеЗадней}};

private:
    void отправить(const kit::TextBox& радианы, const kit::TextBox& текст);
    // An angle of the part's, in degrees and in radians, each exactly to
    // the digits sent.
    struct УголДетали {
        kit::Rational градусы, радианы;
    };
    void отправитьУгол(const std::optional<УголДетали>& угол);

    // What the part's boxes show, as the numbers a double click sends
    // (none where a box shows none): Backspace in a box changes its text,
    // not what it sends.
    struct Показанное {
        std::optional<kit::Rational> x, смещение;
        std::optional<УголДетали> угол, наСторону;
    };
    Показанное показанное;
    // The sizes of the taper shown, for the offset (none while it is refused
    // or not yet typed).
    struct Размеры {
        kit::Rational D, d, L;
    };
    std::optional<Размеры> m_размеры;
};
