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

// A failure not shown yet, by the computation that found it.
struct Held {
    const Results* from;
    Failed failed;
    const Form* form = nullptr;  // the window of the computation
};

void forget(std::vector<Held>& list, const Results* from)
{
    list.erase(std::remove_if(list.begin(), list.end(), [from](const Held& h) { return h.from == from; }), list.end());
}

// The box whose edit runs its handlers now (none: no edit).
Control* typedIn = nullptr;

// How many Switching scopes last.
int switching = 0;

// The reports of the current OneAction (none lasts: depth 0).
int actionDepth = 0;
std::vector<Held> inAction;

// The failures found while the user typed in heldIn, each the last outcome
// of its computation; they wait for the user to leave the box.
std::vector<Held> held;
Control* heldIn = nullptr;
QPointer<QWidget> heldWidget;
bool showQueued = false;

// The text input a widget belongs to: a text box or a list the user types
// into (not a result, not a list only picked from).
Control* inputOf(QWidget* w)
{
    Control* c = controlOf(w);
    const bool box = dynamic_cast<TextBox*>(c) || (dynamic_cast<ComboBox*>(c) && static_cast<ComboBox*>(c)->lineEdit());
    return box && editable(*c) ? c : nullptr;
}

// The text input the user was in last (a button or a list may have the
// focus now).
QPointer<QWidget> lastInput;

void followInputs()
{
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (Control* c = inputOf(now)) lastInput = c->widget();
    });
}

// Where the focus goes after a message that names no input: the text input
// the user is in; for the input-error message, which blames what was typed,
// else the one the user was in last within the window (a button or a list
// may have the focus now).
Control* userInput(const Held& h)
{
    if (Control* c = inputOf(QApplication::focusWidget())) return c;
    if (!h.failed.text.isEmpty()) return nullptr;
    Control* last = inputOf(lastInput);
    return last && last->form() == h.form ? last : nullptr;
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

// The focus into the input to mend, its whole text selected.
void mend(Control* input)
{
    if (!input || !input->widget()->isVisible() || !input->widget()->isEnabled()) return;
    input->SetFocus();
    if (auto* t = dynamic_cast<TextBox*>(input)) t->selectWhole();
    else if (auto* cb = dynamic_cast<ComboBox*>(input); cb && cb->lineEdit()) cb->lineEdit()->selectAll();
}

// Each distinct message once, in order; then the focus in the first one's
// input, or else in `input`.
void show(const std::vector<Held>& list, Control* input)
{
    if (list.empty()) return;
    std::vector<std::pair<QString, QString>> shown;
    for (const Held& h : list) {
        const std::pair<QString, QString> key{h.failed.text, h.failed.title};
        if (std::find(shown.begin(), shown.end(), key) != shown.end()) continue;
        shown.push_back(key);
        if (h.failed.text.isEmpty()) {
            if (inputErrorReport) inputErrorReport();
        } else {
            MsgBox(h.failed.text, h.failed.style, h.failed.title);
        }
    }
    mend(list.front().failed.focus ? list.front().failed.focus : input);
}

void dropHeld();
void queueHeld();

// Watches the box whose failures are held: the user leaving it within the
// window (the focus to another control, Enter) shows them; the window
// closed or left drops them.
class Leaving : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != heldWidget) return false;
        switch (e->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::ActiveWindowFocusReason) dropHeld();
            else if (why != Qt::PopupFocusReason && !QApplication::activePopupWidget()) queueHeld();
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) queueHeld();
            break;
        }
        case QEvent::Hide: dropHeld(); break;
        default: break;
        }
        return false;
    }
};

Leaving& leaving()
{
    static Leaving l;
    return l;
}

void watch(Control* box)
{
    if (heldIn == box && heldWidget) return;
    if (heldWidget) heldWidget->removeEventFilter(&leaving());
    heldIn = box;
    heldWidget = box->widget();
    heldWidget->installEventFilter(&leaving());
}

void dropHeld()
{
    held.clear();
    if (heldWidget) heldWidget->removeEventFilter(&leaving());
    heldWidget = nullptr;
    heldIn = nullptr;
}

void forgetHeld(const Results* from)
{
    forget(held, from);
    if (held.empty()) dropHeld();
}

void showHeld()
{
    if (held.empty()) return;
    Control* box = heldWidget ? heldIn : nullptr;
    Form* f = box ? box->form() : nullptr;
    const std::vector<Held> list = std::move(held);
    dropHeld();
    if (!f || !f->isVisible()) return;
    invoke(f, [&] { show(list, box); });
}

// Shown once the step that left the box is over: a click's press and
// release stay whole, and a key's handlers have their say first (Enter may
// compute the same again, which reports at once and replaces the held one).
void queueHeld()
{
    if (std::exchange(showQueued, true)) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            showQueued = false;
            showHeld();
        },
        Qt::QueuedConnection);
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
    followInputs();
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
    forget(inAction, this);
    forgetHeld(this);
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
    if (typedIn) {
        // A keystroke's failure waits for the user to leave the box.
        if (heldIn != typedIn) dropHeld();
        forget(held, this);
        held.push_back(Held{this, f, &m_form});
        watch(typedIn);
        return;
    }
    // This computation's held failure is outdated, and what the window says
    // now a box left holds no more (the Tab that leaves it may compute the
    // same again).
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const Held& h) {
                                  return h.from == this
                                      || (h.form == &m_form && h.failed.text == f.text && h.failed.title == f.title);
                              }),
               held.end());
    if (held.empty()) dropHeld();
    if (actionDepth > 0) {
        forget(inAction, this);
        inAction.push_back(Held{this, f, &m_form});
        return;
    }
    const Held h{this, f, &m_form};
    show({h}, userInput(h));
}

// A run that ends well, or quietly, leaves nothing of its computation to
// report: what it found before is mended.
void Results::settled() const
{
    forget(inAction, this);
    forgetHeld(this);
}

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
        if (switching > 0) settled();
        else report(f);
    } catch (const Incomplete&) {
        if (onFailure) onFailure();
        settled();
    }
}

OneAction::OneAction() { ++actionDepth; }

OneAction::~OneAction()
{
    if (--actionDepth > 0 || inAction.empty()) return;
    const std::vector<Held> list = std::move(inAction);
    inAction.clear();
    show(list, userInput(list.front()));
}

Switching::Switching() { ++switching; }

Switching::~Switching() { --switching; }

TypedEdit::TypedEdit(Control& box) : m_outer(std::exchange(typedIn, &box)) {}

TypedEdit::~TypedEdit() { typedIn = m_outer; }

RunWatch watchRuns(RunWatch watch) { return std::exchange(runWatch, std::move(watch)); }

}  // namespace kit
