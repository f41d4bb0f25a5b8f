#include "kit/results.h"

#include "kit/combo_box.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/numtext.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/text_entry.h"
#include "kit/vb.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace kit {

namespace {

void (*inputErrorReport)() = nullptr;

// A report not said yet: the last failure of its computation.
struct Pending {
    const Results* from;
    Failed failed;
    QPointer<Form> form;        // the window of the computation
    QPointer<QWidget> waitsIn;  // the box the user typed in and has not left (none: said now)
    QPointer<QWidget> typedIn;  // the box the user typed in: the input to mend
};

// Every window's pending reports, in the order they came.
std::vector<Pending> pending;

// How many Switching scopes last.
int switching = 0;

// The box whose edit runs its handlers now (none: no edit by the user).
Control* typing = nullptr;

// Whether a user's event (a key, a click) is being handled: its reports
// wait for its end. A mouse button held down keeps the click open until its
// release.
bool inEvent = false;
bool buttonDown = false;
bool pressFromSystem = false;  // the press came from the window system, not a test's driver
bool queued = false;
bool saying = false;
int actionDepth = 0;  // userAction scopes open

// The text input a widget belongs to: a text box or a list the user types
// into (not a result, not a list only picked from).
Control* inputOf(QWidget* w)
{
    Control* c = controlOf(w);
    const bool box = dynamic_cast<TextBox*>(c) || (dynamic_cast<ComboBox*>(c) && static_cast<ComboBox*>(c)->lineEdit());
    return box && editable(*c) ? c : nullptr;
}

bool within(const QWidget* w, const QWidget* box) { return w && box && (w == box || box->isAncestorOf(w)); }

// The text input the user was in last, by window.
std::vector<std::pair<QPointer<Form>, QPointer<QWidget>>> lastInputs;

void noteInput(QWidget* now)
{
    Control* c = inputOf(now);
    if (!c || !c->form()) return;
    for (auto& [f, w] : lastInputs)
        if (f == c->form()) {
            w = c->widget();
            return;
        }
    lastInputs.emplace_back(c->form(), c->widget());
}

Control* lastInputIn(const Form* form)
{
    for (const auto& [f, w] : lastInputs)
        if (f == form && w) return inputOf(w);
    return nullptr;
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

// Where the focus goes after a report: the box the user typed in; else the
// input the failure names; else, for a message of its own, the text input
// the user is in; for the input-error message, which blames what was
// typed, the one the user was in last within the window.
Control* inputToMend(const Pending& p)
{
    if (Control* c = p.typedIn ? controlOf(p.typedIn) : nullptr) return c;
    if (p.failed.focus) return p.failed.focus;
    Control* now = inputOf(QApplication::focusWidget());
    if (now && now->form() == p.form) return now;
    if (Control* last = p.failed.text.isEmpty() ? lastInputIn(p.form) : nullptr) return last;
    return firstInput(p.form);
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

// A report is due at once, or, typed, once the user has left the box it was
// typed in: the window's focus is elsewhere.
bool due(const Pending& p)
{
    if (!p.form) return false;
    // A list or menu open in the window: the user is still choosing.
    for (const QWidget* w = QApplication::activePopupWidget(); w; w = w->parentWidget())
        if (w == p.form) return false;
    if (!p.waitsIn) return true;
    return !within(p.form->focusWidget(), p.waitsIn);
}

void forget(const Results* from)
{
    pending.erase(std::remove_if(pending.begin(), pending.end(), [from](const Pending& p) { return p.from == from; }),
                  pending.end());
}

void queueSaying();

// Says every due report: each distinct text of a window once, the focus
// then in the first one's input.
void sayDue()
{
    // A release that never came (its window closed on the press) holds
    // nothing: the system's own buttons tell.
    if (buttonDown && pressFromSystem && QGuiApplication::mouseButtons() == Qt::NoButton) buttonDown = false;
    if (saying || buttonDown) return;
    saying = true;
    while (true) {
        const auto first = std::find_if(pending.begin(), pending.end(), due);
        if (first == pending.end()) break;
        const QPointer<Form> form = first->form;
        std::vector<Pending> now;
        for (auto it = pending.begin(); it != pending.end();)
            if (it->form == form && due(*it)) {
                now.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        Control* input = inputToMend(now.front());
        std::vector<std::pair<QString, QString>> said;
        for (const Pending& p : now) {
            const std::pair<QString, QString> key{p.failed.text, p.failed.title};
            if (std::find(said.begin(), said.end(), key) != said.end()) continue;
            said.push_back(key);
            invoke(form.data(), [&] {
                if (p.failed.text.isEmpty()) {
                    if (inputErrorReport) inputErrorReport();
                } else {
                    MsgBoxOver(form, p.failed.text, p.failed.style, p.failed.title);
                }
            });
        }
        if (form) mend(input);
    }
    saying = false;
}

void queueSaying()
{
    if (std::exchange(queued, true)) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            queued = false;
            if (actionDepth > 0) return;  // said when the action ends
            inEvent = false;
            sayDue();
        },
        Qt::QueuedConnection);
}

// Watches the user's events: their reports are said once each is handled;
// Enter leaves the box it is pressed in, as Tab does; a window closed
// drops its reports.
class UserEvents : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            buttonDown = true;
            pressFromSystem = e->spontaneous();
            break;
        case QEvent::MouseButtonRelease: buttonDown = false; break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                if (auto* w = qobject_cast<QWidget*>(o))
                    for (Pending& p : pending)
                        if (within(w, p.waitsIn)) p.waitsIn = nullptr;
            break;
        }
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop: break;
        case QEvent::Hide:
            if (auto* f = dynamic_cast<Form*>(o); f && !e->spontaneous())
                pending.erase(std::remove_if(pending.begin(), pending.end(),
                                             [f](const Pending& p) { return p.form == f || !p.form; }),
                              pending.end());
            return false;
        default: return false;
        }
        // Over once the event loop runs again, whether or not it reported.
        inEvent = true;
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
        noteInput(now);
        if (!pending.empty()) queueSaying();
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
    forget(this);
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
    Pending p{this, f, &m_form, nullptr, nullptr};
    if (typing && typing->form() == &m_form) {
        p.waitsIn = p.typedIn = typing->widget();
    } else {
        // The same failure said again (the Tab or Enter that leaves the box
        // computes it anew) still goes back to the box the user typed in.
        for (const Pending& was : pending)
            if (was.from == this && was.failed.text == f.text && was.failed.title == f.title) p.typedIn = was.typedIn;
    }
    forget(this);
    pending.push_back(std::move(p));
    // Within a user's event the report waits for its end; what code does
    // on its own (a timer, a test) is said at once.
    if (inEvent || buttonDown) queueSaying();
    else sayDue();
}

// A run that ends well, or quietly, leaves nothing of its computation to
// report: what it found before is mended.
void Results::settled() const { forget(this); }

void Results::run(const std::function<void()>& body) const
{
    clear();
    // What the body wrote before it stopped came from inputs it had read
    // well, and stays.
    takeUnreadText();
    try {
        runWatched(*this, body);
        settled();
    } catch (const RuntimeError&) {
        if (onFailure) onFailure();
        const std::optional<QString> unread = takeUnreadText();
        if (!m_runTimeError) {
            settled();
        } else if (m_runTimeError->focus || !unread) {
            report(*m_runTimeError);
        } else {
            // The text that does not read is what to mend.
            Failed f = *m_runTimeError;
            f.focus = inputHolding(m_form, *unread);
            report(f);
        }
    } catch (const Failed& f) {
        if (onFailure) onFailure();
        if (switching == 0) report(f);
    } catch (const Incomplete&) {
        if (onFailure) onFailure();
        settled();
    }
}

Switching::Switching() { ++switching; }

Switching::~Switching() { --switching; }

void typedInto(Control& box, const std::function<void()>& edit)
{
    Control* outer = std::exchange(typing, &box);
    struct Restore {
        Control* outer;
        ~Restore() { typing = outer; }
    } restore{outer};
    edit();
}

void userAction(const std::function<void()>& action)
{
    const bool outer = std::exchange(inEvent, true);
    ++actionDepth;
    struct Close {
        bool outer;
        ~Close()
        {
            --actionDepth;
            inEvent = outer;
        }
    } close{outer};
    action();
    if (outer || actionDepth > 1) queueSaying();
    else sayDue();
}

RunWatch watchRuns(RunWatch watch) { return std::exchange(runWatch, std::move(watch)); }

}  // namespace kit
