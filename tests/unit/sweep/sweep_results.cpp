// The sweep's passes over results left beside an input that fails: a list
// text that names no item, a text no computation reads, a number out of
// range (see sweep_engine.h).
#include "sweep_engine.h"
#include "testing/user.h"

#include "kit/key_routing.h"
#include "kit/menu.h"
#include "kit/numtext.h"
#include "kit/clipboard.h"
#include "shell/shared/module1.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace sweep {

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
        if (!(now = kit::forms::loaded(window)) || !(t = dynamic_cast<kit::TextBox*>(kit::findControl(*now, r.name, r.index))))
            continue;
        const QString before = t->Text();
        t->end(false);
        kit::drive::typeChar(t, QChar(u'7'));
        settle();
        if (!(now = kit::forms::loaded(window)) || !(t = dynamic_cast<kit::TextBox*>(kit::findControl(*now, r.name, r.index))))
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
void fillEmptyInputs(kit::Form* f, const QString& fill)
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
        kit::drive::userPick(*cb, i);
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

}  // namespace stale

void listTextPass(const QStringList& names)
{
    // Lists, or boxes beside a list, that legitimately keep their text.
    const std::map<QString, const char*>& allowed = areas().keptBesideListText;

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
        kit::drive::userPick(*static_cast<kit::ComboBox*>(c), picks[attempt]);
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

bool isAllowed(const QString& window, const QString& box, const QString& result)
{
    QString key = window + QLatin1Char('.') + box;
    if (!result.isEmpty()) key += QLatin1Char('.') + result;
    return areas().keptBesideFailedText.count(key) > 0;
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

void failedInputPass(const QStringList& names)
{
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
            kit::drive::userPick(*cb, i);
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

void rangePass(const QStringList& names)
{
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

}  // namespace sweep
