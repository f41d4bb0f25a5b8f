/*
 * Drives a window's consumable boxes through references, so the window's controls must outlive the
 * panel. wire fills the lists and attaches the handlers, load then sets the starting texts, and
 * factors reads the boxes afresh on each call. m_filling mutes the Change handlers while the panel
 * itself writes.
 */
#include "welding/consumables_panel.h"

#include "shell/shared/window_helpers.h"

#include <QScopedValueRollback>

namespace welding {

using shared::qs;

namespace {
std::string text(const kit::ComboBox& c) { return c.Text().toStdString(); }
}  // namespace

ConsumablesPanel::ConsumablesPanel(kit::ComboBox& metal, kit::ComboBox& position, kit::ComboBox& group,
                                   kit::ComboBox& brand, kit::ComboBox& wire, kit::Label& description)
    : m_metal(metal), m_position(position), m_group(group), m_brand(brand), m_wire(wire), m_description(description)
{
}

void ConsumablesPanel::wire(const std::function<void()>& compute, const std::function<void()>& forget)
{
    for (const BaseMetal& m : МатериалыСварка) m_metal.AddItem(qs(m.name));
    for (const Position& p : ПоложенияСварка) m_position.AddItem(qs(p.name));
    for (const ElectrodeGroup& g : ГруппыЭлектродов) m_group.AddItem(qs(g.name));
    for (const WireProcess& w : ПроволокаСварка) m_wire.AddItem(qs(w.name));
    m_description.setWordWrap(true);
    // Dereferenced unchecked: defaultWire has to name a row of the wire table.
    m_description.setCaption(qs(wireProcess(defaultWire)->description));
    for (kit::ComboBox* c : {&m_metal, &m_position, &m_group, &m_brand, &m_wire})
        shared::filterKeys(*c, Модуль1::НаборПусто);

    m_metal.Click = m_position.Click = m_brand.Click = compute;
    m_group.Click = [this, compute] {
        Электроды();
        compute();
    };
    m_wire.Click = [this, compute] {
        if (const WireProcess* w = wireProcess(text(m_wire))) m_description.setCaption(qs(w->description));
        compute();
    };
    // Backspace is the one key the lists let through: a text that still
    // names its row is that row, any other leaves no mass beside it.
    for (kit::ComboBox* c : {&m_metal, &m_position, &m_brand, &m_wire}) {
        // The group box is left out because factors does not read it. A brand erased completely
        // still yields factors, the metal's own, so it goes through Click and recomputes.
        c->Change = [this, c, forget] {
            if (m_filling) return;
            if (factors()) {
                c->Click();
                return;
            }
            if (c == &m_wire && !wireProcess(text(m_wire))) m_description.setCaption(QString());
            forget();
        };
    }
}

void ConsumablesPanel::load()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_metal.setText(QStringLiteral("Сталь"));
    m_position.setText(QStringLiteral("Горизонтальное"));
    m_group.setText(qs(defaultGroup));
    m_wire.setText(qs(defaultWire));
    Электроды();
}

void ConsumablesPanel::Электроды()
{
    // The rollback restores the previous value, not false, so when load calls this the flag stays
    // set until load itself ends.
    const QScopedValueRollback<bool> filling(m_filling, true);
    const ElectrodeGroup* g = electrodeGroup(text(m_group));
    // The group decides the metal, replacing whatever was chosen before. An unknown group leaves
    // the metal alone and the brand list empty.
    if (g) m_metal.setText(qs(g->baseMetal));
    m_brand.Clear();
    m_brand.setText(QString());
    if (!g) return;
    for (int i = 0; i < g->count; ++i) m_brand.AddItem(qs(g->brands[i].name));
}

std::optional<Factors> ConsumablesPanel::factors() const
{
    return consumableFactors(text(m_metal), text(m_position), text(m_brand), text(m_wire));
}

}  // namespace welding
