// The cotter pin tables: materials with their factor and coatings, coating
// names, the dimension rows by nominal diameter (texts as the drawing shows
// them) and the length series. Plain data, no Qt.
#pragma once

#include <array>
#include <string_view>

namespace fasteners {

struct МатериалШплинта {
    std::string_view код, описание;
    double множитель;  // of the steel density 7,85
    std::array<std::string_view, 6> покрытия;
    int покрытий;
};
extern const std::array<МатериалШплинта, 4> материалыШплинтов;

struct ПокрытиеШплинта {
    std::string_view код, название;
};
extern const std::array<ПокрытиеШплинта, 7> покрытияШплинтов;

struct СтрокаШплинта {
    std::string_view диаметр;    // the list text, "6,3"
    std::string_view проволока;  // wire diameter
    std::string_view отгиб;      // leg extension
    std::string_view ушкоДлина, ушкоШирина;
    std::string_view длинаМин, длинаМакс;
};
extern const std::array<СтрокаШплинта, 16> строкиШплинтов;

extern const std::array<int, 33> рядДлинШплинтов;

}  // namespace fasteners
