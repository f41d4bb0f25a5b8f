#include "kit/results.h"

#include "kit/combo_box.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/text_area.h"
#include "kit/text_box.h"
#include "kit/vb.h"

#include <algorithm>
#include <utility>

namespace kit {

namespace {

void (*inputErrorReport)() = nullptr;

// The messages shown during the current OneAction (none lasts: nothing).
int actionDepth = 0;
std::vector<std::pair<QString, QString>> shownInAction;

}  // namespace

void needFilled(std::initializer_list<const Control*> boxes)
{
    for (const Control* c : boxes)
        if (c->displayText().isEmpty()) throw Incomplete{};
}

Results::Results(Form& form, std::initializer_list<Control*> shown, std::optional<Failed> onRunTimeError)
    : m_form(form), m_runTimeError(std::move(onRunTimeError))
{
    declare(shown);
    m_form.m_results.push_back(this);
}

Results::~Results()
{
    auto& all = m_form.m_results;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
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

SignedResults::SignedResults(Form& form, std::initializer_list<Control*> shown)
{
    form.m_signed.insert(form.m_signed.end(), shown.begin(), shown.end());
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
    if (actionDepth > 0) {
        const std::pair<QString, QString> key{f.text, f.title};
        if (std::find(shownInAction.begin(), shownInAction.end(), key) != shownInAction.end()) return;
        shownInAction.push_back(key);
    }
    if (f.text.isEmpty()) {
        if (inputErrorReport) inputErrorReport();
    } else {
        MsgBox(f.text, f.style, f.title);
    }
    if (f.focus) f.focus->SetFocus();
}

void Results::run(const std::function<void()>& body) const
{
    clear();
    // What the body wrote before it stopped came from inputs it had read
    // well, and stays.
    try {
        runWatched(*this, body);
    } catch (const RuntimeError&) {
        if (onFailure) onFailure();
        if (m_runTimeError) report(*m_runTimeError);
    } catch (const Failed& f) {
        if (onFailure) onFailure();
        report(f);
    } catch (const Incomplete&) {
        if (onFailure) onFailure();
    }
}

OneAction::OneAction() { ++actionDepth; }

OneAction::~OneAction()
{
    if (--actionDepth == 0) shownInAction.clear();
}

namespace {
RunWatch runWatch;
}  // namespace

RunWatch watchRuns(RunWatch watch) { return std::exchange(runWatch, std::move(watch)); }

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

}  // namespace kit
