// The bad-input sweep's engine: what it drives, what it counts as a fault,
// and its passes over every registered window. The passes live in
// sweep_engine.cpp (every window clicked through with bad texts),
// sweep_results.cpp (no earlier result beside a text that fails, a list
// text of no item or a range message) and sweep_limits.cpp (no result a
// part cannot have, no edited blank smaller than its parts, two inputs held
// together); bad_input_sweep_test.cpp runs them as tests.
//
// What belongs to one window (a box that rightly keeps its text, a blank to
// edit, a pair of inputs to sweep) is written in its area's file,
// <area>_sweep_test.cpp, and handed to the passes through `Areas`.
//
// TORVIN_SWEEP_WINDOWS=Name1,Name2 limits the sweep to those windows;
// TORVIN_SWEEP_EXCEPT=Name1,Name2 leaves those out (ctest sweeps each folder's
// windows in a process of its own, and the rest in one more);
// TORVIN_SWEEP_SAMPLE=n gives each input every n-th of its values only (the
// sanitizer build's entries set it).
#pragma once

#include "kit/controls.h"
#include "kit/datafile.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/results.h"
#include "testing/capture.h"
#include "testing/driver.h"

#include "impossible_results.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace sweep {

using kit::drive::click;
using kit::drive::dblclick;
using kit::drive::focus;
using kit::drive::settle;
using kit::drive::usable;

// ---------------------------------------------------------------- what counts

// What is wrong with a number in a shown text ("" when nothing is): a
// non-finite number or a negative zero, unless it lies inside one of the
// user's own texts a longer text repeats; an entry being typed may show a
// negative zero ("-0," on the way to "-0,5").
QString badNumberIn(const QString& text, const QStringList& echoes = {}, bool entry = false);

// What each box of the loaded windows showed at the last look, to tell an
// entry being typed from a result.
class TextWatch {
public:
    void clear() { m_shown.clear(); }
    // What is wrong with the text a box shows now ("" when nothing is).
    QString look(QWidget* box, const QString& text, const QStringList& echoes);

private:
    std::map<QWidget*, std::pair<QString, bool>> m_shown;  // the text, and whether it was an entry
};

// The text a control shows, for the controls whose text is checked.
std::optional<QString> shownText(kit::Control* c);

// ---------------------------------------------------------------- the corpus

struct BadInput {
    const char* category;
    QString text;
    bool choices;  // also used for the round of clicks on choices and lists
};

const std::vector<BadInput>& corpus();

// Whether the input at `place` takes the value at `value` (every value but
// under TORVIN_SWEEP_SAMPLE).
bool sampled(size_t value, size_t place);

// ---------------------------------------------------------------- windows and controls

// A control as the sweep finds it again after the window was reloaded.
struct Ref {
    QString name;
    int index;
    QString describe() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
};

Ref refOf(kit::Control* c);

// The windows the sweep visits (all registered, as the environment limits).
QStringList windowsToSweep();

// The program as a pass found it: its folder back, no window loaded.
void closePass(const QString& programFolder);

namespace stale {

// The numbers the window's visible boxes and labels show, by control (not
// the lists nor the inputs).
std::map<QString, QString> numbersShown(kit::Form* f, const std::set<QString>& inputs);
// The window alone, opened afresh; null when it does not show.
kit::Form* openFresh(const QString& window);
// The text boxes of a freshly opened window that take a typed digit.
std::set<QString> inputsOf(kit::Form* f);
// Each empty box the user types into given `fill`.
void fillEmptyInputs(kit::Form* f, const QString& fill = QStringLiteral("1"));

// Each window opened fresh, its data file in a folder of its own; then the
// program as the sweep found it.
template <class Visit>
void eachWindowFresh(const QStringList& names, Visit visit)
{
    const QString programFolder = kit::programFolder();
    for (const QString& name : names) {
        QTemporaryDir folder;
        kit::setProgramFolder(folder.path());
        if (kit::Form* f = openFresh(name)) visit(name, f);
    }
    closePass(programFolder);
}

}  // namespace stale

namespace failed {

QLineEdit* lineOf(kit::Control* c);
// The box of the window that shows, usable and taking text; null if none.
kit::Control* boxOf(const QString& window, const Ref& r);
// The window's compute buttons, when it computes on a button.
std::vector<Ref> computeButtons(kit::Form* f);
// Clicks each of the controls that is there and usable.
void press(const QString& window, const std::vector<Ref>& buttons);
// Types the text into the box, over its whole text or after it.
bool typeInto(const QString& window, const Ref& r, const QString& text, bool over);
// The results a window shows, by control: its declared results and every
// other number its visible boxes and labels show.
std::map<QString, QString> resultsShown(kit::Form* f, const std::set<QString>& inputs);
// Whether the window declares the control among its results.
bool declared(kit::Form* f, const QString& box);
// The boxes of a freshly opened window the checks enter texts into: the
// text boxes that take a typed digit and the lists with an edit field.
std::vector<Ref> boxesOf(kit::Form* f, const std::set<QString>& inputs);
// Whether a box ("window.box"), or a result of it, rightly keeps its text
// beside a text of the box that fails (Areas::keptBesideFailedText).
bool isAllowed(const QString& window, const QString& box, const QString& result = {});

}  // namespace failed

// ---------------------------------------------------------------- runs watched

namespace impossible {

using impossible_results::impossibleIn;

// A refusal says why: a run that stops on a run-time error the window does
// not report, stops unfinished (kit::Incomplete) or ends having written
// nothing, with no message after its start, leaves the user with neither a
// result nor a word. Each run of the window's results during one action is
// watched, its last run judged.
class RunWatch {
public:
    struct Run {
        std::vector<QString> emptied;  // each result's text as the body started
        kit::RunEnd end = kit::RunEnd::Started;
        bool wrote = false;
        size_t messagesAtStart = 0;
        // Whether the run ended with its results shown (a body that stopped
        // early shows only part of them).
        bool showed() const { return wrote && end == kit::RunEnd::Done; }
    };

    RunWatch();
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    const std::map<const kit::Results*, Run>& runs() const { return m_runs; }

    // A result's text, a list box's rows as one.
    static QString textOf(kit::Control* c);

private:
    void seen(const kit::Results& set, kit::RunEnd end);

    kit::testing::RunWatch m_before;
    std::map<const kit::Results*, Run> m_runs;
};

// What a watched action left without a word ("" when nothing): a set of the
// window's results that showed a result for the good inputs (`baseline`)
// and whose run ended with it emptied, with no message after the run began.
QString silentRefusal(kit::Form* f, const RunWatch& watch, const std::map<QString, QString>& baseline,
                      const std::set<size_t>& emptyAtStart = {});

// The box's text set as code would, no message kept.
void setBack(const QString& window, const Ref& r, const QString& text);

}  // namespace impossible

// ---------------------------------------------------------------- edited blanks and pairs

namespace blank {

// A window that computes a theoretical blank for a part, whose sizes the
// user may then edit before "Считать".
struct Window {
    // A bar's section is round, hexagonal (its size across flats) or a
    // rectangle (the part's two smaller sizes); a disc has no hole, a ring
    // one.
    enum Shape { Block, Bar, HexBar, RectBar, Disc, Ring };
    const char* name;
    Shape shape;
    const char* theory;                                      // the button for the theoretical blank
    std::vector<const char*> part;                           // the part's sizes (a bar's and a disc's: diameter first)
    const char* count;                                       // the parts in one blank, "" when none
    std::vector<const char*> blank;                          // the blank's sizes, in the part's order
    const char* mass;                                        // the blank's mass, shown for a blank computed
    std::vector<size_t> laid;                                // the blank's sizes the parts are laid out on
    std::vector<std::pair<const char*, const char*>> given;  // other boxes the press needs
    std::vector<std::pair<std::vector<const char*>, const char*>> starts;  // the part's texts and the count
    std::vector<const char*> options = {};                                   // the variant, clicked first
};

// Why the blank cannot hold n parts ("" when it may).
QString cannotHold(Window::Shape shape, std::vector<double> part, int n, std::vector<double> blank);

// What a pass over blanks or pairs found, and how much it judged.
struct Pass {
    std::vector<QString> findings;
    int edits = 0, judged = 0;
    void add(const QString& f);
};

// The number a box of the window shows, if it reads.
std::optional<double> numberIn(const QString& window, const char* box);
// A control of the window by name, with no index.
Ref refNamed(const char* name);

}  // namespace blank

namespace pairs {

using blank::Pass;

// Types each text over its box and leaves the box, then presses the button
// (none: the window computes as the last box is left), the last box and the
// press under a watch; what was shown is judged by `fault` ("" when it
// holds). A press that shows neither `result` nor a message refuses without
// a word; a refusal that names the least (or most) that works is taken at
// that figure and refused one hundredth beyond it; taken at that figure, it
// is judged by `figureFault` where given (a fault that reads the window's
// boxes, not the texts of this call).
void judge(const QString& name, const std::vector<std::pair<Ref, QString>>& texts, const char* button,
           const char* result, const std::function<QString()>& fault, Pass& pass,
           const std::function<QString()>& figureFault = {});

// Whether n parts lie in a block in some grid of rows, columns and layers,
// `gap` between neighbours.
bool holdsInSomeGrid(const std::array<double, 3>& block, std::array<double, 3> part, int n, double gap);

}  // namespace pairs

// ---------------------------------------------------------------- what the areas tell

// What the areas' files (<area>_sweep_test.cpp) tell the passes about their
// windows. Each file fills it once at start-up:
//     const sweep::Area stock([](sweep::Areas& a) { a.toldOtherwise.emplace(...); });
struct Areas {
    // A list with an edit field ("window.list"), or a box beside it
    // ("window.list.box"), that rightly keeps its text when the list's text
    // names no item.
    std::map<QString, const char*> keptBesideListText;
    // A box ("window.box"), or a result of a box ("window.box.result"), that
    // rightly keeps its text beside a text of the box that fails.
    std::map<QString, const char*> keptBesideFailedText;
    // Boxes ("window.box") whose text a result repeats as typed, not as a
    // size it computes with.
    std::map<QString, const char*> repeatedAsTyped;
    // Windows that tell why they show no result in another way than a message.
    std::map<QString, const char*> toldOtherwise;
    // The windows whose theoretical blank is edited toward its parts.
    std::vector<blank::Window> blanks;
    // The limits two inputs of a window keep together, each swept by a
    // function over a grid of both.
    std::vector<std::pair<QString, void (*)(blank::Pass&)>> pairs;
};

Areas& areas();

struct Area {
    explicit Area(void (*tell)(Areas&)) { tell(areas()); }
};

// ---------------------------------------------------------------- the passes

// Every window given each bad text of the corpus by every route, every
// control clicked: no crash, no foreign message box, no "inf", "nan" or
// negative zero, the focus in the input to mend after a message.
void badInputPass(const QStringList& names);
// A list text that names none of its items gives no result.
void listTextPass(const QStringList& names);
// A text that fails leaves no earlier result, nor while its message shows.
void failedInputPass(const QStringList& names);
// A number out of range leaves no earlier result either.
void rangePass(const QStringList& names);
// No result a part cannot have, and no refusal without a word.
void impossiblePass(const QStringList& names);
// No edited blank smaller than its parts; false when no such window is swept.
bool editedBlankPass(const QStringList& names);
// The limits two inputs keep together; false when no such window is swept.
bool pairsPass(const QStringList& names);

}  // namespace sweep
