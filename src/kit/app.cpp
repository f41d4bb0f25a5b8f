#include "kit/app.h"

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/numtext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleFactory>

namespace kit {

namespace {

Form* formOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

bool matchMenu(const std::vector<Menu*>& items, const QKeySequence& pressed, Menu** found)
{
    for (Menu* m : items) {
        if (!m->shortcut().isEmpty() && m->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            *found = m;
            return true;
        }
        if (matchMenu(m->items(), pressed, found)) return true;
    }
    return false;
}

// Routes every key press to the window's menu shortcuts, the window's key
// preview and the control's own handlers, in that order, before the widget
// acts on it. A KeyPress handler may replace the character or discard it.
class KeyRouter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        if (m_bypass) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        // An ignored key travels on to the parents: route it only once.
        if (e == m_last && m_lastReceiver && m_lastReceiver != w && w->isAncestorOf(m_lastReceiver)) return false;
        Form* f = formOf(w);
        if (!f || !f->eventsEnabled()) return false;
        m_last = e;
        m_lastReceiver = w;
        auto* ke = static_cast<QKeyEvent*>(e);
        Control* c = controlOf(w);
        if (e->type() == QEvent::KeyRelease) return keyUp(f, c, ke);
        return keyDown(f, c, w, ke);
    }

private:
    bool keyUp(Form* f, Control* c, QKeyEvent* ke)
    {
        int code = keyDownCode(ke);
        if (code == 0) return false;
        const int shift = shiftMask(ke);
        if (f->KeyPreview) invoke(f, [&] { f->Form_KeyUp(code, shift); });
        if (c && c->KeyUp && code) c->fire([&] { c->KeyUp(code, shift); });
        return false;
    }

    bool keyDown(Form* f, Control* c, QWidget* w, QKeyEvent* ke)
    {
        QPointer<QWidget> guard(w);
        // Menu shortcuts come first; a disabled command's shortcut does nothing.
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || (ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35)) {
            Menu* m = nullptr;
            const QKeySequence pressed(ke->keyCombination());
            if (matchMenu(f->menus(), pressed, &m)) {
                m->trigger();
                return true;
            }
        }
        int code = keyDownCode(ke);
        const int shift = shiftMask(ke);
        if (code) {
            if (f->KeyPreview) invoke(f, [&] { f->Form_KeyDown(code, shift); });
            if (guard && c && c->KeyDown && code) c->fire([&] { c->KeyDown(code, shift); });
            if (!guard || !f->eventsEnabled()) return true;
        }
        const int original = keyPressCode(ke);
        if (original == 0) return code == 0 && keyDownCode(ke) != 0;  // a cancelled Delete or arrow
        int key = original;
        if (f->KeyPreview) invoke(f, [&] { f->Form_KeyPress(key); });
        if (guard && c && c->KeyPress && key) c->fire([&] { c->KeyPress(key); });
        if (!guard || !f->eventsEnabled()) return true;
        if (key == 0) return true;
        if (key == original) return false;
        deliver(w, key);
        return true;
    }

    // Sends the character a handler put in place of the typed one.
    void deliver(QWidget* w, int key)
    {
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        int qkey = 0;
        QString text;
        if (key == 8) { qkey = Qt::Key_Backspace; }
        else if (key == 13) { qkey = Qt::Key_Return; text = QStringLiteral("\r"); }
        else if (key == 27) { qkey = Qt::Key_Escape; }
        else if (key >= 1 && key <= 26) { qkey = Qt::Key_A + key - 1; mods = Qt::ControlModifier; }
        else {
            text = QString(fromAnsi(key));
            qkey = text[0].toUpper().unicode();
        }
        QKeyEvent ev(QEvent::KeyPress, qkey, mods, text);
        m_bypass = true;
        QApplication::sendEvent(w, &ev);
        m_bypass = false;
    }

    bool m_bypass = false;
    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

}  // namespace

void initApplication(QApplication& app)
{
    static KeyRouter router;
    app.installEventFilter(&router);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationName(QStringLiteral("torvin"));
    app.setOrganizationName(QStringLiteral("torvin"));
}

bool startProgram()
{
    Form* f = forms::instance(forms::startupForm());
    if (!f || forms::ended()) return false;
    f->Show();
    return true;
}

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    initApplication(app);
    setDecimalSignFromSystem();
    if (!startProgram()) return 0;
    return app.exec();
}

}  // namespace kit
