// What a window says when its computations fail, and when: the dialogue of
// one window, a small state machine. Each window owns one (kit::Form); a run
// of a computation (kit::Results) hands it each failure and each end, and
// every event of the program's own thread passes through it
// (kit::Application), so that what kind of action is under way is read from
// the event in one place.
//
// A failure of a computation is a report, in one of these states: HELD in
// a box (said once the user leaves it), DUE (said at the event's end), SAID
// (remembered with the inputs it was said over), or GONE. Each row says all
// one decision of dialogue.cpp does (the last row's is kit::Application's,
// which hands the dialogue its events), and its case in the kit's table test,
// by the row's name, fails when that decision alone is taken out (the edits
// that take each out are scripts/dialogue-removals.tsv; scripts/removals.py
// makes each and runs the cases):
//
//   case            state    on                                              becomes
//   hold_open       -        a failure while the window loads, or while it   HELD in the box it names, else in the
//                            is shown and not yet activated                  first input that takes the focus as the
//                                                                            window shows, as a box the user has not
//                                                                            been in; the focus back there after
//   open_no_input   -        the same, no input able to take the focus       DUE
//   hold_typing     -        a failure while the user types into a box, a    HELD in that box, as one the user is in
//                            list or a text area of its window: a key that   (the program moving the focus on is a
//                            types (a space too), an input method's text, a  leave); the focus back there after when
//                            drop, a paste with the middle button (its       the failure names no box or that box
//                            press and release)
//   hold_menu       -        a failure from a command of a box's own menu    HELD in that box (typing into it)
//   hold_click      -        a failure that names (or blames) the box the    HELD in that box, as one the user is in;
//                            user clicks into, on the press or the release   the focus back there after
//   drop            -        the word said last over the same inputs (the    none, and the computation's HELD or DUE
//                            boxes, lists, options and check boxes; no       report erased
//                            result, no caption), again, nobody asking; a
//                            word that names the inputs it follows from:
//                            any such word of its computation said over
//                            those as they stand
//   switch          -        a failure with a text of its own while the      none
//                            program switches what the window computes
//   due             -        any other failure                               DUE, in place of what its computation
//                                                                            had waiting
//   code            -        a failure outside any event (code called        SAID at once
//                            directly), the window shown or not
//   command         -        a key in a box or a list one types into that    DUE (a request)
//                            leaves its text as it was and yet computes
//                            (Tab, Shift+Tab, Enter and Escape are none)
//   keep            HELD     its computation fails again with the same       HELD, over the inputs as they are now
//                            word, nobody asking in any window, the box not
//                            left
//   leave           HELD     the user leaves its box after being in it       DUE
//   enter           HELD     Enter in its box (the keypad's too), whatever   DUE
//                            takes the key
//   click_into      HELD     a click into its own box: no leave              HELD
//   ask             HELD     in its window, a button, option, check box,     DUE
//                            caption or list box's item clicked, a pick in
//                            a list's popup (Escape closing it is none),
//                            Space or Enter on a control, a key a list box
//                            takes (not Tab), an arrow, PageUp or PageDown
//                            in a list one types into, a letter or figure
//                            a list picked from only searches by, the wheel
//                            over a list (Space opening a drop-down list is
//                            none)
//   again           -        the same failure found again as the user        DUE, the focus after it back in the box
//                            leaves the box or asks                          the user typed in
//   retype          HELD     its box's text changes as the user types (a     GONE
//                            key that moves the cursor changes nothing)
//   mend            HELD     a run of the same computation that reads its    GONE
//                            box ends well (what the dialogue looks at is
//                            no run's reading)
//   mend_due        DUE      a run of the same computation ends well or      GONE
//                            quietly
//   forget          any      the computation goes                            GONE, its word forgotten
//   close           any      the program hides or closes the window          GONE, its words forgotten, its press
//                                                                            ended
//   minimise        HELD     the window manager hides, minimises or          HELD (the window's own press ends);
//                            restores the window                             restored, the window does not open again
//   say             DUE      the event under way ends (one an exception      SAID each distinct word (text and title)
//                            ends: the next one), no button held and no      once, one box at a time, every window's
//                            list open in its window                         in the order their dialogues came, and
//                                                                            what the focus moving after finds; a
//                                                                            failure without a text says the input-
//                                                                            error message; the focus then in the
//                                                                            input to mend, its text selected: the
//                                                                            box typed in, else the input the failure
//                                                                            names (one that cannot take the focus:
//                                                                            the first that can), else the text input
//                                                                            the user is in, else, for the input-
//                                                                            error message, the one the user was in
//                                                                            last, else the first input
//   say_typed       DUE      the same, a report held from typing among them  the focus in the box typed in (a refusal
//                                                                            found first steals it not)
//   list_open       DUE      a list or menu of its window open               DUE until it closes
//   button_held     DUE      a press of the program's held (a key meanwhile  DUE until the press ends
//                            changes nothing)
//   unsay           SAID     a good run of its computation, or a run that    forgotten: the same word is said again
//                            ends over inputs other than those it was said
//                            over (those it follows from, where it names
//                            them); a word that names none, the other
//                            words of its computation said before it
//   thread          -        an event of an object of another thread         passed on unseen (by kit::Application,
//                                                                            before the dialogue and the cursor's
//                                                                            rest)
//
// A press goes down in a window and ends (case press_ends) with its
// release (Qt holding no button), with its window hidden by the program or
// the window manager (minimised included) or gone, or when another window of
// the program is activated or given a key.
//
// An event is one user's input (a key, a press or its release, a wheel, a
// drop, an input method's text) or one event of the program's own (a timer,
// a window switch, a step of code); what runs outside any event (code called
// directly) is said at once. The user asks for a computation with a button,
// an option, a list's item (clicked, chosen by key or wheel), Space or Enter
// on a control, or a key a box takes as a command (one that changes no text
// and yet computes); a click into a box asks for nothing, and a box's own
// menu is the box's: its commands are typing into the box, neither Enter in
// it nor a pick (a press is a pick only in a list's own popup). A window
// opens from its loading until it has been activated. A switch the program
// makes itself (kit::Switching) judges nothing but a text that does not read
// while it lasts.
#pragma once

#include "kit/form.h"
#include "kit/msgbox.h"

#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace kit {

class Control;
class Results;

// A range or consistency check that failed: its own message, then the
// focus to the control to correct (none: the focus stays). A failure of
// several inputs together names the others in `also`: typed into one of
// them, it sends the focus back there. One that follows from a few inputs
// only names them in `reads`: said once until one of those changes (none
// named: until any input of its window changes).
struct Failed {
    QString text;
    Control* focus = nullptr;
    QString title = QStringLiteral("Извините, но ...");
    int style = vbInformation;
    std::vector<Control*> also = {};
    std::optional<std::vector<Control*>> reads = std::nullopt;
};

class Dialogue : public Form::Extension {
public:
    explicit Dialogue(Form& window);
    ~Dialogue();
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    // A run of a computation failed (after its results were emptied).
    void failed(const Results* computation, const Failed& failure);
    // A run ended well (it read `reads`) or quietly (an input incomplete).
    void ended(const Results* computation, bool well, const std::vector<const QWidget*>& reads);
    // The computation is gone.
    void forget(const Results* computation);

    // The program's input-error message (a Failed without a text of its
    // own), which the program sets once; returns the one set before.
    using InputErrorReport = void (*)();
    static InputErrorReport setInputErrorReport(InputErrorReport report);

    // Every event of the program's own thread, handed on by `deliver`
    // between the dialogue's look at it before and after.
    using Deliver = bool (*)(QObject* receiver, QEvent* event);
    static bool handle(QObject* receiver, QEvent* event, Deliver deliver);

private:
    friend class Switching;
    struct Report;
    struct Said;
    struct Machine;

    Form& m_window;
    std::vector<std::unique_ptr<Report>> m_reports;
    std::vector<std::unique_ptr<Said>> m_said;
    QPointer<QWidget> m_lastInput;  // the text input the user was in last
    int m_switching = 0;            // switches of the program's own open
    bool m_opening = false;         // shown, not yet activated
    bool m_pressed = false;         // a press went down in the window
    bool m_pressAsks = false;       // on a button, an option or a list's item
    bool m_pressTypes = false;      // the middle button into a box: a paste
};

// The dialogue of a window, made when first asked.
Dialogue& dialogueOf(Form& window);

// A switch of what a window computes made by the program itself (a solid
// chosen afresh, lists refilled with their first items): while one is open
// the window's runs refuse nothing aloud, their results staying empty until
// the user computes the new choice; what the user typed before is still
// said when the user leaves the box. A switch the user chooses (an option)
// is no such switch: its refusals are said.
class Switching {
public:
    explicit Switching(Form& window);
    ~Switching();
    Switching(const Switching&) = delete;
    Switching& operator=(const Switching&) = delete;

private:
    Form& m_window;
};

}  // namespace kit
