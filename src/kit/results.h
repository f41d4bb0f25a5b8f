// A window's results and the one way its computation fails.
//
// A window declares once, beside its controls, the boxes and labels that
// hold computed values, and runs each computation through run(): the
// results are emptied first, the body writes each one as it computes it,
// and whatever stops the body is reported only after that emptying. So no
// message ever stands beside a result of earlier inputs, and the results
// that need only good inputs are written again by the body itself.
#pragma once

#include "kit/dialogue.h"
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
class Results;

// How a run's body ended (Started: it begins).
enum class RunEnd { Started, Done, RunTimeError, Failed, Incomplete };

// A range or consistency check that failed: kit::Failed (kit/dialogue.h).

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

// The same where an emptied box says nothing: empty, the run stops
// quietly (Incomplete); a text that does not read is still a typing error.
double typedIfAny(Control& box);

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

    // Whether a run's failure is reported or held back. Held, it empties
    // the results as any failure does and is said by no one: a second
    // computation of one action whose first has had its word (one action,
    // one word), found and said again when the user asks for it.
    enum class Failure { Reported, Held };

    // Empties the results, runs the body and reports what stopped it: a
    // run-time error as declared, Failed with its own message and focus,
    // a library missing (kit/system_library.h) with the program's message,
    // Incomplete with nothing. The failure goes to the window's dialogue,
    // replacing this computation's earlier one; a run that ends well or
    // quietly, or whose failure is held, takes its earlier one back. Returns
    // how the body ended (Done, RunTimeError, Failed or Incomplete).
    RunEnd run(const std::function<void()>& body, Failure failure = Failure::Reported) const;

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

private:
    void empty(size_t i) const;

    Form& m_form;
    std::vector<Control*> m_shown;
    std::vector<QString> m_titles;  // each label's title to give back, by place in m_shown
    std::optional<Failed> m_runTimeError;
};

// What becomes of a failure, and when it is said, is the window's dialogue's
// (kit/dialogue.h): a run hands it each failure and each good end, and
// knows nothing else of it. A switch the program makes itself is
// kit::Switching there.

// What hears of every run: as its body starts (after the emptying) and as
// it stops (before any report), with what stopped it. None by default.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void run(const Results& results, RunEnd end) = 0;
};
// Sets the observer (nullptr: none); returns the one set before.
RunObserver* setRunObserver(RunObserver* observer);

}  // namespace kit
