// What the scenarios cannot see of the solids and body-of-rotation windows:
// where the focus goes after a message, and the body window's height.
#include "geometry/body_of_rotation_window.h"
#include "testing/user.h"
#include "geometry/solids_window.h"
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

// Drives the real solids and body-of-rotation windows by menu commands and simulated clicks, then
// reads back the focused widget, the number of captured messages or the form height. Each test
// opens its window through shown, and the solids tests pick a solid with command before they fill
// the input boxes, since that choice decides which inputs apply. Captured messages accumulate in a
// shared queue, so it is cleared before a further click whose messages are counted.
struct GeometryWindows : WindowsTest {};

// Runs the window's menu command with this name.
void command(kit::Form& f, const char* name)
{
    // A failed assertion here returns from this helper only; the calling test runs on with the
    // previous solid still selected.
    kit::Menu* m = nullptr;
    // Depth-first search through the submenus; it is a std::function because the lambda has to
    // call itself by name.
    std::function<kit::Menu*(const std::vector<kit::Menu*>&)> find =
        [&](const std::vector<kit::Menu*>& items) -> kit::Menu* {
        for (kit::Menu* i : items) {
            if (i->name() == QString::fromUtf8(name)) return i;
            if (kit::Menu* s = find(i->items())) return s;
        }
        return nullptr;
    };
    m = find(f.menus());
    ASSERT_NE(m, nullptr) << name;
    ASSERT_TRUE(m->trigger());
}

}  // namespace

TEST_F(GeometryWindows, CheckMessagesTakeTheFocusToTheBoxUnderTest)
{
    auto& f = shown<SolidsWindow>("Tela");
    command(f, "par_n");  // six inputs
    // Text that is no number: nothing, a lone separator, or two separators in one value. The boxes
    // include the first and last of the six.
    const struct {
        int box;
        const char* text;
    } cases[] = {
        {0, ""},
        {2, "."},
        {4, ","},
        {5, "1.5,2"},
    };
    for (const auto& c : cases) {
        // Refilling all six boxes removes the bad text of the previous case, leaving one box at
        // fault.
        for (int i = 0; i <= 5; ++i) f.Текст1(i).setText(QStringLiteral("1"));
        f.Текст1(c.box).setText(QString::fromUtf8(c.text));
        // Parking the focus on the list means that the box can hold it afterwards only if the
        // click moved it.
        f.Список1.SetFocus();
        kit::msgcapture::clear();
        kit::drive::userClick(f.Комманда1);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u) << c.box;
        EXPECT_EQ(QApplication::focusWidget(), &f.Текст1(c.box)) << c.box;
    }
}

TEST_F(GeometryWindows, RefusalsFocusTheBoxTheyName)
{
    auto& f = shown<SolidsWindow>("Tela");
    command(f, "wr_7");
    f.Текст1(0).setText(QStringLiteral("10"));
    f.Текст1(1).setText(QStringLiteral("10"));
    f.Список1.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст1(1));

    // The cone's angle message names the angle.
    command(f, "wr_2");
    f.Список1.setListIndex(3);
    f.Текст1(1).setText(QStringLiteral("90"));
    f.Список1.SetFocus();
    kit::msgcapture::clear();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст1(1));
    // Two characters selected is the whole of "90", so typing replaces it.
    EXPECT_EQ(f.Текст1(1).SelLength(), 2);

    command(f, "wr_1");
    f.Текст1(0).setText(QStringLiteral("2"));
    f.Текст1(1).setText(QStringLiteral("1"));
    f.Текст1(2).setText(QStringLiteral("1"));
    kit::msgcapture::clear();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст1(2));
}

TEST_F(GeometryWindows, BodyOfRotationHeightFollowsItsRows)
{
    auto& f = shown<BodyOfRotationWindow>("TeloW");
    EXPECT_EQ(f.Height(), 5205);
    // The window starts with one row, so nine clicks make ten, which still fit the initial height.
    for (int i = 1; i <= 9; ++i) kit::drive::userClick(f.Command1);
    EXPECT_EQ(f.Height(), 5205);  // ten rows
    kit::drive::userClick(f.Command1);
    EXPECT_EQ(f.Height(), 5275);  // eleven rows
    // Past eleven rows each one adds 375: 5275 + 4 * 375 = 6775.
    for (int i = 1; i <= 4; ++i) kit::drive::userClick(f.Command1);
    EXPECT_EQ(f.Height(), 6775);  // fifteen rows
    // A sixteenth row is refused with a message and the height stays.
    kit::drive::userClick(f.Command1);
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(f.Height(), 6775);
    for (int i = 1; i <= 5; ++i) kit::drive::userClick(f.Command3);
    EXPECT_EQ(f.Height(), 5205);
}
