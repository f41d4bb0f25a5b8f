// The tables of the plane-figures window: the 42 figures with their names,
// option and result counts and palette cells, the captions of their given-data
// options, and where the perimeter and area handed to the prism window come
// from. The data file is written by tools/tables/figure_tables.py.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace figury {

constexpr int числоФигур = 42;

struct СтрокаФигуры {
    std::string_view имя;            // tooltip of the thumbnail
    std::string_view хвост;          // completes "Эскиз и исходные данные "
    int вариантов;                   // option buttons shown
    int результатов;                 // result rows shown (last result index + 1)
    int рядПалитры, колонкаПалитры;  // 1-based cell of the thumbnail
};
extern const std::array<СтрокаФигуры, числоФигур> таблицаФигур;

// Captions of the given-data options, variant 0 first (empty for a figure
// with one variant, whose button shows no caption).
extern const std::array<std::span<const std::string_view>, числоФигур> подписиВариантов;

// Where PPSS takes the perimeter or the area: a result value or the text of
// an input box (where the variant gives that quantity itself).
struct Источник {
    enum Вид { Значение, Вход } вид;
    int индекс;
};
struct ИсточникиPPSS {
    Источник периметр, площадь;
};
// Per figure and variant 0..7; no entry: PPSS writes nothing.
extern const std::array<std::array<std::optional<ИсточникиPPSS>, 8>, числоФигур> таблицаPPSS;

// Caption procedure of a figure: the palette row group (1 to 8).
constexpr int группаПодписей(int фигура)
{
    return фигура < 5 ? 1
        : фигура < 10 ? 2
        : фигура < 15 ? 3
        : фигура < 20 ? 4
        : фигура < 25 ? 5
        : фигура < 30 ? 6
        : фигура < 35 ? 7
                      : 8;
}

}  // namespace figury
