/*
 * Turns list texts into table rows, a row's limits into pickable lengths, and sizes into wire
 * length, batch mass and designation, keeping no state between calls.
 */
#include "fasteners/cotter_calc.h"

#include "shell/shared/constants.h"

namespace fasteners {

const МатериалШплинта* материалШплинта(std::string_view код)
{
    // Binding by reference matters: the returned pointer is to the table's own element, not to a
    // loop copy.
    for (const auto& м : материалыШплинтов)
        if (м.код == код) return &м;
    return nullptr;
}

const ПокрытиеШплинта* покрытиеШплинта(std::string_view код)
{
    for (const auto& п : покрытияШплинтов)
        if (п.код == код) return &п;
    return nullptr;
}

const СтрокаШплинта* строкаШплинта(std::string_view диаметр)
{
    for (const auto& с : строкиШплинтов)
        if (с.диаметр == диаметр) return &с;
    return nullptr;
}

std::vector<int> длиныШплинта(double мин, double макс)
{
    std::vector<int> длины;
    // Lengths keep the order of the series; if мин exceeds макс the result is empty.
    for (int L : рядДлинШплинтов)
        if (L >= мин && L <= макс) длины.push_back(L);
    return длины;
}

double длинаПроволокиШплинта(double длина, double ушко, double номинал, double отгиб)
{
    double L = длина + ушко;
    // Exactly 13 adds nothing; nominal 16 with extension 5 adds 16 × 5 / 40 = 2.
    if (номинал > 13) L += номинал * отгиб / 40;
    return L;
}

double массаШплинтов(double количество, double проволока, double длинаПроволоки, double множитель)
{
    using Модуль1::Пи, Модуль1::ПлотностьСтали;
    return количество * Пи * проволока * проволока / 4 * длинаПроволоки * ПлотностьСтали * множитель / 1e6;
}

std::string обозначениеШплинта(std::string_view диаметр, std::string_view длина, std::string_view материал,
                               std::string_view покрытие, std::string_view толщина)
{
    std::string о = "Шплинт ";
    о += диаметр;
    о += "x";
    о += длина;
    if (материал != "0") {
        о += ".";
        о += материал;
    }
    if (!покрытие.empty()) {
        о += ".";
        о += покрытие;
        // No dot separates coating from thickness: "13" and "9" give ".139". With an empty coating
        // the thickness is dropped too.
        о += толщина;
    }
    о += " ГОСТ 397-79";
    return о;
}

}  // namespace fasteners
