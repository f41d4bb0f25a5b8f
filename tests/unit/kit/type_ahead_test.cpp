// Type-ahead: every kind of list finds the same item by the same keys.
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/type_ahead.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTest>

namespace {

class ОкноПоиска : public kit::Form {
public:
    kit::ListBox Список{this, "Список", {120, 120, 1500, 1200}};
    kit::ComboBox Закрытый{this, "Закрытый", {1800, 120, 1500, 315}, kit::ComboBox::DropDownList};
    kit::ComboBox Выбор{this, "Выбор", {1800, 600, 1500, 315}};
    kit::TextBox Текст{this, "Текст", {1800, 1000, 1500, 285}};
    int changes = 0, clicks = 0;
    ОкноПоиска() : kit::Form(QStringLiteral("ОкноПоиска"))
    {
        for (kit::Control* c : std::initializer_list<kit::Control*>{&Список, &Закрытый, &Выбор})
            c->Click = [this] { ++clicks; };
        Выбор.Change = [this] { ++changes; };
    }
};
KIT_FORM(ОкноПоиска, "ОкноПоиска")

// The kinds of list, and how a user types into each.
enum class Kind { Box, BoxRefusing, Closed, ClosedRefusing, PickOnly, ClosedOpened, PickOnlyOpened };
const char* nameOf(Kind k)
{
    switch (k) {
    case Kind::Box: return "list box";
    case Kind::BoxRefusing: return "list box, its key handler refusing";
    case Kind::Closed: return "closed drop-down list";
    case Kind::ClosedRefusing: return "closed drop-down list, its key handler refusing";
    case Kind::PickOnly: return "editable list picked from only";
    case Kind::ClosedOpened: return "drop-down list opened";
    case Kind::PickOnlyOpened: return "editable list opened";
    }
    return "";
}
constexpr Kind kinds[] = {Kind::Box,      Kind::BoxRefusing,  Kind::Closed,        Kind::ClosedRefusing,
                          Kind::PickOnly, Kind::ClosedOpened, Kind::PickOnlyOpened};

void pressKey(QWidget* w, QChar ch)
{
    const int key = ch == u' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
    const Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent p(QEvent::KeyPress, key, mods, QString(ch));
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, key, mods, QString(ch));
    QApplication::sendEvent(w, &r);
}

class TypeAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        m_interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(kWithin);
    }
    void TearDown() override
    {
        QApplication::setKeyboardInputInterval(m_interval);
        kit::forms::unloadAllSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The characters of a case are one search however slow the run; a '|'
    // between them is a pause past the keyboard's interval.
    static constexpr int kWithin = 60000;

    struct Typed {
        QString found;  // the item found (in an opened list: the current one)
        int clicks = 0, changes = 0;
    };

    // A fresh window, the list of this kind holding the items (a '!' before
    // one: disabled) and showing `shown`; then the keys typed.
    static Typed type(Kind kind, const QStringList& items, const QString& shown, const QString& typed)
    {
        kit::forms::unloadAllSilently();
        auto& f = kit::form<ОкноПоиска>();
        f.Show();
        QApplication::setActiveWindow(&f);
        QStringList texts;
        for (const QString& i : items) texts << (i.startsWith(u'!') ? i.mid(1) : i);
        const auto disable = [&](QStandardItemModel& m) {
            for (int r = 0; r < items.size(); ++r)
                if (items[r].startsWith(u'!')) m.item(r)->setEnabled(false);
        };
        kit::Control* list = nullptr;
        QWidget* target = nullptr;
        kit::ComboBox* combo = nullptr;
        const auto refuses = [](int& k) { k = 0; };
        if (kind == Kind::Box || kind == Kind::BoxRefusing) {
            f.Список.AddItems(texts);
            disable(*static_cast<QStandardItemModel*>(f.Список.model()));
            f.Список.setListIndex(int(texts.indexOf(shown)));
            list = &f.Список;
            target = &f.Список;
        } else {
            const bool editable = kind == Kind::PickOnly || kind == Kind::PickOnlyOpened;
            combo = editable ? &f.Выбор : &f.Закрытый;
            combo->AddItems(texts);
            disable(*static_cast<QStandardItemModel*>(combo->model()));
            combo->setText(shown);
            list = combo;
            target = combo;
            if (kind == Kind::ClosedOpened || kind == Kind::PickOnlyOpened) {
                combo->showPopup();
                QCoreApplication::processEvents();
                target = combo->view();
            }
        }
        if (kind == Kind::BoxRefusing || kind == Kind::ClosedRefusing || kind == Kind::PickOnly
            || kind == Kind::PickOnlyOpened)
            list->KeyPress = refuses;
        list->widget()->setFocus();
        f.clicks = f.changes = 0;
        bool pause = false;
        for (QChar ch : typed) {
            if (ch == u'|') {
                pause = true;
                continue;
            }
            if (pause) {
                QApplication::setKeyboardInputInterval(1);
                QTest::qSleep(5);
            }
            pressKey(target, ch);
            if (pause) QApplication::setKeyboardInputInterval(kWithin);
            pause = false;
        }
        Typed t;
        if (target != list->widget()) {
            const QModelIndex current = combo->view()->currentIndex();
            t.found = current.data().toString();
            // The item found is the one picked with Enter.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(target, &enter);
            QCoreApplication::processEvents();
            EXPECT_EQ(combo->Text(), t.found) << "picked with Enter";
        } else {
            t.found = list->displayText();
            t.clicks = f.clicks;
        }
        t.changes = f.changes;
        return t;
    }

    int m_interval = 0;
};

// Every list answers a key alike: the list boxes, the drop-down lists closed
// and opened, and an editable list picked from only, with or without a key
// handler refusing the characters. The search is Qt's: the characters typed
// within the keyboard's interval are one, a search begun afresh starts after
// the current item, and the same key again ("11") looks past the current
// item for one that begins with both, walking none; each item it comes to
// in a closed list is picked (Click, no Change).
TEST_F(TypeAhead, EveryListAnswersTheKeysAlike)
{
    const QStringList bolts{QStringLiteral("М6"),  QStringLiteral("М8"),  QStringLiteral("М10"),
                            QStringLiteral("М12"), QStringLiteral("М16"), QStringLiteral("М20")};
    const QStringList fine{QStringLiteral("М1"), QStringLiteral("М1,2"), QStringLiteral("М1,4"),
                           QStringLiteral("М1,6"), QStringLiteral("М2")};
    const QStringList latin{QStringLiteral("M3"), QStringLiteral("M4"), QStringLiteral("C1"), QStringLiteral("C2")};
    const QStringList joints{QStringLiteral("Н1"), QStringLiteral("Н2"), QStringLiteral("Т1"),
                             QStringLiteral("Т3"), QStringLiteral("У4"), QStringLiteral("У5")};
    const QStringList blanks{QStringLiteral("  12 х 6 х 1"), QStringLiteral("  15 х 5 х 1"), QStringLiteral(" 100 х 3"),
                             QStringLiteral("Сталь")};
    const QStringList figures{QStringLiteral("0,5"),  QStringLiteral("0,8"), QStringLiteral("1"), QStringLiteral("1,2"),
                              QStringLiteral("1,25"), QStringLiteral("2"),   QStringLiteral("2.5")};
    const QStringList ranges{QStringLiteral("до 3"), QStringLiteral("св. 3 до 6"), QStringLiteral("св. 10 до 18"),
                             QStringLiteral("св. 120 до 140")};
    struct Case {
        const QStringList& items;
        const char* shown;
        const char* typed;
        const char* found;
        int picks;  // the items a closed list picks on the way
    };
    // clang-format off
    const Case cases[] = {
        // A Latin letter finds its Cyrillic look-alike, in either case, and the other way round.
        {bolts, "М6", "M12", "М12", 3},         // М8, М10, М12
        {bolts, "М6", "m16", "М16", 3},
        {latin, "M3", "М4", "M4", 1},           // Cyrillic М, Latin items
        {latin, "M3", "С2", "C2", 2},
        {joints, "Н1", "T", "Т1", 1},
        {joints, "Н1", "t3", "Т3", 2},
        {joints, "Н1", "H2", "Н2", 1},
        {joints, "Н1", "y", "У4", 1},           // y and у look alike
        {joints, "Н1", "u", "Н1", 0},           // и does not
        // A bare figure finds the number of a designation, from the current item on.
        {bolts, "М6", "12", "М12", 2},          // М10, М12
        {bolts, "М6", "2", "М20", 1},
        {bolts, "М6", "7", "М6", 0},
        {bolts, "М12", "1", "М16", 1},          // after the current one
        {bolts, "М16", "1", "М10", 1},          // past the last, from the first
        {fine, "М2", "1,4", "М1,4", 3},         // М1, М1,2, М1,4
        {fine, "М2", "1.6", "М1,6", 3},
        {ranges, "до 3", "12", "до 3", 0},      // a range has no number: nothing begins with 12
        {ranges, "до 3", ".", "до 3", 0},       // nor with a point, after its letters either
        // Leading blanks skipped; a point finds a comma and the other way round.
        {blanks, "Сталь", "15", "  15 х 5 х 1", 2},
        {blanks, "Сталь", "10", " 100 х 3", 2},
        {blanks, "  12 х 6 х 1", "c", "Сталь", 1},
        {figures, "0,5", "1.25", "1,25", 3},
        {figures, "0,5", "2,5", "2.5", 2},
        // Qt's interval and its rule for the same key again.
        {bolts, "М6", "1|2", "М20", 2},         // М10; later, afresh: М20
        {bolts, "М6", "1|1", "М12", 2},         // М10; later, afresh after it: М12
        {bolts, "М6", "11", "М10", 1},          // no item begins with 11: the second 1 walks nowhere
        {figures, "2", "11", "1", 1},           // 1, then no 11 either
        // Disabled items are never picked.
        {QStringList{"М10", "!М12", "М12x1,5"}, "М10", "12", "М12x1,5", 1},
        {QStringList{"М10", "!М12"}, "М10", "12", "М10", 0},
    };
    // clang-format on
    for (Kind kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.shown + ", typed " + c.typed);
            const Typed t = type(kind, c.items, QString::fromUtf8(c.shown), QString::fromUtf8(c.typed));
            EXPECT_EQ(t.found, QString::fromUtf8(c.found));
            if (kind != Kind::ClosedOpened && kind != Kind::PickOnlyOpened) {
                EXPECT_EQ(t.clicks, c.picks);
            }
            EXPECT_EQ(t.changes, 0);
        }
    }
}

// A blank is no search: it moves no list to an item that begins with blanks
// (a closed drop-down list opens on Space instead).
TEST_F(TypeAhead, ABlankFindsNothing)
{
    const QStringList blanks{QStringLiteral("Сталь"), QStringLiteral("  12 х 6 х 1"), QStringLiteral(" 100 х 3")};
    for (Kind kind : {Kind::Box, Kind::PickOnly, Kind::ClosedOpened, Kind::PickOnlyOpened}) {
        SCOPED_TRACE(nameOf(kind));
        const Typed t = type(kind, blanks, QStringLiteral("Сталь"), QStringLiteral(" "));
        EXPECT_EQ(t.found, QStringLiteral("Сталь"));
        EXPECT_EQ(t.clicks, 0);
    }
}

// A list one types into takes the characters as typed: a letter its key
// handler refuses is refused typing, no search.
TEST_F(TypeAhead, AListOneTypesIntoSearchesNothing)
{
    auto& f = kit::form<ОкноПоиска>();
    f.Show();
    QApplication::setActiveWindow(&f);
    f.Выбор.AddItems({QStringLiteral("g5"), QStringLiteral("g6"), QStringLiteral("h6")});
    f.Выбор.setText(QStringLiteral("h6"));
    f.Выбор.KeyPress = [](int& k) {
        if (k != 8 && (k < '0' || k > '9')) k = 0;
    };
    f.Выбор.setFocus();
    f.clicks = f.changes = 0;
    pressKey(&f.Выбор, u'g');
    EXPECT_EQ(f.Выбор.Text(), QStringLiteral("h6"));
    EXPECT_EQ(f.clicks, 0);
}

// Only the type-ahead finds an item by its beginning: a text set by code
// names its item exactly.
TEST_F(TypeAhead, ATextSetByCodeNamesItsItemExactly)
{
    auto& f = kit::form<ОкноПоиска>();
    f.Закрытый.AddItems({QStringLiteral("М12x1,5"), QStringLiteral("М12"), QStringLiteral("12")});
    for (const char* text : {"М12", "12", "М12x1,5"}) {
        SCOPED_TRACE(text);
        f.Закрытый.setText(QString::fromUtf8(text));
        EXPECT_EQ(f.Закрытый.Text(), QString::fromUtf8(text));
    }
}

// What an item is found by, apart from the lists: the look-alikes are the
// letters whose glyphs agree, in the case they agree in; where the case
// counts the others stay apart.
TEST(TypeAheadText, TheLookAlikesAreTheLettersThatLookAlike)
{
    struct Case {
        const char* item;
        const char* typed;
        Qt::CaseSensitivity cs;
        bool found;
    };
    // clang-format off
    const Case cases[] = {
        {"АВСЕНКМОРТХ", "ABCEHKMOPTX", Qt::CaseSensitive, true},
        {"асеорху", "aceopxy", Qt::CaseSensitive, true},
        {"т", "t", Qt::CaseSensitive, false},     // the small т and t differ
        {"У", "Y", Qt::CaseSensitive, false},     // the capitals differ
        {"т", "t", Qt::CaseInsensitive, true},    // as T and Т
        {"вкмн", "BKMH", Qt::CaseInsensitive, true},
        {"М12", "m12", Qt::CaseInsensitive, true},
        {"П", "n", Qt::CaseInsensitive, false},
        {"З", "3", Qt::CaseInsensitive, false},   // a figure is never a letter
        {"Б", "6", Qt::CaseInsensitive, false},
        {"М12", "", Qt::CaseInsensitive, false},
        {"  12 х 6", "12 х", Qt::CaseInsensitive, true},
        {"  12 х 6", " ", Qt::CaseInsensitive, false},
        {"М12", "М1,", Qt::CaseInsensitive, false},
        {"Tr10x2", "10", Qt::CaseInsensitive, true},
        {"АНО-1", "1", Qt::CaseInsensitive, false},  // no number right after its letters
        {"до 3", "Д", Qt::CaseInsensitive, true},    // a letter with no look-alike, in either case
        {"до 3", "Д", Qt::CaseSensitive, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.typed);
        EXPECT_EQ(kit::beginsWithTyped(QString::fromUtf8(c.item), QString::fromUtf8(c.typed), c.cs), c.found);
    }
}

// The items' search as any caller of the model asks it: by the text's
// beginning on the display role only, from the row given, past the last row
// only when asked, as many items as asked, in the case asked.
TEST(TypeAheadItems, MatchFindsWhatItIsAskedFor)
{
    kit::ListItems items(0, 1);
    for (const char* t : {"М10", "м6", "М12", "Т1"}) items.appendRow(new QStandardItem(QString::fromUtf8(t)));
    const Qt::MatchFlags wrap = Qt::MatchStartsWith | Qt::MatchWrap;
    struct Case {
        int from;
        int role;
        const char* typed;
        int hits;
        Qt::MatchFlags flags;
        QList<int> found;
    };
    // clang-format off
    const Case cases[] = {
        {1, Qt::DisplayRole, "М1", 1, wrap, {2}},
        {1, Qt::DisplayRole, "М1", -1, wrap, {2, 0}},
        {1, Qt::DisplayRole, "М1", -1, Qt::MatchStartsWith, {2}},
        {0, Qt::DisplayRole, "М", -1, Qt::MatchStartsWith, {0, 1, 2}},
        {0, Qt::DisplayRole, "М", -1, Qt::MatchStartsWith | Qt::MatchCaseSensitive, {0, 2}},
        {0, Qt::UserRole, "М", -1, Qt::MatchStartsWith, {}},   // no data of that role
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.typed + " " + std::to_string(c.hits));
        QList<int> found;
        for (const QModelIndex& i : items.match(items.index(c.from, 0), c.role, QString::fromUtf8(c.typed), c.hits, c.flags))
            found << i.row();
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace
