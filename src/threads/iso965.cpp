#include "threads/iso965.h"

#include "threads/iso965_tables.h"

#include <algorithm>
#include <cmath>

namespace threads::iso965 {

namespace {

// The list texts of the sizes have at most three decimals: to the
// micrometre they are exact.
long long micrometres(double mm) { return std::llround(mm * 1000); }

}  // namespace

long long basicPitchDiameter(double d, double P) { return std::llround((d - 3 * std::sqrt(3.0) / 8 * P) * 1000); }

std::optional<Limits> externalPitchDiameter(std::string_view cls, double d, double P)
{
    if (cls.size() != 2 || cls[0] < '1' || cls[0] > '9'
        || std::string_view("efgh").find(cls[1]) == std::string_view::npos)
        return std::nullopt;
    const int grade = cls[0] - '0';
    const char position = cls[1];
    if (!(d > 0 && P > 0 && d < 1e6 && P < 1e6)) return std::nullopt;
    const long long dUm = micrometres(d), pUm = micrometres(P);
    const auto es = std::find_if(основныеОтклонения.begin(), основныеОтклонения.end(),
                                 [&](const DeviationRow& r) { return r.pitch == pUm && r.position == position; });
    if (es == основныеОтклонения.end()) return std::nullopt;
    // Each range is over its lower diameter up to its upper one.
    const auto td2 = std::find_if(допускиTd2.begin(), допускиTd2.end(), [&](const Td2Row& r) {
        return dUm > r.over && dUm <= r.upTo && r.pitch == pUm && r.grade == grade;
    });
    if (td2 == допускиTd2.end()) return std::nullopt;
    const long long max = basicPitchDiameter(d, P) + es->value;
    return Limits{max, max - td2->value};
}

}  // namespace threads::iso965
