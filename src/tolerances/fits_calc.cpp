#include "tolerances/fits_calc.h"

#include <algorithm>
#include <tuple>

namespace tolerances {

namespace {

template <class A>
int indexIn(const A& items, std::string_view s)
{
    const auto it = std::find(items.begin(), items.end(), s);
    return it == items.end() ? -1 : int(it - items.begin());
}

std::size_t indexOf(const IntervalRow& row) { return std::size_t(&row - intervalRows.data()); }

double standardTolerance(const IntervalRow& row, int grade)
{
    return standardTolerances[std::size_t(row.group)][std::size_t(grade - lowestGrade)];
}

// The hole letters as the standard orders them, JS among them.
constexpr std::array<std::string_view, 28> holeLetters{"A", "B", "C",  "CD", "D", "E",  "EF", "F", "FG", "G",
                                                       "H", "J", "JS", "K",  "M", "N",  "P",  "R", "S",  "T",
                                                       "U", "V", "X",  "Y",  "Z", "ZA", "ZB", "ZC"};

// The shaft letters of the window's tables, in the standard's order, h and
// js among them.
constexpr std::array<std::string_view, 20> shaftLetters{"a", "b", "c", "d", "e", "f", "g", "h", "js", "k",
                                                        "m", "n", "p", "r", "s", "t", "u", "v", "x",  "z"};

// The hole's letters of a shaft's ("zc": "ZC").
std::string capitals(std::string_view letters)
{
    std::string s(letters);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// The fields on the zero line and about it, one rule for holes and shafts
// (the letters in capitals): H and h from it, JS and js symmetric.
std::optional<Limits> onTheZeroLine(std::string_view capitalLetters, bool shaft, double IT)
{
    if (capitalLetters == "H") return shaft ? Limits{0, -IT} : Limits{IT, 0};
    if (capitalLetters == "JS") return Limits{IT / 2, -IT / 2};
    return std::nullopt;
}

// The row of the letters in the interval's part of the hole table.
const HoleRow* holeRow(const IntervalRow& row, std::string_view letters, int grade)
{
    const HoleInterval& in = holeIntervals[indexOf(row)];
    for (int i = in.first; i < in.first + in.count; ++i) {
        const HoleRow& h = holeRows[std::size_t(i)];
        // J6, J7 and J8 are rows of their own.
        if (h.letters == letters && (h.rule != HoleRule::OneGrade || h.grade == grade)) return &h;
    }
    return nullptr;
}

}  // namespace

const IntervalRow* intervalRow(std::string_view text)
{
    for (const auto& row : intervalRows)
        if (row.text == text) return &row;
    return nullptr;
}

const IntervalRow* intervalOfSize(double mm)
{
    if (!(mm > 0)) return nullptr;
    for (std::size_t i = 0; i < holeIntervals.size(); ++i)
        if (mm <= holeIntervals[i].to) return &intervalRows[i];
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
    const IntervalRow* row = intervalRow(interval);
    if (!row) return {Deviations::NoInterval};
    const int grade = gradeOf(gradeText);
    if (!grade) return {Deviations::NoGrade};
    if (!offersField(grade, field)) return {Deviations::NoField};
    // The basic hole is the hole H; the frame shows what the fit block does.
    const auto l = field == basicHole ? holeDeviations(*row, "H", grade) : shaftDeviations(*row, field, grade);
    if (!l) return {Deviations::NoSuchField};
    return {Deviations::Values, l->upper, l->lower};
}

namespace {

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

// The size up to which the standard does not give a field its interval
// holds, holes and shafts alike (A, B, a and b: 1 mm); 0: none.
int givenOnlyOver(const IntervalRow& row, std::string_view letters, int grade)
{
    const HoleRow* h = holeRow(row, capitals(letters), grade);
    return h ? h->over : 0;
}

// Where the tables give a field: "св. 24" (from an interval on), "до 10" (up
// to one), from the intervals that give it; empty where none does.
template <class Gives>
std::string heldFor(Gives gives)
{
    int first = -1, last = -1;
    for (int i = 0; i < int(intervalRows.size()); ++i)
        if (gives(intervalRows[std::size_t(i)])) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return {};
    std::string s;
    if (first > 0) s = "св. " + std::to_string(holeIntervals[std::size_t(first)].from);
    if (last < int(intervalRows.size()) - 1) {
        if (!s.empty()) s += ' ';
        s += "до " + std::to_string(holeIntervals[std::size_t(last)].to);
    }
    return s;
}

// A field the tables do not give here: where they give it, or, given
// nowhere, no field of the lists at all.
template <class Gives>
Fit notHeld(Fit::Outcome outcome, Fit::Outcome nowhere, Gives gives)
{
    Fit f{outcome};
    f.heldFor = heldFor(gives);
    if (f.heldFor.empty()) f.outcome = nowhere;
    return f;
}

template <class Letters, class Gives>
std::vector<std::string> fieldNames(const Letters& letters, const IntervalRow* row, Gives gives)
{
    std::vector<std::string> names;
    for (const auto letter : letters)
        for (int grade = lowestGrade; grade <= highestGrade; ++grade) {
            const bool given = row ? gives(*row, letter, grade)
                                   : std::any_of(intervalRows.begin(), intervalRows.end(),
                                                 [&](const IntervalRow& r) { return gives(r, letter, grade); });
            if (given) names.push_back(designation(letter, gradeTexts[std::size_t(grade - lowestGrade)]));
        }
    return names;
}

bool givesHole(const IntervalRow& row, std::string_view letters, int grade)
{
    return holeDeviations(row, letters, grade).has_value();
}

bool givesShaft(const IntervalRow& row, std::string_view letter, int grade)
{
    return shaftDeviations(row, letter, grade).has_value();
}

}  // namespace

std::optional<Limits> holeDeviations(const IntervalRow& row, std::string_view letters, int grade)
{
    if (grade < lowestGrade || grade > highestGrade) return std::nullopt;
    const double IT = standardTolerance(row, grade);
    if (const auto zero = onTheZeroLine(letters, false, IT)) return zero;
    const HoleRow* h = holeRow(row, letters, grade);
    if (!h) return std::nullopt;
    const auto delta = [&] { return holeIntervals[indexOf(row)].delta[std::size_t(grade - 5)]; };
    double ES = h->value;
    switch (h->rule) {
    case HoleRule::EveryGrade: return Limits{h->value + IT, double(h->value)};
    case HoleRule::OneGrade: break;
    case HoleRule::UpToIT8:
        if (grade == h->grade) ES = h->gradeES;
        else if (grade <= 8) ES = h->value + delta();
        else if (h->above) ES = *h->above;
        else return std::nullopt;
        break;
    case HoleRule::UpToIT7:
        if (grade <= 7) ES = h->value + delta();
        break;
    }
    return Limits{ES, ES - IT};
}

std::optional<Limits> shaftDeviations(const IntervalRow& row, std::string_view letters, int grade)
{
    if (grade < lowestGrade || grade > highestGrade || indexIn(shaftLetters, letters) < 0) return std::nullopt;
    const double IT = standardTolerance(row, grade);
    if (const auto zero = onTheZeroLine(capitals(letters), true, IT)) return zero;
    // The standard has a shaft field where it has the hole field of the
    // same letter (T and t over 24 mm, V and v over 14 mm).
    if (!holeRow(row, capitals(letters), grade)) return std::nullopt;
    if (const int u = indexIn(upperLetters, letters); u >= 0) {
        const double es = row.upper[std::size_t(u)];
        return Limits{es, es - IT};
    }
    // k lies on the zero line above IT7.
    const double ei = letters == "k" && grade > 7 ? 0 : row.lower[std::size_t(indexIn(lowerLetters, letters))];
    return Limits{ei + IT, ei};
}

std::vector<std::string> holeFieldNames(const IntervalRow* row) { return fieldNames(holeLetters, row, givesHole); }

std::vector<std::string> shaftFieldNames(const IntervalRow* row) { return fieldNames(shaftLetters, row, givesShaft); }

Fit fit(std::string_view interval, std::string_view hole, std::string_view shaft, std::optional<double> size)
{
    const IntervalRow* row = nullptr;
    if (size) {
        if (!(*size > 0)) return {Fit::SizeNotPositive};
        row = intervalOfSize(*size);
        if (!row) return {Fit::SizeOver500};
    } else {
        row = intervalRow(interval);
        if (!row) return {Fit::NoInterval};
    }

    const auto [holeLetter, holeGradeText] = lettersAndGrade(hole);
    const int holeGrade = gradeOf(holeGradeText);
    if (indexIn(holeLetters, holeLetter) < 0 || !holeGrade) return {Fit::NoHole};
    const auto h = holeDeviations(*row, holeLetter, holeGrade);
    // The letters are captured by copy: clang 14, which builds the fuzzers,
    // captures no structured binding by reference.
    if (!h)
        return notHeld(Fit::HoleNotHeld, Fit::NoHole,
                       [&, l = holeLetter](const IntervalRow& r) { return givesHole(r, l, holeGrade); });

    const auto [letter, shaftGradeText] = lettersAndGrade(shaft);
    const int shaftGrade = gradeOf(shaftGradeText);
    if (indexIn(shaftLetters, letter) < 0 || !shaftGrade) return {Fit::NoShaft};
    const auto s = shaftDeviations(*row, letter, shaftGrade);
    if (!s)
        return notHeld(Fit::ShaftNotHeld, Fit::NoShaft,
                       [&, l = letter](const IntervalRow& r) { return givesShaft(r, l, shaftGrade); });

    Fit f;
    f.hole = *h;
    f.shaft = *s;
    if (size) {
        // A field the standard gives only over a size its interval holds.
        for (const auto& [outcome, letters, grade] :
             {std::tuple{Fit::HoleNotHeld, holeLetter, holeGrade}, std::tuple{Fit::ShaftNotHeld, letter, shaftGrade}})
            if (const int over = givenOnlyOver(*row, letters, grade); *size <= over) {
                Fit refused{outcome};
                refused.heldFor = "св. " + std::to_string(over);
                return refused;
            }
        const double least = -std::min(h->lower, s->lower) / 1000;
        if (*size <= least) {
            Fit small{Fit::SizeTooSmall};
            small.leastSize = least;
            return small;
        }
        f.holeSize = Limits{*size + h->upper / 1000, *size + h->lower / 1000};
        f.shaftSize = Limits{*size + s->upper / 1000, *size + s->lower / 1000};
    }

    const double ES = h->upper, EI = h->lower, es = s->upper, ei = s->lower;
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
