// What the scenarios cannot see of the washers window: the marks of the
// chosen standard, the class or type list moved and resized, the start on top.
#include "fasteners/washers_window.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct WashersWindowTest : testing::Test {
    void SetUp() override
    {
        kit::msgcapture::clear();
        kit::Form* f = kit::forms::instance(QStringLiteral("ФормаШайбы"));
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        w = static_cast<WashersWindow*>(f);
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
    // The standard marked: its picture bordered, its number dark red, the others plain.
    void expectMarked(int chosen)
    {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w->И1(i).Border(), i == chosen) << i;
            EXPECT_EQ(w->М1(i).palette().color(QPalette::WindowText), i == chosen ? QColor(176, 0, 0) : QColor(0, 0, 0))
                << i;
        }
        EXPECT_EQ(w->ВидШайбы, chosen);
    }
    WashersWindow* w = nullptr;
};

TEST_F(WashersWindowTest, OpensOn11371MarkedOnTopAtItsSize)
{
    EXPECT_TRUE(w->И1(2).Border());
    EXPECT_EQ(w->ВидШайбы, 2);
    EXPECT_TRUE(w->пин.поверх());
    EXPECT_EQ(w->client()->width(), kit::px(7200));
    EXPECT_EQ(w->client()->height(), kit::px(4215));
    EXPECT_EQ(w->Комбо1.Left(), 2540);
    EXPECT_EQ(w->Комбо1.Width(), 580);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

TEST_F(WashersWindowTest, PickingAStandardMarksItAndSizesTheList)
{
    kit::drive::userClick(w->И1(3));
    expectMarked(3);
    EXPECT_EQ(w->Комбо1.Left(), 1030);
    EXPECT_EQ(w->Комбо1.Width(), 2080);
    EXPECT_EQ(w->Комбо1.Top(), 1440);
    kit::drive::userClick(w->М1(0));
    expectMarked(0);
    EXPECT_EQ(w->Комбо1.Left(), 2540);
    EXPECT_EQ(w->Комбо1.Width(), 580);
    kit::drive::userClick(w->М1(0));
    expectMarked(0);
}

}  // namespace
