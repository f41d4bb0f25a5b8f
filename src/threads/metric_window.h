// Metric thread: profile dimensions of the coarse and fine series, the
// designation and the limit deviations of a tolerance field.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "threads/wire_block.h"

class MetricWindow : public kit::Form {
public:
    MetricWindow();

    void Form_Load() override;
    // Recomputes every label from the lists, the field and the options.
    void AA();
    // Fill the diameter list of the chosen series (keeping the diameter
    // where the series has it) and the pitches of the chosen diameter.
    void Diametr();
    void Shag();

    kit::Label Метка11;
    kit::ListBox N;
    kit::Label Метка1;
    kit::ListBox PP;
    kit::Frame Рамка1;
    kit::OptionButton Опция1, Опция2;
    kit::Frame Рамка2;
    kit::OptionButton Опция3, Опция4;
    kit::PictureBox Рисунок1;
    kit::Image Изображение1;
    kit::Label h, D1, D2, D3, P, RR;
    kit::Label Метка3, Namen;
    kit::Frame Рамка3;
    kit::Label Метка4;
    kit::ComboBox Комбо1;
    // Across a row's two boxes, НетОтклонений1 and 2, where ISO 965-1 gives
    // the field no figures.
    kit::Label Метка2, Метка5, Метка7, Метка8, НетОтклонений1, Метка6, Метка9, Метка10, НетОтклонений2;
    // The hole for the tap, shown for the nut alone, and the drill for a
    // percent of thread beside it.
    kit::Label Метка15, Сверло, СверлоДопуск, Метка16;
    kit::Label МеткаПроцента;
    kit::TextBox ПроцентПрофиля;
    kit::Label СверлоПоПроценту;
    // Under the drill by percent where it falls outside the field's D1.
    kit::Label СверлоВнеD1;
    kit::Label МеткаПроцентаГОСТ, ПроцентГОСТ;
    // The size over three wires, shown for the bolt alone.
    threads::WireBlock ролики;
    kit::Label Метка12, Метка13, Метка14;
    kit::CommandButton Комманда1;

    // The sizes, the deviations of the field, the designation, the tap hole
    // and the sizes over the wires; the limit deviations lie on either side
    // of the nominal size.
    kit::Results результаты{*this,
                            {&h, &D1, &D2, &D3, &P, &RR, &Метка7, &Метка8, &Метка9, &Метка10, &НетОтклонений1,
                             &НетОтклонений2, &Namen, &Сверло, &СверлоДопуск, &СверлоПоПроценту, &СверлоВнеD1,
                             &ПроцентГОСТ, &ролики.Проволока, &ролики.ПоРоликам, &ролики.ПоРоликамMax,
                             &ролики.ПоРоликамMin, &ролики.НетПределов},
                            kit::inputError,
                            kit::Signed{{&Метка7, &Метка8, &Метка9, &Метка10}}};

private:
    void полеИзменено();
    // The deviations of the field by ISO 965-1 in both rows, the word where
    // it has none; both rows' boxes empty without a field.
    void показатьОтклонения(const QString& поле, bool гайка, double d, double шаг);
    void показатьСторону(bool гайка);
};
