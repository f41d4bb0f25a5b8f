// Round steel pipes window: water-gas, hot-deformed, cold-deformed and
// high-pressure pipes, the mass of a length or the length of a mass of each,
// and their designations.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"
#include "shell/shared/on_top.h"

class RoundPipesWindow : public kit::Form {
public:
    RoundPipesWindow();

    void Form_Load() override;
    // Shows the frame of the chosen kind.
    void Ramka();
    // Labels, results and designations of all four kinds.
    void AA();
    // Bores of the chosen series.
    void Серия();
    // Walls of the chosen hot-deformed diameter.
    void Труба();
    // Walls of the chosen cold-deformed diameter.
    void A_A();
    // Outer diameters of the chosen high-pressure type, and the inner ones
    // of the chosen outer diameter.
    void A_B();
    void A_С();

    kit::Frame Рамка6;
    kit::OptionButton Опция7, Опция8, Опция9, Опция10;
    Поверх::КнопкаПоверх пин;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Label Метка4;
    kit::TextBox L;
    kit::Label Метка6;
    kit::TextBox K;

    kit::Frame Рамка2;
    kit::TextBox Текст5;
    kit::OptionButton Опция3, Опция4;
    kit::Label Метка5;
    kit::Label Метка8;
    kit::ComboBox Комбо2, Комбо3;
    kit::Label Метка10, Текст3, Метка7, Текст4, Метка9;
    kit::TextBox Текст2;

    kit::Frame Рамка3;
    kit::TextBox Текст6;
    kit::Label Метка1, Метка2;
    kit::ComboBox D1, S1;
    kit::Label Метка3;
    kit::TextBox Текст1;

    kit::Frame Рамка4;
    kit::TextBox Текст8;
    kit::Label Метка14;
    kit::TextBox Текст9;
    kit::Label Метка12, Метка11;
    kit::ComboBox Комбо1, Комбо4;
    kit::Label Метка13;
    kit::TextBox Текст7;

    kit::Frame Рамка5;
    kit::TextBox Текст10;
    kit::OptionButton Опция5, Опция6;
    kit::Label Метка17, Метка15;
    kit::ComboBox Комбо5, Комбо6;
    kit::Label Метка16;
    kit::TextBox Текст11;

    kit::CommandButton Комманда2;

    // The designations follow the picks; the masses or lengths need L and K too.
    kit::Results обозначения{*this, {&Текст6, &Текст5, &Текст8, &Текст9, &Текст10}, std::nullopt};
    kit::Results результаты{*this, {&Текст1, &Текст2, &Текст7, &Текст11}};
    shared::РежимДлины режимДлины{K};

private:
    void результатыВРежиме(bool массаПоДлине);
};
