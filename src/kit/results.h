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
class Label;

// A range or consistency check that failed: its own message, then the
// focus to the control to correct (none: the focus stays).
struct Failed {
    QString text;
    Control* focus = nullptr;
    QString title = QStringLiteral("Извините, но ...");
    int style = vbInformation;
};

// The program's input-error message, the usual answer to a number that
// does not read: a Failed without a text of its own (the program supplies
// the text, which names the decimal sign of the locale).
inline const Failed inputError{};

// An input that cannot be read yet (an emptied box being retyped, a
// material text being edited): no results, and nothing to report.
struct Incomplete {};

// Throws Incomplete when any of the boxes is empty.
void needFilled(std::initializer_list<const Control*> boxes);

// The number a typed input holds, read inside a run's body: a text that
// does not read fails as `failure` (the input-error message unless given),
// with the focus in that input, not on the button that computed.
double typedNumber(Control& box, Failed failure = inputError);

// Results whose value may rightly be negative (a deviation, a temperature,
// a coordinate, a difference), named in their set's declaration; every
// other result is a size, a mass or a count and is never below zero.
struct Signed {
    std::vector<Control*> results;
};

class Results {
public:
    // The controls holding this computation's results, emptied before each
    // run: a text box's or a list's text, a list box's items, a label's
    // caption (a label that keeps its title gets that back).
    // A run-time error in the body is answered with onRunTimeError: the
    // input-error message unless the window has its own, nothing at all
    // when it is nullopt (a window that shows no message for an input it
    // cannot read).
    Results(Form& form, std::initializer_list<Control*> shown = {},
            std::optional<Failed> onRunTimeError = inputError);
    Results(Form& form, std::initializer_list<Control*> shown, std::optional<Failed> onRunTimeError,
            const Signed& mayBeNegative);
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    // Adds results made after the window's own controls (a row of boxes
    // built from a table).
    void declare(std::initializer_list<Control*> shown);

    // Declared labels whose caption is a title the result is written after
    // ("Масса " + the mass): emptied, they show that title again.
    void keepTitles(std::initializer_list<Label*> labels);

    // Empties the results, runs the body and reports what stopped it: a
    // run-time error as declared, Failed with its own message and focus,
    // Incomplete with nothing.
    //
    // When reports show: a run that comes from the user's edit of a text box
    // (a TypedEdit lasts) never interrupts the typing: its failure is held
    // until the user leaves the box within its window (Tab, a click on
    // another control, Enter), and shows then if no later run of the same
    // computation mended it; closing or leaving the window drops it. Within
    // a OneAction reports are held until the action ends. Any other run
    // reports at once; during a Switching a refusal (Failed) is not
    // reported at all. After a message the focus is in the failure's input
    // (none named: the text box the user was in), its whole text selected,
    // so that typing replaces it.
    void run(const std::function<void()>& body) const;

    // Empties the results without computing (a window that resets its
    // results when an input changes and computes on a button).
    void clear() const;

    // Empties only the named results, all declared here (an input that only
    // some of them read was changed, and nothing is computed on that edit).
    void clear(std::initializer_list<const Control*> some) const;

    // What a failure does besides emptying the results (unticking a box
    // that offers a result, hiding a note): run after the emptying, before
    // any message.
    std::function<void()> onFailure;

    const std::vector<Control*>& controls() const { return m_shown; }

    // Shows the program's input-error message; the program sets it once.
    // Returns the one set before.
    using Report = void (*)();
    static Report setInputErrorReport(Report report);

private:
    void report(const Failed& f) const;
    void settled() const;
    void empty(size_t i) const;

    Form& m_form;
    std::vector<Control*> m_shown;
    std::vector<QString> m_titles;  // each label's title to give back, by place in m_shown
    std::optional<Failed> m_runTimeError;
};

// One user action that runs several computations: while it lasts, reports
// are held; when it ends, after every computation of the action has
// emptied its results, each distinct message shows once (the count two
// computations both read is reported once), the focus then in the first
// one's input.
class OneAction {
public:
    OneAction();
    ~OneAction();
    OneAction(const OneAction&) = delete;
    OneAction& operator=(const OneAction&) = delete;
};

// A switch of what a window computes (another solid, shape or mode): while
// it lasts, a computation that refuses what was typed for the choice
// before shows no message; its results stay empty until the user computes
// the new choice.
class Switching {
public:
    Switching();
    ~Switching();
    Switching(const Switching&) = delete;
    Switching& operator=(const Switching&) = delete;
};

// The user's edit of a text box (typed, deleted, pasted), made by the box
// around the change handlers it runs: the runs within are the keystroke's.
class TypedEdit {
public:
    explicit TypedEdit(Control& box);
    ~TypedEdit();
    TypedEdit(const TypedEdit&) = delete;
    TypedEdit& operator=(const TypedEdit&) = delete;

private:
    Control* m_outer;
};

// For tests that watch every computation: called as a run's body starts
// (after the emptying) and as it stops (before any report), with what
// stopped it.
enum class RunEnd { Started, Done, RunTimeError, Failed, Incomplete };
using RunWatch = std::function<void(const Results&, RunEnd)>;
// Sets the watch (an empty one: none); returns the one set before.
RunWatch watchRuns(RunWatch watch);

}  // namespace kit
