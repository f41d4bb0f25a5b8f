// What the scenarios cannot see of the welding windows: what each range
// message finds already emptied when it shows, where the focus goes after a
// message, and that none opens on top.
#include "kit/controls.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "minus_routes.h"
#include "shell/shared/module1.h"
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
        kit::drive::userClick(f.Комманда1);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        kit::msgcapture::clear();
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), &f.Комбо2) << d;
    }
}

TEST_F(WeldingWindows, TheRootFaceMessageTakesTheFocusToTheBoxToMend)
{
    auto& f = shown<PipeButtWindow>("Форма44");
    f.Текст2.setText(QStringLiteral("4"));
    f.Текст4.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    kit::msgcapture::clear();
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст2);

    // For С2 the root face is hidden: the wall is the box to mend.
    kit::drive::userPick(f.Комбо1, 2);
    f.Комбо2.setText(QStringLiteral("0"));
    f.Текст5.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_GE(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().back().text,
              QStringLiteral("Уточните толщину стенки (S), она должна быть более 0!"));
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
        kit::drive::userPick(f.Комбо2, f.Комбо2.items().indexOf(QString::fromUtf8(wall)));
        kit::msgcapture::clear();
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << wall;
        watch(f);
        kit::drive::userPick(f.Комбо2, f.Комбо2.items().indexOf(QStringLiteral("11")));
        EXPECT_EQ(found(), emptyAt(диаметрТрубы)) << wall;
        kit::msgcapture::clear();
        // The button with the same inputs says so again, with nothing beside it.
        kit::drive::userClick(f.Комманда1);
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
        {"3", "219", "4", "притупление кромки (с) не должно превышать\r толщины стенки (S)!"},
        {"0", "219", "0", "Уточните толщину стенки (S), она должна быть более 0!"},
        {"8", "14", "0", "Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"},
    };
    for (const Case& c : cases) {
        f.Текст2.setText(QStringLiteral("0"));
        f.Комбо2.setText(QStringLiteral("3"));
        f.Комбо5.setText(QStringLiteral("219"));
        kit::drive::userClick(f.Комманда1);
        ASSERT_TRUE(kit::msgcapture::pending().empty()) << c.text;
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << c.text;
        watch(f);
        f.Комбо2.setText(QString::fromUtf8(c.wall));
        f.Комбо5.setText(QString::fromUtf8(c.diameter));
        f.Текст2.setText(QString::fromUtf8(c.rootFace));
        kit::drive::userClick(f.Комманда1);
        EXPECT_EQ(found(), emptyAt(QString::fromUtf8(c.text))) << c.text;
        kit::msgcapture::clear();
    }
}

TEST_F(AtMessage, ABarDiameterOutOfRange)
{
    auto& f = shown<BarJointWindow>("Форма41");
    for (const char* d : {"5", "120"}) {
        f.Комбо2.setText(QStringLiteral("6"));
        kit::drive::userClick(f.Комманда1);
        kit::msgcapture::clear();
        ASSERT_FALSE(f.Текст7.Text().isEmpty()) << d;
        // The results of 6 went with the edit; a second press after the
        // message finds them empty too.
        watch(f);
        f.Комбо2.setText(QString::fromUtf8(d));
        kit::drive::userClick(f.Комманда1);
        kit::drive::userClick(f.Комманда1);
        const QString text = QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! ");
        EXPECT_EQ(found(), emptyAt(text) + "|" + emptyAt(text)) << d;
        kit::msgcapture::clear();
    }
}

// Each input no joint or seam can have: its own message, the focus in its
// box, and at the message no result of the good inputs before beside it but
// the one that needs no bad input (a width or leg the bad input is no part of).
TEST_F(WeldingWindows, EachImpossibleInputIsRefusedInItsOwnBox)
{
    const QString angleBelow90 = QStringLiteral("угол фаски (А°) должен быть менее 90°");
    const QString wall = QStringLiteral("толщина стенки (S) должна быть более 0");
    const QString inputError = Модуль1::ТекстОшибкиВвода();
    const QString diameter = QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!");
    struct Case {
        const char* window;
        const char* joint;  // picked first, when given
        std::vector<std::pair<const char*, const char*>> inputs;
        QString text;
        const char* focus;
        const char* standing;  // the result that stays, when one does
        double standingValue;
    } cases[] = {
        {"Форма41", nullptr, {{"Текст4", "120"}}, angleBelow90, "Текст4", nullptr, 0},
        {"Форма41", nullptr, {{"Текст4", "90"}}, angleBelow90, "Текст4", nullptr, 0},
        {"Форма41", nullptr, {{"Текст3", "7"}},
         QStringLiteral("притупление кромок (c) не должно превышать\r диаметра прутка (d)!"), "Текст3", nullptr, 0},
        // A number that does not read: the program's input error, the focus in its box.
        {"Форма41", nullptr, {{"Текст3", ".."}}, inputError, "Текст3", nullptr, 0},
        // An emptied count of seams is asked for.
        {"Форма41", nullptr, {{"Текст1", ""}}, QStringLiteral("Уточните количество"), "Текст1", "Текст6", 7.6},
        {"Форма44", "С17", {{"Комбо2", "."}}, inputError, "Комбо2", nullptr, 0},
        {"Форма45", "У8", {{"Текст10", "."}}, inputError, "Текст10", nullptr, 0},
        {"Форма44", "С17", {{"Текст4", "100"}}, angleBelow90, "Текст4", nullptr, 0},
        {"Форма44", "С17", {{"Текст4", "90"}}, angleBelow90, "Текст4", nullptr, 0},
        // The diameter or the wall, whichever was changed, is what to mend.
        {"Форма44", "С17", {{"Комбо5", "4"}}, diameter, "Комбо5", nullptr, 0},
        {"Форма44", "С17", {{"Комбо2", "60"}}, diameter, "Комбо2", nullptr, 0},
        {"Форма44", "С2", {{"Комбо2", "6"}}, QStringLiteral("большая толщина стенок\rне предусмотрена!"), "Комбо2",
         nullptr, 0},
        // The leg of У7 is the chamfer's and needs no angle.
        {"Форма45", "У7", {{"Текст4", "90"}}, angleBelow90, "Текст4", "Текст6", 3},
        {"Форма45", "У8", {{"Текст4", "120"}}, angleBelow90, "Текст4", nullptr, 0},
        {"Форма45", "У5", {{"Комбо2", "0"}}, wall, "Комбо2", nullptr, 0},
        {"Форма45", "У7", {{"Комбо5", "3"}}, diameter, "Комбо5", nullptr, 0},
        {"Форма45", "У7", {{"Комбо2", "60"}}, diameter, "Комбо2", nullptr, 0},
        {"Форма45", "У5", {{"Текст18", "1"}}, QStringLiteral("толщина фланца (S1) должна быть не менее катета (К1), 2"),
         "Текст18", nullptr, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.window) + " " + c.inputs.front().first + " " + c.inputs.front().second;
        kit::Form& f = shown<kit::Form>(c.window);
        const auto box = [&](const char* name) { return kit::findControl(f, QString::fromUtf8(name)); };
        if (c.joint) {
            auto* joints = dynamic_cast<kit::ComboBox*>(box("Комбо1"));
            kit::drive::userPick(*joints, joints->items().indexOf(QString::fromUtf8(c.joint)));
        }
        auto* button = dynamic_cast<kit::CommandButton*>(box("Комманда1"));
        // The norm windows compute as the length changes; "Комманда1" closes them.
        const bool computesOnAButton = button && button->Caption() == QStringLiteral("Считать");
        if (computesOnAButton) kit::drive::userClick(*button);
        ASSERT_TRUE(kit::msgcapture::pending().empty()) << what;
        std::vector<kit::Control*> results;
        for (const kit::Results* set : f.resultSets())
            for (kit::Control* r : set->controls()) results.push_back(r);
        for (kit::Control* r : results) ASSERT_FALSE(r->displayText().isEmpty()) << what;

        QStringList atMessage;
        kit::msgcapture::setObserver([&](const kit::CapturedMessage& m) {
            atMessage << m.text;
            for (kit::Control* r : results)
                if (!r->displayText().isEmpty()) atMessage << r->name() + QLatin1Char('=') + r->displayText();
        });
        for (const auto& [name, value] : c.inputs) {
            QString text = QString::fromUtf8(value);
            if (text.contains(QLatin1Char(','))) text = kit::formatNumber(kit::parseNumber(kit::toLocaleSign(text)));
            if (auto* t = dynamic_cast<kit::TextBox*>(box(name))) t->setText(text);
            if (auto* cb = dynamic_cast<kit::ComboBox*>(box(name))) cb->setText(text);
        }
        // The focus stays on the button unless the message moves it.
        if (computesOnAButton) {
            button->SetFocus();
            kit::drive::userClick(*button);
        }
        kit::msgcapture::setObserver(nullptr);
        QStringList expected{c.text};
        if (c.standing) expected << QString::fromUtf8(c.standing) + QLatin1Char('=') + kit::formatNumber(c.standingValue);
        EXPECT_EQ(atMessage.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString())
            << what;
        EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), box(c.focus)) << what;
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
}

// No seam size, angle, count or length is below zero: no box of theirs
// takes a minus by any route, so no window needs to refuse one.
TEST_F(WeldingWindows, NoMinusEntersASeamBox)
{
    struct Box {
        const char *window, *joint, *box;
    } boxes[] = {
        {"Форма41", nullptr, "Комбо2"}, {"Форма41", nullptr, "Текст1"}, {"Форма41", nullptr, "Текст2"},
        {"Форма41", nullptr, "Текст3"}, {"Форма41", nullptr, "Текст4"}, {"Форма41", nullptr, "Текст5"},
        {"Форма44", "С17", "Комбо2"},   {"Форма44", "С17", "Текст1"},   {"Форма44", "С17", "Текст2"},
        {"Форма44", "С17", "Текст3"},   {"Форма44", "С17", "Текст4"},   {"Форма44", "С17", "Текст5"},
        {"Форма45", "У8", "Комбо2"},    {"Форма45", "У8", "Текст1"},    {"Форма45", "У8", "Текст3"},
        {"Форма45", "У8", "Текст4"},    {"Форма45", "У8", "Текст5"},    {"Форма45", "У8", "Текст10"},
        {"Форма45", "У8", "Текст18"},   {"Форма39", nullptr, "Текст1"}, {"Форма2", nullptr, "Текст2"},
    };
    for (const Box& b : boxes) {
        kit::Form& f = shown<kit::Form>(b.window);
        QApplication::setActiveWindow(&f);
        if (b.joint) {
            auto* joints = dynamic_cast<kit::ComboBox*>(kit::findControl(f, QStringLiteral("Комбо1")));
            kit::drive::userPick(*joints, joints->items().indexOf(QString::fromUtf8(b.joint)));
        }
        kit::Control* box = kit::findControl(f, QString::fromUtf8(b.box));
        ASSERT_NE(box, nullptr) << b.window << " " << b.box;
        EXPECT_EQ(routesBringingAMinus(box), std::vector<std::string>{}) << b.window << " " << b.box;
        kit::msgcapture::clear();
        kit::forms::unloadAllSilently();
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
