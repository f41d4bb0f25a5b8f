/*
 * Finds semi-tubular rivet data in constant tables and interpolates the mass of 1000 rivets. A
 * standard's enum value is the index into the tables, so the enumerators must keep the table
 * order. The functions hold no state, and the rows they return point into the tables, so a caller
 * may keep them.
 */
#include "fasteners/semitubular_rivets_calc.h"

namespace fasteners {

const ИнфоПолупустотелой& инфоПолупустотелой(Полупустотелая з) { return стандартыПолупустотелых[size_t(з)]; }

const СтрокаПолупустотелой* строкаПолупустотелой(Полупустотелая з, std::string_view диаметр)
{
    for (const СтрокаПолупустотелой& с : строкиПолупустотелых[size_t(з)])
        if (с.диаметр == диаметр) return &с;
    return nullptr;
}

std::vector<std::string_view> диаметрыПолупустотелых(Полупустотелая з)
{
    std::vector<std::string_view> v;
    for (const СтрокаПолупустотелой& с : строкиПолупустотелых[size_t(з)]) v.push_back(с.диаметр);
    return v;
}

bool естьИсполнение2(Полупустотелая з, double диаметр)
{
    const double до = з == Полупустотелая::Г12642 ? 8 : 6;
    return диаметр >= 2 && диаметр <= до;
}

std::string_view головкаПолупустотелой(Полупустотелая з, int исполнение, std::string_view диаметр)
{
    if (исполнение != 1 && исполнение != 2) return {};
    const СтрокаПолупустотелой* с = строкаПолупустотелой(з, диаметр);
    if (!с) return {};
    return исполнение == 1 ? с->головка1 : с->головка2;
}

std::vector<int> длиныПолупустотелой(Полупустотелая з, double мин, double макс)
{
    std::vector<int> v;
    for (int L : рядДлинПолупустотелых) {
        if (L == 19 && з != Полупустотелая::Г12641) continue;
        if (макс >= L && мин <= L) v.push_back(L);
    }
    return v;
}

const ГруппаЗаклепки* группаПолупустотелой(std::string_view код)
{
    for (const ГруппаЗаклепки& г : группыПолупустотелых)
        if (г.код == код) return &г;
    return nullptr;
}

double масса1000Полупустотелых(double L, double дМин, double дМакс, double мМин, double мМакс)
{
    // With lengths 4 and 20 and masses 1.0 and 5.0 the slope is 0.25, so length 8 gives 1.0 + 4 *
    // 0.25 = 2.0. The two lengths must differ, as their difference is the divisor.
    return мМин + (L - дМин) * ((мМакс - мМин) / (дМакс - дМин));
}

}  // namespace fasteners
