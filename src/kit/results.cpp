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
#include "kit/system_library.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/text_entry.h"
#include "kit/vb.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace kit {

namespace {

// What hears of every run.
RunObserver* g_observer = nullptr;

// A library the computation needs and the system lacks, in the program's
// words: nothing typed mends it.
Failed missing(const LibraryMissing& m)
{
    const QString file = QString::fromStdString(m.file);
    const QString text = m.function.empty()
        ? QStringLiteral("Этот расчёт выполняет библиотека %1, а загрузить её не удалось. "
                         "Установите её и повторите расчёт.")
              .arg(file)
        : QStringLiteral("В библиотеке %1 нет функции %2, нужной этому расчёту: установлена не та её "
                         "версия. Установите нужную и повторите расчёт.")
              .arg(file, QString::fromStdString(m.function));
    Failed f{text};
    f.style = vbCritical;
    return f;
}

// A run's body, a library missing its failure.
void runBody(const std::function<void()>& body)
{
    try {
        body();
    } catch (const LibraryMissing& m) {
        throw missing(m);
    }
}

// A run's body under the observer.
void runObserved(const Results& results, const std::function<void()>& body)
{
    RunObserver* const observer = g_observer;  // the body may set another
    if (!observer) {
        runBody(body);
        return;
    }
    observer->run(results, RunEnd::Started);
    try {
        runBody(body);
    } catch (const RuntimeError&) {
        observer->run(results, RunEnd::RunTimeError);
        throw;
    } catch (const Failed&) {
        observer->run(results, RunEnd::Failed);
        throw;
    } catch (const Incomplete&) {
        observer->run(results, RunEnd::Incomplete);
        throw;
    }
    observer->run(results, RunEnd::Done);
}

// The input of the window holding a text a computation could not read: the
// one the user is in when it holds it, else the first one that does.
Control* inputHolding(const Form& form, const QString& text)
{
    const auto input = [](QWidget* w) -> Control* {
        Control* c = controlOf(w);
        return typedInto(c) && editable(*c) ? c : nullptr;
    };
    Control* focused = input(QApplication::focusWidget());
    if (focused && focused->form() == &form && focused->displayText() == text) return focused;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        Control* c = input(w);
        if (c && w->isVisibleTo(&form) && w->isEnabled() && c->displayText() == text) return c;
    }
    return nullptr;
}

}  // namespace

RunObserver* setRunObserver(RunObserver* observer) { return std::exchange(g_observer, observer); }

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

double typedIfAny(Control& box)
{
    if (box.displayText().trimmed().isEmpty()) throw Incomplete{};
    return typedNumber(box);
}

Results::Results(Form& form, std::initializer_list<Control*> shown, std::optional<Failed> onRunTimeError)
    : m_form(form), m_runTimeError(std::move(onRunTimeError))
{
    declare(shown);
    m_form.m_results.push_back(this);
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
    auto& controls = m_form.m_resultControls;
    for (const Control* c : m_shown)
        if (auto it = std::find(controls.begin(), controls.end(), c); it != controls.end()) controls.erase(it);
    dialogueOf(m_form).forget(this);
}

void Results::declare(std::initializer_list<Control*> shown)
{
    for (Control* c : shown) {
        m_shown.push_back(c);
        m_titles.push_back(QString());
        m_form.m_resultControls.push_back(c);
    }
}

void Results::keepTitles(std::initializer_list<Label*> labels)
{
    for (Label* l : labels)
        for (size_t i = 0; i < m_shown.size(); ++i)
            if (m_shown[i] == l) m_titles[i] = l->Caption();
}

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

RunEnd Results::run(const std::function<void()>& body, Failure held) const
{
    clear();
    // What the body wrote before it stopped came from inputs it had read
    // well, and stays.
    takeUnreadText();
    std::vector<const Control*> reads;
    RunEnd end = RunEnd::Done;
    std::optional<Failed> failure;
    {
        struct Restore {
            std::vector<const Control*>* outer;
            ~Restore() { setReadRecord(outer); }
        } restore{setReadRecord(&reads)};
        try {
            runObserved(*this, body);
        } catch (const RuntimeError&) {
            end = RunEnd::RunTimeError;
        } catch (const Failed& f) {
            end = RunEnd::Failed;
            failure = f;
        } catch (const Incomplete&) {
            end = RunEnd::Incomplete;
        }
    }
    if (end != RunEnd::Done && onFailure) onFailure();
    if (end == RunEnd::RunTimeError) {
        const std::optional<QString> unread = takeUnreadText();
        if (!m_runTimeError) {
            // A window that shows no message for an input it cannot read
            // still says a number typed wrong: a typing error, not a value
            // still to come.
            if (unread && !unread->trimmed().isEmpty()) {
                failure = inputError;
                failure->focus = inputHolding(m_form, *unread);
            }
        } else {
            failure = *m_runTimeError;
            // The text that does not read is what to mend.
            if (!failure->focus && unread) failure->focus = inputHolding(m_form, *unread);
        }
    }
    Dialogue& dialogue = dialogueOf(m_form);
    if (failure && held == Failure::Held) {
        dialogue.ended(this, false, {});
    } else if (failure) {
        dialogue.failed(this, *failure);
    } else {
        std::vector<const QWidget*> widgets;
        for (const Control* c : reads) widgets.push_back(c->widget());
        dialogue.ended(this, end == RunEnd::Done, widgets);
    }
    return end;
}

}  // namespace kit
