#include "kit/results.h"

#include "kit/combo_box.h"
#include "kit/control.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/text_box.h"
#include "kit/vb.h"

#include <algorithm>

namespace kit {

namespace {

void (*inputErrorReport)() = nullptr;

}  // namespace

void needFilled(std::initializer_list<const Control*> boxes)
{
    for (const Control* c : boxes)
        if (c->displayText().isEmpty()) throw Incomplete{};
}

Results::Results(Form& form, std::initializer_list<Control*> shown, Errors errors)
    : m_form(form), m_shown(shown), m_errors(errors)
{
    m_form.m_results.push_back(this);
}

Results::Results(Form& form, std::initializer_list<Control*> shown, Failed runTimeError)
    : Results(form, shown, Reported)
{
    m_runTimeError = std::move(runTimeError);
}

Results::~Results()
{
    auto& all = m_form.m_results;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

SignedResults::SignedResults(Form& form, std::initializer_list<Control*> shown)
{
    form.m_signed.insert(form.m_signed.end(), shown.begin(), shown.end());
}

void Results::setInputErrorReport(void (*report)()) { inputErrorReport = report; }

void Results::clear() const
{
    for (Control* c : m_shown) {
        if (auto* t = dynamic_cast<TextBox*>(c)) t->setText(QString());
        else if (auto* l = dynamic_cast<Label*>(c)) l->setCaption(QString());
        else if (auto* cb = dynamic_cast<ComboBox*>(c)) cb->setText(QString());
        else if (auto* lb = dynamic_cast<ListBox*>(c)) lb->Clear();
    }
}

void Results::failed() const
{
    // What the body wrote before it stopped came from inputs it had read
    // well, and stays.
    if (onFailure) onFailure();
}

void Results::report(const Failed& f) const
{
    MsgBox(f.text, f.style, f.title);
    if (f.focus) f.focus->SetFocus();
}

void Results::run(const std::function<void()>& body) const
{
    clear();
    try {
        body();
    } catch (const RuntimeError&) {
        failed();
        if (m_runTimeError) report(*m_runTimeError);
        else if (inputErrorReport && m_errors == Reported) inputErrorReport();
    } catch (const Failed& f) {
        failed();
        report(f);
    } catch (const Incomplete&) {
        failed();
    }
}

}  // namespace kit
