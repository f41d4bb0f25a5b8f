// The block "Размер по роликам" of the external thread windows: the best
// wire, a box for the wire of the user's own set (empty: the best one), and
// the size over three wires from it. The window declares the two results in
// its own kit::Results and shows the block from its own computation.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "threads/wire_calc.h"

#include <functional>

namespace threads {

class WireBlock {
public:
    // A frame of `width` twips with its top left corner at (left, top);
    // its height is WireBlock::height.
    WireBlock(kit::Form& window, int left, int top, int width);
    static constexpr int height = 1500;

    // After the window's fonts are set: the block's own, its key filter,
    // the computation a change of the box runs and the double clicks.
    void настроить(const std::function<void()>& compute);

    // Writes the best wire and, from the box's wire or the best, the size
    // over the wires. A wire that cannot measure the thread fails by name,
    // after the best wire is written.
    void показать(const wires::Flanks& flanks);

    void setVisible(bool on);

    kit::Frame Рамка;
    kit::Label МеткаПроволоки, Проволока;
    kit::Label МеткаДиаметраПроволоки;
    kit::TextBox ДиаметрПроволоки;
    kit::Label МеткаПоРоликам, ПоРоликам, МеткаПоправки;
};

}  // namespace threads
