#include "fasteners/material_box.h"

#include "kit/numtext.h"
#include "shell/shared/fastener_materials.h"
#include "shell/shared/window_helpers.h"

namespace fasteners {

QString НаборПлотности() { return Модуль1::НаборЦифры + kit::decimalSign(); }

void настроитьСписокМатериалов(kit::ComboBox& список)
{
    for (const auto& m : Модуль1::МатериалыМетиз) список.AddItem(QStringView(m.название).toString());
    // The sign is the locale's at the moment of each key: a point locale can
    // type a fractional density too.
    список.KeyPress = [](int& key) { key = Модуль1::ФильтрКлавиш(key, НаборПлотности()); };
}

double плотностьИзСписка(const QString& текст)
{
    if (const auto listed = Модуль1::плотностьИзСписка(Модуль1::МатериалыМетиз, текст.toStdU16String())) return *listed;
    return kit::parseNumber(текст);
}

}  // namespace fasteners
