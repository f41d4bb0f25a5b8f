// The block "Размер по роликам" of the external thread windows: the best
// wire, a box for the wire of the user's own set (empty: the best one), the
// size over three wires from it and, in a window that gives the limits of
// d2, the sizes over the wires at those limits. The window declares the
// results in its own kit::Results and shows the block from its own
// computation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "threads/wire_calc.h"

#include <functional>
#include <optional>

namespace threads {

class WireBlock {
public:
    // A frame of `width` twips with its top left corner at (left, top);
    // its height is WireBlock::height, and a row more with the limits.
    WireBlock(kit::Form& window, int left, int top, int width, bool сПределами = false);
    static constexpr int height = 1500;
    static constexpr int рядПределов = 345;

    // The limits of d2 of the window's field, mm; where the standard they
    // are taken from gives none, `нет` says so in their place instead.
    struct ПределыD2 {
        double наибольший = 0, наименьший = 0;
        QString нет;
    };

    // After the window's fonts are set: the block's own, its key filter,
    // the computation a change of the box runs and the double clicks.
    void настроить(const std::function<void()>& compute);

    // Writes the best wire and, from the box's wire or the best, the size
    // over the wires, and at the limits of d2 where the block has them and
    // the window gives them (M moves one to one with d2). A wire that
    // cannot measure the thread fails by name, after the best wire and the
    // word that the standard gives no limits are written.
    void показать(const wires::Flanks& flanks, std::optional<ПределыD2> d2 = std::nullopt);
    // The limits' boxes back in their place, for a field that is none yet.
    void безПределов();

    void setVisible(bool on);

    kit::Frame Рамка;
    kit::Label МеткаПроволоки, Проволока;
    kit::Label МеткаДиаметраПроволоки;
    kit::TextBox ДиаметрПроволоки;
    kit::Label МеткаПоРоликам, ПоРоликам;
    kit::Label МеткаПределов, ПоРоликамMax, ПоРоликамMin;
    // In the limits' place where the standard gives none.
    kit::Label НетПределов;
    kit::Label МеткаПоправки;

private:
    void показатьНет(bool нет);

    bool пределы;
};

}  // namespace threads
