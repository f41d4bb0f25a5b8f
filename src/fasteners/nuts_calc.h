// Nuts: the hex-nut standards, their choices and size lists, the record of a
// size with its field places, the fine-pitch correction, the batch mass and
// the designation; the special nuts' keys, records, fields and mass. Texts
// are UTF-8. The length windows look the nut up here too.
#pragma once

#include "fasteners/nuts_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// ---- hex nuts -------------------------------------------------------------------

// The standard of exactly this text, else nullptr.
const СтандартГайки* стандартГайки(std::string_view номер);

// The executions a standard offers: 2 ("5915-70", "5916-70", "15522-70"),
// 3 ("15526-70") or none (0).
int исполненийГайки(std::string_view стандарт);

// "15526-70" is made with the coarse pitch only.
bool толькоКрупныйШаг(std::string_view стандарт);

// The sizes offered for a pitch ("крупный" or anything else: fine) and a
// standard, in list order, and the size selected first ("М20", "М20х1,5").
std::vector<std::string_view> размерыГаек(std::string_view шаг, std::string_view стандарт);
std::string_view размерГайкиПоУмолчанию(std::string_view шаг);

// The record of a size of a standard ("S 30H18  M71,44"); empty when the
// standard has no such size (texts compared whole, exactly).
std::string_view записьГайки(std::string_view стандарт, std::string_view размер);

// Places of a record's fields (1-based start, length); the mass runs to the
// end. Standards with the 4-character height field, and any other text the 3.
struct ПоляЗаписи {
    int S, длинаS, H, длинаH, M, длинаM;
};
ПоляЗаписи поляГайки(std::string_view стандарт);

// The correction of a fine size, as its table text; empty for any other size (c = 0).
std::string_view поправкаШага(std::string_view размер);

// Mass of the batch in kg, in the order of operations the results are
// checked against: M of 1000 steel nuts in kg, H in mm, c in g/mm, density
// in g/cm3, N nuts.
double массаПартииГаек(double M, double H, double c, double плотность, double N);

// "Гайка " or "Гайка 2"/"Гайка 3" for executions 2 and 3, the size, " ГОСТ ",
// the standard.
std::string обозначениеГайки(int исполнение, std::string_view размер, std::string_view стандарт);

// ---- special nuts ------------------------------------------------------------------

enum class СпецГайки { Г3032, Г6393, Г8918, Г11860, Г11871 };

std::string_view номерСпецГаек(СпецГайки вид);      // "3032-76"
std::string_view подсказкаСпецГаек(СпецГайки вид);  // "Гайки-барашки"

// The keys offered for a standard, in list order (sizes, or codes for 8918-69).
std::vector<std::string_view> ключиСпецГаек(СпецГайки вид);

// The record of a key, whichever look-alike letters it was typed with
// ("M8х1" finds "М8x1"); empty when the standard has no such key.
std::string_view записьСпецГайки(СпецГайки вид, std::string_view ключ);

// Places of the fields: D (0: none), L (0: none), S (0: none), H, mass.
struct ПоляСпецГайки {
    int D, длинаD, L, длинаL, S, длинаS, H, длинаH, M;
};
ПоляСпецГайки поляСпецГайки(СпецГайки вид);

// The record's mass is of one nut for 8918-69 (factor 1000), of 1000 nuts for the others.
double множительМассыСпецГаек(СпецГайки вид);

// Mass of the batch in kg from the mass of 1000 steel nuts, in the checked order.
double массаПартииСпецГаек(double масса1000, double плотность, double N);

// "Гайка " + key + " ГОСТ " + standard.
std::string обозначениеСпецГайки(СпецГайки вид, std::string_view ключ);

}  // namespace fasteners
