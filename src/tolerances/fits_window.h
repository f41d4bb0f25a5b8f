// Limits-and-fits window: the two limit deviations of a field of the
// hole-basis system for an interval of nominal sizes, a grade and a field
// letter, and the fit of a basic hole and a shaft field for the interval;
// it opens the angle tolerances and the form-and-position windows.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"

class FitsWindow : public kit::Form {
public:
    FitsWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Refills the field list for the chosen grade and recomputes.
    void a();
    // Computes and shows the deviations; returns how the run ended.
    kit::RunEnd AA();
    // Computes and shows the fit of the two fields for the interval.
    void Посадка();

    kit::CommandButton Комманда3, Комманда1, Комманда2, Комманда4;
    kit::Frame Рамка1;
    kit::Label Метка6;
    kit::Image Изображение1, Picture1;
    kit::Label Метка1, Метка27;
    kit::ComboBox НР;
    kit::Label Метка2;
    kit::ComboBox Комбо1;
    kit::Label Метка4;
    kit::ComboBox ПД;
    kit::Label Метка29, Метка5, Метка3, Метка30, ВО, Метка31, НО;
    kit::CommandButton Комманда5;

    kit::Frame Рамка2;
    kit::Label Метка32, Метка33, Метка34;
    kit::ComboBox ПолеОтверстия;
    kit::Label Метка35;
    kit::ComboBox ПолеВала;
    kit::Label Метка36, Метка37, Метка38, Зазор1, Зазор2, Метка39, Натяг1, Натяг2, Метка40, ВидПосадки;

    // The upper and lower deviations; a field below the zero line has both
    // negative.
    kit::Results результаты{*this, {&ВО, &НО}, kit::inputError, kit::Signed{{&ВО, &НО}}};
    // The clearances and interferences the fit has, and its kind.
    kit::Results посадка{*this, {&Зазор1, &Зазор2, &Натяг1, &Натяг2, &ВидПосадки}};

private:
    void показатьПоле();
    // Fills the shaft list with the fields the tables give for the interval.
    void заполнитьВалы();
    void показатьРазмер();
    int размер = 1;  // 1 compact, 2 enlarged
};
