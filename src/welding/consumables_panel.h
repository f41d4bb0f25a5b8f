// The consumables of the three geometric welding windows (base metal,
// position, electrode group and brand, wire process with its description),
// each window's own controls under their own names, driven the same way.
#pragma once

#include "kit/controls.h"
#include "welding/consumables.h"

#include <functional>
#include <optional>

namespace welding {

class ConsumablesPanel {
public:
    ConsumablesPanel(kit::ComboBox& metal, kit::ComboBox& position, kit::ComboBox& group, kit::ComboBox& brand,
                     kit::ComboBox& wire, kit::Label& description);

    // Fills the lists, sets the key filters and wires the choices: a group
    // runs Электроды, a wire process its description, each then `compute`.
    // A metal, position, brand or wire text edited so that it names no row
    // runs `forget` (and empties the description) instead.
    void wire(const std::function<void()>& compute, const std::function<void()>& forget);
    // The load values; runs Электроды.
    void load();
    // Fills the brand list from the group and sets the group's base metal.
    void Электроды();
    // ρ, Kэ, Kп, Kпр of the boxes' texts; none when one of them names no row.
    std::optional<Factors> factors() const;

private:
    kit::ComboBox &m_metal, &m_position, &m_group, &m_brand, &m_wire;
    kit::Label& m_description;
    bool m_filling = false;  // the panel itself is setting the texts
};

}  // namespace welding
