// Machine screws: which table and row a choice gives, where the fields of
// each layout lie, the length list, the dimensions written on the drawing,
// the designation and the mass of one screw. No Qt.
#pragma once

#include "fasteners/screw_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// The twelve standards, in the order of стандартыВинтов.
enum class Винт { Г1476, Г1477, Г1478, Г1482, Г1485, Г1488, Г1491, Г11738, Г17473, Г17474, Г17475, Г11644 };
inline constexpr Винт всеВинты[] = {Винт::Г1476, Винт::Г1477,  Винт::Г1478,  Винт::Г1482,  Винт::Г1485,  Винт::Г1488,
                                    Винт::Г1491, Винт::Г11738, Винт::Г17473, Винт::Г17474, Винт::Г17475, Винт::Г11644};

const СтандартВинтаИнфо& инфоВинта(Винт в);

// The size list of a standard under the coarse or the fine pitch.
std::vector<std::string_view> размерыВинтов(Винт в, bool мелкий);

// Whether the window offers "Мелкий" and "удлиненная" for the standard.
bool мелкийПредлагается(Винт в);
bool удлиненнаяПредлагается(Винт в);

// The table of a standard and thread-length kind, and the row of a size in
// it (empty when the table lacks the size; exact, case-sensitive).
ТаблицаВинтов таблицаВинта(Винт в, bool удлиненная);
std::string_view строкаВинта(ТаблицаВинтов т, std::string_view размер);

// A field of a packed row: first position (from 1) and width; width 0 when
// the layout has no such field.
struct Поле {
    int начало = 0, ширина = 0;
    bool есть() const { return ширина > 0; }
};

// Where each field of a standard's row lies (the fields its readers use).
struct ПоляВинта {
    Поле P, dk, k, f, b, s, kc, lmin, lmax;  // as the length list and the drawing read them
    Поле m0, kМассы, dp, z, n, t, dt;        // as the mass reads them
};
const ПоляВинта& поляВинта(Винт в);

// The lengths of the series for the standard from lmin to lmax, both bounds
// inclusive, less the standard's exclusions.
std::vector<std::string_view> длиныВинта(Винт в, double lmin, double lmax);

// What the drawing shows for length L (the row's values as numbers; fields
// the standard lacks are 0). Head height, overall length and thread length
// are given only where the standard writes them.
struct ЧертежВинта {
    std::optional<double> головка;  // Текст4
    double общая = 0;               // Текст2
    std::optional<double> резьба;   // Текст3
    int заплатка = 0;               // left of the full-thread patch in twips, 0: hidden
    bool квадрат = false;           // Текст5 is s "x" s, else "ф" dk
};
struct ЗначенияВинта {
    double dk = 0, k = 0, f = 0, b = 0, s = 0, kc = 0;
};
ЧертежВинта чертежВинта(Винт в, const ЗначенияВинта& v, double L);

// "Винт " size "x" length and the standard's suffix.
std::string обозначениеВинта(Винт в, std::string_view размер, std::string_view длина);

// Mass of one screw in kg: the tabulated steel head scaled to the density,
// plus the shank; the headless set screws by their whole volume.
struct ВходМассыВинта {
    double ρ = 0, d = 0, P = 0, L = 0, b = 0;
    double m0 = 0, k = 0, dp = 0, z = 0, n = 0, t = 0, dt = 0;
};
double массаВинта(Винт в, const ВходМассыВинта& x);

// The pitch-diameter factor.
inline constexpr double множительD2 = 0.649519053;

}  // namespace fasteners
