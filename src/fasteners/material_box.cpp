#include "fasteners/material_box.h"

#include "kit/numtext.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/window_helpers.h"

namespace fasteners {

void настроитьСписокМатериалов(kit::ComboBox& список)
{
    for (const auto& m : Модуль1::МатериалыМетиз) список.AddItem(QStringView(m.название).toString());
    // Either decimal sign is let in: the other one is refused as no number
    // when the box is read, never dropped to join the digits.
    список.KeyPress = [](int& key) { key = Модуль1::ФильтрКлавиш(key, Модуль1::НаборЧисло); };
}

double плотностьИзСписка(const QString& текст)
{
    if (const auto listed = Модуль1::плотностьИзСписка(Модуль1::МатериалыМетиз, текст.toStdU16String())) return *listed;
    return kit::parseNumber(текст);
}

}  // namespace fasteners
