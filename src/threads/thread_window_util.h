// What the thread windows share: their frame and fonts, the exit button, and
// the selection of a list item by its text (which raises the list's Click,
// as a user's pick does).
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "shell/shared/item_texts.h"
#include "shell/shared/window_helpers.h"

#include <QString>
#include <initializer_list>
#include <string_view>

namespace threads {

// Fixed single border, no maximise button, MS Sans Serif bold of `points` on
// every control (call after the controls are made; set other fonts after).
void оформитьОкно(kit::Form& окно, double points);

// "Выход": 8.25 pt bold on light red; unloads the window.
void кнопкаВыход(kit::CommandButton& кнопка, kit::Form& окно);

// Selects the item whose text is exactly `text`; nothing when none is.
void выбратьТекст(kit::ListBox& список, const QString& text);

// Labels drawn on the window's background, each with its tool tip (none
// where the tip is null).
struct Подсказка {
    kit::Label* label;
    const char* tip;
};
void подсказки(std::initializer_list<Подсказка> список);

// The number the list's picked item reads as; a list with no item picked
// gives no result and reports nothing.
double числоВыбранного(const kit::ListBox& список);

// Empties the list and fills it with the texts in their order.
template <class Texts>
void заполнить(kit::ListBox& список, const Texts& texts)
{
    список.Clear();
    список.AddItems(shared::textsOf(texts, shared::qs));
}

}  // namespace threads
