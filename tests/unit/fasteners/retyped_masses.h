// A material or count emptied to be retyped takes the masses alone, quietly:
// every other declared result (the sizes, the designations) stays as it was,
// and the text typed back computes them again.
#pragma once

#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/results.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace fasteners_test {

template <class Box>
void expectEmptyingTakesOnlyTheMasses(Box& box, std::initializer_list<const kit::Results*> sets,
                                      std::initializer_list<kit::TextBox*> masses,
                                      const std::function<QStringList()>& alsoStays = {})
{
    const auto rest = [&] {
        QStringList t;
        for (const kit::Results* r : sets)
            for (const kit::Control* c : r->controls())
                if (std::find(masses.begin(), masses.end(), c) == masses.end()) t << c->displayText();
        if (alsoStays) t << alsoStays();
        return t;
    };
    const QString typed = box.displayText();
    for (kit::TextBox* m : masses) ASSERT_FALSE(m->Text().isEmpty());
    const QStringList before = rest();
    ASSERT_FALSE(before.join(QString()).isEmpty());
    box.setText(QString());
    for (kit::TextBox* m : masses) EXPECT_EQ(m->Text(), QString());
    EXPECT_EQ(rest(), before);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    box.setText(typed);
    for (kit::TextBox* m : masses) EXPECT_FALSE(m->Text().isEmpty());
}

}  // namespace fasteners_test
