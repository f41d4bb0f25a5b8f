#include "kit/results.h"

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/control.h"
#include "kit/dialogue.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/numtext.h"
#include "kit/option_button.h"
#include "kit/platform.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/text_entry.h"
#include "kit/vb.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace kit {

namespace {

void (*inputErrorReport)() = nullptr;

// The user's action under way: the one state the kit keeps beside its
// windows' dialogues, reset when the program's windows go
// (resetUserActions).
struct UserAction {
    bool inEvent = false;   // a user's event is being handled: its words wait for its end
    bool queued = false;    // the words are queued to be said after it
    bool saying = false;    // a word is being said (its box is open)
    bool request = false;   // the action asks for a computation: a button, an option, a pick
    QPointer<QWidget> requestIn;  // the window it asks in
    int switching = 0;      // Switching scopes open
    Control* typing = nullptr;                     // the box whose edit runs its handlers now
    std::vector<const Control*>* reads = nullptr;  // the inputs the run under way read
    // A mouse button down: the click stays open until its release.
    bool pressed = false;
    bool pressedBySystem = false;  // the press came from the window system
    QPointer<QWidget> pressedIn;   // the window it went down in
};
UserAction g;

// A text input a widget belongs to: a text box or a list the user types
// into (not a result, not a list only picked from).
Control* inputOf(QWidget* w)
{
    Control* c = controlOf(w);
    const bool box = dynamic_cast<TextBox*>(c) || (dynamic_cast<ComboBox*>(c) && static_cast<ComboBox*>(c)->lineEdit());
    return box && editable(*c) ? c : nullptr;
}

bool within(const QWidget* w, const QWidget* box) { return w && box && (w == box || box->isAncestorOf(w)); }

// The program's windows.
std::vector<QPointer<Form>> windows()
{
    std::vector<QPointer<Form>> all;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form*>(w)) all.emplace_back(f);
    return all;
}

bool sameWord(const Failed& a, const Failed& b) { return a.text == b.text && a.title == b.title; }

// The window's inputs as they stand: every box, list and option the user
// sets, its results left out. A word said over them is not said again
// until one of them changes.
QStringList inputsOf(const Form& form)
{
    std::vector<const Control*> results;
    for (const Results* set : form.resultSets())
        for (const Control* c : set->controls()) results.push_back(c);
    auto* reads = std::exchange(g.reads, nullptr);
    QStringList texts;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        auto* c = dynamic_cast<Control*>(w);
        if (!c || std::find(results.begin(), results.end(), c) != results.end()) continue;
        if (dynamic_cast<TextBox*>(c) || dynamic_cast<ComboBox*>(c) || dynamic_cast<ListBox*>(c)
            || dynamic_cast<OptionButton*>(c) || dynamic_cast<CheckBox*>(c))
            texts << c->name() + QLatin1Char('(') + QString::number(c->index()) + QStringLiteral(")=") + c->displayText();
    }
    g.reads = reads;
    return texts;
}

// The input of the window holding a text a computation could not read: the
// one the user is in when it holds it, else the first one that does.
Control* inputHolding(const Form& form, const QString& text)
{
    Control* focused = inputOf(QApplication::focusWidget());
    if (focused && focused->form() == &form && focused->displayText() == text) return focused;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        Control* c = inputOf(w);
        if (c && w->isVisibleTo(&form) && w->isEnabled() && c->displayText() == text) return c;
    }
    return nullptr;
}

// The window's first input that takes the focus now: where the user starts
// to mend when nothing typed or named can be (a button or an option
// pressed before anything was typed, a named input hidden).
Control* firstInput(const Form* form)
{
    QWidget* w = form ? form->nextInFocusChain() : nullptr;
    for (int i = 0; w && w != form && i < 1000; w = w->nextInFocusChain(), ++i) {
        Control* c = inputOf(w);
        if (c && c->form() == form && w->isVisible() && w->isEnabled()) return c;
    }
    return nullptr;
}

// Where the focus goes after a report: the box the user typed in, when the
// failure concerns it; else the input the failure names; else, for a
// message of its own, the text input the user is in; for the input-error
// message, which blames what was typed, the one the user was in last
// within the window.
Control* inputToMend(const Dialogue::Report& r, Form& form)
{
    if (Control* c = r.typedIn ? controlOf(r.typedIn) : nullptr) return c;
    if (r.failed.focus) return r.failed.focus;
    Control* now = inputOf(QApplication::focusWidget());
    if (now && now->form() == &form) return now;
    if (Control* last = r.failed.text.isEmpty() ? inputOf(form.dialogue().lastInput) : nullptr) return last;
    return firstInput(&form);
}

// The focus into the input to mend, its whole text selected (one that
// cannot take it now: the window's first input).
void mend(Control* input)
{
    if (input && (!input->widget()->isVisible() || !input->widget()->isEnabled())) input = firstInput(input->form());
    if (!input) return;
    input->SetFocus();
    if (auto* t = dynamic_cast<TextBox*>(input)) t->selectWhole();
    else if (auto* cb = dynamic_cast<ComboBox*>(input); cb && cb->lineEdit()) cb->lineEdit()->selectAll();
}

// Whether a mouse button is still down: a press from the window system
// ends with its release, or once its window has gone or the system holds
// no button (a release that never came, its window closed on the press).
bool buttonHeld()
{
    if (!g.pressed) return false;
    if (g.pressedBySystem && (!g.pressedIn || !g.pressedIn->isVisible() || !pointerButtonsHeld())) g.pressed = false;
    return g.pressed;
}

// Whether the action under way asks for a computation in the window.
bool asksIn(const Form& form) { return g.request && g.requestIn == &form; }

// A report is due once the user has left the box it waits in (been in it,
// and the window's focus is elsewhere), or asks for a computation; one
// that waits in no box, at once. Never while a list or menu of the window
// is open: the user is still choosing.
bool due(const Dialogue::Report& r, const Form& form)
{
    for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
        if (w == &form) return false;
    if (!r.waitsIn) return true;
    if (r.entered && !within(form.focusWidget(), r.waitsIn)) return true;
    return asksIn(form);
}

void queueSaying();

// Says what each window has due: each distinct text once, over its window,
// the focus then in the input to mend of the first report held from typing
// (a computation refusing first steals it not), else of the first report.
void sayDue()
{
    if (g.saying || buttonHeld()) return;
    g.saying = true;
    for (bool again = true; again;) {
        again = false;
        for (const QPointer<Form>& form : windows()) {
            if (!form) continue;
            Dialogue& d = form->dialogue();
            std::vector<Dialogue::Report> now;
            for (auto it = d.pending.begin(); it != d.pending.end();)
                if (due(*it, *form)) {
                    now.push_back(std::move(*it));
                    it = d.pending.erase(it);
                } else {
                    ++it;
                }
            if (now.empty()) continue;
            auto typed = std::find_if(now.begin(), now.end(), [](const auto& r) { return r.typedIn; });
            Control* input = inputToMend(typed != now.end() ? *typed : now.front(), *form);
            std::vector<const Failed*> said;
            for (const Dialogue::Report& r : now) {
                d.said.erase(std::remove_if(d.said.begin(), d.said.end(), [&](const auto& s) { return s.from == r.from; }),
                             d.said.end());
                d.said.push_back({r.from, r.failed, r.inputs});
                if (std::any_of(said.begin(), said.end(), [&](const Failed* f) { return sameWord(*f, r.failed); }))
                    continue;
                said.push_back(&r.failed);
                invoke(form.data(), [&] {
                    if (r.failed.text.isEmpty()) {
                        if (inputErrorReport) inputErrorReport();
                    } else {
                        MsgBoxOver(form, r.failed.text, r.failed.style, r.failed.title);
                    }
                });
            }
            if (form) mend(input);
            // A box said may have moved the focus: what became due then is said too.
            again = true;
            break;
        }
    }
    g.saying = false;
}

void queueSaying()
{
    if (std::exchange(g.queued, true)) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            g.queued = false;
            g.inEvent = false;
            sayDue();
        },
        Qt::QueuedConnection);
}

// Whether a press or a key on the widget asks for a computation: a button,
// an option or a list's item chosen; never a key that edits or leaves a
// box, nor a press into a box. Noted with its window.
void noteAsking(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    Control* c = controlOf(w);
    bool asks = false;
    if (c && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool item = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (dynamic_cast<ComboBox*>(c)) asks = item;
        else if (dynamic_cast<ListBox*>(c)) asks = key != Qt::Key_Tab && key != Qt::Key_Backtab;
        else if (!dynamic_cast<TextBox*>(c) && !dynamic_cast<TextArea*>(c)) asks = press;
    } else if (c) {
        // A list's item is picked in its popup, a window of its own.
        if (dynamic_cast<ComboBox*>(c)) asks = w->window() != c->widget()->window();
        else asks = !dynamic_cast<TextBox*>(c) && !dynamic_cast<TextArea*>(c);
    }
    g.request = asks;
    g.requestIn = c && c->form() ? c->form() : nullptr;
}

// Watches the user's events: their reports are said once each is handled;
// Enter leaves the box it is pressed in, as Tab does; a window closed
// drops its dialogue.
class UserEvents : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            buttonHeld();
            g.pressed = true;
            g.pressedBySystem = e->spontaneous();
            if (auto* w = qobject_cast<QWidget*>(o)) g.pressedIn = w->window();
            noteAsking(o, e);
            break;
        case QEvent::MouseButtonRelease: g.pressed = false; break;
        case QEvent::KeyPress: {
            buttonHeld();
            noteAsking(o, e);
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                if (auto* w = qobject_cast<QWidget*>(o); w && w->window())
                    if (Form* f = dynamic_cast<Form*>(w->window()))
                        for (Dialogue::Report& r : f->dialogue().pending)
                            if (within(w, r.waitsIn)) r.waitsIn = nullptr;
            break;
        }
        case QEvent::MouseMove:
        case QEvent::Wheel:
            buttonHeld();
            if (e->type() == QEvent::MouseMove) return false;
            break;
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::Drop: break;
        case QEvent::Hide:
            // A window closed, not minimised, says nothing of what it held.
            if (auto* f = dynamic_cast<Form*>(o); f && !e->spontaneous()) f->dialogue().clear();
            return false;
        default: return false;
        }
        // Over once the event loop runs again, whether or not it reported.
        g.inEvent = true;
        queueSaying();
        return false;
    }
};

void watchUser()
{
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    static UserEvents events;
    qApp->installEventFilter(&events);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        Control* c = inputOf(now);
        Form* f = c ? c->form() : nullptr;
        if (f) f->dialogue().lastInput = c->widget();
        bool any = false;
        for (const QPointer<Form>& form : windows())
            for (Dialogue::Report& r : form->dialogue().pending) {
                if (within(now, r.waitsIn)) r.entered = true;
                any = true;
            }
        if (any) queueSaying();
    });
}

// The tests' watch on every computation (none: nothing is watched).
RunWatch runWatch;

// A run's body under the watch.
void runWatched(const Results& results, const std::function<void()>& body)
{
    if (!runWatch) {
        body();
        return;
    }
    const RunWatch watch = runWatch;  // the body may set another
    watch(results, RunEnd::Started);
    try {
        body();
    } catch (const RuntimeError&) {
        watch(results, RunEnd::RunTimeError);
        throw;
    } catch (const Failed&) {
        watch(results, RunEnd::Failed);
        throw;
    } catch (const Incomplete&) {
        watch(results, RunEnd::Incomplete);
        throw;
    }
    watch(results, RunEnd::Done);
}

}  // namespace

void Dialogue::forget(const Results* from)
{
    pending.erase(std::remove_if(pending.begin(), pending.end(), [from](const Report& r) { return r.from == from; }),
                  pending.end());
    said.erase(std::remove_if(said.begin(), said.end(), [from](const Said& s) { return s.from == from; }), said.end());
}

void Dialogue::clear()
{
    pending.clear();
    said.clear();
}

void noteRead(const Control* c)
{
    if (g.reads) g.reads->push_back(c);
}

void resetUserActions() { g = UserAction{}; }

void needFilled(std::initializer_list<const Control*> boxes)
{
    for (const Control* c : boxes)
        if (c->displayText().isEmpty()) throw Incomplete{};
}

double typedNumber(Control& box, Failed failure)
{
    double v = 0;
    if (kit::tryParseNumber(box.displayText(), &v)) return v;
    failure.focus = &box;
    throw failure;
}

Results::Results(Form& form, std::initializer_list<Control*> shown, std::optional<Failed> onRunTimeError)
    : m_form(form), m_runTimeError(std::move(onRunTimeError))
{
    declare(shown);
    m_form.m_results.push_back(this);
    watchUser();
}

Results::Results(Form& form, std::initializer_list<Control*> shown, std::optional<Failed> onRunTimeError,
                 const Signed& mayBeNegative)
    : Results(form, shown, std::move(onRunTimeError))
{
    for (Control* c : mayBeNegative.results) {
        Q_ASSERT(std::find(m_shown.begin(), m_shown.end(), c) != m_shown.end());  // one of this set's results
        form.m_signed.push_back(c);
    }
}

Results::~Results()
{
    auto& all = m_form.m_results;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    m_form.dialogue().forget(this);
}

void Results::declare(std::initializer_list<Control*> shown)
{
    for (Control* c : shown) {
        m_shown.push_back(c);
        m_titles.push_back(QString());
    }
}

void Results::keepTitles(std::initializer_list<Label*> labels)
{
    for (Label* l : labels)
        for (size_t i = 0; i < m_shown.size(); ++i)
            if (m_shown[i] == l) m_titles[i] = l->Caption();
}

Results::Report Results::setInputErrorReport(Report report) { return std::exchange(inputErrorReport, report); }

void Results::clear() const
{
    for (size_t i = 0; i < m_shown.size(); ++i) empty(i);
}

void Results::clear(std::initializer_list<const Control*> some) const
{
    for (const Control* c : some) {
        const auto at = std::find(m_shown.begin(), m_shown.end(), c);
        Q_ASSERT(at != m_shown.end());  // only a declared result is emptied here
        if (at != m_shown.end()) empty(static_cast<size_t>(at - m_shown.begin()));
    }
}

void Results::empty(size_t i) const
{
    Control* c = m_shown[i];
    if (auto* t = dynamic_cast<TextBox*>(c)) t->setText(QString());
    else if (auto* a = dynamic_cast<TextArea*>(c)) a->setText(QString());
    else if (auto* l = dynamic_cast<Label*>(c)) l->setCaption(m_titles[i]);
    else if (auto* cb = dynamic_cast<ComboBox*>(c)) cb->setText(QString());
    else if (auto* lb = dynamic_cast<ListBox*>(c)) lb->Clear();
}

void Results::report(const Failed& f) const
{
    Dialogue& d = m_form.dialogue();
    Dialogue::Report r{this, f, inputsOf(m_form), {}, {}, false};
    Control* typed = g.typing && g.typing->form() == &m_form ? g.typing : nullptr;
    const auto saidBefore = std::find_if(d.said.begin(), d.said.end(), [&](const auto& s) { return s.from == this; });
    if (typed) {
        // Typing is never interrupted: said once the user leaves the box, the
        // focus back in it when the failure concerns it.
        r.waitsIn = typed->widget();
        r.entered = true;
        const bool concerns = !f.focus || f.focus == typed
            || std::find(f.also.begin(), f.also.end(), typed) != f.also.end();
        if (concerns) r.typedIn = r.waitsIn;
    } else if (d.opening) {
        // A text the window opens with is no one's typing: said when the
        // user leaves its box or asks for a computation.
        Control* holding = f.focus ? f.focus : firstInput(&m_form);
        if (holding) r.waitsIn = r.typedIn = holding->widget();
    } else {
        // Said once: the same word over the same inputs, again, unless the
        // user asks for it.
        if (!asksIn(m_form) && saidBefore != d.said.end() && sameWord(saidBefore->failed, f)
            && saidBefore->inputs == r.inputs) {
            d.pending.erase(std::remove_if(d.pending.begin(), d.pending.end(),
                                           [this](const auto& p) { return p.from == this && !p.waitsIn; }),
                            d.pending.end());
            return;
        }
        // The same failure found again as the user leaves the box goes back
        // to the box the user typed in.
        for (const Dialogue::Report& was : d.pending)
            if (was.from == this && sameWord(was.failed, f)) r.typedIn = was.typedIn;
    }
    d.pending.erase(std::remove_if(d.pending.begin(), d.pending.end(), [this](const auto& p) { return p.from == this; }),
                    d.pending.end());
    d.pending.push_back(std::move(r));
    // Within a user's event the report waits for its end; what code does
    // on its own (a timer, a test) is said at once.
    if (g.inEvent || g.pressed) queueSaying();
    else sayDue();
}

// A run that ends well takes back what its computation found before, but a
// report held from typing in a box it did not read; one that ends quietly
// takes back only what is not held. A word said stands while the inputs
// it was said over do.
void Results::settled(bool well, const std::vector<const Control*>& reads) const
{
    Dialogue& d = m_form.dialogue();
    const auto read = [&](const QWidget* box) {
        return std::any_of(reads.begin(), reads.end(), [box](const Control* c) { return c->widget() == box; });
    };
    d.pending.erase(std::remove_if(d.pending.begin(), d.pending.end(),
                                   [&](const Dialogue::Report& r) {
                                       return r.from == this && (!r.waitsIn || (well && read(r.waitsIn)));
                                   }),
                    d.pending.end());
    const auto said = std::find_if(d.said.begin(), d.said.end(), [&](const auto& s) { return s.from == this; });
    if (said != d.said.end() && (well || said->inputs != inputsOf(m_form))) d.said.erase(said);
}

void Results::run(const std::function<void()>& body) const
{
    clear();
    // What the body wrote before it stopped came from inputs it had read
    // well, and stays.
    takeUnreadText();
    std::vector<const Control*> reads;
    auto* outer = std::exchange(g.reads, &reads);
    struct Restore {
        std::vector<const Control*>*& to;
        std::vector<const Control*>* outer;
        ~Restore() { to = outer; }
    } restore{g.reads, outer};
    try {
        runWatched(*this, body);
        g.reads = outer;
        settled(true, reads);
    } catch (const RuntimeError&) {
        g.reads = outer;
        if (onFailure) onFailure();
        const std::optional<QString> unread = takeUnreadText();
        if (!m_runTimeError) {
            settled(false, reads);
        } else if (m_runTimeError->focus || !unread) {
            report(*m_runTimeError);
        } else {
            // The text that does not read is what to mend.
            Failed f = *m_runTimeError;
            f.focus = inputHolding(m_form, *unread);
            report(f);
        }
    } catch (const Failed& f) {
        g.reads = outer;
        if (onFailure) onFailure();
        if (g.switching == 0) report(f);
    } catch (const Incomplete&) {
        g.reads = outer;
        if (onFailure) onFailure();
        settled(false, reads);
    }
}

Switching::Switching() { ++g.switching; }

Switching::~Switching() { --g.switching; }

void asTyped(Control& box, const std::function<void()>& edit)
{
    // What was held from the box's old text is gone with it.
    if (Form* f = box.form()) {
        auto& pending = f->dialogue().pending;
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [&](const auto& r) { return r.waitsIn == box.widget(); }),
                      pending.end());
    }
    Control* outer = std::exchange(g.typing, &box);
    struct Restore {
        Control* outer;
        ~Restore() { g.typing = outer; }
    } restore{outer};
    edit();
}

void userAction(QWidget* window, bool asks, const std::function<void()>& action)
{
    const UserAction outer = g;
    g.inEvent = true;
    g.request = asks;
    g.requestIn = window;
    struct Close {
        const UserAction& outer;
        ~Close()
        {
            g.inEvent = outer.inEvent;
            g.request = outer.request;
            g.requestIn = outer.requestIn;
        }
    } close{outer};
    action();
    if (outer.inEvent) queueSaying();
    else sayDue();
}

RunWatch watchRuns(RunWatch watch) { return std::exchange(runWatch, std::move(watch)); }

}  // namespace kit
