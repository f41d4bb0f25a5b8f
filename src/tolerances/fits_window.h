// Limits-and-fits window: the two limit deviations of a field of the
// hole-basis system for an interval of nominal sizes, a grade and a field
// letter, and the fit of a hole field and a shaft field in either system for
// the interval or a nominal size, with the parts' limit sizes; it opens the
// angle tolerances and the form-and-position windows.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "tolerances/fits_calc.h"

#include <optional>

class FitsWindow : public kit::Form {
public:
    FitsWindow();

    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Refills the field list for the chosen grade and recomputes.
    void a();
    // Computes and shows the deviations; returns how the run ended.
    kit::RunEnd AA();
    // Computes and shows the fit of the two fields for the nominal size, or
    // without one for the interval of НР; its refusal held back where the
    // action has had its word.
    void Посадка(kit::Results::Failure отказ = kit::Results::Failure::Reported);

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
    kit::Label Метка32, Метка41;
    kit::TextBox Номинал;
    kit::Label Метка33, Метка34;
    kit::ComboBox ПолеОтверстия;
    kit::Label Метка35;
    kit::ComboBox ПолеВала;
    kit::Label Метка42, ОтверстиеES, ВалES, Метка43, ОтверстиеEI, ВалEI, Метка44, ОтверстиеMax, ВалMax, Метка45,
        ОтверстиеMin, ВалMin;
    kit::Label Метка36, Метка37, Метка38, Зазор1, Зазор2, Метка39, Натяг1, Натяг2, Метка40, ВидПосадки;

    // The upper and lower deviations; a field below the zero line has both
    // negative.
    kit::Results результаты{*this, {&ВО, &НО}, kit::inputError, kit::Signed{{&ВО, &НО}}};
    // The fit: the block's caption naming it, the fields' deviations and,
    // with a size, limit sizes, the clearances and interferences it has, and
    // its kind.
    kit::Results посадка{*this,
                         {&Метка32, &ОтверстиеES, &ОтверстиеEI, &ВалES, &ВалEI, &ОтверстиеMax, &ОтверстиеMin, &ВалMax,
                          &ВалMin, &Зазор1, &Зазор2, &Натяг1, &Натяг2, &ВидПосадки},
                         kit::inputError,
                         kit::Signed{{&ОтверстиеES, &ОтверстиеEI, &ВалES, &ВалEI}}};

private:
    void показатьПоле();
    void посчитатьПосадку();
    // Fills both field lists with the fields the tables give for the
    // interval of the fit (of the size when one reads, else of НР).
    void заполнитьПоля();
    void показатьРазмер();
    int размер = 1;  // 1 compact, 2 enlarged
    // The interval the field lists were filled for (null: every interval;
    // none: not filled yet).
    std::optional<const tolerances::IntervalRow*> заполнено;
};
