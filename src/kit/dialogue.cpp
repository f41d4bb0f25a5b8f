#include "kit/dialogue.h"

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/list_box.h"
#include "kit/msgbox.h"
#include "kit/option_button.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/text_entry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace kit {

// A report not said yet: the last failure of its computation.
struct Dialogue::Report {
    const Results* from;
    Failed failed;
    QStringList inputs;         // the window's inputs when it was found
    QPointer<QWidget> waitsIn;  // HELD in this box; none: DUE
    QPointer<QWidget> typedIn;  // the box typed in, when the failure concerns it: where the user mends
    bool entered = false;       // the user has been in waitsIn since
    quint64 event = 0;          // the event it was found in
};

// A computation's last word and the window's inputs it was said over.
struct Dialogue::Said {
    const Results* from;
    Failed failed;
    QStringList inputs;
};

namespace {

Dialogue::InputErrorReport g_inputErrorReport = nullptr;

// The one event being handled, from its start to its end; nothing of it
// outlives it.
struct Event {
    int depth = 0;            // events being handled, one within another
    quint64 serial = 0;       // counts the outermost events, and what runs between them
    bool input = false;       // the outermost is a user's input
    QPointer<Form> window;    // the window the user acts in
    bool asks = false;        // a button, an option or a list's item: a computation asked for
    QPointer<QWidget> enterIn; // the box Enter was pressed in
    QPointer<QWidget> typing; // the box the user types into
    QPointer<QWidget> clickedInto; // the box the user clicks into
    QString typedBefore;      // its text as the event began
    bool key = false;         // a key pressed in that box
    bool saying = false;      // a box is being shown
};
Event g_event;

Form* formOf(QWidget* w)
{
    // A list's popup is a window of its own, its list's parent.
    for (; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

// A control of any window, a popup's list included.
Control* controlIn(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<Control*>(w)) return c;
    return nullptr;
}

// A text input a widget belongs to: a text box or a list the user types
// into (not a result, not a list only picked from).
Control* inputOf(QWidget* w)
{
    Control* c = controlOf(w);
    return typedInto(c) && editable(*c) ? c : nullptr;
}

bool sameWord(const Failed& a, const Failed& b) { return a.text == b.text && a.title == b.title; }

// Every dialogue of the program, in the order their windows asked for one:
// what the look after an event walks, not the program's every window.
std::vector<Dialogue*> g_dialogues;

// The window's inputs as they stand: every box, list and option the user
// sets, its results left out; of a failure that names what it follows
// from, those. A word said over them is not said again until one of them
// changes.
QStringList inputsOf(const Form& form, const Failed& failed)
{
    // Looking at the inputs reads none of them for the run under way.
    std::vector<const Control*>* const outer = setReadRecord(nullptr);
    const auto resume = qScopeGuard([outer] { setReadRecord(outer); });
    const std::vector<const Control*>& results = form.resultControls();
    QStringList texts;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        auto* c = dynamic_cast<Control*>(w);
        if (!c || std::find(results.begin(), results.end(), c) != results.end()) continue;
        if (failed.reads && std::find(failed.reads->begin(), failed.reads->end(), c) == failed.reads->end()) continue;
        if (dynamic_cast<TextBox*>(c) || dynamic_cast<ComboBox*>(c) || dynamic_cast<ListBox*>(c)
            || dynamic_cast<OptionButton*>(c) || dynamic_cast<CheckBox*>(c))
            texts << c->name() + QLatin1Char('(') + QString::number(c->index()) + QStringLiteral(")=")
                    + c->displayText();
    }
    return texts;
}

// The window's first input that takes the focus (as it shows, while it
// loads): where the user starts to mend when nothing typed or named can be.
Control* firstInput(const Form* form)
{
    // The focus chain is a ring through the window.
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        Control* c = inputOf(w);
        if (c && w->isVisibleTo(form)) return c;
    }
    return nullptr;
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

}  // namespace

// The machine's transitions, one function each, and what reads the events.
struct Dialogue::Machine {
    // ---------------------------------------------------------------- reading the events

    // What the outermost event under way is: a user's action in a window,
    // asking for a computation or typing into a box, or none of these.
    static bool userInput(QEvent::Type t)
    {
        return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::MouseButtonPress
            || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick || t == QEvent::Wheel
            || t == QEvent::InputMethod || t == QEvent::Drop;
    }

    // Each outermost event starts from a fresh event: nothing of the last
    // one is left in it but the count.
    static void begin(QEvent* e)
    {
        next();
        g_event.input = userInput(e->type());
    }

    // The next event, counted.
    static void next()
    {
        const quint64 serial = g_event.serial + 1;
        g_event = Event{};
        g_event.serial = serial;
    }

    // A user's input reaches the program's windows first and then the
    // widget it is for (the focus, the widget under the pointer): it is read
    // there, and again from a key sent in its place (a handler's own).
    static void read(QObject* receiver, QEvent* e)
    {
        if (!userInput(e->type()) || !receiver->isWidgetType()) return;
        auto* w = qobject_cast<QWidget*>(receiver);
        Control* c = controlIn(w);
        Form* f = formOf(w);
        const bool box = typedInto(c, true);
        // A list's item is chosen in its popup, a window of its own; a box's
        // own menu (its edit commands) is the box's: what it does there is
        // typing into it, never Enter in it nor a pick.
        const bool popup = c && w->window() != c->widget()->window();
        if (popup && box && qobject_cast<QMenu*>(w->window())) {
            g_event.typing = c->widget();
            g_event.typedBefore = c->displayText();
            return;
        }
        bool typing = false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            const bool item = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
            const bool leave = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            // Typing into a box or a list one types into: any key but Tab,
            // Enter and Escape. A list's arrow, a letter or figure in a list
            // picked from only (its search, open or closed) or a key in its
            // popup picks (Escape there only closes it).
            const QString text = static_cast<QKeyEvent*>(e)->text();
            const bool seeks = dynamic_cast<ComboBox*>(c) && text.size() == 1 && searchesList(text.front())
                               && (!box || !controlTakesTyping(*c));
            typing = box && !leave && !enter && key != Qt::Key_Escape && !seeks;
            g_event.key = typing;
            if (dynamic_cast<ComboBox*>(c)) g_event.asks = item || seeks || (popup && key != Qt::Key_Escape);
            else if (dynamic_cast<ListBox*>(c)) g_event.asks = !leave;
            else if (c && !box) g_event.asks = enter;
            if (box && enter) g_event.enterIn = c->widget();
            break;
        }
        case QEvent::KeyRelease:
            // A button pressed with Space clicks as the key comes up.
            // (A list box asked as the key went down; a drop-down list opens.)
            g_event.asks = c && !box && !dynamic_cast<ComboBox*>(c) && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (box && !popup) {
                // A click into a box asks for nothing; the middle button
                // pastes into it.
                typing = m->button() == Qt::MiddleButton;
            } else {
                g_event.asks = c != nullptr;
            }
            if (f) {
                dialogueOf(*f).m_pressed = true;
                dialogueOf(*f).m_pressAsks = g_event.asks;
                dialogueOf(*f).m_pressTypes = typing;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // The release ends the press: what the press was, it is.
            if (f) {
                g_event.asks = dialogueOf(*f).m_pressAsks;
                typing = box && !popup && dialogueOf(*f).m_pressTypes;
            }
            break;
        case QEvent::InputMethod:
        case QEvent::Drop: typing = box; break;
        case QEvent::Wheel: g_event.asks = dynamic_cast<ComboBox*>(c) || dynamic_cast<ListBox*>(c); break;
        default: break;  // LCOV_EXCL_BR_LINE: userInput() lets no other event by
        }
        // A press into a box, and its release, is a click into it.
        const bool click = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
                           || e->type() == QEvent::MouseButtonRelease;
        if (click && box && !popup) g_event.clickedInto = c->widget();
        g_event.window = f;
        if (!typing) return;
        g_event.typing = c->widget();
        g_event.typedBefore = c->displayText();
    }

    // After the outermost event: what it changed moves the reports on, and
    // what is due is said.
    static void end(bool unwinding)
    {
        for (Dialogue* d : g_dialogues)
            if (!d->m_reports.empty()) settle(*d);
        // What runs after, outside any event, is apart from it.
        next();
        if (!unwinding) say();
    }

    // The windows whose dialogues hold reports, each guarded: what runs for
    // one of them (a box said) may close another. None: nothing is looked
    // at after the event, and nothing allocated.
    static std::vector<QPointer<Form>> holding()
    {
        std::vector<QPointer<Form>> forms;
        for (Dialogue* d : g_dialogues)
            if (!d->m_reports.empty()) forms.emplace_back(&d->m_window);
        return forms;
    }

    // The reports of one window after an event: retyped, left, asked for.
    static void settle(Dialogue& d)
    {
        if (g_event.typing && controlOf(g_event.typing)->displayText() != g_event.typedBefore) retype(d, g_event.typing);
        QWidget* focus = d.m_window.focusWidget();
        for (const auto& r : d.m_reports) {
            if (!r->waitsIn) continue;
            if (focus == r->waitsIn) r->entered = true;
            else if (r->entered) leave(*r);
            if (g_event.enterIn == r->waitsIn) leave(*r);
        }
        if (g_event.asks && g_event.window == &d.m_window) ask(d);
    }

    // ---------------------------------------------------------------- transitions

    // A report that waits in a box until the user leaves it.
    static void hold(Report& r, QWidget* box, bool entered)
    {
        r.waitsIn = box;
        r.entered = entered;
    }

    // The same word over the same inputs, nobody asking: not said again.
    static void drop(Dialogue& d, const Results* from)
    {
        erase(d, [from](const Report& r) { return r.from == from; });
    }

    // HELD → DUE: the user left the box, or pressed Enter in it.
    static void leave(Report& r) { r.waitsIn = nullptr; }

    // HELD → DUE: a button, an option or a pick in the window.
    static void ask(Dialogue& d)
    {
        for (const auto& r : d.m_reports) r->waitsIn = nullptr;
    }

    // HELD → GONE: the box the report waits in was typed over.
    static void retype(Dialogue& d, const QWidget* box)
    {
        erase(d, [box](const Report& r) { return r.waitsIn == box && r.event != g_event.serial; });
    }

    // → GONE: a run of the computation ended well (taking what waits in a
    // box it read) or quietly (taking what is due).
    static void mend(Dialogue& d, const Results* from, bool well, const std::vector<const QWidget*>& reads)
    {
        const auto read = [&](const QWidget* box) { return std::find(reads.begin(), reads.end(), box) != reads.end(); };
        erase(d, [&](const Report& r) { return r.from == from && (!r.waitsIn || (well && read(r.waitsIn))); });
        unsay(d, from, well);
    }

    // A press ends without its release.
    static void endPress(Dialogue& d) { d.m_pressed = d.m_pressAsks = d.m_pressTypes = false; }

    // → GONE: the window hid or went.
    static void close(Dialogue& d)
    {
        erase(d, [](const Report&) { return true; });
        d.m_said.clear();
        endPress(d);
    }

    // SAID → forgotten: a good run, or the inputs it was said over changed.
    static void unsay(Dialogue& d, const Results* from, bool well)
    {
        std::erase_if(d.m_said, [&](const auto& s) {
            return s->from == from && (well || s->inputs != inputsOf(d.m_window, s->failed));
        });
    }

    // DUE → SAID: at the end of the event under way, no button held and no
    // list open, each window's due reports, each distinct text once; the
    // focus then in the input to mend of the first report held from typing
    // (a computation refusing first steals it not), else of the first.
    static void say()
    {
        const QScopedValueRollback<bool> saying(g_event.saying, true);
        bool again;
        do {
            again = false;
            for (const QPointer<Form>& form : holding()) {
                if (listOpen(*form)) continue;
                Dialogue& d = dialogueOf(*form);
                if (std::all_of(d.m_reports.begin(), d.m_reports.end(), [](const auto& r) { return r->waitsIn; })) continue;
                // A button held anywhere in the program holds back every word.
                if (buttonHeld()) return;
                std::vector<std::unique_ptr<Report>> now;
                for (auto it = d.m_reports.begin(); it != d.m_reports.end();)
                    if (!(*it)->waitsIn) {
                        now.push_back(std::move(*it));
                        it = d.m_reports.erase(it);
                    } else {
                        ++it;
                    }
                auto typed = std::find_if(now.begin(), now.end(), [](const auto& r) { return r->typedIn; });
                Control* input = inputToMend(typed != now.end() ? **typed : *now.front(), *form);
                std::vector<const Failed*> said;
                for (const auto& r : now) {
                    remember(d, *r);
                    if (std::any_of(said.begin(), said.end(), [&](const Failed* f) { return sameWord(*f, r->failed); }))
                        continue;
                    said.push_back(&r->failed);
                    invoke(form.data(), [&] {
                        if (r->failed.text.isEmpty()) {
                            if (g_inputErrorReport) g_inputErrorReport();
                        } else {
                            MsgBoxOver(form, r->failed.text, r->failed.style, r->failed.title);
                        }
                    });
                }
                if (form) kit::mend(input);
                // A box said may have moved the focus: what became due then is said too.
                again = true;
                break;
            }
        } while (again);
    }

    // ---------------------------------------------------------------- helpers

    template <typename Pred>
    static void erase(Dialogue& d, Pred pred)
    {
        for (auto it = d.m_reports.begin(); it != d.m_reports.end();)
            if (pred(**it)) it = d.m_reports.erase(it);
            else ++it;
    }

    // A word that names what it follows from stands beside the words of
    // its computation that do too; any other is its computation's one.
    static void remember(Dialogue& d, const Report& r)
    {
        std::erase_if(d.m_said, [&](const auto& s) {
            return s->from == r.from && (!r.failed.reads || !s->failed.reads || sameWord(s->failed, r.failed));
        });
        d.m_said.push_back(std::make_unique<Said>(Said{r.from, r.failed, r.inputs}));
    }

    // Whether a mouse button is down in a window of the program: its press
    // ends with its release, or once its window has gone (its dialogue with
    // it) or hidden, or when Qt holds no button.
    static bool buttonHeld()
    {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) return false;
        return std::any_of(g_dialogues.begin(), g_dialogues.end(), [](const Dialogue* d) { return d->m_pressed; });
    }

    // A list or menu of the window is open: the user is still choosing.
    static bool listOpen(const Form& form)
    {
        for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
            if (w == &form) return true;
        return false;
    }

    // Where the focus goes after a report: the box the user typed in, when
    // the failure concerns it; else the input the failure names; else, for a
    // message of its own, the text input the user is in; for the
    // input-error message, which blames what was typed, the one the user
    // was in last within the window.
    static Control* inputToMend(const Report& r, Form& form)
    {
        if (Control* c = r.typedIn ? controlOf(r.typedIn) : nullptr) return c;
        if (r.failed.focus) return r.failed.focus;
        Control* now = inputOf(QApplication::focusWidget());
        if (now && now->form() == &form) return now;
        if (Control* last = r.failed.text.isEmpty() ? inputOf(dialogueOf(form).m_lastInput) : nullptr) return last;
        return firstInput(&form);
    }
};

Dialogue::Dialogue(Form& window) : m_window(window) { g_dialogues.push_back(this); }

Dialogue& dialogueOf(Form& window)
{
    if (!window.m_dialogue) window.m_dialogue = std::make_unique<Dialogue>(window);
    return static_cast<Dialogue&>(*window.m_dialogue);
}

Dialogue::~Dialogue()
{
    Machine::close(*this);
    g_dialogues.erase(std::remove(g_dialogues.begin(), g_dialogues.end(), this), g_dialogues.end());
}

Dialogue::InputErrorReport Dialogue::setInputErrorReport(InputErrorReport report)
{
    return std::exchange(g_inputErrorReport, report);
}

void Dialogue::failed(const Results* from, const Failed& f)
{
    // A switch of the program's own judges nothing but a text that does not read.
    if (m_switching > 0 && !f.text.isEmpty()) return;
    // A key that leaves its box's text as it was and yet computes is a
    // command the window gives it (Space, a function key): a request.
    if (g_event.key && g_event.typing && controlOf(g_event.typing)->displayText() == g_event.typedBefore) {
        g_event.typing = nullptr;
        g_event.asks = true;
    }
    auto r = std::make_unique<Report>(Report{from, f, inputsOf(m_window, f), {}, {}, false, g_event.serial});
    // What was said over inputs that changed since stands no more.
    Machine::unsay(*this, from, false);
    const auto said = std::find_if(m_said.begin(), m_said.end(),
                                   [&](const auto& s) { return s->from == from && sameWord(s->failed, f); });
    if (!g_event.asks && said != m_said.end()) {
        Machine::drop(*this, from);
        return;
    }
    QWidget* typing = g_event.typing && g_event.typing->window() == &m_window ? g_event.typing.data() : nullptr;
    QWidget* clicked = g_event.clickedInto;
    // Whether the failure names the box, to mend or among the inputs it blames.
    const auto names = [&f](const Control* box) {
        return f.focus == box || std::find(f.also.begin(), f.also.end(), box) != f.also.end();
    };
    // Loading, or shown and not yet acted on: the event that opens the
    // window (a menu's command) and those that activate it judge what it
    // opens with; code run apart from any event opens nothing.
    const bool opening = g_event.depth > 0 && (!m_window.isVisible() || m_opening);
    const auto held = std::find_if(m_reports.begin(), m_reports.end(),
                                   [from](const auto& p) { return p->from == from && p->waitsIn; });
    if (typing) {
        // Typing is never interrupted: said once the user leaves the box, the
        // focus back in it when the failure concerns it.
        Machine::hold(*r, typing, true);
        if (!f.focus || names(controlOf(typing))) r->typedIn = typing;
    } else if (clicked && names(controlOf(clicked))) {
        // A click into a box asks for nothing: what it finds wrong with that
        // box waits there, as typing's does, whatever was said before.
        Machine::hold(*r, clicked, true);
        r->typedIn = clicked;
    } else if (opening) {
        // A text the window opens with is no one's typing: said when the
        // user leaves its box or asks for a computation.
        Control* holding = f.focus ? f.focus : firstInput(&m_window);
        if (holding) {
            Machine::hold(*r, holding->widget(), false);
            r->typedIn = holding->widget();
        }
    } else if (held != m_reports.end() && sameWord((*held)->failed, f) && !g_event.asks) {
        // Found again as it stands, while it waits: it keeps waiting.
        (*held)->inputs = r->inputs;
        return;
    } else {
        // The same failure found again as the user leaves the box or asks
        // goes back to the box the user typed in.
        const auto before = std::find_if(m_reports.begin(), m_reports.end(), [from](const auto& p) { return p->from == from; });
        if (before != m_reports.end() && sameWord((*before)->failed, f)) r->typedIn = (*before)->typedIn;
    }
    Machine::erase(*this, [from](const Report& p) { return p.from == from; });
    m_reports.push_back(std::move(r));
    // Outside any event (code called directly), said at once.
    if (g_event.depth == 0) Machine::say();
}

void Dialogue::ended(const Results* from, bool well, const std::vector<const QWidget*>& reads)
{
    Machine::mend(*this, from, well, reads);
}

void Dialogue::forget(const Results* from)
{
    Machine::erase(*this, [from](const Report& r) { return r.from == from; });
    std::erase_if(m_said, [from](const auto& s) { return s->from == from; });
}

bool Dialogue::handle(QObject* receiver, QEvent* e, Deliver deliver)
{
    switch (e->type()) {
    case QEvent::Show:
        // What the window shows as it opens waits for the user, as what it loads does.
        if (auto* f = dynamic_cast<Form*>(receiver); f && !e->spontaneous()) dialogueOf(*f).m_opening = true;
        break;
    case QEvent::Hide:
        // A window closed, not minimised, says nothing of what it held; one
        // the window manager hides keeps its words, but not its press.
        if (auto* f = dynamic_cast<Form*>(receiver)) {
            if (!e->spontaneous()) Machine::close(dialogueOf(*f));
            else Machine::endPress(dialogueOf(*f));
        }
        break;
    case QEvent::FocusIn:
        if (auto* w = qobject_cast<QWidget*>(receiver))
            if (Control* c = inputOf(w); c && c->form()) dialogueOf(*c->form()).m_lastInput = c->widget();
        break;
    default: break;
    }
    // Another window activated or given a key: a button held in one window
    // holds back no word the keyboard brings in another.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::KeyPress)
        if (auto* w = qobject_cast<QWidget*>(receiver))
            for (Dialogue* d : g_dialogues)
                if (d->m_pressed && &d->m_window != w->window()) Machine::endPress(*d);
    const bool outer = g_event.depth == 0 && !g_event.saying;
    if (outer) Machine::begin(e);
    if (g_event.input) Machine::read(receiver, e);
    // The outermost event ends whatever stops its delivery: after the depth
    // is back, its reports moved on and, but while an exception unwinds, said.
    struct End {
        bool outer;
        ~End()
        {
            if (outer) Machine::end(std::uncaught_exceptions() > 0);
        }
    } end{outer};
    ++g_event.depth;
    struct Depth {
        ~Depth() { --g_event.depth; }
    } depth;
    // The window has opened once it has been activated (its Activate run,
    // which may close it); what the user does in it before is the user's
    // anyway.
    const QPointer<Form> activated = e->type() == QEvent::ActivationChange ? dynamic_cast<Form*>(receiver) : nullptr;
    const bool handled = deliver(receiver, e);
    if (activated) dialogueOf(*activated).m_opening = false;
    return handled;
}

// ---------------------------------------------------------------- Switching

Switching::Switching(Form& window) : m_window(window) { ++dialogueOf(m_window).m_switching; }

Switching::~Switching() { --dialogueOf(m_window).m_switching; }

}  // namespace kit
