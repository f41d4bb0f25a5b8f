// What the scenarios cannot see of the studs window: what each message finds
// already emptied when it shows.
#include "fasteners/studs_window.h"
#include "testing/user.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "retyped_masses.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct StudsWindowTest : testing::Test {
    void SetUp() override
    {
        kit::msgcapture::clear();
        kit::Form* f = kit::forms::instance(QStringLiteral("ФормаШпильки"));
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        w = static_cast<StudsWindow*>(f);
        ASSERT_TRUE(kit::msgcapture::pending().empty());
        kit::drive::userPick(w->DD, w->DD.items().indexOf(QStringLiteral("M8")));
        kit::drive::userPick(w->LL, w->LL.items().indexOf(QStringLiteral("40")));
        ASSERT_FALSE(w->Текст7.Text().isEmpty());
        kit::msgcapture::setObserver([this](const kit::CapturedMessage& m) {
            seen << m.text << w->Текст7.Text() << w->Текст8.Text() << w->Поле1.Caption();
        });
    }
    void TearDown() override
    {
        kit::msgcapture::setObserver(nullptr);
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
    StudsWindow* w = nullptr;
    QStringList seen;
};

// The mass is gone before the message; the designation and lengths of the
// stud picked now need neither the count nor the material.
TEST_F(StudsWindowTest, AnEmptyCountOrMaterialFindsTheMassEmptiedAndThePickedStudWritten)
{
    w->Текст6.setText(QString());
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Уточните количество"), QString(),
                           QStringLiteral("Шпилька M8x40 ГОСТ 22032-76"), QStringLiteral("48")}));
    EXPECT_EQ(QApplication::focusWidget(), &w->Текст6);

    seen.clear();
    w->Текст6.setText(QStringLiteral("1"));
    ASSERT_TRUE(seen.isEmpty());
    w->Комбо2.setText(QString());
    kit::msgcapture::clear();
    seen.clear();
    w->Текст7.setText(QStringLiteral("x"));
    kit::drive::userPick(w->LL, w->LL.items().indexOf(QStringLiteral("50")));
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Уточните материал или его плотность"), QString(),
                           QStringLiteral("Шпилька M8x50 ГОСТ 22032-76"), QStringLiteral("58")}));
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо2);
}

// A material emptied takes the mass alone and is asked for: the sizes on
// the sketch and the designation need no material.
TEST_F(StudsWindowTest, AMaterialEmptiedTakesTheMassAloneAndIsAskedFor)
{
    fasteners_test::expectEmptyingTakesOnlyTheMasses(w->Комбо2, {&w->результаты}, {&w->Текст7}, {},
                                                     QStringLiteral("Уточните материал или его плотность"));
}

TEST_F(StudsWindowTest, AnEmptyStandardFindsEveryResultEmptied)
{
    w->Комбо1.setText(QString());
    kit::msgcapture::clear();
    seen.clear();
    w->Текст7.setText(QStringLiteral("x"));
    w->Текст8.setText(QStringLiteral("y"));
    w->Поле1.setCaption(QStringLiteral("z"));
    w->Текст6.setText(QStringLiteral("5"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("Уточните номер ГОСТа"), QString(), QString(), QString()}));
    EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &w->Комбо1);
}

}  // namespace
