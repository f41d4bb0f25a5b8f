// What the scenarios cannot see of the section windows: sizes and places,
// the field b1 moving with the kind of angle, a channel list without a
// selection, and where a typed bent angle that cannot be sends the focus.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "sections/angles_window.h"
#include "sections/bent_angle_window.h"
#include "sections/channels_window.h"
#include "sections/rails_window.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct SectionWindows : WindowsTest {};

TEST_F(SectionWindows, SizesAndOnTop)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"Форма16", 5085, 6135}, {"Форма17", 5085, 4950}, {"Форма18", 4155, 3105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.name));
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->ScaleWidth(), c.width, 15);
        EXPECT_NEAR(f->ScaleHeight(), c.height, 15);
        EXPECT_TRUE(f->onTop());
        EXPECT_EQ(f->borderStyle(), kit::Form::FixedSingle);
    }
}

TEST_F(SectionWindows, TheSecondLegMovesWithTheKindOfAngle)
{
    auto& f = shown<AnglesWindow>("Форма17");
    EXPECT_EQ(f.b1.Left(), 1360);
    EXPECT_EQ(f.b1.Top(), 2880);
    f.Опция4.setValue(true);
    EXPECT_EQ(f.b1.Left(), 960);
    EXPECT_EQ(f.b1.Text(), QStringLiteral("16"));
    f.Опция3.setValue(true);
    EXPECT_EQ(f.b1.Left(), 1360);
    // The fields stand where the drawing leaves their shelves.
    EXPECT_EQ(f.b.Left(), 0);
    EXPECT_EQ(f.b.Top(), 240);
    EXPECT_EQ(f.t.Left(), 1200);
    EXPECT_EQ(f.t.Top(), 1080);
    EXPECT_EQ(f.Rmax.Left(), 1560);
    EXPECT_EQ(f.Rmax.Top(), 1515);
    EXPECT_EQ(f.Rmin.Left(), 2160);
    EXPECT_EQ(f.Rmin.Top(), 1965);
}

TEST_F(SectionWindows, NoChannelChosenEmptiesTheResultWithoutAMessage)
{
    auto& f = shown<ChannelsWindow>("Форма16");
    ASSERT_EQ(f.блок.Результаты[0]->Text(), QStringLiteral("4,84").replace(',', kit::decimalSign()));
    f.N.Clear();
    f.AA();
    EXPECT_EQ(f.блок.Результаты[0]->Text(), QString());
    EXPECT_EQ(f.h.Text(), QString());
    EXPECT_EQ(f.bs.Text(), QString());
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

}  // namespace

namespace {

TEST_F(SectionWindows, AnAngleTextThatNamesNoSizeShowsNothingOfTheLastOne)
{
    auto& f = shown<AnglesWindow>("Форма17");
    const QString record = f.NNN.Text();
    ASSERT_EQ(record, QStringLiteral(" 20  33,51,20,89"));
    f.N.Clear();
    f.AA();
    EXPECT_EQ(f.NNN.Text(), record);
    for (kit::TextBox* box : {&f.b, &f.b1, &f.t, &f.Rmax, &f.Rmin, f.блок.Результаты[0].get()})
        EXPECT_EQ(box->Text(), QString()) << box->name().toStdString();
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

}  // namespace

namespace {

// A size typed into the bent angles' list is cut as an item is; sizes no
// angle can have are refused with the focus back in the list, and those just
// within keep their area.
TEST_F(SectionWindows, ATypedBentAngleThatCannotBeIsRefused)
{
    struct Case {
        bool unequal;
        const char* item;
        const char* message;  // "" when the size is an angle
        const char* area;     // with the decimal comma
    };
    const QString leg = QStringLiteral(" должна быть не менее суммы толщины s и радиуса R");
    const Case cases[] = {
        {false, " 12 - 8   - 4 ", "", "100,5"},
        {false, " 10 - 8   - 4 ", "ширина полки b", ""},
        {false, " 40 - 0   - 4 ", "толщина s должна быть более 0", ""},
        {false, " 40 - 3   --4", "радиус R не может быть менее 0", ""},
        {false, " 40 - 3   - 0 ", "", "229,1"},
        {true, " 12 -  25 - 8    - 4", "", "204,5"},
        {true, " 10 -  25 - 8    - 4", "ширина полки b1", ""},
        {true, " 30 -  10 - 8    - 4", "ширина полки b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto& f = shown<BentAngleWindow>("Форма42");
        (c.unequal ? f.Опция4 : f.Опция3).setValue(true);
        f.N.setText(c.unequal ? QStringLiteral(" 32 -  25 - 2    - 3") : QStringLiteral(" 36 - 3   - 4 "));
        f.AA();
        ASSERT_FALSE(f.FF.Text().isEmpty());
        f.блок.K.SetFocus();
        f.N.setText(QString::fromUtf8(c.item));
        f.AA();
        QString message = QString::fromUtf8(c.message);
        if (message.startsWith(QStringLiteral("ширина"))) message += leg;
        if (message.isEmpty()) {
            EXPECT_TRUE(kit::msgcapture::pending().empty());
            EXPECT_EQ(f.FF.Text(), QString::fromUtf8(c.area).replace(',', kit::decimalSign()));
            EXPECT_FALSE(f.блок.Результаты[0]->Text().isEmpty());
        } else {
            ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
            EXPECT_EQ(kit::msgcapture::pending()[0].text, message);
            EXPECT_EQ(kit::msgcapture::pending()[0].title, QStringLiteral("Извините, но ..."));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == f.N.widget() || f.N.widget()->isAncestorOf(focus));
            EXPECT_EQ(f.FF.Text(), QString());
            EXPECT_EQ(f.блок.Результаты[0]->Text(), QString());
        }
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

}  // namespace
