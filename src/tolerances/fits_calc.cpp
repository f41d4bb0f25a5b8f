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

namespace {

// The shaft letters as the standard orders them, h and js among them.
constexpr std::array<std::string_view, 20> shaftLetters{"a", "b", "c", "d", "e", "f", "g", "h", "js", "k",
                                                        "m", "n", "p", "r", "s", "t", "u", "v", "x",  "z"};

// A designation's letters and its grade's digits ("js6": "js", "6").
std::pair<std::string_view, std::string_view> lettersAndGrade(std::string_view field)
{
    const auto digit = field.find_first_of("0123456789");
    if (digit == std::string_view::npos) return {field, {}};
    return {field.substr(0, digit), field.substr(digit)};
}

std::string designation(std::string_view letters, std::string_view grade)
{
    std::string s;
    s.reserve(letters.size() + grade.size());
    s.append(letters).append(grade);
    return s;
}

bool gives(const IntervalRow& row, std::string_view grade, std::string_view letter)
{
    return limitDeviations(row.text, grade, letter).outcome == Deviations::Values;
}

}  // namespace

std::vector<std::string> holeFieldNames()
{
    std::vector<std::string> names;
    for (const auto grade : gradeTexts) names.push_back(designation("H", grade));
    return names;
}

std::vector<std::string> shaftFieldNames(const IntervalRow* row)
{
    std::vector<std::string> names;
    for (const auto letter : shaftLetters)
        for (int grade = lowestGrade; grade <= highestGrade; ++grade) {
            if (!offersField(grade, letter)) continue;
            const auto gradeText = gradeTexts[std::size_t(grade - lowestGrade)];
            const bool given = row ? gives(*row, gradeText, letter)
                                   : std::any_of(intervalRows.begin(), intervalRows.end(),
                                                 [&](const IntervalRow& r) { return gives(r, gradeText, letter); });
            if (given) names.push_back(designation(letter, gradeText));
        }
    return names;
}

Fit fit(std::string_view interval, std::string_view hole, std::string_view shaft)
{
    const IntervalRow* row = intervalRow(interval);
    if (!row) return {Fit::NoInterval};
    if (!hole.starts_with("H") || !gradeOf(hole.substr(1))) return {Fit::NoHole};
    const auto [letter, grade] = lettersAndGrade(shaft);
    if (std::find(shaftLetters.begin(), shaftLetters.end(), letter) == shaftLetters.end()
        || !offersField(gradeOf(grade), letter))
        return {Fit::NoShaft};

    const Deviations s = limitDeviations(interval, grade, letter);
    if (s.outcome != Deviations::Values) {
        Fit f{Fit::ShaftNotHeld};
        for (const auto& r : intervalRows)
            if (gives(r, grade, letter)) {
                f.heldFrom = r.text;
                break;
            }
        // A field no interval gives is no field of the lists at all.
        if (f.heldFrom.empty()) f.outcome = Fit::NoShaft;
        return f;
    }
    const Deviations h = limitDeviations(interval, hole.substr(1), basicHole);
    const double ES = h.upper, EI = h.lower, es = s.upper, ei = s.lower;

    Fit f;
    if (EI - es >= 0) {
        f.kind = Fit::Clearance;
        f.greatestClearance = ES - ei;
        f.leastClearance = EI - es;
    } else if (ei - ES >= 0) {
        f.kind = Fit::Interference;
        f.greatestInterference = es - EI;
        f.leastInterference = ei - ES;
    } else {
        // Either may come out: the least of each would be the other's greatest.
        f.kind = Fit::Transition;
        f.greatestClearance = ES - ei;
        f.greatestInterference = es - EI;
    }
    return f;
}

}  // namespace tolerances
