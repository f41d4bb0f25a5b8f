#include "materials/material_filter.h"

#include "materials/densities_data.h"
#include "shell/shared/window_helpers.h"

namespace materials {

QStringList отобранныеМатериалы(const QString& начало)
{
    QStringList out;
    // The typed length is an 8-bit count; a longer text can name no material.
    if (начало.size() > 255) return out;
    const QString искомое = начало.toUpper();
    for (const auto& m : Материалы95) {
        const QString название = shared::qs(m.название);
        if (название.left(начало.size()).toUpper() == искомое) out << название;
    }
    return out;
}

}  // namespace materials
