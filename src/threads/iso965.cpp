#include "threads/iso965.h"

#include "threads/iso965_tables.h"

#include <algorithm>
#include <cmath>

namespace threads::iso965 {

namespace {

// The list texts of the sizes have at most three decimals: to the
// micrometre they are exact.
long long micrometres(double mm) { return std::llround(mm * 1000); }

// A class of the side: its grade and position, read from "6g" or "6H".
struct Class {
    int grade;
    char position;
};
std::optional<Class> classOf(std::string_view cls, std::string_view positions)
{
    if (cls.size() != 2 || cls[0] < '1' || cls[0] > '9' || positions.find(cls[1]) == std::string_view::npos)
        return std::nullopt;
    return Class{cls[0] - '0', cls[1]};
}

// A thread the tables can be read for: its sizes in micrometres.
struct Thread {
    long long d, P;
};
std::optional<Thread> threadOf(double d, double P)
{
    if (!(d > 0 && P > 0 && d < 1e6 && P < 1e6)) return std::nullopt;
    return Thread{micrometres(d), micrometres(P)};
}

std::optional<int> fundamental(const Thread& t, char position)
{
    const auto r = std::find_if(основныеОтклонения.begin(), основныеОтклонения.end(),
                                [&](const DeviationRow& x) { return x.pitch == t.P && x.position == position; });
    if (r == основныеОтклонения.end()) return std::nullopt;
    return r->value;
}

template <std::size_t N>
std::optional<int> byPitch(const std::array<PitchRow, N>& table, const Thread& t, int grade)
{
    const auto r =
        std::find_if(table.begin(), table.end(), [&](const PitchRow& x) { return x.pitch == t.P && x.grade == grade; });
    if (r == table.end()) return std::nullopt;
    return r->value;
}

// Each range is over its lower diameter up to its upper one.
template <std::size_t N>
std::optional<int> byRange(const std::array<RangeRow, N>& table, const Thread& t, int grade)
{
    const auto r = std::find_if(table.begin(), table.end(), [&](const RangeRow& x) {
        return t.d > x.over && t.d <= x.upTo && x.pitch == t.P && x.grade == grade;
    });
    if (r == table.end()) return std::nullopt;
    return r->value;
}

// The diameters the standard's tables cover: those of its pitch
// diameter's ranges. Td and TD1 go by the pitch alone and hold for them.
bool covered(const Thread& t)
{
    const auto least = std::min_element(допускиTd2.begin(), допускиTd2.end(),
                                        [](const RangeRow& a, const RangeRow& b) { return a.over < b.over; });
    const auto most = std::max_element(допускиTd2.begin(), допускиTd2.end(),
                                       [](const RangeRow& a, const RangeRow& b) { return a.upTo < b.upTo; });
    return t.d > least->over && t.d <= most->upTo;
}

// es and es − T of a bolt's diameter, EI + T and EI of a nut's.
std::optional<Deviations> external(std::optional<int> es, std::optional<int> T)
{
    if (!es || !T) return std::nullopt;
    return Deviations{*es, *es - *T};
}
std::optional<Deviations> internal(std::optional<int> EI, std::optional<int> T)
{
    if (!EI || !T) return std::nullopt;
    return Deviations{*EI + *T, *EI};
}

}  // namespace

long long basicPitchDiameter(double d, double P) { return std::llround((d - 3 * std::sqrt(3.0) / 8 * P) * 1000); }
long long basicMinorDiameter(double D, double P) { return std::llround((D - 5 * std::sqrt(3.0) / 8 * P) * 1000); }

MajorGrade majorGrade(int pitchGrade)
{
    switch (pitchGrade) {
    case 3: return {4, {"3h4h", {}}};
    case 4: return {4, {}};
    case 5: return {4, {"5g4g", "5h4h"}};
    case 6: return {6, {}};
    case 7: return {6, {"7g6g", "7h6h"}};
    case 8: return {8, {}};
    case 9: return {8, {"9g8g", {}}};
    default: return {0, {}};
    }
}

std::optional<Deviations> boltMajor(std::string_view cls, double d, double P)
{
    const auto c = classOf(cls, "efgh");
    const auto t = threadOf(d, P);
    if (!c || !t || !covered(*t)) return std::nullopt;
    return external(fundamental(*t, c->position), byPitch(допускиTd, *t, majorGrade(c->grade).grade));
}

std::optional<Deviations> boltPitch(std::string_view cls, double d, double P)
{
    const auto c = classOf(cls, "efgh");
    const auto t = threadOf(d, P);
    if (!c || !t) return std::nullopt;
    return external(fundamental(*t, c->position), byRange(допускиTd2, *t, c->grade));
}

std::optional<Deviations> nutMinor(std::string_view cls, double D, double P)
{
    const auto c = classOf(cls, "GH");
    const auto t = threadOf(D, P);
    if (!c || !t || !covered(*t)) return std::nullopt;
    return internal(fundamental(*t, c->position), byPitch(допускиTD1, *t, c->grade));
}

std::optional<Deviations> nutPitch(std::string_view cls, double D, double P)
{
    const auto c = classOf(cls, "GH");
    const auto t = threadOf(D, P);
    if (!c || !t) return std::nullopt;
    return internal(fundamental(*t, c->position), byRange(допускиTD2, *t, c->grade));
}

std::optional<Limits> externalPitchDiameter(std::string_view cls, double d, double P)
{
    const auto dev = boltPitch(cls, d, P);
    if (!dev) return std::nullopt;
    const long long d2 = basicPitchDiameter(d, P);
    return Limits{d2 + dev->upper, d2 + dev->lower};
}

std::optional<Limits> internalMinorDiameter(std::string_view cls, double D, double P)
{
    const auto dev = nutMinor(cls, D, P);
    if (!dev) return std::nullopt;
    const long long D1 = basicMinorDiameter(D, P);
    return Limits{D1 + dev->upper, D1 + dev->lower};
}

}  // namespace threads::iso965
