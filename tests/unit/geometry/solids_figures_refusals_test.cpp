// Every refusal of the solids and plane-figures windows, reached by typing a
// plain number over one given value of a computed solid or figure and
// pressing "Считать": at the moment its message shows, no result row (nor
// the mass) may still stand, and after it the focus is in a given value with
// its text selected, never on the button. The general sweep cannot reach
// these checks: the boxes show only once a solid is picked from a menu or a
// figure from the palette. The messages reached are printed, with the input
// that reached them.
#include "geometry/figure_table.h"
#include "testing/user.h"
#include "geometry/plane_figures_window.h"
#include "geometry/solids_tables.h"
#include "geometry/solids_window.h"
#include "impossible_results.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/text_entry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace {

struct Refusals : testing::Test {
    void TearDown() override
    {
        kit::msgcapture::setObserver({});
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

template <class W>
W& opened(const char* name)
{
    kit::Form* f = kit::forms::instance(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr);
    f->Show();
    QApplication::processEvents();
    return static_cast<W&>(*f);
}

QString number(const char* s) { return QString::fromLatin1(s).replace(QLatin1Char('.'), kit::decimalSign()); }

// Types the value over the box's text as a user can: false, and the box
// unchanged, when its keys refuse a character of it (a minus where the box
// takes only digits and decimal signs).
bool typeOver(kit::TextBox& box, const QString& value)
{
    const std::optional<QString> typed = kit::admitted(box, value, kit::Entry::Typed);
    if (!typed || *typed != value) return false;
    box.setText(value);
    return true;
}

// A click on the button as the mouse makes it: the button takes the focus
// first, so a refusal that names no input leaves it there.
void clickFocused(kit::CommandButton& button)
{
    button.widget()->setFocus(Qt::MouseFocusReason);
    kit::drive::userClick(button);
}

// Sets of given values tried in turn until one computes.
const std::vector<std::vector<const char*>>& goodSets()
{
    static const std::vector<std::vector<const char*>> all = {
        {"10", "10", "10", "10", "10", "10"}, {"10", "6", "4", "3", "2", "1"},   {"3", "4", "5", "6", "7", "8"},
        {"100", "60", "30", "20", "10", "5"}, {"10", "30", "20", "5", "4", "3"}, {"40", "30", "10", "5", "3", "2"},
        {"5", "10", "20", "30", "40", "50"},  {"10", "45", "5", "3", "2", "1"},  {"60", "10", "5", "30", "2", "1"},
    };
    return all;
}

const std::vector<const char*>& rangeValues()
{
    static const std::vector<const char*> all = {"0", "-1", "0.001", "90", "180", "10000", "1000000"};
    return all;
}

// What reached a message first, and any result found standing beside one.
struct Log {
    std::map<QString, QString> reached;
    std::vector<QString> standing;
    std::vector<QString> unfocused;
    void print(const char* window) const
    {
        for (const auto& [text, how] : reached)
            std::printf("[ refusal  ] %s: \"%s\" (%s)\n", window,
                        qPrintable(QString(text)
                                       .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                       .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                       .simplified()),
                        qPrintable(how));
        std::fflush(stdout);
    }
};

// Watches the messages of one press: each is logged with how it was
// reached, and the results shown at that moment are checked.
template <class Shown>
void watch(Log& log, const QString& how, Shown shown)
{
    kit::msgcapture::setObserver([&log, how, shown](const kit::CapturedMessage& m) {
        log.reached.try_emplace(m.text, how);
        const QString standing = shown();
        if (!standing.isEmpty())
            log.standing.push_back(how + QStringLiteral(": ") + m.text + QStringLiteral(" beside ") + standing);
    });
}

// The first set of given values that computes without a message, typed
// in by enter; none: nullptr.
template <class Enter, class Result, class Press>
const std::vector<const char*>* firstGoodSet(Enter enter, Result firstResult, Press press)
{
    const std::vector<const char*>* good = nullptr;
    for (const auto& set : goodSets()) {
        enter(set);
        kit::msgcapture::clear();
        press();
        if (kit::msgcapture::pending().empty() && !firstResult().isEmpty()) {
            good = &set;
            break;
        }
    }
    kit::msgcapture::clear();
    return good;
}

// One solid or figure as chosen: the first set of given values that
// computes, then each range value typed over each box in turn (the good set
// entered again before each), every press watched. False when no set
// computes.
template <class Box, class Result, class Press, class Shown>
bool refuse(Log& log, const QString& what, const std::vector<int>& boxes, Box box, Result firstResult, Press press,
            Shown shown)
{
    const auto enter = [&](const std::vector<const char*>& set) {
        for (int k : boxes) box(k).setText(number(set[size_t(k)]));
    };
    const std::vector<const char*>* good = firstGoodSet(enter, firstResult, press);
    if (!good) return false;
    for (int i : boxes) {
        for (const char* value : rangeValues()) {
            enter(*good);
            press();
            EXPECT_FALSE(firstResult().isEmpty()) << qPrintable(what);
            if (!typeOver(box(i), number(value))) continue;
            QStringList given;
            for (int k : boxes) given << box(k).Text();
            watch(log, what + QStringLiteral(": ") + given.join(QStringLiteral("; ")), shown);
            press();
            kit::msgcapture::setObserver({});
            if (!kit::msgcapture::pending().empty()) {
                // The next digits typed must replace the value to mend.
                QWidget* focus = QApplication::focusWidget();
                bool mendable = false;
                for (int k : boxes)
                    if (focus && (focus == box(k).widget() || box(k).widget()->isAncestorOf(focus)))
                        mendable = box(k).SelLength() == box(k).Text().size();
                // Or a list the message sends the user to (the decimals): a
                // digit typed there chooses its item.
                if (focus && dynamic_cast<kit::ComboBox*>(kit::controlOf(focus))) mendable = true;
                if (!mendable)
                    log.unfocused.push_back(what + QStringLiteral(": ") + given.join(QStringLiteral("; "))
                                            + QStringLiteral(": ") + kit::msgcapture::pending().front().text
                                            + QStringLiteral(" leaves the focus on ")
                                            + (focus ? focus->objectName() : QStringLiteral("nothing")));
            }
            kit::msgcapture::clear();
        }
    }
    return true;
}

// The shared probe's values for one box: the bounds, and the neighbours of
// half and the whole of each other given value.
QStringList probeValues(const std::vector<const char*>& set, const std::vector<int>& boxes, int box)
{
    std::vector<double> others;
    for (int k : boxes)
        if (k != box) others.push_back(QString::fromLatin1(set[size_t(k)]).toDouble());
    return impossible_results::boundValues(others);
}

// A result that no part can have, as the shared probe judges it.
bool impossible(const QString& text) { return !impossible_results::impossibleIn(text).isEmpty(); }

// One solid or figure as chosen: from the first set of given values that
// computes, each probe value typed over each box in turn and computed; a
// press that shows no message must show a result, and none impossible (a
// refusal with rows standing is the other test's finding). False when no set
// computes.
template <class Box, class Result, class Press, class Shown>
bool probe(std::vector<QString>& found, const QString& what, const std::vector<int>& boxes, Box box, Result firstResult,
           Press press, Shown shown)
{
    const auto enter = [&](const std::vector<const char*>& set) {
        for (int k : boxes) box(k).setText(number(set[size_t(k)]));
    };
    const std::vector<const char*>* good = firstGoodSet(enter, firstResult, press);
    if (!good) return false;
    for (int i : boxes) {
        for (const QString& value : probeValues(*good, boxes, i)) {
            enter(*good);
            if (!typeOver(box(i), value)) continue;
            kit::msgcapture::clear();
            press();
            if (kit::msgcapture::pending().empty()) {
                // No message: a result, and none that no part can have.
                const QString bad =
                    firstResult().isEmpty() ? QStringLiteral("no result and no message") : shown(impossible);
                if (!bad.isEmpty()) {
                    QStringList given;
                    for (int k : boxes) given << box(k).Text();
                    found.push_back(what + QStringLiteral(": ") + given.join(QStringLiteral("; "))
                                    + QStringLiteral(" -> ") + bad);
                }
            }
            kit::msgcapture::clear();
        }
    }
    return true;
}

// Each variant of each solid chosen in turn, with the boxes it shows;
// returns how many the visit computed.
template <class Visit>
int eachSolidVariant(SolidsWindow& f, Visit visit)
{
    std::set<int> done;
    int computed = 0;
    for (const auto& c : geometry::solids::menuCommands) {
        if (!done.insert(c.n).second) continue;
        f.choose(c.n, QString::fromUtf8(c.title.data(), qsizetype(c.title.size())));
        const int variants = f.Список1.ListCount();
        for (int v = 0; v < std::max(variants, 1); ++v) {
            if (variants > 0) f.Список1.setListIndex(v);
            std::vector<int> boxes;
            for (int i = 0; i <= 5; ++i)
                if (f.Текст1(i).Visible()) boxes.push_back(i);
            const QString solid =
                QStringLiteral("%1, variant %2").arg(QString::fromUtf8(c.name.data(), qsizetype(c.name.size()))).arg(v);
            computed += visit(solid, boxes) ? 1 : 0;
        }
    }
    return computed;
}

}  // namespace

TEST_F(Refusals, SolidsShowNoRowBesideARefusal)
{
    auto& f = opened<SolidsWindow>("Tela");
    Log log;
    const auto shown = [&f] {
        QStringList s;
        for (int i = 0; i <= 13; ++i)
            if (!f.Текст2(i).Text().isEmpty()) s << QStringLiteral("Текст2(%1)=%2").arg(i).arg(f.Текст2(i).Text());
        if (!f.Текст3.Text().isEmpty()) s << QStringLiteral("Текст3=") + f.Текст3.Text();
        return s.join(QStringLiteral(", "));
    };
    const int computed = eachSolidVariant(f, [&](const QString& solid, const std::vector<int>& boxes) {
        return refuse(
            log, solid, boxes, [&f](int k) -> kit::TextBox& { return f.Текст1(k); },
            [&f] { return f.Текст2(0).Text(); }, [&f] { clickFocused(f.Комманда1); }, shown);
    });
    log.print("Tela");
    EXPECT_GT(computed, 40);
    for (const QString& s : log.standing) ADD_FAILURE() << qPrintable(s);
    for (const QString& s : log.unfocused) ADD_FAILURE() << qPrintable(s);
}

// A material that names none gives no mass, told with the input-error
// message while the rows, which need no material, stand.
TEST_F(Refusals, SolidsKeepTheRowsButNotTheMassBesideABadMaterial)
{
    auto& f = opened<SolidsWindow>("Tela");
    f.choose(4, QStringLiteral("Куб"));
    f.Текст1(0).setText(QStringLiteral("10"));
    kit::drive::userClick(f.Комманда1);
    ASSERT_FALSE(f.Текст3.Text().isEmpty());
    const QString row = f.Текст2(0).Text();
    QString massThen = QStringLiteral("unseen"), rowThen;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) {
        massThen = f.Текст3.Text();
        rowThen = f.Текст2(0).Text();
    });
    f.Комбо5.setText(QStringLiteral("-"));
    kit::msgcapture::setObserver({});
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(massThen, QString());
    EXPECT_EQ(rowThen, row);
    kit::msgcapture::clear();
    // Emptied, the material is being retyped: nothing is told.
    f.Комбо5.setText(QString());
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    EXPECT_EQ(f.Текст2(0).Text(), row);
    EXPECT_EQ(f.Текст3.Text(), QString());
}

TEST_F(Refusals, FiguresShowNoRowBesideARefusal)
{
    auto& f = opened<PlaneFiguresWindow>("Figury");
    Log log;
    const auto shown = [&f] {
        QStringList s;
        for (int k = 0; k < figury::числоРезультатов; ++k)
            if (!f.Текст3(k).Text().isEmpty()) s << QStringLiteral("Текст3(%1)=%2").arg(k).arg(f.Текст3(k).Text());
        return s.join(QStringLiteral(", "));
    };
    int computed = 0;
    for (int n = 0; n < figury::числоФигур; ++n) {
        kit::drive::userClick(f.И_0(n));
        for (int j = 0; j < 9; ++j) {
            if (!f.Опция1(j).Visible() && j > 0) continue;
            if (f.Опция1(j).Visible()) kit::drive::userClick(f.Опция1(j));
            std::vector<int> boxes;
            for (int i = 0; i < 4; ++i)
                if (f.Текст2(i).Visible()) boxes.push_back(i);
            const QString figure = QStringLiteral("figure %1, option %2").arg(n).arg(j);
            if (refuse(
                    log, figure, boxes, [&f](int k) -> kit::TextBox& { return f.Текст2(k); },
                    [&f] { return f.Текст3(0).Text(); }, [&f] { clickFocused(f.Комманда1); }, shown))
                ++computed;
        }
    }
    log.print("Figury");
    EXPECT_GT(computed, 80);
    for (const QString& s : log.standing) ADD_FAILURE() << qPrintable(s);
    for (const QString& s : log.unfocused) ADD_FAILURE() << qPrintable(s);
}

// No given value a solid can be typed with shows a result no part can have:
// what geometry cannot take ends in a range message instead.
TEST_F(Refusals, SolidsShowNoImpossibleResult)
{
    auto& f = opened<SolidsWindow>("Tela");
    std::vector<QString> found;
    const auto shown = [&f](bool (*bad)(const QString&)) {
        QStringList s;
        for (int i = 0; i <= 13; ++i)
            if (bad(f.Текст2(i).Text())) s << QStringLiteral("Текст2(%1)=%2").arg(i).arg(f.Текст2(i).Text());
        if (bad(f.Текст3.Text())) s << QStringLiteral("Текст3=") + f.Текст3.Text();
        return s.join(QStringLiteral(", "));
    };
    const int computed = eachSolidVariant(f, [&](const QString& solid, const std::vector<int>& boxes) {
        return probe(
            found, solid, boxes, [&f](int k) -> kit::TextBox& { return f.Текст1(k); },
            [&f] { return f.Текст2(0).Text(); }, [&f] { kit::drive::userClick(f.Комманда1); }, shown);
    });
    EXPECT_GT(computed, 40);
    for (const QString& s : found) ADD_FAILURE() << qPrintable(s);
}

TEST_F(Refusals, FiguresShowNoImpossibleResult)
{
    auto& f = opened<PlaneFiguresWindow>("Figury");
    std::vector<QString> found;
    const auto shown = [&f](bool (*bad)(const QString&)) {
        QStringList s;
        for (int k = 0; k < figury::числоРезультатов; ++k)
            if (bad(f.Текст3(k).Text())) s << QStringLiteral("Текст3(%1)=%2").arg(k).arg(f.Текст3(k).Text());
        return s.join(QStringLiteral(", "));
    };
    int computed = 0;
    for (int n = 0; n < figury::числоФигур; ++n) {
        kit::drive::userClick(f.И_0(n));
        for (int j = 0; j < 9; ++j) {
            if (!f.Опция1(j).Visible() && j > 0) continue;
            if (f.Опция1(j).Visible()) kit::drive::userClick(f.Опция1(j));
            std::vector<int> boxes;
            for (int i = 0; i < 4; ++i)
                if (f.Текст2(i).Visible()) boxes.push_back(i);
            const QString figure = QStringLiteral("figure %1, option %2").arg(n).arg(j);
            if (probe(
                    found, figure, boxes, [&f](int k) -> kit::TextBox& { return f.Текст2(k); },
                    [&f] { return f.Текст3(0).Text(); }, [&f] { kit::drive::userClick(f.Комманда1); }, shown))
                ++computed;
        }
    }
    EXPECT_GT(computed, 80);
    for (const QString& s : found) ADD_FAILURE() << qPrintable(s);
}
