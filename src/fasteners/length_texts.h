// Texts of the length windows: a look-up's value as a label shows it, a
// length computed from decimals, the diameter of a thread text, and the
// washer list's tool tip.
#pragma once

#include "fasteners/metiz.h"
#include "kit/combo_box.h"
#include "kit/numtext.h"
#include "kit/vb.h"
#include "shell/shared/module1.h"
#include "shell/shared/window_helpers.h"

#include <QString>
#include <optional>
#include <string>

namespace fasteners {

// A value of the module Метиз as a label shows it: nothing as the empty text.
inline QString текстМетиза(std::optional<double> v) { return v ? kit::formatNumber(*v) : QString(); }

// A length added and subtracted from typed and tabulated decimals: its binary
// residue (8,00000000000001 for 90 - 80,6 - 1,4) is no length and goes.
inline QString текстДлины(double x) { return kit::formatNumber(Модуль1::ОкруглитьДо(x, 10)); }

// The number after the thread's letter (at most four characters): "М2,5"
// gives 2.5. The lists' texts are the program's own, so the comma is read
// as the decimal sign in every locale; nothing when no number is there.
inline std::optional<double> диаметрРезьбы(const QString& резьба)
{
    double v = 0;
    if (!kit::tryParseNumber(kit::Mid(резьба, 2, 4).replace(QLatin1Char(','), kit::decimalSign()), &v))
        return std::nullopt;
    return v;
}

// The washer list's tool tip names the washer its text shows.
inline void подсказкаШайбы(kit::ComboBox& c)
{
    const std::string н = c.Text().toStdString();
    for (const auto& ш : шайбыДлины)
        if (ш.номер == н) c.setToolTipText(shared::qs(ш.подсказка));
}

}  // namespace fasteners
