// What the scenarios cannot see of the welding windows: what each range
// message finds already emptied when it shows, where the focus goes after a
// message, and that none opens on top.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "shown_window.h"
#include "welding/bar_joint_window.h"
#include "welding/pipe_butt_window.h"
#include "welding/pipe_flange_window.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <string>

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

// The seam width and masses each message of a window finds: a window that
// computed first and then refuses its inputs shows no result of the inputs
// before beside the message.
struct AtMessage : WeldingWindows {
    void TearDown() override
    {
        kit::msgcapture::setObserver(nullptr);
        WeldingWindows::TearDown();
    }
    template <class W>
    void watch(W& f)
    {
        seen.clear();
        kit::msgcapture::setObserver([this, &f](const kit::CapturedMessage& m) {
            seen << m.text << f.Текст6.Text() << f.Текст7.Text() << f.Текст8.Text();
        });
    }
    // The message and the three results it found, as one readable line.
    static std::string emptyAt(const QString& text) { return (text + QStringLiteral("|||")).toStdString(); }
    std::string found() const { return seen.join(QLatin1Char('|')).toStdString(); }
    QStringList seen;
};

const QString диаметрТрубы = QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!");

TEST_F(AtMessage, AFlangeWallOverHalfTheDiameter)
{
    auto& f = shown<PipeFlangeWindow>("Форма45");
    for (const char* wall : {"3", "10"}) {
        f.Комбо2.userPick(f.Комбо2.items().indexOf(QString::fromUtf8(wall)));
        kit::msgcapture::clear();
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << wall;
        watch(f);
        f.Комбо2.userPick(f.Комбо2.items().indexOf(QStringLiteral("11")));
        EXPECT_EQ(found(), emptyAt(диаметрТрубы)) << wall;
        kit::msgcapture::clear();
        // The button with the same inputs says so again, with nothing beside it.
        f.Комманда1.userClick();
        EXPECT_EQ(found(), emptyAt(диаметрТрубы) + "|" + emptyAt(диаметрТрубы)) << wall;
        kit::msgcapture::clear();
    }
}

TEST_F(AtMessage, EachRefusalOfAButtJoint)
{
    auto& f = shown<PipeButtWindow>("Форма44");
    struct Case {
        const char *wall, *diameter, *rootFace, *text;
    } cases[] = {
        {"3", "219", "3", "притупление кромки (с) не должно превышать\r толщины стенки (S)!"},
        {"8", "14", "0", "Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"},
    };
    for (const Case& c : cases) {
        f.Текст2.setText(QStringLiteral("0"));
        f.Комбо2.setText(QStringLiteral("3"));
        f.Комбо5.setText(QStringLiteral("219"));
        f.Комманда1.userClick();
        ASSERT_TRUE(kit::msgcapture::pending().empty()) << c.text;
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << c.text;
        watch(f);
        f.Комбо2.setText(QString::fromUtf8(c.wall));
        f.Комбо5.setText(QString::fromUtf8(c.diameter));
        f.Текст2.setText(QString::fromUtf8(c.rootFace));
        f.Комманда1.userClick();
        EXPECT_EQ(found(), emptyAt(QString::fromUtf8(c.text))) << c.text;
        kit::msgcapture::clear();
    }
}

TEST_F(AtMessage, ABarDiameterOutOfRange)
{
    auto& f = shown<BarJointWindow>("Форма41");
    for (const char* d : {"5", "120"}) {
        f.Комбо2.setText(QStringLiteral("6"));
        f.Комманда1.userClick();
        kit::msgcapture::clear();
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << d;
        // The results of 6 went with the edit; a second press after the
        // message finds them empty too.
        watch(f);
        f.Комбо2.setText(QString::fromUtf8(d));
        f.Комманда1.userClick();
        f.Комманда1.userClick();
        const QString text = QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! ");
        EXPECT_EQ(found(), emptyAt(text) + "|" + emptyAt(text)) << d;
        kit::msgcapture::clear();
    }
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
