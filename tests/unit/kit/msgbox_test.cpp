// A message box stays in sight: above every window of the program, and
// brought forward when another window of the program is activated.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

// A real box shown (not captured) while `whileOpen` runs on it.
void showBox(const std::function<void(QMessageBox&)>& whileOpen)
{
    kit::msgcapture::setCapturing(false);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            whileOpen(*box);
            box->accept();
        }
    });
    kit::MsgBox(QStringLiteral("Деление на ноль"), kit::vbInformation);
    kit::msgcapture::setCapturing(true);
    EXPECT_TRUE(seen) << "no box showed";
}

// A box shows above every window of the program, one kept on top included.
TEST(MessageBox, ShowsAboveAWindowOnTop)
{
    kit::Form поверх(QStringLiteral("Поверх"));
    поверх.setOnTop(true);
    поверх.Show();
    kit::drive::settle();
    Qt::WindowFlags flags;
    showBox([&](QMessageBox& box) { flags = box.windowFlags(); });
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
}

// Another window of the program activated while the box holds the program
// (through the task bar, say): the box comes forward at once and takes the
// keys again, restored if it was minimised.
TEST(MessageBox, ComesForwardWhenAnotherWindowOfTheProgramIsActivated)
{
    kit::Form другое(QStringLiteral("Другое"));
    другое.Show();
    kit::drive::settle();
    bool active = false, restored = false;
    showBox([&](QMessageBox& box) {
        kit::drive::activate(&box);  // as the desktop gives a new box the keys
        kit::drive::activate(&другое);
        active = QApplication::activeWindow() == &box;
        box.setWindowState(box.windowState() | Qt::WindowMinimized);
        QApplication::setActiveWindow(&другое);
        restored = !box.isMinimized();
    });
    EXPECT_TRUE(active) << "the other window kept the keys";
    EXPECT_TRUE(restored) << "the box stayed minimised";
}

}  // namespace
