// What the scenarios cannot see of the welding windows: where the focus goes
// after a message, and that none opens on top.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "shown_window.h"
#include "welding/bar_joint_window.h"
#include "welding/pipe_butt_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct WeldingWindows : WindowsTest {};

TEST_F(WeldingWindows, ADiameterOutOfRangeTakesTheFocusToTheDiameter)
{
    auto& f = shown<BarJointWindow>("Форма41");
    for (const char* d : {"5", "120"}) {
        f.Комбо2.setText(QString::fromUtf8(d));
        f.Текст4.SetFocus();
        f.Комманда1.userClick();
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        kit::msgcapture::clear();
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &f.Комбо2) << d;
    }
}

TEST_F(WeldingWindows, TheRootFaceMessageTakesTheFocusToTheBoxToMend)
{
    auto& f = shown<PipeButtWindow>("Форма44");
    f.Текст2.setText(QStringLiteral("3"));
    f.Текст4.SetFocus();
    f.Комманда1.userClick();
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    kit::msgcapture::clear();
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст2);

    // For С2 the root face is hidden: the wall is the box to mend.
    f.Комбо1.userPick(2);
    f.Комбо2.setText(QStringLiteral("0"));
    f.Текст5.SetFocus();
    f.Комманда1.userClick();
    ASSERT_GE(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().back().text,
              QStringLiteral("притупление кромки (с) не должно превышать\r толщины стенки (S)!"));
    kit::msgcapture::clear();
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &f.Комбо2);
}

TEST_F(WeldingWindows, NoneOpensOnTop)
{
    for (const char* name : {"Форма41", "Форма44", "Форма45", "Форма39", "Форма2", "Форма32", "Форма33"}) {
        kit::Form* f = kit::forms::instance(QString::fromUtf8(name));
        ASSERT_NE(f, nullptr) << name;
        f->Show();
        EXPECT_FALSE(f->onTop()) << name;
    }
}

}  // namespace
