// What the scenarios cannot see of the nuts window: what each message finds
// already emptied when it shows, where the focus goes after a message, where
// the captions of each special nut stand, the size
// and the start on top.
#include "fasteners/nuts_window.h"
#include "testing/user.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "testing/driver.h"
#include "retyped_masses.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <functional>

namespace {

struct NutsWindowTest : testing::Test {
    void SetUp() override
    {
        kit::msgcapture::clear();
        // Loaded and opened as its menu command does, within one event.
        kit::Form* f = nullptr;
        kit::testing::inOneEvent([&f] {
            f = kit::forms::instance(QStringLiteral("ФормаГайки"));
            if (f) f->Show();
        });
        ASSERT_NE(f, nullptr);
        QApplication::processEvents();
        w = static_cast<NutsWindow*>(f);
        ASSERT_TRUE(kit::msgcapture::pending().empty());
    }
    void TearDown() override
    {
        kit::msgcapture::setObserver(nullptr);
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
    NutsWindow* w = nullptr;
};

TEST_F(NutsWindowTest, EachMessageSendsTheFocusToTheBoxItNames)
{
    kit::testing::inOneEvent([this] { w->Комбо2.setText(QString()); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо2);
    kit::msgcapture::clear();
    // A click into the count computes again over the same inputs: the word
    // is not said again (no loop of the same box for a mouse user).
    kit::testing::inOneEvent([this] { kit::drive::userClick(w->Текст6); });
    EXPECT_TRUE(kit::msgcapture::pending().empty());

    kit::testing::inOneEvent([&] { w->Комбо2.setText(QStringLiteral("сталь")); });
    kit::testing::inOneEvent([&] { w->Комбо1.setText(QString()); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    kit::msgcapture::clear();
    kit::testing::inOneEvent([&] { w->Опция2.setValue(true); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Уточните номер ГОСТа"));
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо1);
}

// Each message finds the masses emptied; the sizes and designations, which
// need no material, are those of the nuts chosen now.
TEST_F(NutsWindowTest, EachMessageFindsTheResultsItStopsAlreadyEmptied)
{
    QStringList seen;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage& m) {
        seen << m.text << w->Текст1.Text() << w->Метка6.Caption() << w->Текст2.Text() << w->Метка19.Caption();
    });
    // Emptying the material took both masses and asked for it: the upper
    // panel asks, the lower one has not run yet, and then says nothing again.
    kit::testing::inOneEvent([&] { w->Комбо2.setText(QString()); });
    const QString материал = QStringLiteral("Уточните материал или его плотность");
    const QString гайка = QStringLiteral("Гайка М20 ГОСТ 5915-70"), спец = QStringLiteral("Гайка М3 ГОСТ 3032-76");
    EXPECT_EQ(seen, QStringList({материал, QString(), гайка, QString(), спец}));
    EXPECT_EQ(w->Текст2.Text(), QString());
    kit::msgcapture::clear();
    seen.clear();
    // A click into the count runs the upper panel again: it empties the mass
    // shown since, and its word, standing over the same inputs, is not said again.
    w->Текст1.setText(QStringLiteral("x"));
    kit::drive::click(&w->Текст6);
    EXPECT_EQ(w->Текст1.Text(), QString());
    EXPECT_EQ(seen, QStringList());
    kit::msgcapture::clear();

    seen.clear();
    w->Комбо2.setText(QStringLiteral("сталь"));
    w->Комбо1.setText(QString());
    kit::msgcapture::clear();
    seen.clear();
    w->Текст1.setText(QStringLiteral("x"));
    w->Метка6.setCaption(QStringLiteral("y"));
    kit::testing::inOneEvent([&] { w->Опция2.setValue(true); });
    ASSERT_GE(seen.size(), 3);
    EXPECT_EQ(seen.mid(0, 3), QStringList({QStringLiteral("Уточните номер ГОСТа"), QString(), QString()}));
}

// The material and the count feed both panels.
TEST_F(NutsWindowTest, OneActionOnTheSharedInputsShowsItsMessageOnceAfterBothMassesGo)
{
    fasteners_test::expectOneMessageAfterBothMassesGo({w->Комбо2, w->Текст6, w->Комбо1, w->Текст1, w->Текст2});
}

TEST_F(NutsWindowTest, TheCaptionsOfEachSpecialNutStandWhereItsDrawingHasThem)
{
    struct Case {
        kit::OptionButton* option;
        int top20, left20, top21, left21, top22, left22;
        bool m23;
    } cases[] = {
        // The top row two pixels below its 920, clear of the options' circles.
        {&w->Опция4, 950, 2760, 1250, 2950, 2080, 3200, false}, {&w->Опция5, 950, 2760, 950, 3750, 2080, 3200, false},
        {&w->Опция6, 950, 2600, 950, 3600, 2080, 3200, false},  {&w->Опция7, 950, 2760, 1250, 2950, 2080, 3200, false},
        {&w->Опция3, 950, 2760, 1160, 2880, 2080, 3000, true},
    };
    for (const Case& c : cases) {
        c.option->setValue(true);
        const QString name = c.option->name();
        EXPECT_EQ(w->Метка20.Top(), c.top20) << name.toStdString();
        EXPECT_EQ(w->Метка20.Left(), c.left20) << name.toStdString();
        EXPECT_EQ(w->Метка21.Top(), c.top21) << name.toStdString();
        EXPECT_EQ(w->Метка21.Left(), c.left21) << name.toStdString();
        EXPECT_EQ(w->Метка22.Top(), c.top22) << name.toStdString();
        EXPECT_EQ(w->Метка22.Left(), c.left22) << name.toStdString();
        EXPECT_EQ(w->Метка23.Visible(), c.m23) << name.toStdString();
    }
    EXPECT_EQ(w->Метка23.Top(), 2080);
    EXPECT_EQ(w->Метка23.Left(), 3960);
}

// A material or a count emptied takes both masses and is asked for. The
// sizes and designations of both panels need neither and stay as they were.
TEST_F(NutsWindowTest, AnInputEmptiedToBeRetypedTakesTheMassesAlone)
{
    // The size over the drawing is no result, and stays too.
    const auto size = [this] { return QStringList{w->Метка9.Caption()}; };
    {
        SCOPED_TRACE("material");
        fasteners_test::expectEmptyingTakesOnlyTheMasses(w->Комбо2, {&w->гайка, &w->спец}, {&w->Текст1, &w->Текст2},
                                                         size, QStringLiteral("Уточните материал или его плотность"));
    }
    {
        SCOPED_TRACE("count");
        fasteners_test::expectEmptyingTakesOnlyTheMasses(w->Текст6, {&w->гайка, &w->спец}, {&w->Текст1, &w->Текст2},
                                                         size, QStringLiteral("Уточните количество"));
    }
}

TEST_F(NutsWindowTest, OpensAtItsSizeOnTop)
{
    EXPECT_EQ(w->пин.поверх(), true);
    EXPECT_EQ(w->client()->width(), kit::px(7095));
    EXPECT_EQ(w->client()->height(), kit::px(6030));
}

}  // namespace
