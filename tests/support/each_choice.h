// Window tests that look at a window in each state its own choices bring:
// a click on each of its options and check boxes in turn.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The window's shown options and check boxes clicked one after the other,
// its boxes dropped; `look` sees the window after each click and the
// control clicked. Ends where a click closed the window.
inline void afterEachChoice(const QString& window, const std::function<void(kit::Form&, kit::Control&)>& look)
{
    kit::Form* f = kit::forms::loaded(window);
    if (!f) return;
    std::vector<std::pair<QString, int>> choices;
    for (QWidget* w : f->client()->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (c && c->widget() == w && w->isVisible()
            && (dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c)))
            choices.emplace_back(c->name(), c->index());
    }
    for (const auto& [choice, index] : choices) {
        f = kit::forms::loaded(window);
        kit::Control* c = f && f->isVisible() ? kit::findControl(*f, choice, index) : nullptr;
        if (!c || !kit::drive::usable(c)) continue;
        kit::drive::click(c);
        kit::drive::settle();
        kit::msgcapture::clear();
        f = kit::forms::loaded(window);
        if (!f || !f->isVisible()) return;
        look(*f, *c);
    }
}
