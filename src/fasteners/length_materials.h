// Material groups of the tapped part in the bolt and screw length windows:
// the list texts, the explanation each shows, and the screw-in depth.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fasteners {

struct ГруппаМатериала {
    std::string_view имя;        // the list text, "1 группа" …
    std::string_view пояснение;  // the explanation label's text (UTF-8)
    double наДиаметр;            // depth = наДиаметр·d when d >= 8·P
    double наШаг;                // depth = наШаг·P otherwise
};

// In list order: "1 группа", "2 группа", "3 группа". The explanation of the
// third begins with a line feed and a carriage return ("\n\r").
extern const std::array<ГруппаМатериала, 3> группыМатериала;

// The group of exactly this text (whole, case-sensitive), else nullptr.
const ГруппаМатериала* группаМатериала(std::string_view имя);

// Screw-in depth for the group text, diameter d and coarse pitch P:
// d >= 8·P gives наДиаметр·d, else наШаг·P (at d = 8·P both agree).
// An unknown group text gives nothing.
std::optional<double> глубинаЗавинчивания(std::string_view группа, double d, double P);

}  // namespace fasteners
