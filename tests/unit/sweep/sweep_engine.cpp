// The sweep's engine: what counts as a fault in a shown text, the corpus of
// bad inputs, and the pass that clicks every window through with them (see
// sweep_engine.h); what the areas tell the passes.
#include "sweep_engine.h"
#include "testing/user.h"

#include "kit/edit_menu.h"
#include "kit/key_routing.h"
#include "kit/keys.h"
#include "kit/menu.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "kit/text_entry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "paste_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace sweep {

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

QString badNumberIn(const QString& text, const QStringList& echoes, bool entry)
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

QString TextWatch::look(QWidget* box, const QString& text, const QStringList& echoes)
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
            // Tab last: it leaves the box, and what a user types after it
            // goes elsewhere.
            {"control characters", QStringLiteral("\x01\x7f\x03\x16\r\n\b\x1b\t"), false},
        };
    }();
    return inputs;
}

// ---------------------------------------------------------------- driving

void typeChar(QPointer<QWidget> c, kit::Control* control, QChar ch)
{
    if (c) kit::drive::typeChar(control, ch);
}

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
            // The keys go where the focus is: once it has left the box (a
            // word said, the box to mend elsewhere), they are not this box's.
            if (!w || !usable(c) || !kit::drive::hasFocus(c)) break;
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
                    if (i < cb->count()) kit::drive::userPick(*cb, i);
                } else if (auto* lb = dynamic_cast<kit::ListBox*>(c)) {
                    if (i < lb->count()) kit::drive::userPick(*lb, i);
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
            // By dynamic_cast: a list box has no meta-object of its own, and
            // findChildren would take every list view (a combo box's) for one.
            for (QWidget* w : f->findChildren<QWidget*>()) {
                auto* lb = dynamic_cast<kit::ListBox*>(w);
                if (!lb) continue;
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

// The program as a pass found it: its folder back, no window loaded.
void closePass(const QString& programFolder)
{
    kit::setProgramFolder(programFolder);
    kit::forms::unloadAllSilently();
    settle();
    kit::forms::resetEnded();
    kit::msgcapture::clear();
}

Areas& areas()
{
    static Areas all;
    return all;
}

// ---------------------------------------------------------------- the pass

void badInputPass(const QStringList& names)
{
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
    kit::clearClipboard();
    closePass(programFolder);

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

}  // namespace sweep
