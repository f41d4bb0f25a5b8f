#include "kit/key_routing.h"

#include "kit/command_button.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/keys.h"
#include "kit/menu.h"
#include "kit/text_entry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace kit {

namespace {

// The window whose handlers see a key pressed in w: only a window of the
// program itself. A message box, a menu, a context menu or a drop-down list
// is a window of its own (though its parent is a form) and owns its keys; so
// does the menu bar while it has the keyboard.
Form* formOf(QWidget* w)
{
    if (!w) return nullptr;
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMenuBar*>(p)) return nullptr;
    return dynamic_cast<Form*>(w->window());
}

// Events the key router lets by untouched (the menu bar's own Alt below).
bool g_routerAside = false;

// The menu bar's keyboard mode, in which the arrows walk the bar, Enter runs
// a command standing in it and Escape gives the keys back: Qt enters it on a
// lone Alt, which the bar watches for at its window; it is shown that Alt.
void barKeyboardMode(QMenuBar* bar)
{
    if (bar->hasFocus()) return;
    QWidget* w = bar->window();
    g_routerAside = true;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(w, &release);
    g_routerAside = false;
}

// A command standing in the bar has no menu to hold the keys: when the
// arrows come to it from an open menu, the menu closes and the keys would go
// back to the window; the bar keeps them. (While it closes the menu, the bar
// holds the focus for a moment: a mere pointer over the bar never gives it.)
void keepKeysOnCommands(QMenuBar* bar)
{
    if (bar->property("kitKeepsKeys").toBool()) return;
    bar->setProperty("kitKeepsKeys", true);
    QObject::connect(bar, &QMenuBar::hovered, bar, [bar](QAction* a) {
        if (a->menu() || !bar->hasFocus()) return;
        QTimer::singleShot(0, bar, [bar, a] {
            if (bar->activeAction() == a && !QApplication::activePopupWidget() && bar->window()->isActiveWindow())
                barKeyboardMode(bar);
        });
    });
}

// Gives the menu bar the keyboard: its first menu opens, and the arrows
// walk the bar from there; a command standing first is only highlighted.
void activateMenuBar(Form* f)
{
    auto* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible()) return;
    keepKeysOnCommands(bar);
    for (QAction* a : bar->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            // Made active after the keyboard mode, the command shows
            // highlighted as an open menu's title does.
            if (!a->menu()) barKeyboardMode(bar);
            bar->setActiveAction(a);
            return;
        }
    }
}

// A click anywhere else in the window ends the menu bar's keyboard mode (F10
// or a lone Alt, then Escape), as on the desktop these windows come from;
// else the keys would stay with the bar until a second Escape.
void leaveMenuBarKeys(QWidget* clicked)
{
    auto* f = dynamic_cast<Form*>(clicked->window());
    if (!f) return;
    auto* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->hasFocus() || bar == clicked || bar->isAncestorOf(clicked)) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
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
        if (g_routerAside) return false;
        // The menu bar's own Alt handling would leave it with the keyboard
        // but nothing shown; the lone Alt is handled below instead.
        if (e->type() == QEvent::ShortcutOverride) {
            // Alt+letter is taken as a shortcut before any key press is
            // delivered: the Alt is no longer alone.
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt) {
                m_loneAlt = nullptr;
                return false;
            }
            if (qobject_cast<QWidget*>(o) && formOf(static_cast<QWidget*>(o))) return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            m_loneAlt = nullptr;
            if (auto* w = qobject_cast<QWidget*>(o)) leaveMenuBarKeys(w);
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        if (m_bypass) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        if (e->type() == QEvent::KeyRelease && m_loneAlt) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->key() == Qt::Key_Alt && !ke->isAutoRepeat()) {
                QPointer<Form> f = m_loneAlt;
                m_loneAlt = nullptr;
                if (formOf(w) == f) keyUp(f, controlOf(w), ke);
                if (f && f->isActiveWindow() && f->eventsEnabled()) activateMenuBar(f);
                return true;
            }
        }
        // An ignored key travels on to the parents: route it only once.
        if (e == m_last && m_lastReceiver && m_lastReceiver != w && w->isAncestorOf(m_lastReceiver)) return false;
        Form* f = formOf(w);
        m_last = e;
        m_lastReceiver = w;
        // A key the menu bar ignores travels on to its window: not to the
        // window's handlers, since the bar had the keyboard.
        if (!f || !f->eventsEnabled()) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        Control* c = controlOf(w);
        // A lone Alt, pressed and released with no other key, takes the menu
        // bar (remembered here; the release may already go to the bar).
        if (ke->key() == Qt::Key_Alt && !ke->isAutoRepeat() && e->type() == QEvent::KeyPress) m_loneAlt = f;
        else if (e->type() == QEvent::KeyPress) m_loneAlt = nullptr;
        // A key's release may come without its symbol (a keyboard mapping
        // that changed in between): it keeps the code of its press.
        if (e->type() == QEvent::KeyPress && ke->nativeScanCode())
            m_pressedCodes[ke->nativeScanCode()] = keyDownCode(ke);
        if (e->type() == QEvent::KeyRelease) return keyUp(f, c, ke);
        return keyDown(f, c, w, ke);
    }

private:
    bool keyUp(Form* f, Control* c, QKeyEvent* ke)
    {
        int code = keyDownCode(ke);
        if (code == 0 && ke->nativeScanCode()) code = m_pressedCodes.value(ke->nativeScanCode());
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
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
            || (ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35)) {
            Menu* m = nullptr;
            const QKeySequence pressed(shortcutKey(ke));
            if (matchMenu(f->menus(), pressed, &m)) {
                m->trigger();
                return true;
            }
        }
        // F10 takes the menu bar, as a lone Alt does.
        if (ke->key() == Qt::Key_F10 && ke->modifiers() == Qt::NoModifier && f->hasMenuBar()) {
            activateMenuBar(f);
            return true;
        }
        int code = keyDownCode(ke);
        const int shift = shiftMask(ke);
        if (code) {
            if (f->KeyPreview) invoke(f, [&] { f->Form_KeyDown(code, shift); });
            if (guard && c && c->KeyDown && code) c->fire([&] { c->KeyDown(code, shift); });
            if (!guard || !f->eventsEnabled()) return true;
        }
        // The editing shortcuts are the box's commands, whatever its key
        // handler: no KeyPress handler sees them (a filter would drop them).
        if (editCommandOf(ke) != EditCommand::None && textBoxOf(w))
            return code == 0 && keyDownCode(ke) != 0;  // cancelled by a KeyDown handler
        const int original = keyPressCode(ke);
        if (original == 0) return code == 0 && keyDownCode(ke) != 0;  // a cancelled Delete or arrow
        int key = original;
        bool handled = false;
        if (f->KeyPreview) {
            takeKeyHandled();
            invoke(f, [&] { f->Form_KeyPress(key); });
            handled = takeKeyHandled() && guard;
        }
        if (guard && c && c->KeyPress && key) {
            const int offered = key;
            c->fire([&] { c->KeyPress(key); });
            if (guard && f->eventsEnabled() && key == 0 && offered >= 32) c->refusedCharacter(fromAnsi(offered));
        }
        if (!guard || !f->eventsEnabled()) return true;
        if (key == 0) return true;
        // A key the window acted on does not also press the focused button
        // (Enter as "=" must not click the key that has the focus).
        if (handled && qobject_cast<QAbstractButton*>(w)) return true;
        // Enter presses a focused command button, after the handlers above
        // had their say (Space already does).
        if (key == 13) {
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b == w && b->isEnabled() && b->isVisible()) {
                b->click();
                return true;
            }
        }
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
        if (key == 8) {
            qkey = Qt::Key_Backspace;
        } else if (key == 13) {
            qkey = Qt::Key_Return;
            text = QStringLiteral("\r");
        } else if (key == 27) {
            qkey = Qt::Key_Escape;
        } else if (key >= 1 && key <= 26) {
            qkey = Qt::Key_A + key - 1;
            mods = Qt::ControlModifier;
        } else {
            text = QString(fromAnsi(key));
            qkey = text[0].toUpper().unicode();
        }
        QKeyEvent ev(QEvent::KeyPress, qkey, mods, text);
        m_bypass = true;
        QApplication::sendEvent(w, &ev);
        m_bypass = false;
    }

    bool m_bypass = false;
    QHash<quint32, int> m_pressedCodes;
    QPointer<Form> m_loneAlt;
    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

}  // namespace

bool menuTakesKey(const Form& f, QKeyCombination key)
{
    Menu* m = nullptr;
    return matchMenu(f.menus(), QKeySequence(key), &m);
}

void installKeyRouter(QApplication& app)
{
    static KeyRouter router;
    app.installEventFilter(&router);
}

}  // namespace kit
