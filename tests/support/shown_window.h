// Window tests: a registered window shown as its menu command shows it, and
// a fixture that unloads every window and drops captured boxes afterwards.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "testing/capture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QString>

#include <string>

template <class T>
T& shown(const char* name)
{
    kit::Form* f = kit::forms::instance(QString::fromUtf8(name));
    EXPECT_NE(f, nullptr);
    f->Show();
    QApplication::processEvents();
    return static_cast<T&>(*f);
}

struct WindowsTest : testing::Test {
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

// The same with decimal commas in the texts typed.
struct CommaWindowsTest : WindowsTest {
    void SetUp() override
    {
        sign = kit::decimalSign();
        kit::setDecimalSign(QLatin1Char(','));
    }
    void TearDown() override
    {
        kit::setDecimalSign(sign);
        WindowsTest::TearDown();
    }
    QChar sign;
};

// The name of the control with the focus, "none" where none has it.
inline std::string focusName()
{
    const kit::Control* c = kit::controlOf(QApplication::focusWidget());
    return c ? c->name().toStdString() : std::string("none");
}
