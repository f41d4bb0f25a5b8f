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

class QWidget;

namespace kit {

class Control;
class Form;
class Label;

// A range or consistency check that failed: its own message, then the
// focus to the control to correct (none: the focus stays). A failure of
// several inputs together names the others in `also`: typed into one of
// them, it sends the focus back there.
struct Failed {
    QString text;
    Control* focus = nullptr;
    QString title = QStringLiteral("Извините, но ...");
    int style = vbInformation;
    std::vector<Control*> also = {};
};

// The program's input-error message, the usual answer to a number that
// does not read: a Failed without a text of its own (the program supplies
// the text, which names the decimal sign of the locale).
inline const Failed inputError{};

// The input-error message for a text in `box` that does not read (or names
// nothing the window knows), the focus then in that box.
inline Failed inputErrorIn(Control& box) { return Failed{{}, &box}; }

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
    Results(Form& form, std::initializer_list<Control*> shown = {}, std::optional<Failed> onRunTimeError = inputError);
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
    // Incomplete with nothing. A report goes to the window's pending list
    // (see below), replacing this computation's earlier one; a run that ends
    // well or quietly takes its earlier one back.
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
    void settled(bool well, const std::vector<const Control*>& reads) const;
    void empty(size_t i) const;

    Form& m_form;
    std::vector<Control*> m_shown;
    std::vector<QString> m_titles;  // each label's title to give back, by place in m_shown
    std::optional<Failed> m_runTimeError;
};

// What a window has to say waits in its dialogue (kit/dialogue.h), one
// report for each computation, and is said once the user's action (a key,
// a click, a pick) has been handled and every computation it ran has
// emptied its results: each distinct text once, over its window, the focus
// then in the input to mend with its text selected.
//
// A report found while the user types in a box waits for the user to leave
// that box within its window (Tab, Shift+Tab, Enter, a click or a pick
// elsewhere in it) or to ask for a computation in it; visiting another
// window keeps it. It goes only with the box's text changing, a run that
// reads the box ending well, or the window closing. The focus then goes
// back to the box when the failure concerns it, else to the input it
// names. A text the window opens with waits the same way in its box.
//
// A word said is not said again over the same inputs: a leave, a click
// into a box or a focus coming back computes again quietly. A button, an
// option or a pick asks, and is always answered.

// A switch of what a window computes (another solid, shape or mode): while
// it lasts a refusal (Failed) is not reported, its results staying empty
// until the user computes the new choice; what the user typed before is
// still said when the user leaves the box.
class Switching {
public:
    Switching();
    ~Switching();
    Switching(const Switching&) = delete;
    Switching& operator=(const Switching&) = delete;
};

// Runs `edit`, a change the user made to a text box by typing, deleting or
// pasting: the reports of its runs wait for the user to leave the box, and
// what was held from its old text goes. The boxes call it themselves.
void asTyped(Control& box, const std::function<void()>& edit);

// Runs what stands for one user's action in `window` without an event of
// its own (a list's pick made for the user, a text set as one step): its
// reports are said once it has run, as after a key or a click. A pick asks
// for a computation (`asks`).
void userAction(QWidget* window, bool asks, const std::function<void()>& action);

// The user's action under way forgotten: the program's windows are gone.
void resetUserActions();

// For tests that watch every computation: called as a run's body starts
// (after the emptying) and as it stops (before any report), with what
// stopped it.
enum class RunEnd { Started, Done, RunTimeError, Failed, Incomplete };
using RunWatch = std::function<void(const Results&, RunEnd)>;
// Sets the watch (an empty one: none); returns the one set before.
RunWatch watchRuns(RunWatch watch);

}  // namespace kit
