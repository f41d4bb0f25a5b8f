// The sweep's passes over the limits of a part: no result a part cannot
// have, no edited blank smaller than its parts, two inputs held together
// (see sweep_engine.h).
#include "sweep_engine.h"
#include "testing/user.h"

#include "kit/menu.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "shell/shared/module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sweep {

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

using impossible_results::impossibleIn;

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
            if (auto* cb = dynamic_cast<kit::ComboBox*>(c); cb && s.item < cb->count()) kit::drive::userPick(*cb, s.item);
            else if (auto* lb = dynamic_cast<kit::ListBox*>(c); lb && s.item < lb->count()) kit::drive::userPick(*lb, s.item);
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

RunWatch::RunWatch()
    : m_before(kit::testing::watchRuns([this](const kit::Results& set, kit::RunEnd end) { seen(set, end); }))
{
}

RunWatch::~RunWatch() { kit::testing::watchRuns(std::move(m_before)); }

QString RunWatch::textOf(kit::Control* c)
{
    if (auto* lb = dynamic_cast<kit::ListBox*>(c)) return lb->items().join(QLatin1Char('\n'));
    return shownText(c).value_or(QString());
}

void RunWatch::seen(const kit::Results& set, kit::RunEnd end)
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

// The options and check boxes as the setup left them: a value is tried
// from them as from the boxes' good texts (a pass over the choices may have
// clicked them since, and setting the texts back brings no option back).
std::vector<std::pair<Ref, bool>> g_choicesAtStart;

void rememberChoices(kit::Form* f)
{
    g_choicesAtStart.clear();
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (auto* o = dynamic_cast<kit::OptionButton*>(w)) g_choicesAtStart.emplace_back(refOf(o), o->Value());
        else if (auto* c = dynamic_cast<kit::CheckBox*>(w)) g_choicesAtStart.emplace_back(refOf(c), c->Value() != 0);
    }
}

bool choicesAtStart(const QString& window)
{
    kit::Form* f = kit::forms::loaded(window);
    if (!f) return false;
    for (const auto& [r, on] : g_choicesAtStart) {
        kit::Control* c = kit::findControl(*f, r.name, r.index);
        if (auto* o = dynamic_cast<kit::OptionButton*>(c); o && o->Value() != on) return false;
        if (auto* b = dynamic_cast<kit::CheckBox*>(c); b && (b->Value() != 0) != on) return false;
    }
    return true;
}

// Whether every box holds its good text again, every choice as it was set.
bool atStart(const QString& window, const std::vector<std::pair<Ref, QString>>& start)
{
    for (const auto& [r, text] : start) {
        kit::Control* c = failed::boxOf(window, r);
        if (!c || c->displayText() != text) return false;
    }
    return choicesAtStart(window);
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

// What a watched action left without a word: for each set of the window's
// results that showed a result for the good inputs, a run that ended with
// nothing shown and no message after it began; "" when none did.
// Sets whose last run for the good inputs did not end with its results
// shown (results the sweep filled in, a refusal of the good inputs
// themselves) are left out.
QString silentRefusal(kit::Form* f, const RunWatch& watch, const std::map<QString, QString>& baseline,
                      const std::set<size_t>& emptyAtStart)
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

// Each pick and option of the window chosen in turn while the box holds
// the text that does not read: what any of them leaves without a word.
// A list is picked at its next item, an option or a check box clicked;
// the choices stop once the box no longer holds the text.
std::vector<QString> choicesOver(const QString& window, const Ref& r, const QString& entered,
                                 const std::map<QString, QString>& baseline, const std::set<size_t>& emptyAtStart)
{
    std::vector<QString> found;
    kit::Form* f = kit::forms::loaded(window);
    if (!f || !f->isVisible() || areas().toldOtherwise.count(window)) return found;
    const bool computesOnButton = !failed::computeButtons(f).empty();
    std::vector<Ref> choices;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (!c || !usable(c) || refOf(c).describe() == r.describe()) continue;
        if (dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c) || dynamic_cast<kit::ListBox*>(c)
            || dynamic_cast<kit::ComboBox*>(c))
            choices.push_back(refOf(c));
    }
    // The window's boxes and lists, but the one chosen, and their texts
    // (its results left out).
    const auto inputs = [&](const Ref& but) {
        std::map<QString, kit::Control*> all;
        if (kit::Form* now = kit::forms::loaded(window))
            for (QWidget* w : now->findChildren<QWidget*>())
                if (auto* c = dynamic_cast<kit::Control*>(w);
                    c && (dynamic_cast<kit::TextBox*>(c) || dynamic_cast<kit::ComboBox*>(c) || dynamic_cast<kit::ListBox*>(c))
                    && refOf(c).describe() != but.describe() && !failed::declared(now, refOf(c).describe()))
                    all[refOf(c).describe()] = c;
        return all;
    };
    const auto texts = [&](const Ref& but) {
        std::map<QString, QString> all;
        for (const auto& [name, c] : inputs(but)) all[name] = c->displayText();
        return all;
    };
    for (const Ref& choice : choices) {
        f = kit::forms::loaded(window);
        kit::Control* box = failed::boxOf(window, r);
        if (!f || !f->isVisible() || !box || box->displayText() != entered) break;
        const std::map<QString, QString> before = texts(choice);
        kit::Control* c = kit::findControl(*f, choice.name, choice.index);
        if (!c || !usable(c)) continue;
        // An option already chosen is no choice: a click on it changes nothing.
        if (auto* o = dynamic_cast<kit::OptionButton*>(c); o && o->Value()) continue;
        std::optional<RunWatch> watch(std::in_place);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
            if (cb->count() < 2) continue;
            kit::drive::pick(cb, (cb->ListIndex() + 1) % cb->count());
        } else if (auto* lb = dynamic_cast<kit::ListBox*>(c)) {
            if (lb->ListCount() < 2) continue;
            kit::drive::pick(lb, (lb->ListIndex() + 1) % lb->ListCount());
        } else {
            click(c);
        }
        settle();
        f = kit::forms::loaded(window);
        // A choice that puts a text of its own into the box (a size picked
        // into it, a mode that empties it for the user to type) answers that.
        // A choice that sets other inputs afresh (a list refilled with
        // nothing chosen) leaves the user something to choose: no refusal;
        // the choices after it start from other inputs and are not judged.
        box = failed::boxOf(window, r);
        if (texts(choice) != before) break;
        if (f && f->isVisible() && box && box->displayText() == entered) {
            QString silent = silentRefusal(f, *watch, baseline, emptyAtStart);
            // A choice that computes nothing at all leaves what the text
            // emptied as it is, without a word either.
            // (A window that computes on a button computes on its press.)
            // (Nor one that awaits a list or box still empty, a size to pick.)
            const std::map<QString, kit::Control*> now = inputs(choice);
            const bool awaits = std::any_of(now.begin(), now.end(), [](const auto& i) {
                return i.second->displayText().trimmed().isEmpty() && usable(i.second);
            });
            if (silent.isEmpty() && !computesOnButton && !awaits && watch->runs().empty()
                && kit::msgcapture::pending().empty()) {
                QStringList emptied;
                for (size_t k = 0; k < f->resultSets().size(); ++k) {
                    if (emptyAtStart.count(k)) continue;
                    for (kit::Control* c : f->resultSets()[k]->controls()) {
                        const QString n = refOf(c).describe();
                        auto was = baseline.find(n);
                        if (usable(c) && was != baseline.end() && !was->second.isEmpty()
                            && RunWatch::textOf(c).isEmpty())
                            emptied << n;
                    }
                }
                if (!emptied.isEmpty())
                    silent = QStringLiteral("nothing computed, no word: %1 empty").arg(emptied.mid(0, 3).join(QStringLiteral(", ")));
            }
            if (!silent.isEmpty()) found.push_back(QStringLiteral("%1 chosen: %2").arg(choice.describe(), silent));
        }
        watch.reset();
        kit::msgcapture::clear();
    }
    return found;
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
            if (areas().repeatedAsTyped.count(window + QLatin1Char('.') + r.describe())) continue;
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
            f && f->isVisible() && textBox && !entered.trimmed().isEmpty() && !areas().toldOtherwise.count(window)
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
        // Over a number typed with its sign twice, every pick and option
        // the user may then choose is answered: with its results, or with
        // a word; never results emptied in silence.
        if (textBox && k == values.size() - 1 && values.size() > valuesFor(r, good).size())
            for (const QString& found : choicesOver(window, r, entered, baseline, emptyAtStart))
                pass.add(std::make_tuple(window, r.describe() + how, QStringLiteral("choice silent")), entered,
                         QStringLiteral("%1.%2 = %values%3: %4").arg(window, r.describe(), how, found));
        setBack(window, r, goodText);
    }
}

}  // namespace impossible

void impossiblePass(const QStringList& names)
{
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
            impossible::g_choicesAtStart.clear();
            if (!(f = impossible::start(name, setup, button))) continue;
            impossible::rememberChoices(f);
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

void Pass::add(const QString& f)
{
    if (std::find(findings.begin(), findings.end(), f) == findings.end()) findings.push_back(f);
}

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
                      const QString& how, Pass& pass, const std::function<QString()>& figureFault)
{
    // The last "не менее" or "не более" of the message names the figure:
    // a rule it states before may hold one of its own ("не более 3 ...").
    static const QRegularExpression named(QStringLiteral("^.*не (менее|более)[^!]*?(-?[0-9]+(?:[,.][0-9]+)?)!$"),
                                          QRegularExpression::DotMatchesEverythingOption);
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
    else if (figureFault && atFigure.isEmpty() && numberIn(name, result))
        if (const QString wrong = figureFault(); !wrong.isEmpty())
            pass.add(how + QStringLiteral(": \"%1\", and %2 typed in %3 is taken: %4")
                               .arg(message, kit::formatNumber(x), r.describe(), wrong));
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
           const char* result, const std::function<QString()>& fault, Pass& pass,
           const std::function<QString()>& figureFault)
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
    const bool toldOtherwise = areas().toldOtherwise.count(name) > 0;
    const QString silent = toldOtherwise ? QString() : impossible::silentRefusal(f, *watch, baseline);
    const bool told = !kit::msgcapture::pending().empty();
    const QString message = told ? kit::msgcapture::pending().back().text : QString();
    kit::msgcapture::clear();
    if (!silent.isEmpty()) pass.add(how + QStringLiteral(": ") + silent);
    if (!numberIn(name, result)) {
        if (!told && silent.isEmpty() && !toldOtherwise)
            pass.add(how + QStringLiteral(": neither a result nor a message"));
        if (told) namedFigureWorks(name, message, button, result, how, pass, figureFault);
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

}  // namespace pairs

// A pass judged something, and each finding fails.
void reportPass(const blank::Pass& pass)
{
    std::fflush(stdout);
    EXPECT_GT(pass.judged, 0);
    for (const QString& f : pass.findings) ADD_FAILURE() << f.toStdString();
}

bool editedBlankPass(const QStringList& names)
{
    blank::Pass pass;
    int swept = 0;
    const QString programFolder = kit::programFolder();
    for (const blank::Window& w : areas().blanks) {
        if (!names.contains(QString::fromUtf8(w.name))) continue;
        QTemporaryDir folder;
        kit::setProgramFolder(folder.path());
        ++swept;
        blank::check(w, pass);
    }
    closePass(programFolder);
    if (swept == 0) return false;
    std::printf("[ blanks   ] %d windows, %d edits computed, %d blanks shown judged\n", swept, pass.edits, pass.judged);
    reportPass(pass);
    return true;
}

bool pairsPass(const QStringList& names)
{
    blank::Pass pass;
    const QString programFolder = kit::programFolder();
    QTemporaryDir folder;
    kit::setProgramFolder(folder.path());
    int swept = 0;
    for (const auto& [window, sweepPairs] : areas().pairs) {
        if (!names.contains(window)) continue;
        ++swept;
        sweepPairs(pass);
    }
    closePass(programFolder);
    if (swept == 0) return false;
    std::printf("[ pairs    ] %d windows, %d pairs computed, %d results judged\n", swept, pass.edits, pass.judged);
    reportPass(pass);
    return true;
}

}  // namespace sweep
