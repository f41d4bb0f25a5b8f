// Ids of the drawings of the pins window (kit::picture): twelve drawings of
// 297 x 169 px, the size of the window's drawing box, and six upright small
// pictures of 32 x 72 px for the standard chooser.
#pragma once

#include <QString>
#include <array>

namespace fasteners::pictures {

// The hidden picture names of the window and their drawing ids, in the
// window's order.
struct ЧертежШтифта {
    const char* имя;  // "И3128_1"
    const char* id;   // "pin-3128-1"
};
inline constexpr std::array<ЧертежШтифта, 12> чертежиШтифтов{{
    {"И3128_1", "pin-3128-1"},
    {"И3128_2", "pin-3128-2"},
    {"И3128_3", "pin-3128-3"},
    {"И3129_1", "pin-3129-1"},
    {"И3129_2", "pin-3129-2"},
    {"И9464_1", "pin-9464-1"},
    {"И9464_2", "pin-9464-2"},
    {"И9465_1", "pin-9465-1"},
    {"И9465_2", "pin-9465-2"},
    {"И10774_1", "pin-10774-1"},
    {"И10774_2", "pin-10774-2"},
    {"И12207", "pin-12207"},
}};

// The index in чертежиШтифтов of a standard's drawing for an execution
// number; -1 for a pair without one.
inline int чертежШтифта(int стандарт, int исполнение)
{
    static constexpr int первый[6] = {0, 3, 5, 7, 9, 11};
    static constexpr int исполнений[6] = {3, 2, 2, 2, 2, 2};
    if (стандарт < 0 || стандарт > 5 || исполнение < 1 || исполнение > исполнений[стандарт]) return -1;
    return стандарт == 5 ? 11 : первый[стандарт] + исполнение - 1;
}

// The small picture of a standard (index 0 to 5).
inline QString миниатюраШтифта(int стандарт)
{
    static constexpr const char* имена[6] = {"3128", "3129", "9464", "9465", "10774", "12207"};
    return QStringLiteral("pin-%1-icon").arg(QLatin1String(имена[стандарт]));
}

}  // namespace fasteners::pictures
