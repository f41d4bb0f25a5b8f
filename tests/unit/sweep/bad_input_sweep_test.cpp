// The bad-input sweep: every registered window is opened, every text box and
// editable combo box is given each text of a corpus of bad inputs (set as
// code would, typed key by key, and pasted, dropped and committed by every
// route a user has), and every button, option,
// check box, picture, label and list item is clicked, every box
// double-clicked. The program must not crash, must show no message box with
// a title the program does not use, and must never show "inf", "nan" or a
// negative zero in a box.
//
// TORVIN_SWEEP_WINDOWS=Name1,Name2 limits the sweep to those windows;
// TORVIN_SWEEP_EXCEPT=Name1,Name2 leaves those out (ctest sweeps each folder's
// windows in a process of its own, and the rest in one more);
// TORVIN_SWEEP_SAMPLE=n gives each input every n-th of its values only (the
// sanitizer build's entries set it).
#include "kit/controls.h"
#include "kit/datafile.h"
#include "testing/driver.h"
#include "kit/edit_menu.h"
#include "kit/form.h"
#include "kit/key_routing.h"
#include "kit/keys.h"
#include "kit/menu.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/platform.h"
#include "kit/results.h"
#include "kit/text_entry.h"
#include "shell/shared/module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "impossible_results.h"
#include "paste_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// ---------------------------------------------------------------- what counts

// Every title a message box of the program may carry: the section windows'
// boxes, the main window's recall from memory, and the expression
// evaluator's reports, titled with the name of the step that failed.
const std::set<QString>& allowedTitles()
{
    static const std::set<QString> titles = {
        QStringLiteral("Извините, но ..."),
        QStringLiteral("Ошибка!"),
        QStringLiteral("Внимание!"),
        QStringLiteral("Нет результатов потому, что:"),
        QStringLiteral("Уточните ..."),
        // The evaluator's steps.
        QStringLiteral("Class_Initialize"),
        QStringLiteral("SetTokenString"),
        QStringLiteral("CharType"),
        QStringLiteral("HandleWhiteSpace"),
        QStringLiteral("HandleSeparator"),
        QStringLiteral("HandleToken"),
        QStringLiteral("GetNextToken"),
        QStringLiteral("ConvertToPostfix"),
        QStringLiteral("ParseExpression"),
        QStringLiteral("ParseTerm"),
        QStringLiteral("ParseFactor"),
        QStringLiteral("PushResult"),
        QStringLiteral("PopResult"),
        QStringLiteral("Evaluate"),
    };
    return titles;
}

using impossible_results::nonFinite;

// A negative zero written as a number of its own: "-0", "-0,0", "-0.000",
// but not "-0,5", "-0,05", "10-0" or "М-0"; nor the degrees of an angle
// between -1° and 0° ("-0° 34' 23\""), unless its minutes and seconds are
// zero too.
const QRegularExpression& negativeZero()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![\\p{L}\\p{N}_.,])-0+(?:[.,]0+)?(?![.,]?\\p{N})(?!°\\s*(?!0+'\\s*0+(?:[.,]0+)?\")\\d)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Whether a match lies inside an occurrence of one of the user's own texts
// that a longer text repeats (a designation built from what was typed).
bool echoed(const QString& text, const QRegularExpressionMatch& m, const QStringList& echoes)
{
    if (m.capturedLength() == text.size()) return false;
    for (const QString& e : echoes) {
        if (e.isEmpty()) continue;
        for (qsizetype at = text.indexOf(e); at >= 0; at = text.indexOf(e, at + 1))
            if (at <= m.capturedStart() && m.capturedEnd() <= at + e.size()) return true;
    }
    return false;
}

// An entry being typed: the box's text grew or shrank by one character at
// its end since the last look, as a key does to it. A result is written
// whole. While typed, "-0," is a stage of "-0,5" (a pocket calculator shows
// "-0." too), so an entry may show a negative zero; a result never may.
bool typedEntry(const QString& before, const QString& now)
{
    if (now.size() == before.size() + 1) return now.startsWith(before);
    if (now.size() + 1 == before.size()) return before.startsWith(now);
    return false;
}

QString badNumberIn(const QString& text, const QStringList& echoes = {}, bool entry = false)
{
    const std::pair<const QRegularExpression*, const char*> checks[] = {
        {&nonFinite(), "a non-finite number"},
        {&negativeZero(), "a negative zero"},
    };
    for (const auto& [re, what] : checks) {
        if (entry && re == &negativeZero()) continue;
        auto it = re->globalMatch(text);
        while (it.hasNext())
            if (!echoed(text, it.next(), echoes)) return QString::fromLatin1(what);
    }
    return {};
}

// What each box of the loaded windows showed at the last look, to tell an
// entry being typed from a result.
class TextWatch {
public:
    void clear() { m_shown.clear(); }
    // What is wrong with the text a box shows now ("" when nothing is).
    QString look(QWidget* box, const QString& text, const QStringList& echoes)
    {
        auto last = m_shown.find(box);
        bool entry = false;
        if (last != m_shown.end()) {
            // Left as it was, an entry stays one.
            entry = last->second.first == text ? last->second.second : typedEntry(last->second.first, text);
        }
        m_shown[box] = {text, entry};
        return badNumberIn(text, echoes, entry);
    }

private:
    std::map<QWidget*, std::pair<QString, bool>> m_shown;  // the text, and whether it was an entry
};

// The text a control shows, for the controls whose text is checked.
std::optional<QString> shownText(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return t->Text();
    if (auto* a = dynamic_cast<kit::TextArea*>(c)) return a->Text();
    if (auto* l = dynamic_cast<kit::Label*>(c)) return l->Caption();
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->Text();
    return std::nullopt;
}

// ---------------------------------------------------------------- the corpus

struct BadInput {
    const char* category;
    QString text;
    bool choices;  // also used for the round of clicks on choices and lists
};

// Longer texts are typed only as far as this: the whole text is still set,
// and typing more of the same keys only makes the sweep slower.
constexpr int kTypedLength = 20;
// Lists longer than this are sampled evenly, first and last item included.
constexpr int kItemsPerList = 40;
// After each bad input this many buttons are clicked, taken in turn, so that
// a window with many buttons (the main calculator) still sees each button
// with many inputs without clicking all of them every time.
constexpr int kButtonsPerInput = 3;

// Under the sanitizers, ten times slower, each input takes a fixed sample
// of its values: every n-th (TORVIN_SWEEP_SAMPLE=n, which the sanitizer
// build's sweep entries set), counted from the input's place in the window,
// so that the inputs of a window together (n of them or more) still meet
// each value. Every
// window and every input is still visited; 1 or unset keeps every value.
int sampleStride()
{
    static const int n = std::max(1, qEnvironmentVariableIntValue("TORVIN_SWEEP_SAMPLE"));
    return n;
}

// Whether the input at `place` takes the value at `value`.
bool sampled(size_t value, size_t place) { return (value + place) % size_t(sampleStride()) == 0; }

const std::vector<BadInput>& corpus()
{
    static const std::vector<BadInput> inputs = [] {
        QString digits300;
        for (int i = 0; i < 300; ++i) digits300 += QChar(u'1' + i % 9);
        QString long10000;
        for (int i = 0; i < 10000; ++i) long10000 += QChar(i % 11 == 10 ? u',' : u'0' + i % 10);
        return std::vector<BadInput>{
            {"empty", QString(), true},
            {"minus", QStringLiteral("-"), true},
            {"comma", QStringLiteral(","), false},
            {"point", QStringLiteral("."), false},
            {"several signs", QStringLiteral("1,2,3"), false},
            {"overflow", QStringLiteral("1e999"), true},
            {"negative zero", QStringLiteral("-0"), true},
            {"zero", QStringLiteral("0"), false},
            {"negative", QStringLiteral("-1"), true},
            {"huge result", QStringLiteral("1e300"), false},
            {"blanks around", QStringLiteral("  12  "), false},
            {"300 digits", digits300, true},
            {"letters", QStringLiteral("abcАБВ"), true},
            {"10 000 characters", long10000, false},
            {"control characters", QStringLiteral("\x01\x7f\x03\x16\t\r\n\b\x1b"), false},
        };
    }();
    return inputs;
}

// ---------------------------------------------------------------- driving

using kit::drive::click;
using kit::drive::dblclick;
using kit::drive::focus;
using kit::drive::settle;
using kit::drive::usable;

void typeChar(QPointer<QWidget> c, kit::Control* control, QChar ch)
{
    if (c) kit::drive::typeChar(control, ch);
}

// A control as the sweep finds it again after the window was reloaded.
struct Ref {
    QString name;
    int index;
    QString describe() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }
};

Ref refOf(kit::Control* c) { return Ref{c->name(), c->index()}; }

// ---------------------------------------------------------------- the sweep

struct Finding {
    QString window, control, action, what;
};

class Sweep {
public:
    explicit Sweep(const QString& window) : m_name(window) {}

    std::vector<Finding> run()
    {
        // Where a message leaves the focus is judged once the step that
        // said it is over, before any later key of the sweep's moves it.
        kit::msgcapture::setObserver([this](const kit::CapturedMessage&) {
            QTimer::singleShot(0, qApp, [this, said = ++m_said] {
                if (said != m_said) return;  // judged already
                noteFocus();
                m_saidSeen = true;
            });
        });
        struct Unobserve {
            ~Unobserve() { kit::msgcapture::setObserver({}); }
        } unobserve;
        QElapsedTimer clock;
        clock.start();
        fresh();
        kit::Form* f = window();
        if (!f) {
            finding({}, QStringLiteral("open"), QStringLiteral("the window did not load"));
            return m_findings;
        }
        discover(f);
        inputsRound();
        pasteRound();
        choicesRound();
        doubleClickRound(false);
        doubleClickRound(true);
        kit::forms::unloadAllSilently();
        settle();
        kit::forms::resetEnded();
        std::printf("[ sweep    ] %s: %d inputs, %d buttons, %d choices, %d lists, %d boxes; %d actions in %lld ms\n",
                    qPrintable(m_name), int(m_inputs.size()), int(m_buttons.size() + m_closing.size()),
                    int(m_choices.size()), int(m_lists.size()), int(m_boxes.size()), m_actions,
                    (long long)clock.elapsed());
        std::fflush(stdout);
        return m_findings;
    }

private:
    // ------------------------------------------------------------ windows

    void fresh()
    {
        kit::forms::unloadAllSilently();
        settle();
        kit::forms::resetEnded();
        kit::msgcapture::clear();
        m_written.clear();
        m_watch.clear();
        open(QStringLiteral("open"));
    }

    void open(const QString& action)
    {
        kit::Form* f = kit::forms::instance(m_name);
        if (f) f->Show();
        settle();
        afterAction({}, action);
    }

    // The window, loaded again when an action unloaded it.
    kit::Form* window()
    {
        if (kit::forms::ended()) {
            kit::forms::unloadAllSilently();
            settle();
            kit::forms::resetEnded();
        }
        kit::Form* f = kit::forms::loaded(m_name);
        if (f && f->isVisible()) return f;
        m_written.clear();
        m_watch.clear();
        open(QStringLiteral("reopen"));
        f = kit::forms::loaded(m_name);
        return f && f->isVisible() ? f : nullptr;
    }

    kit::Control* find(const Ref& r)
    {
        kit::Form* f = window();
        if (!f) return nullptr;
        kit::Control* c = kit::findControl(*f, r.name, r.index);
        return c && usable(c) ? c : nullptr;
    }

    // Sorts the window's controls into what the sweep does with them.
    void discover(kit::Form* f)
    {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* c = dynamic_cast<kit::Control*>(w);
            if (!c || c->widget() != w) continue;
            const Ref r = refOf(c);
            if (dynamic_cast<kit::TextBox*>(c) || dynamic_cast<kit::TextArea*>(c)) {
                m_inputs.push_back(r);
                m_boxes.push_back(r);
            } else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
                if (cb->style() == kit::ComboBox::DropDownCombo) m_inputs.push_back(r);
                m_lists.push_back(r);
            } else if (dynamic_cast<kit::ListBox*>(c)) {
                m_lists.push_back(r);
                m_boxes.push_back(r);
            } else if (auto* b = dynamic_cast<kit::CommandButton*>(c)) {
                // Buttons that close the window go last, so the others still
                // see the bad input.
                static const QRegularExpression closes(QStringLiteral("выход|закрыть|отмена"),
                                                       QRegularExpression::CaseInsensitiveOption);
                (closes.match(b->Caption()).hasMatch() ? m_closing : m_buttons).push_back(r);
            } else if (dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c)
                       || dynamic_cast<kit::PictureBox*>(c)) {
                m_choices.push_back(r);
            } else if (dynamic_cast<kit::Label*>(c)) {
                m_choices.push_back(r);
                m_boxes.push_back(r);
            }
        }
    }

    // ------------------------------------------------------------ rounds

    // Each input gets each bad text, set and typed, and some buttons are
    // clicked with it in place.
    void inputsRound()
    {
        for (size_t place = 0; place < m_inputs.size(); ++place) {
            const Ref& in = m_inputs[place];
            for (size_t k = 0; k < corpus().size(); ++k) {
                if (!sampled(k, place)) continue;
                const BadInput& bad = corpus()[k];
                const QString what =
                    QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(bad.category), shortText(bad.text));
                if (setText(in, bad.text, QStringLiteral("set ") + what))
                    someButtons(QStringLiteral("after set ") + in.describe() + QLatin1Char(' ') + what);
                if (typeText(in, bad.text.left(kTypedLength), QStringLiteral("typed ") + what))
                    someButtons(QStringLiteral("after typing ") + in.describe() + QLatin1Char(' ') + what);
            }
        }
    }

    // Each input gets texts by every route but typing: whatever the route,
    // the box changes once or not at all, and what enters it is what its
    // key handler takes typed (no refused character, no line break in a
    // line), unless the route's key is a command of the window's menu.
    void pasteRound()
    {
        using R = kit::drive::Route;
        static const std::pair<R, const char*> routes[] = {
            {R::CtrlV, "Ctrl+V"},
            {R::ShiftInsert, "Shift+Insert"},
            {R::ContextMenu, "context-menu paste"},
            {R::MiddleClick, "middle click"},
            {R::Drop, "drop"},
            {R::InputMethod, "input-method commit"},
        };
        QString digits300;
        for (int i = 0; i < 300; ++i) digits300 += QChar(u'1' + i % 9);
        std::vector<QString> texts = pasteTexts();
        texts.push_back(digits300);
        for (size_t place = 0; place < m_inputs.size(); ++place) {
            const Ref& in = m_inputs[place];
            size_t k = 0;
            for (const QString& text : texts) {
                for (const auto& [route, name] : routes) {
                    if (!sampled(k++, place)) continue;
                    const QString what = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(name), shortText(text));
                    pasteBy(in, route, text, what);
                }
            }
        }
    }

    void pasteBy(const Ref& r, kit::drive::Route route, const QString& text, const QString& what)
    {
        kit::Control* c = find(r);
        if (!c) return;
        QLineEdit* line = nullptr;
        if (auto* t = dynamic_cast<kit::TextBox*>(c)) line = t;
        else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) line = cb->lineEdit();
        kit::drive::focus(c);
        if (!(c = find(r))) return;
        // Leaving the box before said a word that sent the focus back there
        // to be mended: the paste cannot reach this box; the word is judged.
        if (!c->widget()->hasFocus() && !c->widget()->isAncestorOf(QApplication::focusWidget())) {
            afterAction(r, QStringLiteral("click before ") + what);
            return;
        }
        if (line) line->selectAll();
        else if (auto* a = dynamic_cast<kit::TextArea*>(c)) a->selectAll();
        const QString before = c->displayText();
        int changes = 0;
        QMetaObject::Connection counting;
        if (line) counting = QObject::connect(line, &QLineEdit::textChanged, [&changes] { ++changes; });
        const bool windowsKey = route == kit::drive::Route::CtrlV && c->form()
            && kit::menuTakesKey(*c->form(), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QPointer<QWidget> w(c->widget());
        kit::drive::enterBy(c, route, text);
        QObject::disconnect(counting);
        settle();
        remember(r);
        afterAction(r, what);
        if (!w || windowsKey || !(c = find(r))) return;
        const QString after = c->displayText();
        if (changes > 1) finding(r, what, QStringLiteral("the box changed %1 times for one paste").arg(changes));
        if (after == before) return;
        // What entered: the text between the unchanged start and end.
        qsizetype head = 0, tail = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
        while (tail < before.size() - head && tail < after.size() - head
               && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const QString entered = after.mid(head, after.size() - head - tail);
        const bool oneLine = !dynamic_cast<kit::TextArea*>(c);
        for (QChar ch : entered) {
            const bool control = ch.category() == QChar::Other_Control || ch.category() == QChar::Separator_Line
                || ch.category() == QChar::Separator_Paragraph;
            if ((oneLine && control) || (!control && !kit::controlAllowsKey(*c, kit::toAnsi(ch), false))) {
                finding(r, what,
                        QStringLiteral("the box took \"%1\", which its key handler refuses typed: \"%2\"")
                            .arg(shortText(QString(ch)), shortText(after)));
                return;
            }
        }
    }

    // Every input holds the same bad text while every choice, list item and
    // button is clicked.
    void choicesRound()
    {
        for (const BadInput& bad : corpus()) {
            if (!bad.choices) continue;
            const QString what =
                QStringLiteral("every input %1 \"%2\"").arg(QString::fromLatin1(bad.category), shortText(bad.text));
            for (const Ref& in : m_inputs) setText(in, bad.text, QStringLiteral("set ") + what);
            for (const Ref& ch : m_choices) {
                if (kit::Control* c = find(ch)) {
                    answered(ch, QStringLiteral("click, ") + what, [&] { click(c); });
                    afterAction(ch, QStringLiteral("click, ") + what);
                }
            }
            for (const Ref& l : m_lists) pickEvery(l, what, true);
            for (const Ref& b : m_buttons) clickButton(b, what, true);
            checkLists(what);
            for (const Ref& b : m_closing) clickButton(b, what);
        }
    }

    void doubleClickRound(bool afterBadInput)
    {
        fresh();
        QString what = QStringLiteral("with the design values");
        if (afterBadInput) {
            what = QStringLiteral("with every input \"1e999\"");
            for (const Ref& in : m_inputs) setText(in, QStringLiteral("1e999"), what);
        }
        for (const Ref& b : m_boxes) {
            if (kit::Control* c = find(b)) {
                dblclick(c);
                afterAction(b, QStringLiteral("double click ") + what);
            }
        }
        checkLists(what);
    }

    // ------------------------------------------------------------ actions

    bool setText(const Ref& r, const QString& text, const QString& what)
    {
        kit::Control* c = find(r);
        if (!c) return false;
        if (auto* t = dynamic_cast<kit::TextBox*>(c); t && t->isReadOnly()) return false;
        if (auto* t = dynamic_cast<kit::TextArea*>(c); t && t->isReadOnly()) return false;
        kit::invoke(c->form(), [&] {
            if (auto* t = dynamic_cast<kit::TextBox*>(c)) t->setText(text);
            else if (auto* a = dynamic_cast<kit::TextArea*>(c)) a->setText(text);
            else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) cb->setText(text);
        });
        settle();
        remember(r);
        afterAction(r, what);
        return true;
    }

    // Typed over the whole text, as a user selects it and types; an empty
    // text is typed as a Backspace over the selection.
    bool typeText(const Ref& r, const QString& text, const QString& what)
    {
        kit::Control* c = find(r);
        if (!c) return false;
        focus(c);
        c = find(r);
        if (!c) return false;
        if (auto* t = dynamic_cast<kit::TextBox*>(c)) t->selectAll();
        else if (auto* a = dynamic_cast<kit::TextArea*>(c)) a->selectAll();
        else if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && cb->lineEdit()) cb->lineEdit()->selectAll();
        QPointer<QWidget> w(c->widget());
        const QString keys = text.isEmpty() ? QStringLiteral("\b") : text;
        for (QChar ch : keys) {
            if (!w || !usable(c)) break;
            typeChar(w, c, ch);
        }
        // Then the user leaves the box, where a failure found while typing shows.
        if (w && usable(c) && w->hasFocus()) kit::drive::sendKey(w, Qt::Key_Tab, Qt::NoModifier, QString());
        settle();
        remember(r);
        afterAction(r, what);
        return true;
    }

    // The next few buttons in turn; one that prints (slow, and the same
    // whatever the input) is left to the round of choices. Which buttons
    // are clicked never depends on how fast the machine is.
    void someButtons(const QString& what)
    {
        const size_t n = m_buttons.size();
        for (size_t k = 0, clicked = 0; k < n && clicked < size_t(kButtonsPerInput); ++k) {
            const Ref& b = m_buttons[m_nextButton++ % n];
            if (m_printing.count(b.describe())) continue;
            ++clicked;
            QPointer<kit::Form> before(kit::forms::loaded(m_name));
            kit::testing::clearLastPrintedImage();
            clickButton(b, what);
            if (!kit::testing::lastPrintedImage().isNull()) m_printing.insert(b.describe());
            // It closed the window: the bad input went with it.
            if (!before || !kit::forms::loaded(m_name)) break;
        }
    }

    void clickButton(const Ref& b, const QString& what, bool judged = false)
    {
        if (kit::Control* c = find(b)) {
            if (judged) answered(b, QStringLiteral("click, ") + what, [&] { click(c); });
            else click(c);
            afterAction(b, QStringLiteral("click, ") + what);
        }
    }

    // A click, an option or a pick asks for a computation: one that refuses
    // by name says so, whatever was said before (a window's quiet ends, a
    // run stopped unfinished, are its own).
    void answered(const Ref& r, const QString& action, const std::function<void()>& act)
    {
        kit::msgcapture::clear();
        int refused = 0;
        kit::testing::RunWatch before = kit::testing::watchRuns([&refused](const kit::Results&, kit::RunEnd end) {
            if (end == kit::RunEnd::Failed) ++refused;
        });
        act();
        kit::testing::watchRuns(std::move(before));
        if (refused > 0 && kit::msgcapture::pending().empty() && kit::forms::loaded(m_name))
            finding(r, action, QStringLiteral("a computation asked for refused with no word"));
    }

    void pickEvery(const Ref& r, const QString& what, bool judged = false)
    {
        kit::Control* c = find(r);
        if (!c) return;
        int count = 0;
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) count = cb->count();
        else if (auto* lb = dynamic_cast<kit::ListBox*>(c)) count = lb->count();
        std::vector<int> picks;
        if (count <= kItemsPerList) {
            for (int i = 0; i < count; ++i) picks.push_back(i);
        } else {
            for (int k = 0; k < kItemsPerList; ++k) picks.push_back(int(qint64(k) * (count - 1) / (kItemsPerList - 1)));
        }
        for (int i : picks) {
            c = find(r);
            if (!c) return;
            focus(c);
            c = find(r);
            if (!c) return;
            const auto pick = [&] {
                if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
                    if (i < cb->count()) cb->userPick(i);
                } else if (auto* lb = dynamic_cast<kit::ListBox*>(c)) {
                    if (i < lb->count()) lb->userPick(i);
                }
                settle();
            };
            if (judged) answered(r, QStringLiteral("pick #%1, %2").arg(i).arg(what), pick);
            else pick();
            afterAction(r, QStringLiteral("pick #%1, %2").arg(i).arg(what));
        }
    }

    // ------------------------------------------------------------ checks

    // What the sweep itself wrote into a box is the user's text, not a result.
    void remember(const Ref& r)
    {
        kit::Control* c = find(r);
        if (c) m_written[c->widget()] = c->displayText();
    }

    void afterAction(const Ref& r, const QString& action)
    {
        ++m_actions;
        for (const kit::CapturedMessage& m : kit::msgcapture::pending()) {
            if (!allowedTitles().count(m.title))
                finding(r, action,
                        QStringLiteral("a message box titled \"%1\": \"%2\"").arg(m.title, shortText(m.text)));
        }
        // After a message the user's action brought, the focus is in the
        // input to mend, its text selected (what code sets is no user's).
        const bool byUser = !action.startsWith(QLatin1String("set ")) && action != QLatin1String("open")
            && action != QLatin1String("reopen");
        if (byUser && !kit::msgcapture::pending().empty()) {
            const kit::CapturedMessage& m = kit::msgcapture::pending().back();
            if (!m_saidSeen) noteFocus();
            const QString fault = focusFault(r, action, m.text);
            if (!fault.isEmpty() && m_focusSeen.insert(m.text + QLatin1Char('|') + fault).second)
                m_focusFindings.push_back(Finding{m_name, r.describe(), action,
                                                  QStringLiteral("after \"%1\" %2").arg(shortText(m.text), fault)});
        }
        kit::msgcapture::clear();
        m_saidSeen = false;
        ++m_said;
        for (kit::Form* f : kit::forms::loadedForms()) checkTexts(f, r, action);
    }

    void checkTexts(kit::Form* f, const Ref& r, const QString& action)
    {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* c = dynamic_cast<kit::Control*>(w);
            if (!c || c->widget() != w) continue;
            const std::optional<QString> shown = shownText(c);
            if (!shown) continue;
            const QString& text = *shown;
            auto mine = m_written.find(w);
            const QString bad = m_watch.look(w, text, echoes());
            if (mine != m_written.end() && mine->second == text) continue;
            if (!bad.isEmpty())
                finding(
                    r, action,
                    QStringLiteral("%1.%2 shows %3: \"%4\"").arg(f->name(), refOf(c).describe(), bad, shortText(text)));
        }
    }

    QStringList echoes() const
    {
        QStringList e;
        for (const auto& [w, text] : m_written) e << text.trimmed();
        return e;
    }

    void checkLists(const QString& action)
    {
        for (kit::Form* f : kit::forms::loadedForms()) {
            for (kit::ListBox* lb : f->findChildren<kit::ListBox*>()) {
                for (const QString& item : lb->items()) {
                    const QString bad = badNumberIn(item, echoes());
                    if (!bad.isEmpty())
                        finding({}, action,
                                QStringLiteral("an item of %1.%2 shows %3: \"%4\"")
                                    .arg(f->name(), refOf(lb).describe(), bad, shortText(item)));
                }
            }
        }
    }

    // What is wrong with where the focus is after a message ("" if nothing):
    // it belongs in a text input the user can type into, its whole text
    // selected so that typing replaces it. Where no input exists to mend:
    // - a result asked for before anything is computed ("Нажмите сначала
    //   кнопку") names a button;
    // - a list to pick from whose text names none of its items is the input
    //   the message asks for: the focus may be there;
    // - the main calculator's messages are its keys' (its registers are
    //   set by its keys, not typed in to mend);
    // - in a window where no text box takes typing, a pick leaves the focus
    //   in the list picked, and any other action in one of its lists.
    QString focusFault(const Ref& acted, const QString& action, const QString& message) const
    {
        static const QRegularExpression computeFirst(QStringLiteral("выполните сначала расчет|нажмите сначала кнопку"),
                                                     QRegularExpression::CaseInsensitiveOption);
        if (computeFirst.match(message).hasMatch() || m_name == QStringLiteral("Форма1")) return {};
        QWidget* fw = m_focusSaid;
        kit::Control* c = kit::controlOf(fw);
        const bool here = c && c->form() && c->form()->name() == m_name;
        const auto isList = [&](const Ref& r) {
            return std::any_of(m_lists.begin(), m_lists.end(),
                               [&](const Ref& l) { return l.describe() == r.describe(); });
        };
        if (here && isList(refOf(c)) && !kit::editable(*c)) {
            const auto* cb = dynamic_cast<kit::ComboBox*>(c);
            const auto* lb = dynamic_cast<kit::ListBox*>(c);
            if ((cb && !cb->items().contains(cb->Text())) || (lb && lb->ListIndex() < 0)) return {};
        }
        if (!typingBoxes()) {
            const QString at = here ? refOf(c).describe() : QString();
            if (action.startsWith(QLatin1String("pick #")) && isList(acted)) {
                if (at == acted.describe()) return {};
                return QStringLiteral("the focus is on %1, not in the list picked, %2")
                    .arg(at.isEmpty() ? QStringLiteral("no control of the window") : at, acted.describe());
            }
            const std::vector<Ref> lists = pickLists();
            if (lists.empty() || (here && isList(refOf(c)))) return {};
            return QStringLiteral("the focus is on %1, not in a list of the window")
                .arg(at.isEmpty() ? QStringLiteral("no control of the window") : at);
        }
        if (!c) return QStringLiteral("the focus is on no control");
        const QString where = (c->form() ? c->form()->name() + QLatin1Char('.') : QString()) + refOf(c).describe();
        const QLineEdit* line = dynamic_cast<kit::TextBox*>(c);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && cb->lineEdit()) line = cb->lineEdit();
        if (!line || !kit::editable(*c)) return QStringLiteral("the focus is on %1, which takes no typing").arg(where);
        if (!m_selectedSaid)
            return QStringLiteral("the focus is in %1, its text \"%2\" not selected")
                .arg(where, shortText(line->text()));
        return {};
    }

    // Whether a text box or area of the window takes typing now.
    bool typingBoxes() const
    {
        kit::Form* f = kit::forms::loaded(m_name);
        if (!f) return false;
        for (const Ref& r : m_inputs) {
            kit::Control* c = kit::findControl(*f, r.name, r.index);
            if (c && !dynamic_cast<kit::ComboBox*>(c) && c->widget()->isVisible() && kit::editable(*c)) return true;
        }
        return false;
    }

    // The window's lists to pick from that show now.
    std::vector<Ref> pickLists() const
    {
        std::vector<Ref> lists;
        kit::Form* f = kit::forms::loaded(m_name);
        if (!f) return lists;
        for (const Ref& r : m_lists) {
            kit::Control* c = kit::findControl(*f, r.name, r.index);
            if (c && c->widget()->isVisible() && c->widget()->isEnabled()) lists.push_back(r);
        }
        return lists;
    }

    void finding(const Ref& r, const QString& action, const QString& what)
    {
        // One report for each fault, with the first action that showed it.
        if (!m_seen.insert(what).second) return;
        m_findings.push_back(Finding{m_name, r.describe(), action, what});
    }

    static QString shortText(const QString& t)
    {
        QString s = t.size() > 24 ? t.left(20) + QStringLiteral("…(%1)").arg(t.size()) : t;
        s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        for (QChar& ch : s)
            if (ch.unicode() < 32 || ch.unicode() == 127) ch = QChar(u'·');
        return s;
    }

    QString m_name;
    std::vector<Ref> m_inputs, m_buttons, m_closing, m_choices, m_lists, m_boxes;
    size_t m_nextButton = 0;
    std::map<QWidget*, QString> m_written;
    TextWatch m_watch;
    std::set<QString> m_printing, m_seen;
    std::vector<Finding> m_findings;
    int m_actions = 0;

public:
    void noteFocus()
    {
        m_focusSaid = QApplication::focusWidget();
        kit::Control* c = kit::controlOf(m_focusSaid);
        const QLineEdit* line = dynamic_cast<kit::TextBox*>(c);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && cb->lineEdit()) line = cb->lineEdit();
        m_selectedSaid = line && line->selectionStart() <= 0 && line->selectionLength() == line->text().size();
    }

    // Where the last message left the focus, and whether its text was
    // selected, once the step that said it was over.
    QPointer<QWidget> m_focusSaid;
    bool m_selectedSaid = false;
    bool m_saidSeen = false;
    int m_said = 0;  // messages said, and judged
    // Where the focus was wrong after a message, once for each message and fault.
    std::vector<Finding> m_focusFindings;

private:
    std::set<QString> m_focusSeen;
};

QStringList windowsToSweep()
{
    QStringList names = kit::forms::classNames();
    const QString only = qEnvironmentVariable("TORVIN_SWEEP_WINDOWS");
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString& n) { return !wanted.contains(n); }),
                    names.end());
    }
    const QStringList except = qEnvironmentVariable("TORVIN_SWEEP_EXCEPT").split(QLatin1Char(','), Qt::SkipEmptyParts);
    names.erase(std::remove_if(names.begin(), names.end(), [&](const QString& n) { return except.contains(n); }),
                names.end());
    return names;
}

// ---------------------------------------------------------------- stale results

// A list text that names none of its items gives no result. For each list
// with an edit field, the results of an item are the boxes and labels whose
// numbers follow the item picked (they read otherwise for other items); once
// the list's text names no item, shortened with Backspace or pasted, none of
// them may still show the item's numbers. A text that reads as a number may
// be a value the window takes as typed (a density, a thickness): it gives
// that value's results, which are other numbers, so the check holds there
// too, whether the window says the text is wrong or not. A window computing
// on a button shows no result that follows a pick.
namespace stale {

struct Finding {
    QString list, edit, box, text;
};

// The numbers the window's visible boxes and labels show, by control. Other
// lists are choices, and boxes the user types numbers into are inputs (an
// item may fill them with its defaults), not results; a caption without a
// digit is no number.
std::map<QString, QString> numbersShown(kit::Form* f, const std::set<QString>& inputs)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    std::map<QString, QString> texts;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (!c || c->widget() != w || !w->isVisible() || dynamic_cast<kit::ComboBox*>(c)) continue;
        const QString name = refOf(c).describe();
        if (inputs.count(name)) continue;
        if (const auto t = shownText(c); t && t->contains(digit)) texts[name] = *t;
    }
    return texts;
}

kit::Form* openFresh(const QString& window)
{
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
    kit::Form* f = kit::forms::instance(window);
    if (!f) return nullptr;
    f->Show();
    settle();
    f = kit::forms::loaded(window);
    return f && f->isVisible() ? f : nullptr;
}

// The text boxes of a freshly opened window that take a typed digit.
std::set<QString> inputsOf(kit::Form* f)
{
    const QString window = f->name();
    std::vector<Ref> boxes;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<kit::TextBox*>(w); t && usable(t) && !t->isReadOnly()) boxes.push_back(refOf(t));
    std::set<QString> inputs;
    for (const Ref& r : boxes) {
        kit::Form* now = kit::forms::loaded(window);
        auto* t = now ? dynamic_cast<kit::TextBox*>(kit::findControl(*now, r.name, r.index)) : nullptr;
        if (!t || !usable(t)) continue;
        focus(t);
        if (!(now = kit::forms::loaded(window))
            || !(t = dynamic_cast<kit::TextBox*>(kit::findControl(*now, r.name, r.index))))
            continue;
        const QString before = t->Text();
        t->end(false);
        kit::drive::typeChar(t, QChar(u'7'));
        settle();
        if (!(now = kit::forms::loaded(window))
            || !(t = dynamic_cast<kit::TextBox*>(kit::findControl(*now, r.name, r.index))))
            continue;
        if (t->Text() != before) inputs.insert(r.describe());
    }
    kit::msgcapture::clear();
    return inputs;
}

kit::ComboBox* listOf(const QString& window, const Ref& r)
{
    kit::Form* f = kit::forms::loaded(window);
    if (!f || !f->isVisible()) return nullptr;
    auto* cb = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, r.name, r.index));
    return cb && usable(cb) && cb->style() == kit::ComboBox::DropDownCombo ? cb : nullptr;
}

enum class Edit { Backspace, Paste };

// Each empty box the user types into given 1 (or another number), so that
// a window whose design values leave a box empty shows results too.
void fillEmptyInputs(kit::Form* f, const QString& fill = QStringLiteral("1"))
{
    std::vector<QPointer<QWidget>> boxes;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (dynamic_cast<kit::TextBox*>(w)) boxes.emplace_back(w);
    for (const QPointer<QWidget>& w : boxes) {
        auto* t = dynamic_cast<kit::TextBox*>(w.data());
        if (!t || !usable(t) || t->isReadOnly() || !t->Text().isEmpty()) continue;
        kit::invoke(t->form(), [&] { t->setText(fill); });
        settle();
    }
    kit::msgcapture::clear();
}

// Picks two other items and then the first, and edits the first's text so
// that it names no item; what still shows the first item's numbers.
std::vector<Finding> check(const QString& window, const Ref& r, const std::set<QString>& inputs, Edit edit, bool fill,
                           bool& checked)
{
    checked = false;
    kit::Form* f = openFresh(window);
    if (!f) return {};
    if (fill) fillEmptyInputs(f);
    auto pickAndLook = [&](int i) -> std::optional<std::map<QString, QString>> {
        kit::ComboBox* cb = listOf(window, r);
        if (!cb || i >= cb->count()) return std::nullopt;
        focus(cb);
        if (!(cb = listOf(window, r))) return std::nullopt;
        cb->userPick(i);
        settle();
        kit::Form* f = kit::forms::loaded(window);
        if (!f || !f->isVisible()) return std::nullopt;
        return numbersShown(f, inputs);
    };
    kit::ComboBox* cb = listOf(window, r);
    if (!cb || cb->count() < 2) return {};
    const int last = cb->count() - 1;
    const auto second = pickAndLook(1), other = pickAndLook(last), first = pickAndLook(0);
    if (!second || !other || !first) return {};
    std::map<QString, QString> results;
    for (const auto& shown : *first) {
        auto differs = [&](const std::map<QString, QString>& o) {
            auto it = o.find(shown.first);
            return it == o.end() || it->second != shown.second;
        };
        if (differs(*second) || differs(*other)) results.insert(shown);
    }
    if (!(cb = listOf(window, r))) return {};
    const QString item = cb->List(0);
    const QStringList items = cb->items();
    QString text;
    if (edit == Edit::Backspace) {
        if (item.isEmpty()) return {};
        text = item.chopped(1);
        if (items.contains(text)) return {};
        focus(cb);
        if (!(cb = listOf(window, r))) return {};
        cb->lineEdit()->end(false);
        kit::drive::typeChar(cb, QChar(u'\b'));
    } else {
        // Letters only: no number a window could take as typed.
        text = QStringLiteral("Ъ");
        if (items.contains(text)) return {};
        kit::invoke(cb->form(), [&] { cb->setText(text); });
    }
    settle();
    kit::msgcapture::clear();
    if (!(cb = listOf(window, r)) || cb->Text() != text) return {};
    checked = true;
    f = kit::forms::loaded(window);
    const std::map<QString, QString> now = numbersShown(f, inputs);
    std::vector<Finding> found;
    for (const auto& [box, shown] : results) {
        auto it = now.find(box);
        if (it != now.end() && it->second == shown)
            found.push_back({r.describe(),
                             edit == Edit::Backspace ? QStringLiteral("Backspace") : QStringLiteral("paste"), box,
                             shown});
    }
    return found;
}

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
    kit::setProgramFolder(programFolder);
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
}

}  // namespace stale

TEST(BadInputSweep, AListTextOfNoItemLeavesNoResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";
    // Lists, or boxes beside a list, that legitimately keep their text.
    const std::map<QString, const char*> allowed = {
        {QStringLiteral("Форма42.N"),
         "takes a size typed in the items' layout; the next change of the count or length computes it, "
         "and one that does not follow the layout is answered with a message"},
        {QStringLiteral("Форма45.Комбо1.Метка14"), "a caption of an input, not a result"},
        {QStringLiteral("Форма45.Комбо1.Метка_13"), "a caption of an input, not a result"},
        {QStringLiteral("Форма45.Комбо2.Текст9"),
         "the leg a picked wall sets is an input of the computation, kept for a typed wall as the edges are"},
        {QStringLiteral("Rez_Vid.Комбо1"), "takes a typed title, which the copy puts over the topic's text"},
    };

    int lists = 0, edits = 0;
    std::vector<std::pair<QString, stale::Finding>> all;
    stale::eachWindowFresh(names, [&](const QString& name, kit::Form* f) {
        std::vector<Ref> refs;
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* cb = dynamic_cast<kit::ComboBox*>(w);
            if (cb && cb->style() == kit::ComboBox::DropDownCombo && usable(cb)) refs.push_back(refOf(cb));
        }
        if (refs.empty()) return;
        const std::set<QString> inputs = stale::inputsOf(f);
        for (size_t place = 0; place < refs.size(); ++place) {
            const Ref& r = refs[place];
            if (allowed.count(name + QLatin1Char('.') + r.describe())) continue;
            ++lists;
            size_t k = 0;
            for (bool fill : {false, true}) {
                for (stale::Edit e : {stale::Edit::Backspace, stale::Edit::Paste}) {
                    if (!sampled(k++, place)) continue;
                    bool checked = false;
                    for (stale::Finding& s : stale::check(name, r, inputs, e, fill, checked))
                        all.emplace_back(name, std::move(s));
                    edits += checked;
                }
            }
        }
    });
    std::printf("[ stale    ] %d lists with an edit field, %d edits naming no item\n", lists, edits);
    std::fflush(stdout);

    std::set<QString> reported;
    for (const auto& [window, s] : all) {
        if (allowed.count(window + QLatin1Char('.') + s.list + QLatin1Char('.') + s.box)) continue;
        const QString what = QStringLiteral("%1.%2, %3 to a text of no item: %4 still shows \"%5\"")
                                 .arg(window, s.list, s.edit, s.box, s.text);
        if (reported.insert(what).second) ADD_FAILURE() << what.toStdString();
    }
}

// ---------------------------------------------------------------- failed inputs

// A computation that fails, with a message or without, leaves none of the
// results of the earlier inputs beside the text that failed. For each box
// the user types a number into (and each list with an edit field), the
// results of the box are the window's declared results, and the numbers its
// other boxes and labels show, whose text follows its value: the box is
// given another good value (a digit appended, another item picked) and what
// changed with it is its results (results that need only other inputs
// rightly stay). A result left out of the declaration is reported as such.
// Then the box is given a
// text no computation can read, typed and pasted: none of those results may
// still show the text of the good value. A window computing on a button
// ("Считать") keeps its results until the button is pressed: it is checked
// after a press.
namespace failed {

struct Finding {
    QString box, how, result, text;
    bool undeclared = false;  // the result is not among the window's declared ones
};

// How a text that fails enters the box.
struct Entry {
    const char* how;
    enum { TypedOver, TypedAfter, PastedOver } route;
    QString text;
};

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> all = [] {
        const QString sign(kit::decimalSign());
        const QString other = sign == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
        return std::vector<Entry>{
            {"Backspace over the text", Entry::TypedOver, QString()},
            {"\"-\" typed over the text", Entry::TypedOver, QStringLiteral("-")},
            {"the decimal sign typed over the text", Entry::TypedOver, sign},
            {"the other decimal sign and 5 typed after the text", Entry::TypedAfter, other + QStringLiteral("5")},
            {"\"-\" pasted over the text", Entry::PastedOver, QStringLiteral("-")},
            {"12 with the other decimal sign pasted over the text", Entry::PastedOver,
             QStringLiteral("12") + other + QStringLiteral("5")},
        };
    }();
    return all;
}

QLineEdit* lineOf(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return t;
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->lineEdit();
    return nullptr;
}

kit::Control* boxOf(const QString& window, const Ref& r)
{
    kit::Form* f = kit::forms::loaded(window);
    if (!f || !f->isVisible()) return nullptr;
    kit::Control* c = kit::findControl(*f, r.name, r.index);
    return c && usable(c) && lineOf(c) ? c : nullptr;
}

// The window's compute buttons, when it computes on a button.
std::vector<Ref> computeButtons(kit::Form* f)
{
    static const QStringList captions = {QStringLiteral("Считать"), QStringLiteral("Развертка"),
                                         QStringLiteral("Результат")};
    std::vector<Ref> buttons;
    for (auto* b : f->findChildren<kit::CommandButton*>())
        if (captions.contains(b->Caption())) buttons.push_back(refOf(b));
    return buttons;
}

// Clicks each of the controls that is there and usable.
void press(const QString& window, const std::vector<Ref>& buttons)
{
    for (const Ref& r : buttons) {
        kit::Form* f = kit::forms::loaded(window);
        kit::Control* b = f && f->isVisible() ? kit::findControl(*f, r.name, r.index) : nullptr;
        if (b && usable(b)) {
            click(b);
            settle();
        }
    }
}

// Types the text into the box, over its whole text or after it.
bool typeInto(const QString& window, const Ref& r, const QString& text, bool over)
{
    kit::Control* c = boxOf(window, r);
    if (!c) return false;
    focus(c);
    if (!(c = boxOf(window, r))) return false;
    if (over) lineOf(c)->selectAll();
    else lineOf(c)->end(false);
    const QString keys = text.isEmpty() ? QStringLiteral("\b") : text;
    for (QChar ch : keys) {
        if (!(c = boxOf(window, r))) return false;
        kit::drive::typeChar(c, ch);
    }
    settle();
    return true;
}

// A good value other than the design one, and the results it gives.
struct Good {
    QString text;
    std::map<QString, QString> results;
};

// The results a window shows, by control: the texts of the results it
// declares (kit/results.h), and every number its other visible boxes and
// labels show (what is not an input): a result left out of the declaration
// is judged too, as undeclared.
std::map<QString, QString> resultsShown(kit::Form* f, const std::set<QString>& inputs)
{
    std::map<QString, QString> texts = stale::numbersShown(f, inputs);
    for (const kit::Results* set : f->resultSets()) {
        for (kit::Control* c : set->controls()) {
            if (!c->widget()->isVisible()) continue;
            if (const auto t = shownText(c); t && !t->isEmpty()) texts[refOf(c).describe()] = *t;
        }
    }
    return texts;
}

// Whether the window declares the control among its results.
bool declared(kit::Form* f, const QString& box)
{
    for (const kit::Results* set : f->resultSets())
        for (kit::Control* c : set->controls())
            if (refOf(c).describe() == box) return true;
    return false;
}

// Whether the window declares no result at all (no set, or sets without
// controls): all it shows is judged as undeclared.
bool declaresNone(kit::Form* f)
{
    for (const kit::Results* set : f->resultSets())
        if (!set->controls().empty()) return false;
    return true;
}

// Clicks the choices (options, check boxes) that set the window up.
void choose(const QString& window, const std::vector<Ref>& choices)
{
    press(window, choices);
    kit::msgcapture::clear();
}

// The window opened afresh, set up by the choices, its empty boxes filled;
// the box given the `attempt`-th other good value. Nullopt when that gives
// no result of the box or a message.
std::optional<Good> giveOtherValue(const QString& window, const Ref& r, const std::set<QString>& inputs,
                                   const std::vector<Ref>& button, int attempt, const std::vector<Ref>& setup,
                                   const QString& fill)
{
    kit::Form* f = stale::openFresh(window);
    if (!f) return std::nullopt;
    choose(window, setup);
    if (!(f = kit::forms::loaded(window))) return std::nullopt;
    stale::fillEmptyInputs(f, fill);
    press(window, button);
    kit::msgcapture::clear();
    if (!(f = kit::forms::loaded(window))) return std::nullopt;
    const std::map<QString, QString> before = resultsShown(f, inputs);
    kit::Control* c = boxOf(window, r);
    if (!c) return std::nullopt;
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
        // Another item: the second, the last, the first.
        const int picks[] = {1, cb->count() - 1, 0};
        if (attempt >= 3 || picks[attempt] < 0 || picks[attempt] >= cb->count()
            || cb->List(picks[attempt]) == cb->Text())
            return std::nullopt;
        focus(cb);
        if (!(c = boxOf(window, r))) return std::nullopt;
        static_cast<kit::ComboBox*>(c)->userPick(picks[attempt]);
        settle();
    } else {
        // A digit appended, or the last character replaced by one.
        if (attempt == 0) {
            if (!typeInto(window, r, QStringLiteral("1"), false)) return std::nullopt;
        } else if (attempt == 1) {
            if (!typeInto(window, r, QStringLiteral("\b2"), false)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    press(window, button);
    const bool told = !kit::msgcapture::pending().empty();
    kit::msgcapture::clear();
    if (told || !(f = kit::forms::loaded(window)) || !(c = boxOf(window, r))) return std::nullopt;
    Good good{c->displayText(), {}};
    for (const auto& [box, shown] : resultsShown(f, inputs)) {
        auto it = before.find(box);
        if (it == before.end() || it->second != shown) good.results.insert({box, shown});
    }
    if (good.results.empty()) return std::nullopt;
    return good;
}

std::optional<Good> goodValue(const QString& window, const Ref& r, const std::set<QString>& inputs,
                              const std::vector<Ref>& button, const std::vector<Ref>& setup = {},
                              const QStringList& fills = {QStringLiteral("1")})
{
    for (const QString& fill : fills)
        for (int attempt = 0; attempt < 3; ++attempt)
            if (auto good = giveOtherValue(window, r, inputs, button, attempt, setup, fill)) return good;
    return std::nullopt;
}

std::vector<Finding> check(const QString& window, const Ref& r, size_t place, const std::set<QString>& inputs,
                           const std::vector<Ref>& button, int& checked)
{
    std::vector<Finding> found;
    for (size_t k = 0; k < entries().size(); ++k) {
        if (!sampled(k, place)) continue;
        const Entry& e = entries()[k];
        const std::optional<Good> good = goodValue(window, r, inputs, button);
        if (!good) return found;
        QString expected = e.text;
        if (e.route == Entry::TypedAfter) expected = good->text + e.text;
        // What the window shows while each message is up.
        std::vector<std::map<QString, QString>> atMessages;
        kit::msgcapture::setObserver([&](const kit::CapturedMessage&) {
            if (kit::Form* f = kit::forms::loaded(window)) atMessages.push_back(resultsShown(f, inputs));
        });
        struct Unobserve {
            ~Unobserve() { kit::msgcapture::setObserver({}); }
        } unobserve;
        if (e.route == Entry::PastedOver) {
            kit::Control* c = boxOf(window, r);
            if (!c) continue;
            focus(c);
            if (!(c = boxOf(window, r))) continue;
            lineOf(c)->selectAll();
            atMessages.clear();
            const bool windowsKey =
                c->form() && kit::menuTakesKey(*c->form(), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
            kit::drive::enterBy(c, windowsKey ? kit::drive::Route::ShiftInsert : kit::drive::Route::CtrlV, e.text);
            settle();
        } else if (!typeInto(window, r, e.text, e.route == Entry::TypedOver)) {
            continue;
        }
        kit::Control* c = boxOf(window, r);
        // A box that refused the text, or put something else in its place,
        // holds no failed input.
        if (!c || c->displayText() != expected) {
            kit::msgcapture::clear();
            continue;
        }
        // A window computing on a button keeps its results until the press.
        if (!button.empty()) atMessages.clear();
        press(window, button);
        kit::msgcapture::clear();
        ++checked;
        kit::Form* f = kit::forms::loaded(window);
        if (!f || !f->isVisible()) continue;
        // A result is emptied before the message shows, not after.
        std::vector<std::pair<QString, std::map<QString, QString>>> looks;
        for (auto& m : atMessages) looks.emplace_back(QStringLiteral(" while the message shows"), std::move(m));
        looks.emplace_back(QString(), resultsShown(f, inputs));
        for (const auto& [when, shownThen] : looks) {
            for (const auto& [box, shown] : good->results) {
                auto it = shownThen.find(box);
                if (it != shownThen.end() && it->second == shown)
                    found.push_back({r.describe(), QString::fromLatin1(e.how) + when, box, shown, !declared(f, box)});
            }
        }
    }
    return found;
}

}  // namespace failed

namespace failed {

// Boxes, and results of a box, that legitimately keep their text beside a
// text of the box that fails ("window.box" and "window.box.result").
const std::map<QString, const char*>& allowed()
{
    static const std::map<QString, const char*> all = {
        {QStringLiteral("Rez_Vid.Комбо1"), "takes a typed title, which the copy puts over the topic's text"},
        {QStringLiteral("Форма42.N"),
         "takes a size typed in the items' layout without computing; the next change of the count or length "
         "computes it, and one that does not follow the layout empties the results"},
        {QStringLiteral("Форма45.Комбо1.Текст4"), "the bevel angle a picked joint sets is an input, not a result"},
        {QStringLiteral("Форма45.Комбо2.Текст9"),
         "the leg a picked wall sets is an input of the computation, kept for a typed wall as the edges are"},
    };
    return all;
}

bool isAllowed(const QString& window, const QString& box, const QString& result = {})
{
    QString key = window + QLatin1Char('.') + box;
    if (!result.isEmpty()) key += QLatin1Char('.') + result;
    return allowed().count(key) > 0;
}

// The boxes of a freshly opened window the checks enter texts into: the
// text boxes that take a typed digit and the lists with an edit field.
std::vector<Ref> boxesOf(kit::Form* f, const std::set<QString>& inputs)
{
    std::vector<Ref> refs;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (!c || c->widget() != w || !usable(c)) continue;
        auto* cb = dynamic_cast<kit::ComboBox*>(c);
        if (cb ? cb->style() == kit::ComboBox::DropDownCombo
               : dynamic_cast<kit::TextBox*>(c) && inputs.count(refOf(c).describe()))
            refs.push_back(refOf(c));
    }
    return refs;
}

// Prints the windows swept that declare no results (judged by a guess).
void reportUndeclared(const QStringList& undeclared, int windows)
{
    std::printf("[ declared ] %d of %d windows declare their results", windows - int(undeclared.size()), windows);
    if (!undeclared.isEmpty())
        std::printf("; these declare none, and every number they show is judged as undeclared: %s",
                    qPrintable(undeclared.join(QStringLiteral(", "))));
    std::printf("\n");
    std::fflush(stdout);
}

void report(const std::vector<std::pair<QString, Finding>>& all)
{
    std::set<QString> reported;
    for (const auto& [window, s] : all) {
        if (isAllowed(window, s.box, s.result)) continue;
        const QString what =
            QStringLiteral("%1.%2, %3: %4 still shows \"%5\"%6")
                .arg(window, s.box, s.how, s.result, s.text,
                     s.undeclared ? QStringLiteral(" (a result the window does not declare)") : QString());
        if (reported.insert(what).second) ADD_FAILURE() << what.toStdString();
    }
}

}  // namespace failed

TEST(BadInputSweep, AFailedInputLeavesNoEarlierResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";

    kit::clearClipboard();
    int boxes = 0, entered = 0;
    QStringList undeclared;
    std::vector<std::pair<QString, failed::Finding>> all;
    stale::eachWindowFresh(names, [&](const QString& name, kit::Form* f) {
        if (failed::declaresNone(f)) undeclared << name;
        const std::vector<Ref> button = failed::computeButtons(f);
        const std::set<QString> inputs = stale::inputsOf(f);
        size_t place = 0;
        for (const Ref& r : failed::boxesOf(f, inputs)) {
            if (failed::isAllowed(name, r.describe())) continue;
            ++boxes;
            for (failed::Finding& s : failed::check(name, r, place++, inputs, button, entered))
                all.emplace_back(name, std::move(s));
        }
    });
    kit::clearClipboard();
    std::printf("[ failed   ] %d boxes, %d failing texts entered\n", boxes, entered);
    failed::reportUndeclared(undeclared, int(names.size()));
    failed::report(all);
}

// ---------------------------------------------------------------- range messages

// A number out of range, or one that disagrees with another input (a wall
// thicker than half its diameter, a size smaller than its hole), is answered
// with a message, and the failure rule holds for it as for a text that does
// not read: at the moment the message shows, and after it, none of the
// box's results may still show the text of an earlier value. Each box is
// given another good value, as above, and then a number typed over its
// text, key by key as a user types it; a message at any key is checked
// against the good value's results and against what they showed at the
// last key that raised no message ("10000" typed over a wall shows the
// message at "100" beside the results of "10" when the window reports
// before it empties). The few generic numbers below reach the range and
// consistency checks from whichever box they are typed into: a tiny size
// falls below its hole, a huge wall exceeds half its diameter, 90 and 180
// are the bounds of angles. Every message the pass reaches is listed.
namespace range {

struct Value {
    const char* what;
    QString text;
};

const std::vector<Value>& values()
{
    static const std::vector<Value> all = [] {
        const QString sign(kit::decimalSign());
        return std::vector<Value>{
            {"zero", QStringLiteral("0")},
            {"negative", QStringLiteral("-1")},
            // Odd: a count that must be even (the segments of a bend).
            {"odd", QStringLiteral("7")},
            {"tiny", QStringLiteral("0") + sign + QStringLiteral("001")},
            {"right angle", QStringLiteral("90")},
            {"straight angle", QStringLiteral("180")},
            {"large", QStringLiteral("10000")},
            {"huge", QStringLiteral("1000000")},
        };
    }();
    return all;
}

// A message the pass reached, and the first entry that reached it.
struct Reached {
    QString box, text;
};

struct Pass {
    std::vector<std::pair<QString, failed::Finding>> findings;
    std::map<std::pair<QString, QString>, Reached> messages;  // (window, message) -> how
    int entered = 0, told = 0;
};

QString oneLine(QString t)
{
    t.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.simplified();
}

// What one entry does to the box: true when the box then holds what was
// meant (a box that refused a key holds another number, reached by another
// entry).
using Enter = std::function<bool(int& messages, std::map<QString, QString>& quiet)>;

// The box given another good value, then the entry; what the box's results
// show at each message the entry raises, and after the last if it raised
// one, checked against the good value's results and the quiet ones.
// Messages of keys typed into a window computing on a button do not count:
// such a window keeps its results until the press.
void attempt(const QString& window, const Ref& r, const std::set<QString>& inputs, const std::vector<Ref>& button,
             const std::vector<Ref>& setup, Pass& pass, const QString& how, bool typed, const Enter& enter,
             bool& noGood)
{
    // Empty sizes filled with 10 where 1 gives no result (an inner diameter
    // of 1 beside an outer one of 1).
    const std::optional<failed::Good> good =
        failed::goodValue(window, r, inputs, button, setup, {QStringLiteral("1"), QStringLiteral("10")});
    if (!good) {
        noGood = true;
        return;
    }
    std::map<QString, QString> quiet = good->results;
    struct Look {
        std::map<QString, QString> shown, quiet;
    };
    std::vector<Look> atMessages;
    int messages = 0;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage& m) {
        ++messages;
        kit::Control* c = failed::boxOf(window, r);
        pass.messages.try_emplace({window, m.text}, Reached{r.describe(), c ? c->displayText() : QString()});
        if (kit::Form* f = kit::forms::loaded(window)) atMessages.push_back({failed::resultsShown(f, inputs), quiet});
    });
    struct Unobserve {
        ~Unobserve() { kit::msgcapture::setObserver({}); }
    } unobserve;
    int before = messages;
    if (!enter(messages, quiet)) {
        kit::msgcapture::clear();
        return;
    }
    bool toldAtLast = messages != before;
    if (!button.empty()) {
        if (typed) atMessages.clear();
        before = messages;
        failed::press(window, button);
        toldAtLast = toldAtLast || messages != before;
    }
    kit::msgcapture::clear();
    ++pass.entered;
    pass.told += !atMessages.empty();
    kit::Form* f = kit::forms::loaded(window);
    if (!f || !f->isVisible()) return;
    if (toldAtLast) atMessages.push_back({failed::resultsShown(f, inputs), quiet});
    for (size_t i = 0; i < atMessages.size(); ++i) {
        const Look& look = atMessages[i];
        const bool after = toldAtLast && i + 1 == atMessages.size();
        const QString when = after ? QString() : QStringLiteral(" while a message shows");
        for (const auto& [box, shown] : look.shown) {
            const bool undeclared = !failed::declared(f, box);
            if (auto g = good->results.find(box); g != good->results.end() && g->second == shown) {
                pass.findings.push_back({window, {r.describe(), how + when, box, shown, undeclared}});
            } else if (auto q = look.quiet.find(box); q != look.quiet.end() && q->second == shown) {
                pass.findings.push_back(
                    {window,
                     {r.describe(), how + when + QStringLiteral(" (the result of a shorter number)"), box, shown,
                      undeclared}});
            }
        }
    }
}

// Items of a list picked, at most this many, evenly, first and last
// included: a pick of a size reaches the same checks a typed one does.
constexpr int kPicksPerList = 6;

void check(const QString& window, const Ref& r, size_t place, const std::set<QString>& inputs,
           const std::vector<Ref>& button, const std::vector<Ref>& setup, Pass& pass)
{
    using failed::boxOf;
    bool noGood = false;
    for (size_t k = 0; k < values().size(); ++k) {
        if (!sampled(k, place)) continue;
        const Value& v = values()[k];
        const Enter typeOver = [&](int& messages, std::map<QString, QString>& quiet) {
            kit::Control* c = boxOf(window, r);
            if (!c) return false;
            focus(c);
            if (!(c = boxOf(window, r))) return false;
            failed::lineOf(c)->selectAll();
            std::map<QString, QString> good = quiet;
            const int start = messages;
            for (QChar ch : v.text) {
                if (!(c = boxOf(window, r))) return false;
                const int before = messages;
                kit::drive::typeChar(c, ch);
                settle();
                kit::Form* f = kit::forms::loaded(window);
                const bool quietKey = messages == before;
                // A longer number computed again: a refused prefix ("1" of
                // "180") is not what the entry ends in.
                if (quietKey && button.empty()) messages = start;
                if (quietKey && button.empty() && f) {
                    // A key that raised no message: what the results show
                    // now is what the next message must not stand beside.
                    quiet.clear();
                    for (const auto& [box, shown] : failed::resultsShown(f, inputs))
                        if (good.count(box)) quiet.insert({box, shown});
                }
            }
            c = boxOf(window, r);
            return c && c->displayText() == v.text;
        };
        attempt(window, r, inputs, button, setup, pass, QStringLiteral("%1 typed over the text").arg(v.text), true,
                typeOver, noGood);
        if (noGood) return;
    }
    kit::Control* c = boxOf(window, r);
    auto* cb = dynamic_cast<kit::ComboBox*>(c);
    if (!cb || cb->count() == 0) return;
    const int count = cb->count();
    std::set<int> picks;
    for (int k = 0; k < std::min(count, kPicksPerList); ++k)
        picks.insert(count <= kPicksPerList ? k : int(qint64(k) * (count - 1) / (kPicksPerList - 1)));
    for (int i : picks) {
        QString item;
        const Enter pick = [&](int&, std::map<QString, QString>&) {
            auto* cb = dynamic_cast<kit::ComboBox*>(boxOf(window, r));
            if (!cb || i >= cb->count()) return false;
            item = cb->List(i);
            focus(cb);
            if (!(cb = dynamic_cast<kit::ComboBox*>(boxOf(window, r)))) return false;
            cb->userPick(i);
            settle();
            return true;
        };
        if (auto* now = dynamic_cast<kit::ComboBox*>(boxOf(window, r))) item = now->List(i);
        attempt(window, r, inputs, button, setup, pass, QStringLiteral("item \"%1\" picked").arg(item), false, pick,
                noGood);
        if (noGood) return;
    }
}

}  // namespace range

TEST(BadInputSweep, ARangeMessageLeavesNoEarlierResult)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";

    QElapsedTimer clock;
    clock.start();
    kit::clearClipboard();
    int boxes = 0;
    QStringList undeclared;
    range::Pass pass;
    stale::eachWindowFresh(names, [&](const QString& name, kit::Form* f) {
        if (failed::declaresNone(f)) undeclared << name;
        const std::vector<Ref> button = failed::computeButtons(f);
        std::vector<Ref> choices;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (auto* c = dynamic_cast<kit::Control*>(w); c && c->widget() == w && usable(c)
                && (dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c)))
                choices.push_back(refOf(c));
        // The boxes of the window as it opens, then those a choice brings
        // up (a pipe's inner diameter, a figure's sizes), with that choice
        // made.
        std::set<QString> swept;
        for (size_t k = 0; k <= choices.size(); ++k) {
            std::vector<Ref> setup;
            if (k > 0) {
                setup.push_back(choices[k - 1]);
                if (!(f = stale::openFresh(name))) return;
                failed::choose(name, setup);
                if (!(f = kit::forms::loaded(name))) return;
            }
            const std::set<QString> inputs = stale::inputsOf(f);
            std::vector<Ref> refs = failed::boxesOf(kit::forms::loaded(name), inputs);
            for (const Ref& r : refs) {
                if (!swept.insert(r.describe()).second || failed::isAllowed(name, r.describe())) continue;
                ++boxes;
                range::check(name, r, swept.size(), inputs, button, setup, pass);
            }
            if (!(f = stale::openFresh(name))) return;
        }
    });
    kit::clearClipboard();
    std::printf("[ range    ] %d boxes, %d numbers entered, %d answered with a message, in %lld ms\n", boxes,
                pass.entered, pass.told, (long long)clock.elapsed());
    // The messages reached: the range and consistency messages first, then
    // the windows where a number reached the input-error message.
    const QString inputError = Модуль1::ТекстОшибкиВвода();
    for (bool inputErrors : {false, true}) {
        for (const auto& [key, how] : pass.messages) {
            if ((key.second == inputError) != inputErrors) continue;
            std::printf(
                "[ %s ] %s: \"%s\" (%s = %s)\n", inputErrors ? "input   " : "range   ", qPrintable(key.first),
                qPrintable(inputErrors ? QStringLiteral("the input-error message") : range::oneLine(key.second)),
                qPrintable(how.box), qPrintable(how.text));
        }
    }
    failed::reportUndeclared(undeclared, int(names.size()));
    failed::report(pass.findings);
}

// ---------------------------------------------------------------- impossible results

// No result a part cannot have is shown: a negative size or mass, a number
// of 1E+12 or more (a tangent at 90°), or no number at all. Each box the
// user types a number into (and each list with an edit field) is given, in
// turn, from the sweep's good inputs (the design values, empty boxes filled
// with 1, under each setup: a choice, a list item, a menu command made),
// the numbers that reach the bounds of geometry: 0, a negative, 1, an odd
// count, half and the whole of each other input, just below and above them,
// and far from them (a wall against its diameter, a hole against its part,
// an edited blank against its part), the bounds of angles and an angle past
// a full turn. The results judged are the declared ones and every other
// number a box or label shows that differs from what it showed for the good
// inputs (it follows the input), except the results a window declares
// signed. A number the box reads that empties a result without a message is
// a refusal that does not say why.
namespace impossible {

// The probe is shared with the tests that type the bounds of geometry.
using impossible_results::impossibleIn;

// Boxes whose text a result repeats as typed, not as a size it computes
// with ("window.box"): what they hold is the user's own word.
const std::map<QString, const char*>& repeatedAsTyped()
{
    static const std::map<QString, const char*> all = {
        {QStringLiteral("Shtifty.Комбо2"), "the coating, which the designation repeats as typed"},
    };
    return all;
}

// The other inputs whose neighbours a box is given, at most this many: a
// window with many inputs gets those that follow the box in the window's
// order (a wall after its diameter, a hole after its part), so that its
// boxes together still meet the neighbours of most others.
constexpr int kNeighbourSources = 4;

// The values a box is given: the shared table, for the other inputs that
// follow the box in the window's order, at most kNeighbourSources of them
// that are sizes.
QStringList valuesFor(const Ref& r, const std::vector<std::pair<Ref, QString>>& start)
{
    size_t at = 0;
    while (at < start.size() && start[at].first.describe() != r.describe()) ++at;
    std::vector<double> others;
    for (size_t k = 1; k < start.size() && others.size() < size_t(kNeighbourSources); ++k) {
        double v = 0;
        if (kit::tryParseNumber(start[(at + k) % start.size()].second, &v) && v > 0 && v < 1e9) others.push_back(v);
    }
    return impossible_results::boundValues(others);
}

// A step that sets the window up before the boxes are given their values:
// an option or check box clicked, an item of a list picked (a variant, a
// kind of development), a command of the window's menu (a solid).
struct Step {
    enum Kind { Click, Pick, Command } kind;
    Ref ref;
    int item = -1;
    QStringList path;  // a command's menus from the bar, and its own name
    QString caption;
};
using Setup = std::vector<Step>;

QString describe(const Setup& setup)
{
    QStringList steps;
    for (const Step& s : setup) {
        if (s.kind == Step::Click) steps << s.ref.describe() + QStringLiteral(" clicked");
        else if (s.kind == Step::Pick) steps << QStringLiteral("%1 \"%2\"").arg(s.ref.describe(), s.caption);
        else steps << QStringLiteral("menu \"%1\"").arg(s.caption);
    }
    return steps.join(QStringLiteral(", "));
}

kit::Menu* menuAt(kit::Form* f, const QStringList& path)
{
    const std::vector<kit::Menu*>* items = &f->menus();
    kit::Menu* found = nullptr;
    for (const QString& name : path) {
        found = nullptr;
        for (kit::Menu* m : *items)
            if (m->name() == name) found = m;
        if (!found) return nullptr;
        items = &found->items();
    }
    return found;
}

// The commands of the window's menus that set it up: every reachable
// command but those that close it.
void commandsOf(const std::vector<kit::Menu*>& items, QStringList path, std::vector<Step>& steps)
{
    static const QRegularExpression closes(QStringLiteral("выход|закрыть|отмена|печат"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (kit::Menu* m : items) {
        if (m->isSeparator() || !m->reachable()) continue;
        QStringList at = path;
        at << m->name();
        if (m->isSubmenu()) commandsOf(m->items(), at, steps);
        else if (m->Click && !closes.match(m->Caption()).hasMatch())
            steps.push_back(Step{Step::Command, {}, -1, at, QString(m->Caption()).remove(QLatin1Char('&'))});
    }
}

// Items of a list picked as a setup, at most this many, evenly, first and
// last included: the kinds and variants of a window are few, a list of
// materials or sizes gives the same geometry whichever is picked.
constexpr int kSetupPicks = 4;

// The lists and choices of the window as it is now: one setup each.
std::vector<Step> choicesOf(kit::Form* f)
{
    std::vector<Step> steps;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (!c || c->widget() != w || !usable(c)) continue;
        if (dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c)) {
            steps.push_back(Step{Step::Click, refOf(c), -1, {}, {}});
            continue;
        }
        auto* cb = dynamic_cast<kit::ComboBox*>(c);
        auto* lb = dynamic_cast<kit::ListBox*>(c);
        if (!cb && !lb) continue;
        const QStringList items = cb ? cb->items() : lb->items();
        const int count = int(items.size());
        if (count < 2) continue;
        std::set<int> picks;
        for (int k = 0; k < std::min(count, kSetupPicks); ++k)
            picks.insert(count <= kSetupPicks ? k : int(qint64(k) * (count - 1) / (kSetupPicks - 1)));
        for (int i : picks) steps.push_back(Step{Step::Pick, refOf(c), i, {}, items[i]});
    }
    return steps;
}

// Makes the steps in the window; false when one cannot be made.
bool apply(const QString& window, const Setup& setup)
{
    for (const Step& s : setup) {
        kit::Form* f = kit::forms::loaded(window);
        if (!f || !f->isVisible()) return false;
        if (s.kind == Step::Command) {
            kit::Menu* m = menuAt(f, s.path);
            if (!m || !m->trigger()) return false;
            settle();
            continue;
        }
        kit::Control* c = kit::findControl(*f, s.ref.name, s.ref.index);
        if (!c || !usable(c)) return false;
        if (s.kind == Step::Click) {
            click(c);
        } else {
            focus(c);
            if (!(f = kit::forms::loaded(window)) || !(c = kit::findControl(*f, s.ref.name, s.ref.index))) return false;
            if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && s.item < cb->count()) cb->userPick(s.item);
            else if (auto* lb = dynamic_cast<kit::ListBox*>(c); lb && s.item < lb->count()) lb->userPick(s.item);
            else return false;
        }
        settle();
    }
    kit::msgcapture::clear();
    kit::Form* f = kit::forms::loaded(window);
    return f && f->isVisible();
}

// Every setup of the window: none, each choice and list item, each menu
// command or picture clicked alone and with each choice and list item it
// brings up (those the window shows as it opens are made without a command
// already).
std::vector<Setup> setupsOf(const QString& window)
{
    std::vector<Setup> setups = {{}};
    kit::Form* f = stale::openFresh(window);
    if (!f) return setups;
    std::set<std::pair<QString, QString>> atOpen;
    for (const Step& s : choicesOf(f)) {
        setups.push_back({s});
        atOpen.insert({s.ref.describe(), s.caption});
    }
    std::vector<Step> commands;
    commandsOf(f->menus(), {}, commands);
    // A picture clicked picks as a command does (a figure's thumbnail).
    for (QWidget* w : f->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<kit::PictureBox*>(w); p && p->widget() == w && usable(p) && p->Click)
            commands.push_back(Step{Step::Click, refOf(p), -1, {}, {}});
    for (const Step& command : commands) {
        if (!stale::openFresh(window) || !apply(window, {command})) continue;
        // A command that brings up choices (a solid's variants) is swept
        // with each of them, its first among them, not alone again.
        size_t before = setups.size();
        for (const Step& s : choicesOf(kit::forms::loaded(window)))
            if (!atOpen.count({s.ref.describe(), s.caption})) setups.push_back({command, s});
        if (setups.size() == before) setups.push_back({command});
    }
    return setups;
}

// The results as the passes above read them, and the rows of the window's
// lists (ordinates of a template), each list as one text: a list of
// choices filtered by a typed text keeps its rows beside a failure, but
// no row shows a number a part cannot have.
std::map<QString, QString> resultsShown(kit::Form* f, const std::set<QString>& inputs)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    std::map<QString, QString> texts = failed::resultsShown(f, inputs);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* lb = dynamic_cast<kit::ListBox*>(w);
        if (!lb || !lb->isVisible()) continue;
        const QString rows = lb->items().join(QLatin1Char('\n'));
        if (rows.contains(digit)) texts[refOf(lb).describe()] = rows;
    }
    return texts;
}

// The part of a result's text that shows what is wrong: the row of a list.
QString rowOf(const QString& text, const QString& before)
{
    if (!text.contains(QLatin1Char('\n'))) return text;
    const QStringList rows = text.split(QLatin1Char('\n')), was = before.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!impossibleIn(rows[i], i < was.size() ? was[i] : QString()).isEmpty()) return rows[i];
    return text;
}

struct Pass {
    using Key = std::tuple<QString, QString, QString>;
    // (window, result, kind) -> the first entry that showed it; for a box
    // answered without a word or with the input-error message, (window, box
    // and setup, kind) -> what was seen, each value that showed it put in
    // for "%values"
    std::map<Key, QString> findings;
    std::vector<Key> order;
    std::map<Key, QStringList> values;
    int boxes = 0, entered = 0, setups = 0;

    void add(const Key& key, const QString& value, const QString& what)
    {
        if (!findings.count(key)) {
            order.push_back(key);
            findings[key] = what;
        }
        if (!values[key].contains(value)) values[key] << value;
    }
    QString text(const Key& key) const
    {
        QString t = findings.at(key);
        auto v = values.find(key);
        return v == values.end() ? t : t.replace(QStringLiteral("%values"), v->second.join(QStringLiteral("; ")));
    }
};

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

    RunWatch() : m_before(kit::testing::watchRuns([this](const kit::Results& set, kit::RunEnd end) { seen(set, end); })) {}
    ~RunWatch() { kit::testing::watchRuns(std::move(m_before)); }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    const std::map<const kit::Results*, Run>& runs() const { return m_runs; }

    // A result's text, a list box's rows as one.
    static QString textOf(kit::Control* c)
    {
        if (auto* lb = dynamic_cast<kit::ListBox*>(c)) return lb->items().join(QLatin1Char('\n'));
        return shownText(c).value_or(QString());
    }

private:
    void seen(const kit::Results& set, kit::RunEnd end)
    {
        Run& run = m_runs[&set];
        if (end == kit::RunEnd::Started) {
            run = Run{};
            run.messagesAtStart = kit::msgcapture::pending().size();
            for (kit::Control* c : set.controls()) run.emptied.push_back(textOf(c));
            return;
        }
        run.end = end;
        for (size_t i = 0; i < set.controls().size() && i < run.emptied.size(); ++i)
            if (textOf(set.controls()[i]) != run.emptied[i]) run.wrote = true;
    }

    kit::testing::RunWatch m_before;
    std::map<const kit::Results*, Run> m_runs;
};

// The window opened afresh, set up, its empty boxes filled, computed; null
// when it cannot be. The boxes are filled with 1, or 10 where 1 gives a
// message, or 10 and one box 1 where a size must be smaller than another (a
// wall beside its diameter). A filling that leaves a result unwritten without
// a word (a diameter not above twice its eccentricity) is taken only when no
// other gives every result.
kit::Form* start(const QString& window, const Setup& setup, const std::vector<Ref>& button)
{
    struct Tried {
        kit::Form* window = nullptr;  // null: a message, or the window is gone
        bool quiet = false, last = false;
    };
    const auto tryWay = [&](int way) -> Tried {
        kit::Form* f = stale::openFresh(window);
        if (!f || !apply(window, setup)) return {nullptr, false, true};
        if (!(f = kit::forms::loaded(window))) return {nullptr, false, true};
        RunWatch watch;
        if (way >= 0) {
            std::vector<QPointer<kit::TextBox>> boxes;
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* t = dynamic_cast<kit::TextBox*>(w); t && usable(t) && !t->isReadOnly() && t->Text().isEmpty())
                    boxes.emplace_back(t);
            if (way >= int(boxes.size())) return {nullptr, false, true};
            if (kit::TextBox* t = boxes[size_t(way)]) kit::invoke(f, [&] { t->setText(QStringLiteral("1")); });
            settle();
            if (!(f = kit::forms::loaded(window))) return {nullptr, false, true};
        }
        stale::fillEmptyInputs(f, way == -2 ? QStringLiteral("1") : QStringLiteral("10"));
        // What the compute button starts from is computed first where the
        // window has a button of its own for it (a theoretical forging).
        std::vector<Ref> before;
        for (auto* b : f->findChildren<kit::CommandButton*>())
            if (b->Caption().startsWith(QStringLiteral("Считать ")) && !button.empty()) before.push_back(refOf(b));
        failed::press(window, before);
        failed::press(window, button);
        const bool told = !kit::msgcapture::pending().empty();
        kit::msgcapture::clear();
        f = kit::forms::loaded(window);
        if (told || !f || !f->isVisible()) return {};
        Tried tried{f, false, false};
        for (const auto& [set, run] : watch.runs()) tried.quiet = tried.quiet || !run.showed();
        return tried;
    };
    // Fillings that show a result are looked for among the first few only:
    // a window that stays quiet for all of them is taken as it is.
    constexpr int kWaysForAResult = 3;
    std::optional<int> quietWay;
    for (int way = -2;; ++way) {
        const Tried tried = tryWay(way);
        if (tried.last) break;
        if (!tried.window) continue;
        if (!tried.quiet || (quietWay && way >= kWaysForAResult)) return tried.window;
        if (!quietWay) quietWay = way;
    }
    return quietWay ? tryWay(*quietWay).window : nullptr;
}

// Whether every box holds its good text again.
bool atStart(const QString& window, const std::vector<std::pair<Ref, QString>>& start)
{
    for (const auto& [r, text] : start) {
        kit::Control* c = failed::boxOf(window, r);
        if (!c || c->displayText() != text) return false;
    }
    return true;
}

void setBack(const QString& window, const Ref& r, const QString& text)
{
    kit::Control* c = failed::boxOf(window, r);
    if (!c) return;
    kit::invoke(c->form(), [&] {
        if (auto* t = dynamic_cast<kit::TextBox*>(c)) t->setText(text);
        else if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) cb->setText(text);
    });
    settle();
    kit::msgcapture::clear();
}

// Windows that tell why they show no result in another way than a message.
const std::map<QString, const char*>& toldOtherwise()
{
    static const std::map<QString, const char*> all = {
        {QStringLiteral("Цепь_к"), "a \"?\" button stands beside no result and gives the reason when pressed"},
    };
    return all;
}

// What a watched action left without a word: for each set of the window's
// results that showed a result for the good inputs, a run that ended with
// nothing shown and no message after it began; "" when none did.
// Sets whose last run for the good inputs did not end with its results
// shown (results the sweep filled in, a refusal of the good inputs
// themselves) are left out.
QString silentRefusal(kit::Form* f, const RunWatch& watch, const std::map<QString, QString>& baseline,
                      const std::set<size_t>& emptyAtStart = {})
{
    const size_t messages = kit::msgcapture::pending().size();
    for (size_t k = 0; k < f->resultSets().size(); ++k) {
        if (emptyAtStart.count(k)) continue;
        const kit::Results* set = f->resultSets()[k];
        auto it = watch.runs().find(set);
        if (it == watch.runs().end()) continue;
        const RunWatch::Run& run = it->second;
        if (messages > run.messagesAtStart) continue;
        QString how;
        if (run.end == kit::RunEnd::RunTimeError) how = QStringLiteral("a run-time error the window does not report");
        else if (run.end == kit::RunEnd::Incomplete) how = QStringLiteral("the run stopped unfinished");
        else if (run.end == kit::RunEnd::Done && !run.wrote) how = QStringLiteral("the run wrote nothing");
        else if (run.end == kit::RunEnd::Failed) how = QStringLiteral("its refusal said to no one");
        else continue;
        QStringList showed;
        const std::vector<kit::Control*>& shown = set->controls();
        for (size_t i = 0; i < shown.size() && i < run.emptied.size(); ++i) {
            const QString name = refOf(shown[i]).describe();
            auto was = baseline.find(name);
            if (was != baseline.end() && !was->second.isEmpty() && was->second != run.emptied[i]) showed << name;
        }
        if (showed.isEmpty()) continue;
        if (showed.size() > 3) showed = showed.mid(0, 3) << QStringLiteral("…");
        return QStringLiteral("neither a result nor a message: %1 emptied (%2)")
            .arg(showed.join(QStringLiteral(", ")), how);
    }
    return {};
}

// Each value typed into the box over its good text, the box left with Tab,
// computed, judged; the box's good text set back, which brings back the
// good inputs without reopening the window (it is reopened only where it
// does not).
void check(const QString& window, const Ref& r, const std::set<QString>& inputs,
           const std::vector<std::pair<Ref, QString>>& good, const std::map<QString, QString>& baseline,
           const std::vector<Ref>& button, const Setup& setup, const std::set<size_t>& emptyAtStart, size_t place,
           Pass& pass)
{
    QString goodText;
    for (const auto& [ref, text] : good)
        if (ref.describe() == r.describe()) goodText = text;
    const QString how = setup.empty() ? QString() : QStringLiteral(" (%1)").arg(describe(setup));
    // What the window shows after the computation, judged.
    const auto judge = [&](kit::Form* f, const QString& entered) {
        std::set<QString> signedOnes;
        for (const kit::Control* s : f->signedResults()) signedOnes.insert(Ref{s->name(), s->index()}.describe());
        for (const auto& [box, shown] : resultsShown(f, inputs)) {
            if (signedOnes.count(box) || box == r.describe()) continue;
            if (repeatedAsTyped().count(window + QLatin1Char('.') + r.describe())) continue;
            auto was = baseline.find(box);
            const QString before = was == baseline.end() ? QString() : was->second;
            // Declared results are judged whatever they show; other numbers
            // when they follow the input.
            if (!failed::declared(f, box) && before == shown) continue;
            const QString kind = impossibleIn(shown, before);
            if (kind.isEmpty()) continue;
            const auto key = std::make_tuple(window, box, kind);
            if (pass.findings.count(key)) continue;
            pass.order.push_back(key);
            pass.findings[key] = QStringLiteral("%1.%2 = %3%4: %1.%5 shows \"%6\" (%7)")
                                     .arg(window, r.describe(), entered, how, box, rowOf(shown, before), kind);
        }
    };
    QStringList values = valuesFor(r, good);
    // A number typed with its sign twice is no number: a typing error,
    // said in every window.
    if (!goodText.isEmpty() && goodText.size() < 12)
        values << goodText + QString(2, QChar(kit::decimalSign())) + QStringLiteral("5");
    for (qsizetype k = 0; k < values.size(); ++k) {
        if (!sampled(size_t(k), place)) continue;
        const QString& value = values[k];
        if (!atStart(window, good) && (!start(window, setup, button) || !atStart(window, good))) return;
        std::optional<RunWatch> watch(std::in_place);
        // The last key on its own: what answers the whole number comes
        // after it (a lone "-" on the way to "-5" reads as nothing).
        if (!failed::typeInto(window, r, value.chopped(1), true)) continue;
        const size_t beforeLastKey = kit::msgcapture::pending().size();
        kit::Control* c = failed::boxOf(window, r);
        if (!c) continue;
        kit::drive::typeChar(c, value.back());
        settle();
        c = failed::boxOf(window, r);
        const QString entered = c ? c->displayText() : value;
        const bool textBox = dynamic_cast<kit::TextBox*>(c) != nullptr;
        // A user leaves the box: a report held while typing shows then, and
        // what the window computes on leaving (a count) is computed.
        if (c) kit::drive::typeChar(c, QChar(u'\t'));
        settle();
        failed::press(window, button);
        kit::Form* f = kit::forms::loaded(window);
        // What is typed into a box, a number or a typing error, is answered
        // with a result or a word; a list's text that names no item rightly
        // shows nothing.
        double number = 0;
        const QString silent =
            f && f->isVisible() && textBox && !entered.trimmed().isEmpty() && !toldOtherwise().count(window)
            ? silentRefusal(f, *watch, baseline, emptyAtStart)
            : QString();
        watch.reset();
        // The input-error message tells of a number that does not read: for
        // one that does (a size, an angle typed into a list too), it names
        // no input.
        bool inputError = false;
        if (kit::tryParseNumber(entered, &number)) {
            const auto& shown = kit::msgcapture::pending();
            for (size_t i = beforeLastKey; i < shown.size(); ++i)
                if (shown[i].text == Модуль1::ТекстОшибкиВвода()) inputError = true;
        }
        kit::msgcapture::clear();
        ++pass.entered;
        if (!f || !f->isVisible()) continue;
        if (!silent.isEmpty())
            pass.add(std::make_tuple(window, r.describe() + how, QStringLiteral("silent")), entered,
                     QStringLiteral("%1.%2 = %values%3: %4").arg(window, r.describe(), how, silent));
        if (inputError)
            pass.add(std::make_tuple(window, r.describe() + how, QStringLiteral("input error")), entered,
                     QStringLiteral("%1.%2 = %values%3: a number that reads answered with the input-error message, "
                                    "which names no input")
                         .arg(window, r.describe(), how));
        judge(f, entered);
        setBack(window, r, goodText);
    }
}

}  // namespace impossible

TEST(BadInputSweep, NoResultAPartCannotHave)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";

    QElapsedTimer clock;
    clock.start();
    kit::clearClipboard();
    impossible::Pass pass;
    stale::eachWindowFresh(names, [&](const QString& name, kit::Form* f) {
        QElapsedTimer windowClock;
        windowClock.start();
        const int boxesBefore = pass.boxes, enteredBefore = pass.entered, setupsBefore = pass.setups;
        const std::vector<Ref> button = failed::computeButtons(f);
        // Every box under every setup: a choice changes the formula as well
        // as the boxes (a bend's kind, a solid's variant).
        for (const impossible::Setup& setup : impossible::setupsOf(name)) {
            if (!(f = impossible::start(name, setup, button))) continue;
            // The boxes that take a digit, found on the good inputs and
            // their texts set back (the window reopened only where that
            // does not bring them back).
            std::vector<std::pair<Ref, QString>> good;
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* t = dynamic_cast<kit::TextBox*>(w); t && usable(t) && !t->isReadOnly())
                    good.emplace_back(refOf(t), t->Text());
            std::optional<impossible::RunWatch> watch(std::in_place);
            const std::set<QString> inputs = stale::inputsOf(f);
            for (const auto& [r, text] : good) impossible::setBack(name, r, text);
            failed::press(name, button);
            kit::msgcapture::clear();
            // Kept by their place in the window: the window may be opened
            // afresh before a value, with new sets.
            std::set<size_t> emptyAtStart;
            if (kit::Form* now = kit::forms::loaded(name))
                for (size_t k = 0; k < now->resultSets().size(); ++k) {
                    auto it = watch->runs().find(now->resultSets()[k]);
                    if (it != watch->runs().end() && !it->second.showed()) emptyAtStart.insert(k);
                }
            watch.reset();
            if (!impossible::atStart(name, good) && !impossible::start(name, setup, button)) continue;
            if (!(f = kit::forms::loaded(name))) continue;
            ++pass.setups;
            const std::vector<Ref> refs = failed::boxesOf(f, inputs);
            good.clear();
            for (const Ref& r : refs)
                if (kit::Control* c = failed::boxOf(name, r)) good.emplace_back(r, c->displayText());
            const std::map<QString, QString> baseline = impossible::resultsShown(f, inputs);
            for (size_t place = 0; place < refs.size(); ++place) {
                const Ref& r = refs[place];
                if (failed::isAllowed(name, r.describe())) continue;
                ++pass.boxes;
                // Each setup starts the sample one value further on.
                impossible::check(name, r, inputs, good, baseline, button, setup, emptyAtStart,
                                  place + size_t(pass.setups), pass);
            }
        }
        std::printf("[ impossible ] %s: %d setups, %d boxes, %d values in %lld ms\n", qPrintable(name),
                    pass.setups - setupsBefore, pass.boxes - boxesBefore, pass.entered - enteredBefore,
                    (long long)windowClock.elapsed());
    });
    kit::clearClipboard();
    const auto answered = std::count_if(pass.order.begin(), pass.order.end(),
                                        [&](const auto& key) { return pass.values.count(key) > 0; });
    std::printf("[ impossible ] %d setups, %d boxes, %d values entered, %d results no part can have, %d boxes "
                "refused without a word or naming nothing, in %lld ms\n",
                pass.setups, pass.boxes, pass.entered, int(pass.order.size() - size_t(answered)), int(answered),
                (long long)clock.elapsed());
    std::fflush(stdout);
    for (const auto& key : pass.order) ADD_FAILURE() << pass.text(key).toStdString();
}

// ---------------------------------------------------------------- edited blanks

// A window that computes a theoretical blank for a part, whose sizes the
// user may then edit before "Считать", never shows the masses of a blank
// that cannot hold its parts. From a part, the theoretical blank is
// computed, each blank box edited toward and past the part's sizes (a size
// itself, just under it, half of it, 1; the count's share of the largest),
// the boxes laid over the part edited together to the part's own sizes and
// 10 more, and computed again. A blank whose mass shows must hold the part
// (its sizes, turned as it may be, no smaller than the part's) and, for n
// parts, n times the part's volume; a press that shows neither the blank's
// results nor a message refuses without a word.
namespace blank {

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

// The bar blank of a section, and the sheet disc or ring.
Window bar(Window::Shape shape, std::vector<const char*> part,
           std::vector<std::pair<std::vector<const char*>, const char*>> starts, std::vector<const char*> options = {})
{
    return {"Форма54", shape, "Комманда3", std::move(part), "Текст5", {"Текст6", "Текст7"}, "Текст8", {0, 1}, {},
            std::move(starts), std::move(options)};
}
Window disc(Window::Shape shape, std::vector<const char*> part, std::vector<const char*> blank,
            std::vector<const char*> start, std::vector<const char*> options = {})
{
    return {"Форма55", shape, "Комманда3", std::move(part), "", std::move(blank), "Текст8", {0}, {},
            {{std::move(start), ""}}, std::move(options)};
}

const std::vector<Window>& windows()
{
    static const std::vector<Window> all = {
        {"Форма53",
         Window::Block,
         "Комманда3",
         {"Текст1", "Текст2", "Текст3"},
         "Текст5",
         {"Текст6", "Текст7", "Текст8"},
         "Текст9",
         {1, 2},
         {},
         {{{"10", "100", "300"}, "1"}, {{"10", "100", "300"}, "3"}, {{"10", "100", "300"}, "10"}}},
        {"Форма52",
         Window::Block,
         "Комманда3",
         {"Текст1", "Текст2", "Текст3"},
         "Текст6",
         {"Текст7", "Текст8", "Текст9"},
         "Текст10",
         {0, 1, 2},
         {{"Текст11", "60"}},
         {{{"25", "45", "100"}, "1"}, {{"25", "45", "100"}, "3"}}},
        bar(Window::Bar, {"Текст2", "Текст3"}, {{{"20", "100"}, "1"}, {{"20", "100"}, "3"}}),
        bar(Window::HexBar, {"Текст2", "Текст3"}, {{{"20", "100"}, "1"}, {{"20", "100"}, "3"}}, {"Опция3"}),
        bar(Window::RectBar, {"Текст1", "Текст2", "Текст3"}, {{{"10", "20", "100"}, "1"}, {{"10", "20", "100"}, "2"}},
            {"Опция2"}),
        disc(Window::Disc, {"Текст2", "Текст1"}, {"Текст6", "Текст5"}, {"100", "2"}),
        disc(Window::Ring, {"Текст2", "Текст1", "Текст3"}, {"Текст6", "Текст5", "Текст7"}, {"100", "2", "40"},
             {"Опция2"}),
    };
    return all;
}

Ref refNamed(const char* name) { return Ref{QString::fromUtf8(name), -1}; }

QString sizes(std::vector<double> v)
{
    QStringList t;
    for (double x : v) t << kit::formatNumber(x);
    return t.join(QStringLiteral(" × "));
}

// Why the blank cannot hold n parts ("" when it may).
QString cannotHold(Window::Shape shape, std::vector<double> part, int n, std::vector<double> blank)
{
    const auto below = [](double b, double p) { return b < p * (1 - 1e-9); };
    const QString what = QStringLiteral("a blank %1 for %2 part(s) %3").arg(sizes(blank)).arg(n).arg(sizes(part));
    if (shape == Window::Block) {
        std::sort(part.begin(), part.end());
        std::sort(blank.begin(), blank.end());
        for (size_t i = 0; i < part.size(); ++i)
            if (below(blank[i], part[i])) return what + QStringLiteral(", smaller than the part");
        if (below(blank[0] * blank[1] * blank[2], n * part[0] * part[1] * part[2]))
            return what + QStringLiteral(", less than the parts' volume");
    } else if (shape == Window::Bar || shape == Window::HexBar || shape == Window::RectBar) {
        // The round bar's diameter must take the part's section across its
        // corners; its volume, the parts'.
        double across = part[0], section = M_PI / 4 * part[0] * part[0], length = part[1];
        if (shape == Window::HexBar) {
            across = part[0] * 2 / std::sqrt(3.0);
            section = std::sqrt(3.0) / 2 * part[0] * part[0];
        } else if (shape == Window::RectBar) {
            std::sort(part.begin(), part.end());
            across = std::hypot(part[0], part[1]);
            section = part[0] * part[1];
            length = part[2];
        }
        if (below(blank[0], across)) return what + QStringLiteral(", narrower than the part");
        if (below(M_PI / 4 * blank[0] * blank[0] * blank[1], n * section * length))
            return what + QStringLiteral(", less than the parts' volume");
    } else {
        for (size_t i = 0; i < 2; ++i)
            if (below(blank[i], part[i])) return what + QStringLiteral(", smaller than the part");
        // A ring blank's hole may not reach into the part's ring.
        if (shape == Window::Ring && below(part[2], blank[2])) return what + QStringLiteral(", its hole too wide");
    }
    return {};
}

struct Pass {
    std::vector<QString> findings;
    int edits = 0, judged = 0;
    void add(const QString& f)
    {
        if (std::find(findings.begin(), findings.end(), f) == findings.end()) findings.push_back(f);
    }
};

std::optional<double> numberIn(const QString& window, const char* box)
{
    kit::Form* f = kit::forms::loaded(window);
    kit::Control* c = f ? kit::findControl(*f, QString::fromUtf8(box), -1) : nullptr;
    double v = 0;
    if (!c || !kit::tryParseNumber(c->displayText(), &v)) return std::nullopt;
    return v;
}

// The window opened afresh with the part and its count given and the
// theoretical blank computed; the blank's texts, or nothing when the part
// gives no blank.
std::optional<QStringList> theoretical(const Window& w, const std::vector<const char*>& part, const char* count)
{
    const QString name = QString::fromUtf8(w.name);
    kit::Form* f = stale::openFresh(name);
    if (!f) return std::nullopt;
    for (const char* option : w.options) failed::press(name, {refNamed(option)});
    for (size_t i = 0; i < part.size(); ++i) impossible::setBack(name, refNamed(w.part[i]), QString::fromUtf8(part[i]));
    for (const auto& [box, text] : w.given) impossible::setBack(name, refNamed(box), QString::fromUtf8(text));
    // The count as a user gives it: typed, and the box left (the layout
    // follows it).
    if (*w.count) {
        if (!failed::typeInto(name, refNamed(w.count), QString::fromUtf8(count), true)) return std::nullopt;
        if (kit::Control* c = failed::boxOf(name, refNamed(w.count))) kit::drive::typeChar(c, QChar(u'\t'));
        settle();
    }
    kit::msgcapture::clear();
    failed::press(name, {refNamed(w.theory)});
    const bool told = !kit::msgcapture::pending().empty();
    kit::msgcapture::clear();
    if (told) return std::nullopt;
    QStringList texts;
    for (const char* box : w.blank) {
        kit::Control* c = failed::boxOf(name, refNamed(box));
        if (!c) return std::nullopt;
        texts << c->displayText();
    }
    return texts;
}

void check(const Window& w, Pass& pass)
{
    const QString name = QString::fromUtf8(w.name);
    for (const auto& [partTexts, count] : w.starts) {
        const std::optional<QStringList> theory = theoretical(w, partTexts, count);
        if (!theory) {
            pass.add(QStringLiteral("%1: the part %2, count %3, gives no theoretical blank")
                         .arg(name, QString::fromUtf8(partTexts[0]), QString::fromUtf8(count)));
            continue;
        }
        // The part as the window holds it now (ordered by its sizes).
        std::vector<double> part;
        for (const char* box : w.part) part.push_back(numberIn(name, box).value_or(0));
        double n = 1;
        if (*w.count) kit::tryParseNumber(QString::fromUtf8(count), &n);
        kit::Form* f = kit::forms::loaded(name);
        if (!f) continue;
        const std::vector<Ref> button = failed::computeButtons(f);
        const std::map<QString, QString> baseline = failed::resultsShown(f, {});
        // The edits: each blank box alone, then those laid over the part together.
        std::vector<std::vector<std::pair<Ref, QString>>> edits;
        for (const char* box : w.blank) {
            QStringList values;
            for (double p : part) {
                const double small = std::min(0.1, p / 20);
                values << impossible_results::boundText(p) << impossible_results::boundText(p - small)
                       << impossible_results::boundText(p / 2);
            }
            values << impossible_results::boundText(n * *std::max_element(part.begin(), part.end()) - 0.1)
                   << QStringLiteral("1");
            values.removeDuplicates();
            for (const QString& v : values) edits.push_back({{refNamed(box), v}});
        }
        for (double more : {0.0, 10.0}) {
            std::vector<std::pair<Ref, QString>> laid;
            // A sheet's thickness is a gauge the window picks: only the
            // sizes the parts are laid out on.
            for (size_t i : w.laid)
                laid.emplace_back(refNamed(w.blank[i]), impossible_results::boundText(part[i] + more));
            edits.push_back(laid);
        }
        for (const auto& edit : edits) {
            // The theoretical blank again, then the edit, each box left.
            kit::msgcapture::clear();
            failed::press(name, {refNamed(w.theory)});
            kit::msgcapture::clear();
            QStringList given;
            for (const auto& [r, text] : edit) {
                if (!failed::typeInto(name, r, text, true)) break;
                if (kit::Control* c = failed::boxOf(name, r)) kit::drive::typeChar(c, QChar(u'\t'));
                settle();
                given << r.name + QStringLiteral(" = ") + text;
            }
            impossible::RunWatch watch;
            kit::msgcapture::clear();
            failed::press(name, button);
            ++pass.edits;
            f = kit::forms::loaded(name);
            if (!f || !f->isVisible()) continue;
            const QString how = QStringLiteral("%1, part %2, count %3, %4 edited")
                                    .arg(name, sizes(part), kit::formatNumber(n), given.join(QStringLiteral(", ")));
            const QString silent = impossible::silentRefusal(f, watch, baseline);
            const bool told = !kit::msgcapture::pending().empty();
            kit::msgcapture::clear();
            if (!silent.isEmpty()) pass.add(how + QStringLiteral(": ") + silent);
            // A blank whose mass shows is one the window computed.
            if (!numberIn(name, w.mass)) {
                if (!told && silent.isEmpty())
                    pass.add(how + QStringLiteral(": neither the blank's mass nor a message"));
                continue;
            }
            std::vector<double> blank;
            for (const char* box : w.blank) blank.push_back(numberIn(name, box).value_or(0));
            ++pass.judged;
            const QString fault = cannotHold(w.shape, part, int(std::lround(n)), blank);
            if (!fault.isEmpty()) pass.add(how + QStringLiteral(": its mass shows for ") + fault);
            for (const auto& [box, shown] : failed::resultsShown(f, {})) {
                const QString kind = impossible_results::impossibleIn(shown);
                if (!kind.isEmpty()) pass.add(how + QStringLiteral(": %1 shows \"%2\" (%3)").arg(box, shown, kind));
            }
        }
    }
}

}  // namespace blank

// ---------------------------------------------------------------- two inputs at once

// Limits that hold between two inputs, swept over a grid of both: a billet's
// section against its forging (one thinner than the forging's smallest
// cross-section can only be upset, and buckles when longer than three of
// its thicknesses; a flat one whose thin side must grow is upset over its
// other sizes), a forging against the parts in it (in any grid of rows,
// columns and layers), a hole against the cone it passes through (a cone
// counts only where it is as wide as the hole) and a tapered hole against
// stepped shafts (along its length), a spring's pitch against its height
// (one working turn at least), a chain link typed either way round. A
// result shown must keep the limit; a press that shows neither a result nor
// a message refuses without a word; a refusal that names the least (or
// most) that works is taken at that figure and refused one hundredth short.
namespace pairs {

using blank::Pass;
using blank::numberIn;
using blank::refNamed;

// The text before a message's first colon or comma: which size it blames.
QString blamed(const QString& message)
{
    const qsizetype end = message.indexOf(QRegularExpression(QStringLiteral("[:,]")));
    return end < 0 ? message : message.left(end);
}

// Types the text over the box, leaves it and presses the button; the
// messages said.
QStringList retyped(const QString& name, const Ref& box, const QString& text, const char* button)
{
    kit::msgcapture::clear();
    if (!failed::typeInto(name, box, text, true)) return {};
    if (kit::Control* c = failed::boxOf(name, box)) kit::drive::typeChar(c, QChar(u'\t'));
    settle();
    if (*button) failed::press(name, {refNamed(button)});
    QStringList said;
    for (const auto& m : kit::msgcapture::pending()) said << m.text;
    kit::msgcapture::clear();
    return said;
}

// A refusal naming "не менее X" (or "не более X") of the box it leaves the
// focus in: X typed there is not refused by the same word, and X one
// hundredth short of it (over it) is not taken (the result shows). The box
// gets its text back.
void namedFigureWorks(const QString& name, const QString& message, const char* button, const char* result,
                      const QString& how, Pass& pass)
{
    static const QRegularExpression named(QStringLiteral("не (менее|более)[^!]*?(-?[0-9]+(?:[,.][0-9]+)?)!$"));
    const QRegularExpressionMatch m = named.match(message);
    double x = 0;
    if (!m.hasMatch() || !kit::tryParseNumber(m.captured(2), &x)) return;
    kit::Control* box = kit::controlOf(QApplication::focusWidget());
    if (!box || box->form() != kit::forms::loaded(name)) {
        pass.add(how + QStringLiteral(": \"%1\" leaves the focus in no box of the window").arg(message));
        return;
    }
    const Ref r{box->name(), box->index()};
    const QString before = box->displayText(), word = blamed(message);
    const bool least = m.captured(1) == QStringLiteral("менее");
    ++pass.judged;
    const QStringList atFigure = retyped(name, r, kit::formatNumber(x), button);
    if (std::any_of(atFigure.begin(), atFigure.end(), [&](const QString& t) { return blamed(t) == word; }))
        pass.add(how + QStringLiteral(": \"%1\", and %2 typed in %3 is refused").arg(message, kit::formatNumber(x), r.describe()));
    const double beyond = least ? x - 0.01 : x + 0.01;
    if (beyond > 0 && retyped(name, r, kit::formatNumber(beyond), button).isEmpty() && numberIn(name, result))
        pass.add(how + QStringLiteral(": \"%1\", and %2 typed in %3 is taken").arg(message, kit::formatNumber(beyond), r.describe()));
    retyped(name, r, before, "");
}

// Types each text over its box and leaves the box, then presses the button
// (none: the window computes as the last box is left), the last box and the
// press under a watch; what was shown is judged by `fault` ("" when it
// holds).
void judge(const QString& name, const std::vector<std::pair<Ref, QString>>& texts, const char* button,
           const char* result, const std::function<QString()>& fault, Pass& pass)
{
    kit::Form* f = kit::forms::loaded(name);
    if (!f) return;
    const std::map<QString, QString> baseline = failed::resultsShown(f, {});
    QStringList given;
    std::optional<impossible::RunWatch> watch;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [box, text] = texts[i];
        if (i + 1 == texts.size()) {
            kit::msgcapture::clear();
            watch.emplace();
        }
        if (!failed::typeInto(name, box, text, true)) return;
        if (kit::Control* c = failed::boxOf(name, box)) kit::drive::typeChar(c, QChar(u'\t'));
        settle();
        given << box.describe() + QStringLiteral(" = ") + text;
    }
    if (!watch) watch.emplace();
    if (*button) failed::press(name, {refNamed(button)});
    ++pass.edits;
    f = kit::forms::loaded(name);
    if (!f || !f->isVisible()) return;
    const QString how = name + QStringLiteral(", ") + given.join(QStringLiteral(", "));
    const bool toldOtherwise = impossible::toldOtherwise().count(name) > 0;
    const QString silent = toldOtherwise ? QString() : impossible::silentRefusal(f, *watch, baseline);
    const bool told = !kit::msgcapture::pending().empty();
    const QString message = told ? kit::msgcapture::pending().back().text : QString();
    kit::msgcapture::clear();
    if (!silent.isEmpty()) pass.add(how + QStringLiteral(": ") + silent);
    if (!numberIn(name, result)) {
        if (!told && silent.isEmpty() && !toldOtherwise)
            pass.add(how + QStringLiteral(": neither a result nor a message"));
        if (told) namedFigureWorks(name, message, button, result, how, pass);
        return;
    }
    ++pass.judged;
    const QString wrong = fault();
    if (!wrong.isEmpty()) pass.add(how + QStringLiteral(": ") + wrong);
}

// Whether n parts lie in a block in some grid of rows, columns and layers,
// each turned any way with its faces parallel to the block's, `gap` between
// neighbours: every grid laid out and measured (a size may miss by the
// tolerance of a limit).
bool holdsInSomeGrid(const std::array<double, 3>& block, std::array<double, 3> part, int n, double gap)
{
    std::sort(part.begin(), part.end());
    do {
        for (int layers = 1; layers <= n; ++layers)
            for (int rows = 1; rows <= n; ++rows) {
                const int count[3] = {layers, rows, (n + layers * rows - 1) / (layers * rows)};
                bool fits = true;
                for (int i = 0; i < 3; ++i)
                    fits = fits
                        && count[i] * part[size_t(i)] + (count[i] - 1) * gap
                               <= block[size_t(i)] + std::min(block[size_t(i)] * 1e-5, 0.005);
                if (fits) return true;
            }
    } while (std::next_permutation(part.begin(), part.end()));
    return false;
}

// Forgings edited about the layouts of two and four parts 20 x 40 x 100:
// stacked on their faces, side by side and end to end, 7 mm apart.
void stackedForgings(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    for (int n : {2, 4}) {
        if (!stale::openFresh(name)) return;
        impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
        impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
        impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
        impossible::setBack(name, refNamed("Текст6"), QString::number(n));
        failed::press(name, {refNamed("Комманда3")});
        impossible::setBack(name, refNamed("Текст11"), QStringLiteral("60"));
        kit::msgcapture::clear();
        for (double H : {20.0, 25.0, 46.99, 47.0})
            for (double B : {40.0, 45.0, 86.99, 87.0})
                for (double L : {100.0, 112.5, 206.99, 207.0}) {
                    judge(name,
                          {{refNamed("Текст7"), impossible_results::boundText(H)},
                           {refNamed("Текст8"), impossible_results::boundText(B)},
                           {refNamed("Текст9"), impossible_results::boundText(L)}},
                          "Комманда2", "Текст10", [&] {
                              if (holdsInSomeGrid({H, B, L}, {20, 40, 100}, n, 7)) return QString();
                              return QStringLiteral("a forging %1 x %2 x %3 shows its mass, too small for %4 parts "
                                                    "20 x 40 x 100")
                                  .arg(H)
                                  .arg(B)
                                  .arg(L)
                                  .arg(n);
                          }, pass);
                }
    }
}

// Flat billets for the forging 25 x 45 x 112,5: one whose thin side must
// grow to the forging's thinnest and whose other sizes are all more than
// three of its thicknesses can grow only by an upset that buckles.
void flatBillets(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    if (!stale::openFresh(name)) return;
    impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
    impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
    impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
    failed::press(name, {refNamed("Комманда3")});
    kit::msgcapture::clear();
    failed::press(name, {Ref{QStringLiteral("Опция3"), 2}});
    for (double a : {112.0, 60.0, 45.0})
        for (double b : {10.05, 15.0, 20.35, 20.36, 25.0, 30.0})
            judge(name,
                  {{refNamed("Текст11"), impossible_results::boundText(a)},
                   {refNamed("Текст15"), impossible_results::boundText(b)}},
                  "Комманда2", "Текст12", [&] {
                      std::vector<double> forging = {numberIn(name, "Текст7").value_or(0),
                                                     numberIn(name, "Текст8").value_or(0),
                                                     numberIn(name, "Текст9").value_or(0)};
                      std::sort(forging.begin(), forging.end());
                      const double k = numberIn(name, "Текст5").value_or(0);
                      const double length = k * forging[0] * forging[1] * forging[2] / (a * b);
                      const double thin = std::min(a, b), other = std::max(a, b);
                      if (thin < forging[0] * (1 - 1e-9) && std::min(other, length) > 3 * thin * (1 + 1e-9))
                          return QStringLiteral("a billet %1 x %2, %3 long, whose %4 must grow to %5 by an upset "
                                                "of more than three thicknesses")
                              .arg(a)
                              .arg(b)
                              .arg(length)
                              .arg(thin)
                              .arg(forging[0]);
                      return QString();
                  }, pass);
}

// Shafts Ø60 x 50 and Ø20 x 100 and a hole Ø60 or Ø40 tapered to each of
// two apex angles, of each length: wherever the hole is wider than the
// narrow shaft, the wide shaft must hold it.
void holesInSteps(Pass& pass)
{
    const QString name = QStringLiteral("TeloW");
    kit::Form* f = stale::openFresh(name);
    if (!f) return;
    impossible::setBack(name, Ref{QStringLiteral("Текст1"), 0}, QStringLiteral("60"));
    impossible::setBack(name, Ref{QStringLiteral("Текст2"), 0}, QStringLiteral("50"));
    failed::press(name, {refNamed("Command1")});
    impossible::setBack(name, Ref{QStringLiteral("Текст1"), 1}, QStringLiteral("20"));
    impossible::setBack(name, Ref{QStringLiteral("Текст2"), 1}, QStringLiteral("100"));
    failed::press(name, {refNamed("Command1")});
    f = kit::forms::loaded(name);
    auto* kind = f ? dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо3"), 2)) : nullptr;
    if (!kind || kind->items().indexOf(QStringLiteral("отв.")) < 0) {
        pass.add(QStringLiteral("TeloW: no third row to make a hole of"));
        return;
    }
    kit::drive::pick(kind, int(kind->items().indexOf(QStringLiteral("отв."))));
    settle();
    kit::msgcapture::clear();
    for (const double apex : {28.0725, 11.4212})
        for (const double D : {60.0, 40.0})
            for (const double L : {30.0, 50.0, 62.5, 80.0, 100.0})
                judge(name,
                      {{Ref{QStringLiteral("Комбо4"), 2}, impossible_results::boundText(apex)},
                       {Ref{QStringLiteral("Текст1"), 2}, impossible_results::boundText(D)},
                       {Ref{QStringLiteral("Текст2"), 2}, impossible_results::boundText(L)}},
                      "", "Massa", [&] {
                          const double d = D - 2 * L * std::tan(apex / 360 * M_PI);
                          for (double w = 0.05; w < D; w += 0.05) {
                              const double hole = w < d ? L : L * (D - w) / (D - d);
                              const double shaft = (w < 60 ? 50 : 0) + (w < 20 ? 100 : 0);
                              if (hole > shaft + 1e-3)
                                  return QStringLiteral("a hole Ø%1 to Ø%2 over %3 is wider than %4 over %5 mm, the "
                                                        "shafts over %6 only")
                                      .arg(D)
                                      .arg(d)
                                      .arg(L)
                                      .arg(w)
                                      .arg(hole)
                                      .arg(shaft);
                          }
                          return QString();
                      }, pass);
}

// One link by count, typed length first and width first: the same link,
// the centre line π(B − D) + 2(A − B) with A the longer.
void chainEitherWay(Pass& pass)
{
    const QString name = QStringLiteral("Цепь_к");
    if (!stale::openFresh(name)) return;
    failed::press(name, {refNamed("Опция3")});
    impossible::setBack(name, refNamed("Текст1"), QStringLiteral("1"));
    for (const auto& [a, b] : {std::pair{100.0, 50.0}, std::pair{50.0, 100.0}, std::pair{60.0, 25.0}, std::pair{25.0, 60.0}})
        for (double D : {5.0, 8.0, 10.0})
            judge(name,
                  {{refNamed("Текст2"), impossible_results::boundText(a)},
                   {refNamed("Текст3"), impossible_results::boundText(b)},
                   {refNamed("Текст4"), impossible_results::boundText(D)}},
                  "", "Текст6", [&] {
                      const double length = std::max(a, b), width = std::min(a, b);
                      const double mass = 7.85 * (M_PI * (width - D) + 2 * (length - width)) * M_PI * D * D / 4 / 1e6;
                      const double shown = numberIn(name, "Текст6").value_or(0);
                      // Shown to 4 decimals below 0,01 kg, 3 below 1, 2 below 10.
                      const double step = mass < 0.01 ? 1e-4 : mass < 1 ? 1e-3 : mass < 10 ? 1e-2 : 1e-1;
                      if (std::fabs(shown - mass) > step / 2 + 1e-12)
                          return QStringLiteral("a link %1 x %2 of wire %3 weighs %4, not %5")
                              .arg(a)
                              .arg(b)
                              .arg(D)
                              .arg(shown)
                              .arg(mass);
                      return QString();
                  }, pass);
}

// The forging of a part 20 x 40 x 100, and every billet section against it.
void billets(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    const std::vector<double> sizes = {0.001, 1, 10, 30, 33.5, 36, 37, 37.85, 38, 40.1, 60, 112.5};
    for (int section = 0; section < 4; ++section) {
        if (!stale::openFresh(name)) return;
        impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
        impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
        impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
        failed::press(name, {refNamed("Комманда3")});
        kit::msgcapture::clear();
        failed::press(name, {Ref{QStringLiteral("Опция3"), section}});
        const bool rectangle = section == 2;
        for (double a : sizes)
            for (double b : rectangle ? std::vector<double>{a, 50} : std::vector<double>{0}) {
                std::vector<std::pair<Ref, QString>> texts = {{refNamed("Текст11"), impossible_results::boundText(a)}};
                if (rectangle) texts.emplace_back(refNamed("Текст15"), impossible_results::boundText(b));
                judge(name, texts, "Комманда2", "Текст12", [&] {
                    // The forging as edited, and the billet it is drawn or upset from.
                    const double H = numberIn(name, "Текст7").value_or(0), B = numberIn(name, "Текст8").value_or(0),
                                 L = numberIn(name, "Текст9").value_or(0), k = numberIn(name, "Текст5").value_or(0);
                    std::vector<double> forging = {H, B, L};
                    std::sort(forging.begin(), forging.end());
                    const double smallest = forging[0] * forging[1], V = k * H * B * L;
                    const double area = section == 0   ? M_PI / 4 * a * a
                                        : section == 1 ? a * a
                                        : section == 2 ? a * b
                                                       : std::sqrt(3.0) / 2 * a * a;
                    const double thickness = rectangle ? std::min(a, b) : a;
                    const double length = V / area;
                    if (area < smallest * (1 - 1e-9) && length > 3 * thickness * (1 + 1e-9))
                        return QStringLiteral("a billet of %1 mm² thinner than the forging's %2 mm², %3 long, "
                                              "buckles when upset")
                            .arg(area)
                            .arg(smallest)
                            .arg(length);
                    if (length < 1 - 1e-9) return QStringLiteral("a billet %1 mm long").arg(length);
                    return QString();
                }, pass);
            }
    }
}

// A cone Ø60 over 100 of three tapers, and a hole of each width and length.
void holesInCones(Pass& pass)
{
    const QString name = QStringLiteral("TeloW");
    const std::pair<const char*, double> tapers[] = {{"1 : 4", 4}, {"1 : 3", 3}, {"1 : 1,866", 1.866}};
    for (const auto& [item, k] : tapers) {
        kit::Form* f = stale::openFresh(name);
        if (!f) return;
        impossible::setBack(name, Ref{QStringLiteral("Текст1"), 0}, QStringLiteral("60"));
        impossible::setBack(name, Ref{QStringLiteral("Текст2"), 0}, QStringLiteral("100"));
        auto* cone = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо4"), 0));
        const int taper = cone ? int(cone->items().indexOf(QString::fromUtf8(item))) : -1;
        if (taper < 0) {
            pass.add(QStringLiteral("TeloW: no taper %1 to sweep").arg(QString::fromUtf8(item)));
            continue;
        }
        kit::drive::pick(cone, taper);
        failed::press(name, {refNamed("Command1")});
        auto* kind = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо3"), 1));
        if (!kind || kind->items().indexOf(QStringLiteral("отв.")) < 0) {
            pass.add(QStringLiteral("TeloW: no second row to make a hole of"));
            return;
        }
        kit::drive::pick(kind, int(kind->items().indexOf(QStringLiteral("отв."))));
        settle();
        kit::msgcapture::clear();
        const double small = 60 - 100 / k;
        for (double width : {10.0, 20.0, small, 30.0, 40.0, 50.0, 59.0})
            for (double length : {10.0, 30.0, 50.0, 60.0, 80.0, 90.0, 100.0}) {
                const QString w = impossible_results::boundText(width), l = impossible_results::boundText(length);
                judge(name, {{Ref{QStringLiteral("Текст1"), 1}, w}, {Ref{QStringLiteral("Текст2"), 1}, l}}, "", "Massa", [&] {
                    const double hole = width;
                    const double room = hole <= small ? 100 : 100 * (60 - hole) / (60 - small);
                    if (length > room * (1 + 1e-9))
                        return QStringLiteral("a hole Ø%1 x %2 in a cone Ø60 to Ø%3 over 100, as wide over %4 only")
                            .arg(hole)
                            .arg(length)
                            .arg(small)
                            .arg(room);
                    return QString();
                }, pass);
            }
    }
}

// Springs of a wire 2 in a diameter 20: heights and pitches about the limits.
void pitches(Pass& pass)
{
    const QString name = QStringLiteral("Форма24");
    if (!stale::openFresh(name)) return;
    impossible::setBack(name, refNamed("D"), QStringLiteral("20"));
    impossible::setBack(name, refNamed("D1"), QStringLiteral("2"));
    for (double H : {4.99, 5.0, 10.0, 50.0})
        for (double t : {2.0, H - 3.01, H - 3, H - 2.99, H, 1000.0, 1e9}) {
            if (!(t > 0)) continue;
            judge(name, {{refNamed("h"), impossible_results::boundText(H)}, {refNamed("t"), impossible_results::boundText(t)}},
                  "Комманда1", "L", [&] {
                      if (H < 5 || t > H - 3 + 1e-9)
                          return QStringLiteral("a spring H %1, pitch %2: no working turn").arg(H).arg(t);
                      return QString();
                  }, pass);
        }
}

}  // namespace pairs

// The program as the pass found it: its folder back, no window loaded.
void closePass(const QString& programFolder)
{
    kit::setProgramFolder(programFolder);
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
}

// A pass judged something, and each finding fails.
void reportPass(const blank::Pass& pass)
{
    std::fflush(stdout);
    EXPECT_GT(pass.judged, 0);
    for (const QString& f : pass.findings) ADD_FAILURE() << f.toStdString();
}

TEST(BadInputSweep, NoEditedBlankSmallerThanItsParts)
{
    const QStringList names = windowsToSweep();
    blank::Pass pass;
    int swept = 0;
    const QString programFolder = kit::programFolder();
    for (const blank::Window& w : blank::windows()) {
        if (!names.contains(QString::fromUtf8(w.name))) continue;
        QTemporaryDir folder;
        kit::setProgramFolder(folder.path());
        ++swept;
        blank::check(w, pass);
    }
    closePass(programFolder);
    if (swept == 0) GTEST_SKIP() << "no window with a theoretical blank to sweep";
    std::printf("[ blanks   ] %d windows, %d edits computed, %d blanks shown judged\n", swept, pass.edits, pass.judged);
    reportPass(pass);
}

TEST(BadInputSweep, TwoInputsKeepTheirLimitsTogether)
{
    const QStringList names = windowsToSweep();
    blank::Pass pass;
    const QString programFolder = kit::programFolder();
    QTemporaryDir folder;
    kit::setProgramFolder(folder.path());
    int swept = 0;
    for (const auto& [window, sweep] : std::vector<std::pair<QString, void (*)(blank::Pass&)>>{
             {QStringLiteral("Форма52"), pairs::billets},
             {QStringLiteral("Форма52"), pairs::stackedForgings},
             {QStringLiteral("Форма52"), pairs::flatBillets},
             {QStringLiteral("TeloW"), pairs::holesInCones},
             {QStringLiteral("TeloW"), pairs::holesInSteps},
             {QStringLiteral("Форма24"), pairs::pitches},
             {QStringLiteral("Цепь_к"), pairs::chainEitherWay}}) {
        if (!names.contains(window)) continue;
        ++swept;
        sweep(pass);
    }
    closePass(programFolder);
    if (swept == 0) GTEST_SKIP() << "no window with two inputs held together to sweep";
    std::printf("[ pairs    ] %d windows, %d pairs computed, %d results judged\n", swept, pass.edits, pass.judged);
    reportPass(pass);
}

// A blank holds its parts turned, and n of them by its volume; one smaller
// in any size, or too small for the count, does not.
TEST(BadInputSweep, TheBlankJudgeTellsABlankThatHoldsItsParts)
{
    using blank::cannotHold;
    using S = blank::Window;
    EXPECT_EQ(cannotHold(S::Block, {10, 100, 300}, 1, {10, 110, 310}), QString());
    EXPECT_EQ(cannotHold(S::Block, {100, 20, 40}, 1, {50, 28, 100}), QString());  // turned
    EXPECT_EQ(cannotHold(S::Block, {10, 100, 300}, 10, {10, 310, 1127}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 10, {10, 110, 310}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 1, {9.9, 110, 310}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 3, {10, 310, 110}), QString());
    EXPECT_EQ(cannotHold(S::Bar, {20, 100}, 3, {22, 305}), QString());
    EXPECT_NE(cannotHold(S::Bar, {20, 100}, 1, {19.9, 305}), QString());
    EXPECT_NE(cannotHold(S::Bar, {20, 100}, 3, {20, 150}), QString());
    EXPECT_EQ(cannotHold(S::Disc, {100, 2}, 1, {104, 2}), QString());
    EXPECT_NE(cannotHold(S::Disc, {100, 2}, 1, {104, 1.9}), QString());
    EXPECT_NE(cannotHold(S::Disc, {100, 2}, 1, {50, 2}), QString());
    // A hexagon 20 across flats is 23,09 across corners; a rectangle 10 x 20
    // 22,36 across its diagonal.
    EXPECT_EQ(cannotHold(S::HexBar, {20, 100}, 1, {24, 106}), QString());
    EXPECT_NE(cannotHold(S::HexBar, {20, 100}, 1, {23, 106}), QString());
    EXPECT_EQ(cannotHold(S::RectBar, {10, 20, 100}, 1, {23, 106}), QString());
    EXPECT_NE(cannotHold(S::RectBar, {100, 10, 20}, 1, {22, 106}), QString());
    EXPECT_NE(cannotHold(S::RectBar, {10, 20, 100}, 3, {23, 100}), QString());
    EXPECT_EQ(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 2, 36}), QString());
    EXPECT_NE(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 2, 41}), QString());
    EXPECT_NE(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 1.9, 36}), QString());
}

// ---------------------------------------------------------------- tests

TEST(BadInputSweep, CheckersTellBadNumbersFromGoodTexts)
{
    struct Case {
        const char* text;
        bool bad;
    };
    const Case cases[] = {
        {"inf", true},
        {"-inf", true},
        {"INF", true},
        {"Infinity", true},
        {"nan", true},
        {"NaN", true},
        {"-nan", true},
        {"1.#INF", true},
        {"-1,#IND", true},
        {"масса inf кг", true},
        {"= nan", true},
        {"-0", true},
        {"-0,0", true},
        {"-0.000", true},
        {"-00", true},
        {"x = -0", true},
        {"(-0)", true},
        {"-0 мм", true},
        {"от -0,0 до 5", true},
        {"-0° 0' 0\"", true},
        {"-0° 00' 0,0\"", true},
        {"-0° 34' 23\"", false},
        {"-0° 0' 12\"", false},
        {"-0°5'", false},
        {"-0,5", false},
        {"-0.05", false},
        {"-0,001", false},
        {"0", false},
        {"0,0", false},
        {"10-0", false},
        {"М-0", false},
        {"-05", false},
        {"-10", false},
        {"1E-07", false},
        {"-1,5E-07", false},
        {"Info", false},
        {"Information", false},
        {"финансы", false},
        {"nano", false},
        {"sinf", false},
        {"Уточните исходные данные!", false},
        {"", false},
        {"М10-6g", false},
        {"-0,0001", false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(!badNumberIn(QString::fromUtf8(k.text)).isEmpty(), k.bad) << k.text;
    }
    // The user's own "-0" repeated inside a designation is an echo, not a
    // result; a box that holds nothing but "-0", or a "-0" elsewhere, is not.
    const QStringList typed = {QStringLiteral("-0")};
    EXPECT_TRUE(badNumberIn(QStringLiteral("Шар 15--0  ГОСТ 7524-89"), typed).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("-0"), typed).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("Шар -0 масса -0"), {QStringLiteral("Шар -0")}).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("масса inf"), typed).isEmpty());
}

// What the pass for impossible results counts as such: a number below zero
// or of 1E+12 and more, in either locale's writing, or no number; a hyphen
// inside a designation is no minus.
TEST(BadInputSweep, CheckersTellImpossibleResultsFromGoodTexts)
{
    struct Case {
        const char* text;
        const char* kind;  // "" when the text is a result a part can have
    };
    const char* negative = "a negative number";
    const char* huge = "a number of 1E+12 or more";
    const char* none = "a non-number";
    const Case cases[] = {
        {"-4,5", negative},
        {"-4.5", negative},
        {"\u22124,5", negative},
        {"-0,004", negative},
        {"-23,4 мм", negative},
        {"Габаритные размеры - -157 x 0", negative},
        {"Длина 1 отрезка - -9,81", negative},
        {"(-5)", negative},
        {"r = -7,734", negative},
        {"3,40442479089859E+15", huge},
        {"3.40442479089859E+15", huge},
        {"2 585 624 874 978", huge},
        {"1 869 749 780 215 кг", huge},
        {"1E+12", huge},
        {"1000000000000", huge},
        {"nan", none},
        {"-inf", none},
        {"1,#INF", none},
        {"999999999999", ""},
        {"999 999 999 999", ""},
        {"1E-07", ""},
        {"1,5E-07", ""},
        {"М10-6g", ""},
        {"М10х1,25-6g", ""},
        {"С17", ""},
        {"20-40", ""},
        {"ГОСТ 8732-78", ""},
        {"Труба 57х3,5-12Х18Н10Т", ""},
        {"-", ""},
        {"- 5", ""},
        {"0", ""},
        {"-0", ""},
        {"0,0", ""},
        {"4,5", ""},
        {"4.5", ""},
        {"1,2,3", ""},
        {"", ""},
        {"Уточните исходные данные!", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(impossible::impossibleIn(QString::fromUtf8(k.text)), QString::fromUtf8(k.kind)) << k.text;
    // A result that held a number and now shows words instead holds none; an
    // emptied one, or a dash, shows nothing.
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("ошибка"), QStringLiteral("12,5")), QString::fromUtf8(none));
    EXPECT_EQ(impossible::impossibleIn(QString(), QStringLiteral("12,5")), QString());
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("-"), QStringLiteral("12,5")), QString());
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("Сталь"), QStringLiteral("Ст3")), QString());
}

// A run that ends with nothing shown and no message is a silent refusal,
// whichever way it stops; one that wrote its result, or was followed by a
// message, is not; nor a set that showed nothing for the good inputs.
TEST(BadInputSweep, ASilentRefusalIsSeen)
{
    struct Окно : kit::Form {
        Окно() : kit::Form(QStringLiteral("ОкноОтказов")) {}
        kit::TextBox Итог{this, "Итог", {120, 600, 1200, 285}};
        kit::Label Подпись{this, "Подпись", {120, 1000, 1200, 285}, QStringLiteral("Масса ")};
        kit::Results тихие{*this, {&Итог, &Подпись}, std::nullopt};
    } w;
    w.тихие.keepTitles({&w.Подпись});
    const std::map<QString, QString> good = {{QStringLiteral("Итог"), QStringLiteral("12,5")},
                                             {QStringLiteral("Подпись"), QStringLiteral("Масса 3")}};
    kit::msgcapture::clear();
    struct Case {
        const char* what;
        std::function<void()> body;
        const char* seen;  // what the sweep reports, "" for nothing
    };
    const Case cases[] = {
        {"a division the quiet results swallow", [] { kit::raise(kit::ErrDivByZero); },
         "neither a result nor a message: Итог, Подпись emptied (a run-time error the window does not report)"},
        {"an unfinished run", [] { throw kit::Incomplete{}; },
         "neither a result nor a message: Итог, Подпись emptied (the run stopped unfinished)"},
        {"a run that writes nothing", [] {},
         "neither a result nor a message: Итог, Подпись emptied (the run wrote nothing)"},
        {"a run that writes its title only", [&] { w.Подпись.setCaption(QStringLiteral("Масса ")); },
         "neither a result nor a message: Итог, Подпись emptied (the run wrote nothing)"},
        {"a result written", [&] { w.Итог.setText(QStringLiteral("7")); }, ""},
        {"a range message", [&] { throw kit::Failed{QStringLiteral("Уточните длину!")}; }, ""},
        {"a message the body shows itself",
         [&] {
             kit::MsgBox(QStringLiteral("Уточните длину!"));
             throw kit::Incomplete{};
         },
         ""},
    };
    for (const Case& k : cases) {
        impossible::RunWatch watch;
        w.тихие.run(k.body);
        EXPECT_EQ(impossible::silentRefusal(&w, watch, good), QString::fromUtf8(k.seen)) << k.what;
        // Nothing shown for the good inputs: nothing refused.
        EXPECT_EQ(impossible::silentRefusal(&w, watch, {}), QString()) << k.what;
        kit::msgcapture::clear();
    }
    // A run before the watch began is not the action's.
    w.тихие.run([] { kit::raise(kit::ErrDivByZero); });
    impossible::RunWatch later;
    EXPECT_EQ(impossible::silentRefusal(&w, later, good), QString());
}

// The main calculator's register X while a number is typed: the decimal
// key, 5, the sign key, then Backspace leave the entry "-0,", which is no
// fault; a negative zero written whole, as a result is, is one.
TEST(BadInputSweep, AnEntryBeingTypedIsNoResult)
{
    kit::forms::unloadAllSilently();
    settle();
    kit::Form* f = kit::forms::instance(QStringLiteral("Форма1"));
    if (!f) GTEST_SKIP() << "no main window registered";
    f->Show();
    settle();
    TextWatch watch;
    auto* x = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QStringLiteral("Поле1"), -1));
    auto* y = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QStringLiteral("Поле2"), -1));
    ASSERT_TRUE(x && y);
    QStringList found;
    auto lookAtAll = [&] {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* c = dynamic_cast<kit::Control*>(w);
            if (!c || c->widget() != w) continue;
            if (const auto text = shownText(c)) {
                const QString bad = watch.look(w, *text, {});
                if (!bad.isEmpty()) found << c->name() + QStringLiteral(": ") + *text;
            }
        }
    };
    lookAtAll();
    for (const char* key : {"Комманда8", "К_5", "KX", "Возврат"}) {
        click(kit::findControl(*f, QString::fromUtf8(key), -1));
        lookAtAll();
    }
    EXPECT_EQ(x->Text(), QStringLiteral("-0") + kit::decimalSign());
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
    click(kit::findControl(*f, QStringLiteral("Возврат"), -1));
    lookAtAll();
    EXPECT_EQ(x->Text(), QStringLiteral("-0"));
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
    // The same text written whole is a result.
    kit::invoke(f, [&] { y->setText(QStringLiteral("-0")); });
    lookAtAll();
    EXPECT_EQ(found, QStringList{QStringLiteral("Поле2: -0")});
    kit::forms::unloadAllSilently();
    settle();
    kit::msgcapture::clear();
}

TEST(BadInputSweep, EveryCategoryOfTheCorpusIsThere)
{
    // The texts the sweep is built around; trimming the corpus for speed
    // must keep each of them.
    QStringList texts;
    for (const BadInput& b : corpus()) texts << b.text;
    for (const char* t : {"", "-", ",", ".", "1,2,3", "1e999", "-0", "  12  "})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.size() == 300; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.size() == 10000; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 32; });
    }));
}

TEST(BadInputSweep, NoWindowBreaksOnBadInput)
{
    const QStringList names = windowsToSweep();
    if (names.isEmpty()) GTEST_SKIP() << "no window to sweep";

    const QString programFolder = kit::programFolder();
    kit::clearClipboard();

    std::vector<Finding> all, focus;
    for (const QString& name : names) {
        // Each window meets an absent data file, and what the sweep makes
        // windows save stays away from the other tests.
        QTemporaryDir folder;
        kit::setProgramFolder(folder.path());
        Sweep sweep(name);
        for (Finding& f : sweep.run()) all.push_back(std::move(f));
        for (Finding& f : sweep.m_focusFindings) focus.push_back(std::move(f));
    }
    kit::setProgramFolder(programFolder);
    kit::clearClipboard();
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();

    for (const Finding& f : all) {
        ADD_FAILURE() << f.window.toStdString() << (f.control.isEmpty() ? QString() : "." + f.control).toStdString()
                      << ", " << f.action.toStdString() << ": " << f.what.toStdString();
    }
    // Where the focus goes after a message: in the input to mend.
    for (const Finding& f : focus) {
        ADD_FAILURE() << f.window.toStdString() << (f.control.isEmpty() ? QString() : "." + f.control).toStdString()
                      << ", " << f.action.toStdString() << ": " << f.what.toStdString();
    }
    std::fflush(stdout);
}

}  // namespace
