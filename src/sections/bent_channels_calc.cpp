/*
 * Turns compact size lines into fixed-width list items and computes section areas. bentChannelList
 * picks a table, expand cuts its lines into pieces, and bentChannelItem pads them so the columns
 * line up. The areas work on numbers alone.
 */
#include "sections/bent_channels_calc.h"

#include "shell/shared/constants.h"

#include <span>

namespace sections {

namespace {

// s must fit in width: the subtraction is unsigned and would wrap to a huge count.
std::string right(std::string_view s, std::size_t width) { return std::string(width - s.size(), ' ') + std::string(s); }
std::string left(std::string_view s, std::size_t width) { return std::string(s) + std::string(width - s.size(), ' '); }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The tail after the last separator is added too, so an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> out;
    for (std::size_t at; (at = s.find(sep)) != std::string_view::npos; s.remove_prefix(at + 1))
        out.push_back(trim(s.substr(0, at)));
    out.push_back(trim(s));
    return out;
}

// "25: 26-2-3; 30-2-3" -> its items.
void expand(std::span<const std::string_view> lines, std::vector<std::string>& out)
{
    for (std::string_view line : lines) {
        const std::size_t colon = line.find(':');
        const std::string_view h = trim(line.substr(0, colon));
        for (std::string_view item : split(line.substr(colon + 1), ';')) {
            const auto f = split(item, '-');
            // Three pieces are b-S-R; otherwise four are read, so an item must never have fewer
            // than three.
            out.push_back(f.size() == 3 ? bentChannelItem(h, f[0], f[1], f[2])
                                        : bentChannelItem(h, f[0], f[1], f[2], f[3]));
        }
    }
}

using Модуль1::Пи;

}  // namespace

std::string bentChannelItem(std::string_view h, std::string_view b, std::string_view S, std::string_view R)
{
    return right(h, 3) + "  -  " + right(b, 3) + "  -  " + left(S, 3) + "  -  " + right(R, 2);
}

std::string bentChannelItem(std::string_view h, std::string_view b, std::string_view b1, std::string_view S,
                            std::string_view R)
{
    return right(h, 3) + " - " + right(b, 3) + "  - " + right(b1, 2) + "  - " + left(S, 3) + " -" + right(R, 2);
}

std::vector<std::string> bentChannelList(int list)
{
    std::vector<std::string> items;
    switch (list) {
    case 1: expand(bentChannelLines1, items); break;
    case 2: expand(bentChannelLines2, items); break;
    case 3:
    case 4:
        // List 4 replaces items by position, so inserting a size into bentChannelLines3 shifts
        // what bentChannelChanges4 hits.
        expand(bentChannelLines3, items);
        if (list == 4)
            for (const BentChannelChange& c : bentChannelChanges4) items[std::size_t(c.item - 1)] = std::string(c.text);
        break;
    }
    return items;
}

// The straight parts of the middle line (web h − 2(S + R), each flange
// b − (S + R)) and two quarter circles of radius R + S/2, times S.
double bentChannelArea(double h, double b, double S, double R)
{
    // 25 x 26 x 2 with R 3: 2 * (25 + 52 - 20 + 4π) = 139.1 mm2.
    return S * (h + 2 * b - 4 * (S + R) + Пи * (R + S / 2));
}

double bentChannelArea(double h, double b, double b1, double S, double R)
{
    // 32 x 22 x 12 x 3 with R 5: 3 * (66 - 32 + 6.5π) = 163.3 mm2.
    return S * (h + b + b1 - 4 * (S + R) + Пи * (R + S / 2));
}

}  // namespace sections
