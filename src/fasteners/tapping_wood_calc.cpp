/*
 * Answers questions about self-tapping and wood screws from constant tables: head kind, masses,
 * table rows, lengths and number of executions. The functions keep no state and can be called in
 * any order. Row lookups return pointers into the tables, or nullptr when nothing matches, so the
 * caller has to test them.
 */
#include "fasteners/tapping_wood_calc.h"

namespace fasteners {

ГоловкаВинта головкаСтандарта(int стандарт)
{
    // Positions 2 and 3 reach the default, and so does a number outside 0 to 5.
    switch (стандарт) {
    case 0:
    case 5: return ГоловкаВинта::Потайная;
    case 1:
    case 4: return ГоловкаВинта::Полупотайная;
    default: return ГоловкаВинта::Полукруглая;
    }
}

bool заостренный(int стандарт) { return стандарт >= 3; }

void массаСаморезов(ГоловкаВинта головка, std::string_view диаметр, double длина, double& масса1000)
{
    const auto& таблица = головка == ГоловкаВинта::Потайная ? массыПотайных
        : головка == ГоловкаВинта::Полупотайная             ? массыПолупотайных
                                                            : массыПолукруглых;
    // The length must match exactly; nothing is interpolated between cells.
    for (const auto& я : таблица)
        if (длина == я.длина && диаметр == я.диаметр) масса1000 = я.масса;
}

namespace {

// "2,5" by its text; the other rows by their number, in the order 3, 4, 5, 6, 8.
template <class Строки>
const typename Строки::value_type* строкаДиаметра(const Строки& строки, std::string_view диаметр, bool естьЧисло,
                                                  double число)
{
    // Rows are picked by position, so a table passed in has to keep the order 2,5, 3, 4, 5, 6, 8.
    // The number 4 is found at i = 1 and gives row 2, because row 0 belongs to "2,5".
    if (диаметр == "2,5") return &строки[0];
    if (!естьЧисло) return nullptr;
    constexpr double числа[] = {3, 4, 5, 6, 8};
    for (int i = 0; i < 5; ++i)
        if (число == числа[i]) return &строки[size_t(i + 1)];
    return nullptr;
}

}  // namespace

const ДлиныСаморезов* длиныДиаметра(std::string_view диаметр, bool естьЧисло, double число)
{
    return строкаДиаметра(длиныСаморезов, диаметр, естьЧисло, число);
}

const ГоловкаСаморезов* головкаДиаметра(std::string_view диаметр, bool естьЧисло, double число)
{
    return строкаДиаметра(головкиСаморезов, диаметр, естьЧисло, число);
}

const ШагСаморезов* шагДиаметра(std::string_view диаметр, bool естьЧисло, double число)
{
    return строкаДиаметра(шагиСаморезов, диаметр, естьЧисло, число);
}

const ГруппаСаморезов* группаСаморезов(std::string_view группа)
{
    for (const auto& г : группыСаморезов)
        if (г.группа == группа) return &г;
    return nullptr;
}

// ---- wood screws ----------------------------------------------------------------------

std::span<const СтрокаШурупов> строкиШурупов(СтандартШурупов стандарт)
{
    switch (стандарт) {
    case СтандартШурупов::Г1144: return шурупы1144;
    case СтандартШурупов::Г1145: return шурупы1145;
    case СтандартШурупов::Г1146: return шурупы1146;
    default: return шурупы11473;
    }
}

const СтрокаШурупов* строкаШурупов(СтандартШурупов стандарт, std::string_view диаметр)
{
    for (const auto& с : строкиШурупов(стандарт))
        if (с.диаметр == диаметр) return &с;
    return nullptr;
}

std::vector<int> длиныШурупов(СтандартШурупов стандарт, double длинаМин, int длинаМакс)
{
    std::vector<int> длины;
    for (int c : стандарт == СтандартШурупов::Г11473 ? РядДлинШурупов11473 : РядДлинШурупов)
        if (длинаМин <= c && c <= длинаМакс) длины.push_back(c);
    return длины;
}

double масса1000Шурупов(double массаМин, double массаМакс, double длинаМин, double длинаМакс, double L)
{
    // With 2 kg at 10 mm and 5 kg at 40 mm, a length of 20 gives 2 + 10 * 3 / 30 = 3. The two
    // lengths must differ, as their difference is the divisor; an L outside them continues the
    // same line.
    return массаМин + (L - длинаМин) * (массаМакс - массаМин) / (длинаМакс - длинаМин);
}

int исполненийШурупов(double длина) { return длина > 22 ? 2 : 4; }

}  // namespace fasteners
