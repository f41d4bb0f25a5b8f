/*
 * Looks up pin data in the constant tables and works out the mass of a batch. The lookups check
 * the standard's index or match the diameter's text, and a miss comes back as null, an empty list
 * or an empty text. The mass function picks a formula by standard and builds on one solid-cylinder
 * helper.
 */
#include "fasteners/pins_calc.h"

#include "shell/shared/constants.h"

namespace fasteners {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

const СтрокаШтифта* строкаШтифта(int стандарт, std::string_view диаметр)
{
    if (стандарт < 0 || стандарт >= int(стандартыШтифтов.size())) return nullptr;
    for (const СтрокаШтифта& с : стандартыШтифтов[size_t(стандарт)].строки)
        if (с.диаметр == диаметр) return &с;
    return nullptr;
}

std::vector<double> длиныШтифта(int стандарт, double мин, double макс)
{
    std::vector<double> v;
    if (стандарт < 0 || стандарт >= int(стандартыШтифтов.size())) return v;
    // Keeps the series' ascending order, so the first element is the shortest length allowed.
    for (double L : стандартыШтифтов[size_t(стандарт)].ряд)
        if (L <= макс && мин <= L) v.push_back(L);
    return v;
}

std::string_view классШтифта(int стандарт, int исполнение)
{
    if (стандарт < 0 || стандарт > 5 || исполнение < 1 || исполнение > 3) return {};
    const size_t ряд = стандарт <= 3 ? 0 : стандарт == 4 ? 1 : 2;
    return классыШтифтов[ряд][size_t(исполнение - 1)];
}

const ЗначенияМассыШтифта* значенияМассыШтифта(std::string_view диаметр)
{
    for (const ЗначенияМассыШтифта& з : значенияМассыШтифтов)
        if (з.диаметр == диаметр) return &з;
    return nullptr;
}

// Millimetres give mm³, and dividing by 1e6 yields kg for a density in g/cm³.
double телоШтифтов(double N, double L, double D) { return N * L * (Пи * D * D / 4) * ПлотностьСтали / 1e6; }

double массаШтифтов(int стандарт, const ВходМассыШтифтов& в)
{
    const double d = в.d, L = в.L, N = в.N;
    switch (стандарт) {
    case Ш3128: return телоШтифтов(N, L, d);
    // The taper is 1:50, so the mean diameter is d + L/100: d = 10 and L = 100 give 11.
    case Ш3129: return телоШтифтов(N, L, d + L / 100) * 0.99169;
    case Ш9464: return телоШтифтов(N, L, d + L / 100) - в.k * (Пи * в.t * в.t / 4) * в.h * ПлотностьСтали * N / 1e6;
    case Ш9465: {
        // The pin of the shortest length weighs m0; a longer one adds a
        // cylinder of the taper's mean diameter over the extra length.
        const double D = в.c * (d + (L - в.v) / 50 - (L - в.Lmin) / 100);
        // At L = Lmin the first term vanishes, leaving N pins of m0 grams.
        return (Пи * D * D / 4) * (L - в.Lmin) * ПлотностьСтали * N / 1e6 + N * в.m0 / 1000;
    }
    // The factor 2 counts two bores of depth h.
    case Ш10774: return телоШтифтов(N, L, d) - (2 * Пи) * в.b * в.b / 4 * в.h * ПлотностьСтали * N / 1e6;
    case Ш12207: return телоШтифтов(N, L, d) - (1.5 * Пи) * в.t * в.t / 4 * в.h * ПлотностьСтали * N / 1e6;
    default: return 0;
    }
}

}  // namespace fasteners
