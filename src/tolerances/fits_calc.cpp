#include "tolerances/fits_calc.h"

#include <algorithm>

namespace tolerances {

namespace {

template <class A>
int indexIn(const A& items, std::string_view s)
{
    const auto it = std::find(items.begin(), items.end(), s);
    return it == items.end() ? -1 : int(it - items.begin());
}

// Fields the standard does not define at this size and grade. The standard
// has no t below 24 mm and no v below 14 mm at any grade; js8 and k7, m7 up
// to 3 mm are withheld on purpose (the program never showed them).
bool withheld(const IntervalRow& row, int grade, std::string_view field)
{
    const int i = int(&row - intervalRows.data());
    if (field == "js") return grade == 8;
    if (field == "k" || field == "m") return i == 0 && grade == 7;
    if (field == "t") return i <= 5;  // up to 24 mm
    if (field == "v") return i <= 3;  // up to 14 mm
    return false;
}

}  // namespace

const IntervalRow* intervalRow(std::string_view text)
{
    for (const auto& row : intervalRows)
        if (row.text == text) return &row;
    return nullptr;
}

int gradeOf(std::string_view text)
{
    const int i = indexIn(gradeTexts, text);
    return i < 0 ? 0 : lowestGrade + i;
}

bool offersField(int grade, std::string_view field)
{
    if (grade < lowestGrade || grade > highestGrade) return false;
    const FieldList& list = fieldLists[std::size_t(grade - lowestGrade)];
    return std::find(list.items.begin(), list.items.begin() + list.count, field) != list.items.begin() + list.count;
}

Deviations limitDeviations(std::string_view interval, std::string_view gradeText, std::string_view field)
{
    Deviations d;
    const IntervalRow* row = intervalRow(interval);
    if (!row) return {Deviations::NoInterval};
    const int grade = gradeOf(gradeText);
    if (!grade) return {Deviations::NoGrade};
    if (!offersField(grade, field)) return {Deviations::NoField};
    if (withheld(*row, grade, field)) return {Deviations::NoSuchField};

    const double IT = standardTolerances[std::size_t(row->group)][std::size_t(grade - lowestGrade)];
    if (field == basicHole) {
        d.upper = IT;
        d.lower = 0;
    } else if (field == "h") {
        d.upper = 0;
        d.lower = -IT;
    } else if (field == "js") {
        d.upper = IT / 2;
        d.lower = IT / 2 - IT;
    } else if (const int u = indexIn(upperLetters, field); u >= 0) {
        d.upper = row->upper[std::size_t(u)];
        d.lower = d.upper - IT;
    } else {
        d.lower = row->lower[std::size_t(indexIn(lowerLetters, field))];
        d.upper = d.lower + IT;
    }
    return d;
}

}  // namespace tolerances
