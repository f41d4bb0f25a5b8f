/*
 * Plays the user at the test window and gathers what the program says back. A fixture brackets
 * each test with start() and finish(); between them the typing, key and mouse helpers act on the
 * window held in w, and said() and expectMending() read the outcome. The load hook, the
 * input-error report and the message capture outlive a window, so finish() resets them for the
 * next test.
 */
#include "dialogue_window.h"

#include "kit/msgbox.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

namespace dialogue_window {

std::function<void(ОкноНабора&)> ОкноНабора::приЗагрузке;

const QString kInputError = QStringLiteral("(ошибка ввода)");

void Driving::start()
{
    kit::msgcapture::clear();
    m_program = kit::Dialogue::setInputErrorReport([] { kit::MsgBox(kInputError); });
    // Every word is said from the program's own thread.
    kit::msgcapture::setObserver([](const kit::CapturedMessage&) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()) << "said from another thread";
    });
    open();
}

void Driving::finish()
{
    // The hook is static: left set, it would run at the next load, perhaps with captures already
    // gone.
    ОкноНабора::приЗагрузке = nullptr;
    // Needs a visible window to deliver the release to, so it comes before the unloading.
    releaseAll();
    kit::forms::unloadAllSilently();
    kit::drive::settle();
    kit::Dialogue::setInputErrorReport(m_program);
    kit::msgcapture::setObserver({});
    kit::msgcapture::clear();
}

void Driving::open(std::function<void(ОкноНабора&)> load)
{
    kit::forms::unloadAllSilently();
    kit::drive::settle();
    // Form_Load reads this during the opening below; the default empty function clears an earlier
    // hook.
    ОкноНабора::приЗагрузке = std::move(load);
    w = static_cast<ОкноНабора*>(kit::drive::open(QStringLiteral("ОкноНабора")));
    ASSERT_NE(w, nullptr);
    w->Угол.Change = [w = w] { w->угол(); };
    w->Список.Change = nullptr;
    kit::drive::settle();
}

void Driving::typeOver(kit::Control& c, const QString& keys)
{
    kit::drive::focus(&c);
    // With the text selected, the first key replaces it: 60 typed over 50 passes through 6, not
    // 506.
    if (auto* t = dynamic_cast<kit::TextBox*>(&c)) t->selectAll();
    if (auto* cb = dynamic_cast<kit::ComboBox*>(&c)) cb->lineEdit()->selectAll();
    for (QChar k : keys) kit::drive::typeChar(&c, k);
    kit::drive::settle();
}

void Driving::key(kit::Control& c, int k, Qt::KeyboardModifiers mods)
{
    kit::drive::sendKey(kit::drive::keyTarget(&c), k, mods, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    kit::drive::settle();
}

void Driving::keyIn(kit::Control& c, int k)
{
    kit::drive::focus(&c);
    key(c, k);
}

QStringList Driving::said()
{
    QStringList m;
    for (const auto& c : kit::msgcapture::pending()) m << c.text;
    kit::msgcapture::clear();
    return m;
}

void Driving::expectMending(kit::Control& c)
{
    QWidget* fw = QApplication::focusWidget();
    // The focus may sit in a child, such as an editable list's line.
    EXPECT_TRUE(fw == c.widget() || c.widget()->isAncestorOf(fw))
        << "the focus is in " << (fw ? fw->objectName().toStdString() : std::string("nothing"));
    const QLineEdit* line = dynamic_cast<kit::TextBox*>(&c);
    if (auto* cb = dynamic_cast<kit::ComboBox*>(&c)) line = cb->lineEdit();
    if (line) {
        EXPECT_EQ(line->selectedText(), line->text()) << "not the whole text is selected";
    }
}

void Driving::sizeByCode(const QString& text)
{
    // An error that escapes the handler is reported by the window, not thrown into the test.
    kit::invoke(w, [&] { w->Размер.setText(text); });
}

void Driving::mouse(QWidget* window, QPointF at, Qt::MouseButtons buttons, QEvent::Type type, Qt::MouseButton button)
{
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), at, window->mapToGlobal(at), buttons, button, type);
}

void Driving::releaseAll()
{
    // With left and right held, the first pass reports right still down and the last reports none;
    // synchronous delivery updates the state between passes.
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
        if (QGuiApplication::mouseButtons() & b)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowHandle()) {
                    mouse(top, QPointF(1, 1), QGuiApplication::mouseButtons() & ~b, QEvent::MouseButtonRelease, b);
                    break;
                }
    kit::drive::settle();
}

}  // namespace dialogue_window

using dialogue_window::ОкноДругое;
using dialogue_window::ОкноНабора;
// open() looks the window up by this name and casts it unchecked, so name and class must stay
// paired.
KIT_FORM(ОкноНабора, "ОкноНабора")
KIT_FORM(ОкноДругое, "ОкноДругое")
