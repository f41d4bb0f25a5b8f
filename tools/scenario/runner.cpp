/*
 * Carries out parsed scenarios against the program's own windows, in this process, and reports
 * what fails. runFile() makes one Run for the file; Run::scenario() resets the program's state,
 * feeds each step to step(), and resets again. step() picks the action by the step's first word,
 * finds windows and controls by name, and acts through the kit's drive and testing calls, while
 * the "expect" steps compare what is found with the text in the file. A mismatch travels as a
 * thrown Failure up to scenario(), which prints it and goes on. Message boxes gather in a capture
 * queue shared by all steps of a scenario.
 */
#include "runner.h"

#include "kit/app.h"
#include "kit/controls.h"
#include "kit/datafile.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "kit/copy_lock.h"
#include "kit/results.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace scenario {

namespace {

using kit::drive::settle;

// Thrown by fail() to give up the current step. It does not derive from std::exception, so
// scenario() can tell a failed step from an error that escaped the code the step called.
struct Failure {
    QString message;
};

// Holds what outlasts a step: the file's name and the stream for reports, the current scenario's
// folder, and whether the locale warning was given. The stream is kept by reference and must
// outlive the object.
class Run {
public:
    Run(const QString& file, QTextStream& out) : m_file(file), m_out(out) {}

    bool scenario(const Scenario& sc)
    {
        // A scenario must not see windows, clipboard text, locale or message boxes left by the one
        // before it, so the reset comes first, whatever ran earlier.
        fresh();
        bool ok = true;
        for (const Step& st : sc.steps) {
            // A failed step does not end the scenario: the later ones still run and may fail with
            // lines of their own, yet the scenario counts as one failure.
            try {
                step(st);
            } catch (const Failure& f) {
                ok = false;
                m_out << m_file << ":" << st.line << ": " << st.source << ": " << f.message << "\n";
            } catch (const std::exception& e) {
                ok = false;
                m_out << m_file << ":" << st.line << ": " << st.source << ": uncaught error: " << e.what() << "\n";
            }
            settle();
        }
        // An "expect message" step takes its box off this queue, so what remains was never
        // expected. With two boxes shown and one such step, the second box fails the scenario,
        // under the line of the scenario rather than of a step. This has to come before fresh(),
        // which clears the capture.
        auto& pending = kit::msgcapture::pending();
        for (const auto& m : pending) {
            ok = false;
            m_out << m_file << ":" << sc.line << ": scenario " << quoted(sc.name)
                  << ": a message box no step expected: " << quoted(m.title) << " " << quoted(m.text) << "\n";
        }
        pending.clear();
        fresh();
        return ok;
    }

private:
    void fresh()
    {
        // The order matters: windows are unloaded and the events left over are settled while the
        // old folder still exists, and the copy lock is let go before that folder is replaced.
        // Assigning m_dir deletes the previous temporary folder with its contents, so the program
        // and lock folders are pointed at the new one straight after.
        kit::forms::unloadAllSilently();
        settle();
        kit::forms::resetEnded();
        kit::releaseCopyLock();  // before its folder goes
        m_dir = std::make_unique<QTemporaryDir>();
        kit::setProgramFolder(m_dir->path());
        kit::setLockFolder(m_dir->path());
        kit::clearClipboard();
        // Each scenario starts in Russian; a "locale" step holds until the next reset.
        setLocale(QStringLiteral("ru"));
        kit::msgcapture::clear();
        kit::testing::setUrlCapture(true);
    }

    [[noreturn]] void fail(const QString& m) { throw Failure{m}; }

    // The whole process's locale, as a user's session sets it; the program
    // reads its sign from there.
    void setLocale(const QString& which)
    {
        // Anything but "en" means Russian here; checkStep() admits no words but ru and en. A
        // locale that cannot be set does not fail the step: a warning is printed once for each
        // Run, so once for each file.
        const QString name =
            which == QLatin1String("en") ? QStringLiteral("en_US.UTF-8") : QStringLiteral("ru_RU.UTF-8");
        if (!kit::setSystemLocale(name) && !m_warned) {
            m_warned = true;
            m_out << "warning: the C library lacks the locale " << name
                  << " (scripts/bootstrap.sh generates it); only the program's sign follows it\n";
        }
    }

    kit::Form* window(const QString& name)
    {
        // Two checks so that the report tells a misspelt window name from a window that is not
        // loaded at the moment. fail() does not return, so callers get a non-null pointer.
        if (!kit::forms::isRegistered(name)) fail(QStringLiteral("no window class %1").arg(name));
        kit::Form* f = kit::forms::loaded(name);
        if (!f) fail(QStringLiteral("window %1 is not loaded").arg(name));
        return f;
    }

    kit::Control* control(const QString& ref)
    {
        // The first dot parts window from control, and a closing bracket at the end marks an
        // index. For "W.List(2)" the name is first "List(2)", of 7 characters with the bracket at
        // 4; mid(5, 7 - 4 - 2) gives "2", and the name is cut to "List". Without brackets the
        // index passed on is -1. Empty brackets, or no opening one, leave ok false and fail the
        // step.
        const int dot = int(ref.indexOf(QLatin1Char('.')));
        if (dot <= 0) fail(QStringLiteral("a control is named Window.Control"));
        kit::Form* f = window(ref.left(dot));
        QString name = ref.mid(dot + 1);
        int index = -1;
        if (name.endsWith(QLatin1Char(')'))) {
            const int open = int(name.indexOf(QLatin1Char('(')));
            bool ok = false;
            if (open > 0) index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
            if (!ok) fail(QStringLiteral("bad control index in %1").arg(ref));
            name = name.left(open);
        }
        kit::Control* c = kit::findControl(*f, name, index);
        if (!c) fail(QStringLiteral("no control %1").arg(ref));
        return c;
    }

    void mustBeUsable(kit::Control* c)
    {
        // Steps that imitate the mouse or keyboard call this first, since a user could not reach
        // such a control. "set" does not, so it also works on hidden or disabled controls.
        // isVisibleTo() judges the control only up to its window, which is why the window's own
        // visibility is tested before it.
        kit::Form* f = c->form();
        if (!f || !f->isVisible()) fail(QStringLiteral("its window is not shown"));
        if (!c->widget()->isVisibleTo(f)) fail(QStringLiteral("the control is not visible"));
        if (!c->widget()->isEnabled()) fail(QStringLiteral("the control is disabled"));
    }

    void namedKey(kit::Control* c, const QString& spec)
    {
        QString name = spec;
        Qt::KeyboardModifiers mods;
        // Takes off modifier prefixes in any order. The size tests demand that something follows
        // the prefix: "Ctrl++" leaves the key "+", while a bare "Ctrl+" is not stripped and ends
        // as an unknown key.
        for (;;) {
            if (name.startsWith(QLatin1String("Ctrl+")) && name.size() > 5) {
                mods |= Qt::ControlModifier;
                name = name.mid(5);
            } else if (name.startsWith(QLatin1String("Shift+")) && name.size() > 6) {
                mods |= Qt::ShiftModifier;
                name = name.mid(6);
            } else if (name.startsWith(QLatin1String("Alt+")) && name.size() > 4) {
                mods |= Qt::AltModifier;
                name = name.mid(4);
            } else break;
        }
        // The text beside each key code is what the key event carries as typed characters; keys
        // that only move or delete carry none.
        static const std::map<QString, std::pair<int, QString>> named = {
            {QStringLiteral("Enter"), {Qt::Key_Return, QStringLiteral("\r")}},
            {QStringLiteral("Escape"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
            {QStringLiteral("Backspace"), {Qt::Key_Backspace, QStringLiteral("\b")}},
            {QStringLiteral("Delete"), {Qt::Key_Delete, QString()}},
            {QStringLiteral("Tab"), {Qt::Key_Tab, QStringLiteral("\t")}},
            {QStringLiteral("Space"), {Qt::Key_Space, QStringLiteral(" ")}},
            {QStringLiteral("Up"), {Qt::Key_Up, QString()}},
            {QStringLiteral("Down"), {Qt::Key_Down, QString()}},
            {QStringLiteral("Left"), {Qt::Key_Left, QString()}},
            {QStringLiteral("Right"), {Qt::Key_Right, QString()}},
            {QStringLiteral("Home"), {Qt::Key_Home, QString()}},
            {QStringLiteral("End"), {Qt::Key_End, QString()}},
            {QStringLiteral("PageUp"), {Qt::Key_PageUp, QString()}},
            {QStringLiteral("PageDown"), {Qt::Key_PageDown, QString()}},
        };
        int key = 0;
        QString text;
        if (auto it = named.find(name); it != named.end()) {
            key = it->second.first;
            text = it->second.second;
        } else if (name.size() >= 2 && name[0] == QLatin1Char('F') && name.mid(1).toInt() >= 1
                   && name.mid(1).toInt() <= 12) {
            // Qt numbers the function keys in a row, so F5 is Key_F1 + 4. A lone "F" is too short
            // for this branch and is typed as a letter, while "F13" is out of range and is refused
            // as unknown.
            key = Qt::Key_F1 + name.mid(1).toInt() - 1;
        } else if (name.size() == 1) {
            const QChar ch = name[0];
            // Qt's codes for Latin letters are those of the capitals, hence toUpper() for the key
            // while the text keeps the case written. With Ctrl the text is the control character:
            // "Ctrl+c" gives 0x43 & 0x1f = 0x03. A capital without Ctrl or Alt also sets Shift, as
            // on a real keyboard.
            key = ch.toUpper().unicode();
            text = (mods & Qt::ControlModifier) ? QString(QChar(char16_t(ch.toUpper().unicode() & 0x1f))) : QString(ch);
            if (ch.isUpper() && ch.isLetter() && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
                mods |= Qt::ShiftModifier;
        } else {
            fail(QStringLiteral("unknown key %1").arg(spec));
        }
        // With Alt held the event carries no text, so the key is not taken for typed input.
        if (mods & Qt::AltModifier) text.clear();
        kit::drive::sendKey(kit::drive::keyTarget(c), key, mods, text);
    }

    void click(kit::Control* c)
    {
        mustBeUsable(c);
        // A click alone chooses nothing in a combo box, so the step is refused with a pointer to
        // "pick".
        if (dynamic_cast<kit::ComboBox*>(c)) fail(QStringLiteral("pick an item of a combo box instead"));
        kit::drive::click(c);
    }

    void dblclick(kit::Control* c)
    {
        mustBeUsable(c);
        kit::drive::dblclick(c);
    }

    QStringList itemsOf(kit::Control* c)
    {
        // Shared by "pick" and the items and count checks, so these work on the same two kinds of
        // control.
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->items();
        if (auto* lb = dynamic_cast<kit::ListBox*>(c)) return lb->items();
        fail(QStringLiteral("not a list or combo box"));
    }

    void pick(kit::Control* c, const QString& what)
    {
        mustBeUsable(c);
        const QStringList items = itemsOf(c);
        int index = -1;
        // "#N" picks by position counted from 0: with three items, #2 is the last and #3 fails.
        // Any other word must equal an item's text in full, and the first of equal items is taken.
        // An item whose own text starts with # can therefore be picked only by its position.
        if (what.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            index = what.mid(1).toInt(&ok);
            if (!ok || index < 0 || index >= items.size())
                fail(QStringLiteral("no item %1 (count %2)").arg(what).arg(items.size()));
        } else {
            index = int(items.indexOf(what));
            if (index < 0) fail(QStringLiteral("no item %1").arg(quoted(what)));
        }
        kit::drive::pick(c, index);
    }

    // One step, one action: a text that several computations read says
    // what they share once, at the end of the step.
    void set(kit::Control* c, const QString& text)
    {
        kit::testing::inOneEvent([&] { setText(c, text); });
    }

    void setText(kit::Control* c, const QString& text)
    {
        // The first type that fits decides. For a label the caption is set, which gives the
        // scenario a way to fill in text that a user could not type.
        if (auto* t = dynamic_cast<kit::TextBox*>(c)) return t->setText(text);
        if (auto* t = dynamic_cast<kit::TextArea*>(c)) return t->setText(text);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->setText(text);
        if (auto* l = dynamic_cast<kit::Label*>(c)) return l->setCaption(text);
        fail(QStringLiteral("'set' takes a text box, combo box or label"));
    }

    static QString yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

    void expectEq(const QString& found, const QString& expected)
    {
        // The comparison is exact, case and spaces included. Both texts are printed quoted, so a
        // line break or an empty text shows in the report, and they go into one arg() call so that
        // a %1 inside either is not filled in.
        if (found != expected) fail(QStringLiteral("expected %1, found %2").arg(quoted(expected), quoted(found)));
    }

    bool parseYesNo(const QString& w)
    {
        // Any word but these two fails the step, so that a typo in the file is not read as "no".
        if (w == QLatin1String("yes")) return true;
        if (w == QLatin1String("no")) return false;
        fail(QStringLiteral("yes or no"));
    }

    // Runs a step that acts on the program inside its event boundary: a
    // run-time error the program does not catch is still reported by the
    // window, never by the runner.
    void step(const Step& st)
    {
        // The words are indexed below without a look at their number, relying on the parser's
        // checkStep(). A new kind of step therefore needs a rule there as well as a branch here.
        kit::drive::nextAction();
        const QStringList& w = st.words;
        const QString& s = w[0];
        if (s == QLatin1String("locale")) {
            setLocale(w[1]);
        } else if (s == QLatin1String("start")) {
            if (kit::forms::startupForm().isEmpty()) fail(QStringLiteral("the program has no start-up window"));
            kit::startProgram();
        } else if (s == QLatin1String("open")) {
            if (!kit::forms::isRegistered(w[1])) fail(QStringLiteral("no window class %1").arg(w[1]));
            // As the menu's command does: within the event that chose it.
            kit::testing::inOneEvent([&] {
                if (kit::Form* f = kit::forms::instance(w[1])) f->Show();
            });
        } else if (s == QLatin1String("close")) {
            kit::Form* f = window(w[1]);
            kit::testing::inOneEvent([&] { f->close(); });
        } else if (s == QLatin1String("menu")) {
            kit::Form* f = window(w[1]);
            if (!f->isVisible()) fail(QStringLiteral("its window is not shown"));
            // Walks down one level for each caption. For "menu W File Open", File is sought among
            // the window's menus and Open among File's items; the first exact match wins. The
            // parser demands at least one caption, so m is set when the loop ends.
            const std::vector<kit::Menu*>* items = &f->menus();
            kit::Menu* m = nullptr;
            for (int i = 2; i < w.size(); ++i) {
                m = nullptr;
                for (kit::Menu* x : *items)
                    if (x->Caption() == w[i]) {
                        m = x;
                        break;
                    }
                if (!m) fail(QStringLiteral("no menu item %1").arg(quoted(w[i])));
                items = &m->items();
            }
            // Only the last item is tested here, and it must be a command: a path that stops at a
            // submenu has nothing to trigger.
            if (!m->Visible()) fail(QStringLiteral("the menu item is hidden"));
            if (!m->reachable()) fail(QStringLiteral("the menu item is disabled"));
            if (m->isSubmenu()) fail(QStringLiteral("the menu item is a submenu"));
            kit::testing::inOneEvent([&] { m->trigger(); });
        } else if (s == QLatin1String("type")) {
            // As a user: the control clicked into (unless the focus is
            // there), then each key where the focus is by then.
            kit::Control* c = control(w[1]);
            mustBeUsable(c);
            kit::drive::reach(c);
            for (QChar ch : w[2]) kit::drive::typeChar(c, ch);
        } else if (s == QLatin1String("key")) {
            kit::Control* c = control(w[1]);
            mustBeUsable(c);
            kit::drive::reach(c);
            namedKey(c, w[2]);
        } else if (s == QLatin1String("set")) {
            kit::Control* c = control(w[1]);
            kit::invoke(c->form(), [&] { set(c, w[2]); });
        } else if (s == QLatin1String("pick")) {
            pick(control(w[1]), w[2]);
        } else if (s == QLatin1String("click")) {
            click(control(w[1]));
        } else if (s == QLatin1String("dblclick")) {
            dblclick(control(w[1]));
        } else if (s == QLatin1String("press")) {
            kit::Control* c = control(w[1]);
            mustBeUsable(c);
            kit::drive::press(c);
        } else if (s == QLatin1String("release")) {
            kit::drive::release();
        } else if (s == QLatin1String("check")) {
            kit::Control* c = control(w[1]);
            const bool want = w[2] == QLatin1String("on");
            // displayText() serves as the type test: a control that shows neither "on" nor "off"
            // is refused. The click is sent only if the state differs, so "check C on" does
            // nothing to a box that is already on, not even the test for being usable.
            if (c->displayText() != QLatin1String("on") && c->displayText() != QLatin1String("off"))
                fail(QStringLiteral("not a check box or option button"));
            if ((c->displayText() == QLatin1String("on")) != want) click(c);
        } else if (s == QLatin1String("answer")) {
            static const std::map<QString, int> answers = {{QStringLiteral("yes"), kit::vbYes},
                                                           {QStringLiteral("no"), kit::vbNo},
                                                           {QStringLiteral("ok"), kit::vbOK},
                                                           {QStringLiteral("cancel"), kit::vbCancel}};
            // at() finds every word that gets here, as the parser admits just these four. The
            // answer is queued, so the step belongs before the one that brings up the message box.
            kit::msgcapture::queueAnswer(answers.at(w[1]));
        } else if (s == QLatin1String("expect")) {
            expect(w);
        } else if (s == QLatin1String("expect-near")) {
            kit::Control* c = control(w[1]);
            // The tolerance is inclusive and absolute: 10 with tolerance 0.5 accepts 9.5 to 10.5.
            // The test is written as a negated <= so that a NaN fails instead of slipping through.
            const double want = w[2].toDouble(), tol = w[3].toDouble();
            double got = 0;
            if (!kit::tryParseNumber(c->displayText(), &got))
                fail(QStringLiteral("%1 is not a number").arg(quoted(c->displayText())));
            if (!(std::fabs(got - want) <= tol))
                fail(QStringLiteral("expected %1 ± %2, found %3").arg(w[2], w[3], quoted(c->displayText())));
        }
    }

    void expect(const QStringList& w)
    {
        const QString& subject = w[1];
        if (subject == QLatin1String("message")) {
            auto& pending = kit::msgcapture::pending();
            if (pending.empty()) fail(QStringLiteral("no message box was shown"));
            // Copied before pop_front(), which destroys the original. The box is taken off even if
            // it does not match, so it is not reported a second time at the end of the scenario,
            // and the next "expect message" sees the next box.
            const auto m = pending.front();
            pending.pop_front();
            if (m.title != w[2] || m.text != w[3])
                fail(QStringLiteral("expected %1 %2, found %3 %4")
                         .arg(quoted(w[2]), quoted(w[3]), quoted(m.title), quoted(m.text)));
            return;
        }
        if (subject == QLatin1String("no-message")) {
            // Looks without taking: a box found here stays queued, so a later "expect message" can
            // still match it, and otherwise the end of the scenario reports it too.
            auto& pending = kit::msgcapture::pending();
            if (!pending.empty())
                fail(QStringLiteral("a message box is waiting: %1 %2")
                         .arg(quoted(pending.front().title), quoted(pending.front().text)));
            return;
        }
        if (subject == QLatin1String("clipboard")) return expectEq(kit::clipboardText(), w[2]);

        // The last dot parts off a possible property: "W.C.count" gives owner "W.C" and property
        // "count". For plain "W.C" the property is "C", which matches no name below, so the
        // control's displayed text is compared at the end.
        const int dot = int(subject.lastIndexOf(QLatin1Char('.')));
        const QString prop = dot > 0 ? subject.mid(dot + 1) : QString();
        const QString owner = dot > 0 ? subject.left(dot) : subject;
        // "shown" and "caption" belong to a window, so they count only when the owner has no dot.
        // A window that is registered but not loaded is simply not shown, whereas asking for its
        // caption fails.
        if (prop == QLatin1String("shown") && !owner.contains(QLatin1Char('.'))) {
            if (!kit::forms::isRegistered(owner)) fail(QStringLiteral("no window class %1").arg(owner));
            kit::Form* f = kit::forms::loaded(owner);
            return expectEq(yesNo(f && f->isVisible()),
                            w[2] == QLatin1String("yes") ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        if (prop == QLatin1String("caption") && !owner.contains(QLatin1Char('.')))
            return expectEq(window(owner)->Caption(), w[2]);
        // The separator keeps word borders in the comparison: the items ab and c do not match a
        // and bc. Order counts as well.
        if (prop == QLatin1String("items"))
            return expectEq(itemsOf(control(owner)).join(QLatin1String("\" \"")),
                            w.mid(2).join(QLatin1String("\" \"")));
        if (prop == QLatin1String("count")) return expectEq(QString::number(itemsOf(control(owner)).size()), w[2]);
        if (prop == QLatin1String("visible")) {
            kit::Control* c = control(owner);
            // Judged relative to the window, so a control can count as visible while its window is
            // not shown.
            return expectEq(yesNo(c->widget()->isVisibleTo(c->form())), yesNo(parseYesNo(w[2])));
        }
        if (prop == QLatin1String("focus")) {
            kit::Control* c = control(owner);
            QWidget* fw = QApplication::focusWidget();
            // The focus may sit on a widget inside the control's own, such as the edit field of a
            // combo box, and that counts as the control having it.
            const bool has = fw && (fw == c->widget() || c->widget()->isAncestorOf(fw));
            return expectEq(yesNo(has), yesNo(parseYesNo(w[2])));
        }
        if (prop == QLatin1String("enabled"))
            return expectEq(yesNo(control(owner)->widget()->isEnabled()), yesNo(parseYesNo(w[2])));
        if (prop == QLatin1String("tooltip")) return expectEq(control(owner)->ToolTipText(), w[2]);
        return expectEq(control(subject)->displayText(), w[2]);
    }

    QString m_file;
    QTextStream& m_out;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_warned = false;
};

}  // namespace

Outcome runFile(const QString& fileName, const std::vector<Scenario>& scenarios, QTextStream& out)
{
    // One Run serves the whole file, while each scenario gets its own reset. A scenario adds one
    // to either count however many of its steps fail, and an empty list gives zero for both.
    Outcome o;
    Run run(fileName, out);
    for (const Scenario& sc : scenarios) {
        if (run.scenario(sc)) ++o.passed;
        else ++o.failed;
    }
    return o;
}

}  // namespace scenario
