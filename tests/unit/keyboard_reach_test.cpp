// Every window from the keyboard alone: each entry of its menu bar is
// reached with F10 and the arrows, whether it opens a menu or is a command
// standing in the bar, and every scroll bar and text panel it shows is a tab
// stop, so that its text can be read to the end.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

void press(int key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    kit::drive::sendKey(target, key, Qt::NoModifier, QString());
}

// Gives the keys back to the window: menus closed, the bar left.
void leaveBar(QMenuBar* bar)
{
    for (int i = 0; i < 4 && (QApplication::activePopupWidget() || bar->hasFocus()); ++i) press(Qt::Key_Escape);
}

TEST(KeyboardReach, EveryMenuEntryAndTextOfEveryWindow)
{
    for (const QString& name : kit::forms::classNames()) {
        SCOPED_TRACE(name.toStdString());
        kit::Form* f = kit::forms::instance(name);
        ASSERT_NE(f, nullptr);
        f->Show();
        kit::drive::settle();
        // The window may have gone at its load (a message, say).
        if (!kit::forms::isLoaded(name) || !f->isVisible()) {
            kit::forms::unloadAllSilently();
            continue;
        }
        QApplication::setActiveWindow(f);
        kit::drive::settle();

        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(f) || !w->isEnabled()) continue;
            if (dynamic_cast<kit::TextArea*>(w) || dynamic_cast<kit::ScrollBar*>(w)) {
                EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << "no tab stop: " << w->objectName().toStdString();
            }
        }

        auto* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (bar && bar->isVisible()) {
            QList<QAction*> entries;
            for (QAction* a : bar->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) entries << a;
            for (int k = 0; k < entries.size(); ++k) {
                SCOPED_TRACE(entries[k]->text().toStdString());
                press(Qt::Key_F10);
                // Right opens a submenu on its way, then goes on along the bar.
                for (int i = 0; i < 3 * k + 3 && bar->activeAction() != entries[k]; ++i) press(Qt::Key_Right);
                ASSERT_EQ(bar->activeAction(), entries[k]) << "not reached";
                if (entries[k]->menu())
                    EXPECT_EQ(QApplication::activePopupWidget(), entries[k]->menu()) << "its menu did not open";
                else EXPECT_TRUE(bar->hasFocus()) << "the command has not the keys";
                leaveBar(bar);
                EXPECT_FALSE(bar->hasFocus());
            }
        }
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
        kit::drive::settle();
    }
}

}  // namespace
