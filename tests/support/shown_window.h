// Window tests: a registered window shown as its menu command shows it, and
// a fixture that unloads every window and drops captured boxes afterwards.
#pragma once

#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QString>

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
