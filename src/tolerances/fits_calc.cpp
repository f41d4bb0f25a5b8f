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

std::size_t indexOf(const IntervalRow& row) { return std::size_t(&row - intervalRows.data()); }

double standardTolerance(const IntervalRow& row, int grade)
{
    return standardTolerances[std::size_t(row.group)][std::size_t(grade - lowestGrade)];
}

// Shaft fields the standard does not define at this size, at any grade: no
// t below 24 mm, no v below 14 mm.
bool undefinedHere(const IntervalRow& row, std::string_view field)
{
    const std::size_t i = indexOf(row);
    if (field == "t") return i <= 5;  // up to 24 mm
    if (field == "v") return i <= 3;  // up to 14 mm
    return false;
}

// The deviations frame has a rule of its own for three fields the standard
// defines: js8 in every interval, and k7 and m7 up to 3 mm, show "--"
// there. The fit block gives them as the standard does.
bool frameShowsNone(const IntervalRow& row, int grade, std::string_view field)
{
    if (field == "js") return grade == 8;
    if (field == "k" || field == "m") return indexOf(row) == 0 && grade == 7;
    return false;
}

// A field of the frame's lists (the basic hole or a shaft letter) the
// standard defines here.
Limits frameField(const IntervalRow& row, int grade, std::string_view field)
{
    const double IT = standardTolerance(row, grade);
    if (field == basicHole) return {IT, 0};
    if (field == "h") return {0, -IT};
    if (field == "js") return {IT / 2, IT / 2 - IT};
    if (const int u = indexIn(upperLetters, field); u >= 0) {
        const double es = row.upper[std::size_t(u)];
        return {es, es - IT};
    }
    const double ei = row.lower[std::size_t(indexIn(lowerLetters, field))];
    return {ei + IT, ei};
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
    if (undefinedHere(*row, field) || frameShowsNone(*row, grade, field)) return {Deviations::NoSuchField};
    const Limits l = frameField(*row, grade, field);
    return {Deviations::Values, l.upper, l.lower};
}

namespace {

// The hole letters as the standard orders them, JS among them.
constexpr std::array<std::string_view, 28> holeLetters{"A", "B", "C",  "CD", "D", "E",  "EF", "F", "FG", "G",
                                                       "H", "J", "JS", "K",  "M", "N",  "P",  "R", "S",  "T",
                                                       "U", "V", "X",  "Y",  "Z", "ZA", "ZB", "ZC"};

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

// A shaft field of the window's tables (the grade offers the letter).
std::optional<Limits> shaftDeviations(const IntervalRow& row, int grade, std::string_view letter)
{
    if (undefinedHere(row, letter)) return std::nullopt;
    return frameField(row, grade, letter);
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
    return offersField(grade, letter) && shaftDeviations(row, grade, letter).has_value();
}

}  // namespace

std::optional<Limits> holeDeviations(const IntervalRow& row, std::string_view letters, int grade)
{
    if (grade < lowestGrade || grade > highestGrade) return std::nullopt;
    const double IT = standardTolerance(row, grade);
    if (letters == "JS") return Limits{IT / 2, -IT / 2};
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
    if (!h)
        return notHeld(Fit::HoleNotHeld, Fit::NoHole,
                       [&](const IntervalRow& r) { return givesHole(r, holeLetter, holeGrade); });

    const auto [letter, shaftGradeText] = lettersAndGrade(shaft);
    const int shaftGrade = gradeOf(shaftGradeText);
    if (indexIn(shaftLetters, letter) < 0 || !offersField(shaftGrade, letter)) return {Fit::NoShaft};
    const auto s = shaftDeviations(*row, shaftGrade, letter);
    if (!s)
        return notHeld(Fit::ShaftNotHeld, Fit::NoShaft,
                       [&](const IntervalRow& r) { return givesShaft(r, letter, shaftGrade); });

    Fit f;
    f.hole = *h;
    f.shaft = *s;
    if (size) {
        // A and B are given only over 1 mm (JS has no row).
        if (const HoleRow* given = holeRow(*row, holeLetter, holeGrade); given && *size <= given->over) {
            Fit over{Fit::HoleNotHeld};
            over.heldFor = "св. " + std::to_string(given->over);
            return over;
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
