// The shared inputs of the windows whose mass needs a material and a count.
//
// A material or a count emptied takes the masses alone and is asked for.
// Every other declared result (the sizes, the designations) stays as it was,
// and the text typed back computes them again.
#pragma once

#include "kit/controls.h"
#include "testing/user.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/results.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace fasteners_test {

// `asks`: the message the emptied box gives, with the focus back in it (none:
// the emptying is quiet).
template <class Box>
void expectEmptyingTakesOnlyTheMasses(Box& box, std::initializer_list<const kit::Results*> sets,
                                      std::initializer_list<kit::TextBox*> masses,
                                      const std::function<QStringList()>& alsoStays = {}, const QString& asks = {})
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
    kit::testing::inOneEvent([&] { box.setText(QString()); });
    for (kit::TextBox* m : masses) EXPECT_EQ(m->Text(), QString());
    EXPECT_EQ(rest(), before);
    if (asks.isEmpty()) {
        EXPECT_TRUE(kit::msgcapture::pending().empty());
    } else {
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(kit::msgcapture::pending().front().text, asks);
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &box);
        kit::msgcapture::clear();
    }
    box.setText(typed);
    for (kit::TextBox* m : masses) EXPECT_FALSE(m->Text().isEmpty());
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// The inputs both panels of a window read, and each panel's mass.
struct SharedInputs {
    kit::ComboBox& material;
    kit::TextBox& count;
    kit::ComboBox& standard;  // of the upper panel
    kit::TextBox& upperMass;
    kit::TextBox& lowerMass;
};

// One action on a shared input (the user's edit or pick) runs both panels: a message both give shows
// once, and when it shows no mass of the inputs before the action stands
// (both masses empty, or the lower one already that of the new count).
inline void expectOneMessageAfterBothMassesGo(const SharedInputs& in)
{
    QStringList seen;
    kit::msgcapture::setObserver(
        [&](const kit::CapturedMessage& m) { seen << m.text << in.upperMass.Text() << in.lowerMass.Text(); });
    const auto once = [&](const QString& text, const kit::Control& focus) {
        EXPECT_EQ(seen, QStringList({text, QString(), QString()}));
        EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &focus);
        kit::msgcapture::clear();
        seen.clear();
    };
    const QString материал = QStringLiteral("Уточните материал или его плотность");
    const QString количество = QStringLiteral("Уточните количество");

    ASSERT_FALSE(in.upperMass.Text().isEmpty());
    ASSERT_FALSE(in.lowerMass.Text().isEmpty());
    kit::testing::inOneEvent([&] { in.material.setText(QString()); });
    once(материал, in.material);
    kit::testing::inOneEvent([&] { in.count.setText(QStringLiteral("50")); });
    once(материал, in.material);
    // The next edit says it again.
    kit::testing::inOneEvent([&] { in.count.setText(QStringLiteral("5")); });
    once(материал, in.material);

    kit::testing::inOneEvent([&] { in.material.setText(QStringLiteral("сталь")); });
    ASSERT_FALSE(in.upperMass.Text().isEmpty());
    ASSERT_FALSE(in.lowerMass.Text().isEmpty());
    kit::testing::inOneEvent([&] { in.count.setText(QString()); });
    once(количество, in.count);
    kit::testing::inOneEvent([&] { kit::drive::userPick(in.material, in.material.items().indexOf(QStringLiteral("латунь"))); });
    once(количество, in.count);

    // The upper panel stops at its emptied standard while the lower one
    // computes for the new count.
    kit::testing::inOneEvent([&] { in.count.setText(QStringLiteral("20")); });
    kit::testing::inOneEvent([&] { kit::drive::userPick(in.material, in.material.items().indexOf(QStringLiteral("сталь"))); });
    ASSERT_TRUE(kit::msgcapture::pending().empty());
    const QString forTwenty = in.lowerMass.Text();
    ASSERT_FALSE(forTwenty.isEmpty());
    kit::testing::inOneEvent([&] { in.standard.setText(QString()); });
    kit::msgcapture::clear();
    seen.clear();
    kit::testing::inOneEvent([&] { in.count.setText(QStringLiteral("200")); });
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QStringLiteral("Уточните номер ГОСТа"));
    EXPECT_EQ(seen[1], QString());
    EXPECT_NE(seen[2], forTwenty);
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &in.standard);
    EXPECT_EQ(in.upperMass.Text(), QString());
    EXPECT_FALSE(in.lowerMass.Text().isEmpty());
    EXPECT_NE(in.lowerMass.Text(), forTwenty);
    kit::msgcapture::setObserver(nullptr);
    kit::msgcapture::clear();
}

}  // namespace fasteners_test
