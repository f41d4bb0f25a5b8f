/*
 * Answers a washer choice with its class names, diameters, table record, field layout, mass and
 * designation. The functions keep no state of their own: the kind and the position within it tie
 * their results together, so a caller must pass the same pair throughout. Numbers outside the
 * tables give an empty or neutral result instead of an index past the end.
 */
#include "fasteners/washers_calc.h"

#include "shell/shared/constants.h"
#include "shell/shared/fastener_materials.h"

namespace fasteners {

// Empty names are skipped, so an index in the result equals the table position only while no empty
// name precedes a filled one.
std::vector<std::string_view> классыШайб(int вид)
{
    std::vector<std::string_view> к;
    if (вид < 0 || вид >= видовШайб) return к;
    for (std::string_view и : стандартыШайб[size_t(вид)].виды)
        if (!и.empty()) к.push_back(и);
    return к;
}

// Sizes are appended in ascending order, so the order of the checks is the order of the list.
// Conditions for the same size exclude each other, which prevents duplicates. For t = 3, p = 2 and
// an ordinary class the list runs 2 to 30 without 3,5 and 7, then ends at 36.
std::vector<std::string_view> диаметрыШайб(int t, int p, std::string_view класс)
{
    std::vector<std::string_view> д;
    const auto add = [&д](std::initializer_list<std::string_view> l) { д.insert(д.end(), l.begin(), l.end()); };
    const bool неОсобо = класс != "особо тяжелые";
    if (t <= 2) add({"1", "1,2"});
    if (t == 1 || t == 2) add({"1,4"});
    if (t <= 2) add({"1,6"});
    if (неОсобо) add({"2", "2,5", "3"});
    if (t <= 1) add({"3,5"});
    if (t == 2 && p == 0) add({"3,5"});
    if (t == 3 && p == 0) add({"3,5"});
    if (t == 3 && p == 3) add({"3,5"});
    if (неОсобо) add({"4", "5", "6"});
    if (t == 3 && p == 0) add({"7"});
    if (t == 3 && p == 3) add({"7"});
    if (неОсобо) add({"8"});
    add({"10", "12", "14", "16", "18", "20", "22", "24", "27", "30"});
    if (t >= 2 && p == 0) add({"33"});
    if (t == 3 && p == 3) add({"33"});
    add({"36"});
    if (t >= 2 && p == 0) add({"39"});
    if (t == 3 && p == 3) add({"39"});
    if (t <= 1 && p == 1) add({"42"});
    if (t == 2) add({"42"});
    if (t == 3 && p != 2) add({"42"});
    if (t == 3 && p == 0) add({"45"});
    if (t == 3 && p == 3) add({"45"});
    if (t <= 1 && p == 1) add({"48"});
    if (t == 2) add({"48"});
    if (t == 3 && p == 0) add({"48"});
    if (t == 3 && p == 3) add({"48"});
    return д;
}

std::string_view записьШайбы(int вид, int позиция, std::string_view диаметр)
{
    // The diameter is compared as text, so "1,2" needs its comma; the first match wins.
    for (const auto& з : записиШайб)
        if (з.вид == вид && з.позиция == позиция && з.диаметр == диаметр) return з.запись;
    return {};
}

// The numbers pair up as start and length, each field beginning where the last ended: 1 + 4 = 5, 5
// + 3 = 8. Kind 3 has a second field one wider, which moves the third to 9.
ПоляШайбы поляШайбы(int вид)
{
    if (вид == 3) return {1, 4, 5, 4, 9, 3};
    return {1, 4, 5, 3, 8, 3};
}

double множительМатериалаШайб(int позиция)
{
    const auto& множители = Модуль1::МножителиМетиз;
    // A position outside the table gives 1, which leaves the steel mass unchanged.
    return позиция >= 0 && позиция < int(множители.size()) ? множители[std::size_t(позиция)] : 1;
}

double массаШайб(double D, double d1, double s, double множитель, double N)
{
    using Модуль1::Пи;
    // Ring volume in mm³: D = 20, d1 = 10, s = 2 gives 300 × 2π / 4 = 471,2. With a density in
    // g/cm³, dividing by 1e6 yields kg.
    const double v = (D * D - d1 * d1) * (s * Пи) / 4;
    return v * Модуль1::ПлотностьСтали * множитель * N / 1e6;
}

std::string обозначениеШайбы(int вид, int позиция, std::string_view диаметр)
{
    std::string о = "Шайба  ";
    о.append(диаметр);
    // Kind 3 writes its position as a suffix straight after the diameter: position 2 with "10"
    // gives "10ОТ", position 0 adds nothing.
    if (вид == 3) {
        constexpr std::string_view суффиксы[] = {"", "Т", "ОТ", "Л"};
        if (позиция >= 0 && позиция < 4) о.append(суффиксы[позиция]);
    }
    if (вид >= 0 && вид < видовШайб) о.append(" ГОСТ ").append(стандартыШайб[size_t(вид)].номер);
    return о;
}

}  // namespace fasteners
