// The prism window's block of the data file, bytes 701 to 796: the height
// record at 701, the "keep values" state at 731, the material record at 741
// and the hidden box's characters at 791.
#pragma once

#include <QString>
#include <optional>

namespace geometry::prism {

// Room of the two text records: a longer text would run into the next record.
inline constexpr int НаибольшаяВысота = 24;
inline constexpr int НаибольшийМатериал = 44;

struct БлокПризмы {
    QString высота;     // text of L
    int сохранять = 0;  // Проверка2: 1 checked
    QString материал;   // text of Комбо1
    QString текст2;     // the hidden box written at 791
};

// Writes the four records at their places in one save, leaving every other
// byte as it is.
// Texts longer than their room are cut to it. False when the file could not
// be written.
bool записатьБлок(const БлокПризмы& блок);

// What the records give, read in order; reading stops silently at the first
// record that is missing or does not convert, so later fields stay empty.
struct ПрочитанныйБлок {
    std::optional<QString> высота;
    std::optional<int> сохранять;
    std::optional<QString> материал;
};
ПрочитанныйБлок прочитатьБлок();

}  // namespace geometry::prism
