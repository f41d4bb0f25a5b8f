// Bolts: the choices of the hex bolt half (executions, size lists, the
// thread-length row and lengths of a size), its head and hole rows and mass;
// the T-slot rows by code and their batch mass. Texts are UTF-8.
#pragma once

#include "fasteners/bolt_length_tables.h"
#include "fasteners/bolts_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace fasteners {

// ---- hex bolts: standards and choices ----------------------------------------

// The standards and their titles: стандартыБолтов (bolt_length_tables.h).

// The title of a standard (the list's tooltip); empty for another text.
std::string_view названиеСтандарта(std::string_view стандарт);

// "7795-70", "7811-70", "15590-70": bolts with a guide sub-head.
bool сПодголовком(std::string_view стандарт);

// The execution items of a standard ("15589-70" and unknown texts: none).
std::vector<std::string_view> исполненияСтандарта(std::string_view стандарт);

// The size list for the thread kind and standard, and its default item;
// empty for a coarse kind under an unknown standard.
struct СписокРазмеров {
    std::vector<std::string_view> размеры;
    std::string_view поУмолчанию;
};
СписокРазмеров размерыРезьбы(std::string_view видРезьбы, std::string_view стандарт);

// The size of the tables with exactly this text, else nullptr.
const РазмерБолта* размерБолта(std::string_view размер);

// The thread-length row of the size in the standard's group ("   1A  8B 90C
// 20D 18E---"); empty when the group has no such size.
std::string строкаДлины(std::string_view стандарт, std::string_view размер);

// The lengths of РядДлин from lmin to lmax, both included.
std::vector<int> длиныОтДо(double lmin, double lmax);

// ---- hex bolts: head, sub-head, holes -----------------------------------------

// The head row of a head: "S 10H  4M0,0027193"; empty for no head.
std::string строкаГоловки(const Головка& г);

// Head rows: the first stage by exact (size, standard) pairs; empty when no
// pair matches, and the second stage is to be asked with the size's number.
std::string головкаПоПаре(std::string_view стандарт, std::string_view размер);
// The second stage: the row of diameter N for the standard; empty when none.
std::string головкаПоДиаметру(std::string_view стандарт, double N);

// k of a sub-head standard's size; 0 for a size without one.
int длинаПодголовка(std::string_view размер);

// The nominal diameter of a listed size; 0 for any other text.
double диаметрРазмера(std::string_view размер);

// Cross holes: by exact size (empty when none), else by the number read from
// the size's second and third characters (empty when none).
std::string_view отверстияРазмера(std::string_view размер);
std::string_view отверстияДиаметра(double N);

// ---- hex bolts: mass ---------------------------------------------------------

struct ГеометрияБолта {
    bool подголовок;      // a standard with a sub-head
    bool правилаСемерки;  // a standard beginning with "7": executions 2 to 5
    double L, d, P, Lfull, k;
    double S, H, M;  // head: across flats, height, steel mass kg
    double С, Г;     // cross hole through the thread, holes through the head
    double E;        // execution
};

// Steel mass of one bolt in kg: head, shank at the nominal and pitch
// diameters, less the holes or recess of the execution.
double массаБолтаСталь(const ГеометрияБолта& g);

// Mass of the batch: m scaled from steel to the density, times the count.
double массаПартииБолтов(double массаСталь, double плотность, double количество);

// The designation: "Болт " + execution + size + "x" + length + " ГОСТ " + standard;
// the execution is left out for execution 1 and the sizes below М4.
std::string обозначениеБолта(std::string_view исполнение, double E, std::string_view размер, std::string_view длина,
                             std::string_view стандарт);

// ---- T-slot bolts ---------------------------------------------------------------

enum class СтандартПазовых { Г12201, Г13152, Г14724 };

std::string_view названиеПазовых(СтандартПазовых с);  // "Болты откидные"
std::string_view номерПазовых(СтандартПазовых с);     // "14724-69"

// The codes of a standard's list, "7002-0351" ..., in list order.
std::vector<std::string> кодыПазовых(СтандартПазовых с);

// The bolt of a code text (exact whole text), else nullptr.
const ПазовыйБолт* пазовыйБолт(std::string_view код);

// Its packed row: "М8 L 32b 8D 20H   6I 25G20".
std::string строкаПазового(const ПазовыйБолт& болт);

// The enlarged-thread entry of a code text, else nullptr.
const УвеличеннаяРезьбаЗапись* увеличеннаяРезьба(std::string_view код);

// Mass of the batch from the mass of 1000 steel bolts in kg, in the order of
// operations the results are checked against.
double массаПартииПазовых(double масса1000, double плотность, double количество);

}  // namespace fasteners
