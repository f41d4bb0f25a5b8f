// A window's results and the one way its computation fails.
//
// A window declares once, beside its controls, the boxes and labels that
// hold computed values, and runs each computation through run(): the
// results are emptied first, the body writes each one as it computes it,
// and whatever stops the body is reported only after that emptying. So no
// message ever stands beside a result of earlier inputs, and the results
// that need only good inputs are written again by the body itself.
#pragma once

#include "kit/msgbox.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace kit {

class Control;
class Form;

// A range or consistency check that failed: its own message, then the
// focus to the control to correct (none: the focus stays).
struct Failed {
    QString text;
    Control* focus = nullptr;
    QString title = QStringLiteral("Извините, но ...");
    int style = vbInformation;
};

// An input that cannot be read yet (an emptied box being retyped, a
// material text being edited): no results, and nothing to report.
struct Incomplete {};

// Throws Incomplete when any of the boxes is empty.
void needFilled(std::initializer_list<const Control*> boxes);

class Results {
public:
    // The controls holding this computation's results, emptied before each
    // run: a text box's text, a label's caption, a list's text.
    // Quiet: run-time errors end the computation without a word (windows
    // that show no message for an input they cannot read).
    enum Errors { Reported, Quiet };
    Results(Form& form, std::initializer_list<Control*> shown, Errors errors = Reported);
    // A computation that answers a run-time error with a message of its own
    // instead of the input-error message.
    Results(Form& form, std::initializer_list<Control*> shown, Failed runTimeError);
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    // Empties the results, runs the body and reports what stopped it: a
    // run-time error with the input-error message (unless quiet), Failed with its own
    // message and focus, Incomplete with nothing.
    void run(const std::function<void()>& body) const;

    // Empties the results without computing (a window that resets its
    // results when an input changes and computes on a button).
    void clear() const;

    // What a failure does besides emptying the results (hiding a note,
    // resetting a picture): run after the emptying, before any message.
    std::function<void()> onFailure;

    const std::vector<Control*>& controls() const { return m_shown; }

    // The input-error message every run-time error shows; the program sets
    // it once.
    static void setInputErrorReport(void (*report)());

private:
    void failed() const;
    void report(const Failed& f) const;

    Form& m_form;
    std::vector<Control*> m_shown;
    Errors m_errors;
    std::optional<Failed> m_runTimeError;
};

// Results whose value may rightly be negative (a deviation, a temperature,
// a coordinate, a difference), declared beside the window's results; every
// other result is a size, a mass or a count and is never below zero.
class SignedResults {
public:
    SignedResults(Form& form, std::initializer_list<Control*> shown);
};

}  // namespace kit
