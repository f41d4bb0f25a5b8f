// Control rules that scenarios do not reach directly.
#include "kit/controls.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/style.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// One window with a control of each kind under test. Its handlers do nothing but count, so a test
// can tell how many events an action raised as well as what it left on screen.
class ОкноКонтролы : public kit::Form {
public:
    kit::Label Метка1{this, "Метка1", {120, 120, 2000, 600}};
    // With no style given, the box is editable and has a line edit; the box below it is a pure
    // drop-down list and has none.
    kit::ComboBox Комбо1{this, "Комбо1", {120, 800, 1500, 315}};
    kit::ComboBox Комбо2{this, "Комбо2", {120, 1200, 1500, 315}, kit::ComboBox::DropDownList};
    kit::ScrollBar Полоса1{this, "Полоса1", {120, 1600, 1500, 255}, Qt::Horizontal};
    kit::PictureBox Рисунок1{this, "Рисунок1", {2200, 120, 600, 600}};
    kit::Timer Таймер1{this, "Таймер1", 150, false};
    kit::OptionButton Опция1{this, "Опция1", {3000, 120, 3000, 255}, "Да"};
    kit::TextBox Текст1{this, "Текст1", {3000, 600, 1000, 285}};
    kit::ListBox Список1{this, "Список1", {120, 2000, 1500, 1200}};
    // Both combo boxes and the list box add to the same clicks counter, so a test that uses it
    // should work on one of them at a time or set it to zero first.
    int changes = 0, clicks = 0, scrollChanges = 0, ticks = 0;
    ОкноКонтролы() : kit::Form(QStringLiteral("ОкноКонтролы"))
    {
        Комбо1.Change = [this] { ++changes; };
        Комбо1.Click = [this] { ++clicks; };
        Комбо2.Click = [this] { ++clicks; };
        Список1.Click = [this] { ++clicks; };
        Полоса1.setRange(0, 10);
        Полоса1.Change = [this] { ++scrollChanges; };
        Таймер1.Timer_ = [this] { ++ticks; };
    }
};
KIT_FORM(ОкноКонтролы, "ОкноКонтролы")

class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        kit::forms::setProgramEndHandler([] {});
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        // Unloaded windows may still wait for their deferred delete; sending it here keeps them
        // from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window shown and active, its editable list holding items and
    // showing text.
    static ОкноКонтролы& withList(const QStringList& items, const QString& text)
    {
        auto& f = kit::form<ОкноКонтролы>();
        f.Show();
        QApplication::setActiveWindow(&f);
        f.Комбо1.AddItems(items);
        // The text comes after the items, because setText looks for a matching item among those
        // already in the list.
        f.Комбо1.setText(text);
        return f;
    }
    static void open(kit::ComboBox& c)
    {
        c.showPopup();
        // Lets the popup's pending events run, so that its view can be asked for rows and
        // positions.
        QCoreApplication::processEvents();
    }
};

// A figure fitted to a box shows whole in it, with as many digits as fit:
// one more would not; with room for all, all; with room for none, one.
TEST_F(Controls, AFittedFigureShowsWholeWithTheMostDigitsThatFit)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    // figure(3) is "0,777": two leading characters, then n sevens. The helper below subtracts
    // those two to get the number of digits back.
    const auto figure = [](int n) { return QStringLiteral("0,") + QString(n, QLatin1Char('7')); };
    const auto widest = [&](int most) {
        const QString s = f.Текст1.fitting(figure, most);
        return int(s.size()) - 2;
    };
    const int n = widest(60);
    ASSERT_GT(n, 1);
    // A result under the limit of 60 proves that the width of the box, not the limit, stopped the
    // figure. The check with n + 1 digits below relies on this.
    ASSERT_LT(n, 60);
    EXPECT_TRUE(f.Текст1.showsWhole(figure(n)));
    EXPECT_FALSE(f.Текст1.showsWhole(figure(n + 1)));
    // Here the limit is the tighter bound: n - 1 digits fit for certain, so all of them must be
    // used.
    EXPECT_EQ(widest(n - 1), n - 1);
    // Four pixels hold no figure at all, yet one digit is still returned rather than an empty
    // text.
    f.Текст1.resize(4, f.Текст1.height());
    EXPECT_EQ(f.Текст1.fitting(figure, 5), figure(1));
}

// A font for the text is the box's from its first text or its focus on,
// whichever comes first; an empty box without the focus keeps the one it
// had (it draws no letter).
TEST_F(Controls, AFontForTheTextIsTakenByTheFirstTextOrTheFocus)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    QApplication::setActiveWindow(&f);
    const QFont before = f.Текст1.font();
    const QFont bold = kit::font(QStringLiteral("MS Sans Serif"), 12, true);
    // If the two fonts were equal, none of the checks below could tell a font that was taken from
    // one that was not.
    ASSERT_NE(bold, before);

    f.Текст1.setFontForText(bold);
    EXPECT_EQ(f.Текст1.font(), before);
    f.Текст1.setText(QStringLiteral("+"));
    EXPECT_EQ(f.Текст1.font(), bold);
    f.Текст1.setText(QString());
    EXPECT_EQ(f.Текст1.font(), bold) << "taken once, kept when the text goes";

    // Back to the old font while the box is empty and without focus, so the font given next has to
    // wait, this time for the focus instead of a text.
    f.Текст1.setFont(before);
    f.Текст1.setFontForText(bold);
    EXPECT_EQ(f.Текст1.font(), before);
    f.Текст1.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Текст1.hasFocus());
    EXPECT_EQ(f.Текст1.font(), bold) << "the cursor is drawn in the text's font";

    f.Текст1.setFont(before);
    f.Текст1.setFontForText(bold);
    EXPECT_EQ(f.Текст1.font(), bold) << "a box with the focus takes it at once";
}

TEST_F(Controls, LabelKeepsItsCaptionAndShowsOneBreakPerPair)
{
    auto& f = kit::form<ОкноКонтролы>();
    // A carriage return and a line feed make one break in either order, and a lone carriage return
    // makes one too, while two pairs in a row keep the blank line. A single ampersand disappears
    // as a mnemonic mark and a double one shows as one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\n\rb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\r\n\r\nb"), QStringLiteral("a\n\nb")},
        {QStringLiteral("&Файл && правка"), QStringLiteral("Файл & правка")},
    };
    for (const auto& [caption, shown] : cases) {
        f.Метка1.setCaption(caption);
        // Caption returns the text exactly as set, and text() returns what is drawn. Code that
        // reads a caption back thus never sees the converted breaks.
        EXPECT_EQ(f.Метка1.Caption(), caption);
        EXPECT_EQ(f.Метка1.text(), shown);
    }
}

TEST_F(Controls, EditableComboKeepsItsTextThroughClearAndAddItem)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Комбо1.setText(QStringLiteral("7,85"));
    EXPECT_EQ(f.changes, 1);
    f.Комбо1.AddItem(QStringLiteral("Сталь"));
    f.Комбо1.AddItem(QStringLiteral("Медь"));
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("7,85"));
    EXPECT_EQ(f.Комбо1.ListIndex(), -1);
    f.Комбо1.setText(QStringLiteral("Медь"));
    // Setting a text that an item has selects that item, though no Click is raised for it.
    EXPECT_EQ(f.Комбо1.ListIndex(), 1);
    f.Комбо1.Clear();
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("Медь"));
    EXPECT_EQ(f.Комбо1.ListIndex(), -1);
    // The two changes come from the two setText calls; filling and clearing the list add none.
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.clicks, 0);
    // The completer a plain editable QComboBox brings along would finish words while the user
    // types.
    EXPECT_EQ(f.Комбо1.completer(), nullptr);
}

TEST_F(Controls, FinishingAnEditOnAnItemsTextIsNoPick)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    f.Комбо1.AddItems({QStringLiteral("12"), QStringLiteral("16")});
    QApplication::setActiveWindow(&f);
    f.Комбо1.lineEdit()->setFocus();
    // Each character goes through the line edit as a key press, so "16" raises two changes. The
    // Return and the loss of focus that follow must add neither a Change nor a Click.
    for (QChar c : QStringLiteral("16")) {
        QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(f.Комбо1.lineEdit(), &k);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.Комбо1.lineEdit(), &enter);
    f.Текст1.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("16"));
    EXPECT_EQ(f.Комбо1.ListIndex(), 1);
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.clicks, 0);
}

TEST_F(Controls, AnOptionTakesAClickAnywhereOnIt)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    // The button is 3000 / 15 = 200 pixels wide and its caption has two letters, so a point three
    // pixels from the right edge lies on blank ground, well away from the text.
    const QPoint farRight(f.Опция1.width() - 3, f.Опция1.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, farRight, f.Опция1.mapToGlobal(farRight), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, farRight, f.Опция1.mapToGlobal(farRight), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f.Опция1, &press);
    QApplication::sendEvent(&f.Опция1, &release);
    EXPECT_TRUE(f.Опция1.Value());
}

TEST_F(Controls, ListIndexByCodeClicksOnlyOnAChange)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Комбо2.AddItems({QStringLiteral("1"), QStringLiteral("2")});
    // Filling the list picks nothing. A plain QComboBox that is not editable would select the
    // first item as soon as it got one.
    EXPECT_EQ(f.Комбо2.ListIndex(), -1);
    f.Комбо2.setListIndex(1);
    f.Комбо2.setListIndex(1);
    // The second call sets the index already in place, so only the first one counts.
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.Комбо2.Text(), QStringLiteral("2"));
    // With two items the valid indexes end at 1; one beyond the end throws instead of being
    // ignored.
    EXPECT_THROW(f.Комбо2.setListIndex(5), kit::RuntimeError);
}

// A list looks the same in an active and an inactive window, so opening
// another window does not repaint it; taking or losing the focus does
// (its frame).
TEST_F(Controls, ListRepaintsOnFocusNotOnAnotherWindowOpening)
{
    // Counts paint events and returns false, so the painting itself still takes place.
    struct Paints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } paints;
    auto settle = [] {
        // Several rounds, as handling one event can post another.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };
    auto& f = kit::form<ОкноКонтролы>();
    f.Список1.AddItems({QStringLiteral("1"), QStringLiteral("2")});
    f.Show();
    settle();
    // Installed only after the window has settled, so its first painting is not counted. The
    // filter sits on the viewport because that is where an item view paints.
    f.Список1.viewport()->installEventFilter(&paints);
    QWidget other;
    other.resize(100, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    settle();
    QApplication::setActiveWindow(&f);
    settle();
    EXPECT_EQ(paints.n, 0) << "repainted as windows took turns being active";
    f.Список1.setFocus();
    settle();
    EXPECT_GT(paints.n, 0) << "the focus frame was not drawn";
    // Starts again from zero, so that only the repaint caused by losing the active window can
    // satisfy the last check.
    paints.n = 0;
    QApplication::setActiveWindow(&other);
    settle();
    EXPECT_GT(paints.n, 0) << "the focus frame stayed as its window went inactive";
}

TEST_F(Controls, MouseWheelDoesNotChangeAPick)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Комбо2.AddItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The middle item is picked, so a move in either direction would be noticed.
    f.Комбо2.setListIndex(1);
    // An angle of -120 is one notch of a common wheel, enough to move a plain QComboBox on by one
    // item.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.Комбо2, &wheel);
    EXPECT_EQ(f.Комбо2.ListIndex(), 1);
}

TEST_F(Controls, ScrollBarChangeAndTimerTick)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Полоса1.setValue(4);
    // A value set by code raises Change just as one set by the user does.
    EXPECT_EQ(f.scrollChanges, 1);
    kit::drive::tick(f.Таймер1);
    EXPECT_EQ(f.ticks, 0);  // disabled
    f.Таймер1.setEnabled(true);
    kit::drive::tick(f.Таймер1);
    EXPECT_EQ(f.ticks, 1);
    // The timer can be found by its object name, which is how a test reaches a timer it has no
    // member for.
    EXPECT_EQ(f.findChild<kit::Timer*>(QStringLiteral("Таймер1")), &f.Таймер1);
}

TEST_F(Controls, PicturesCompareByIdentity)
{
    // Both pictures are the same red square under different names, so only a comparison by
    // identity can tell them apart.
    kit::registerPicture(QStringLiteral("test-a"), [] {
        QPixmap p(4, 4);
        p.fill(Qt::red);
        return p;
    });
    kit::registerPicture(QStringLiteral("test-b"), [] {
        QPixmap p(4, 4);
        p.fill(Qt::red);
        return p;
    });
    auto& f = kit::form<ОкноКонтролы>();
    f.Рисунок1.setPicture(kit::picture(QStringLiteral("test-a")));
    EXPECT_EQ(f.Рисунок1.picture(), kit::picture(QStringLiteral("test-a")));
    EXPECT_NE(f.Рисунок1.picture(), kit::picture(QStringLiteral("test-b")));
    // A name that was never registered gives a null picture, not an error.
    EXPECT_TRUE(kit::picture(QStringLiteral("no-such")).isNull());
}

TEST_F(Controls, TwipsPlaceControlsAtFifteenPerPixel)
{
    auto& f = kit::form<ОкноКонтролы>();
    // 2200 / 15 is 146.67 and rounds to 147; 120 / 15 is 8 and 600 / 15 is 40.
    EXPECT_EQ(f.Рисунок1.geometry(), QRect(147, 8, 40, 40));
    // Left returns the twips as given. Worked back from the pixels it would be 147 * 15 = 2205,
    // and positions would drift each time they were read and set again.
    EXPECT_EQ(f.Рисунок1.Left(), 2200);
    f.Рисунок1.Move(300, 450, 1500, 750);
    EXPECT_EQ(f.Рисунок1.geometry(), QRect(20, 30, 100, 50));
    // Rounds to the nearest pixel: 7 twips are 0.47 of one and vanish, 8 are 0.53 and make a whole
    // one.
    EXPECT_EQ(kit::px(7), 0);
    EXPECT_EQ(kit::px(8), 1);
}

}  // namespace

namespace {

// The rows of the picture that hold pixels of the caption's colour.
std::pair<int, int> captionRows(QWidget& w, const QColor& colour)
{
    const QImage img = w.grab().toImage();
    // Both stay at -1 when no pixel matches, so the callers assert the first before they trust the
    // distance between them.
    int top = -1, bottom = -1;
    // The test of a pixel is made for a red caption: green and blue must stay below 96 and red
    // must lead green by more than 80. White ground and pale blended letter edges therefore do not
    // count, and a caption in another hue would not be found.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QColor c = img.pixelColor(x, y);
                c.red() > colour.red() / 2 && c.green() < 96 && c.blue() < 96 && c.red() - c.green() > 80) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

TEST(OptionButtons, AWrappingCaptionRunsOverSeveralLines)
{
    QWidget host;
    kit::OptionButton o(&host, QStringLiteral("Опция3"), {0, 0, 2535, 855},
                        QStringLiteral("- коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие"));
    const QColor red(192, 0, 0);
    o.setBackColor(Qt::white);
    o.setForeColor(red);
    // The height of one text line in the button's own font serves as the measure, so the test does
    // not depend on which font is installed.
    const int line = QFontMetrics(o.font()).height();
    const auto one = captionRows(o, red);
    ASSERT_GE(one.first, 0);
    EXPECT_LT(one.second - one.first, line) << "one line, cut at the button's edge";
    o.setWordWrap(true);
    const auto wrapped = captionRows(o, red);
    ASSERT_GE(wrapped.first, 0);
    // Two lines cannot cover more than twice the line height, so a larger span needs a third.
    EXPECT_GT(wrapped.second - wrapped.first, 2 * line) << "at least three lines";
    // Wrapping happens in the drawing alone; no breaks are written into the caption.
    EXPECT_EQ(o.Caption(), QStringLiteral("- коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие"));
}

TEST(PictureBoxes, HoldTheirControlsInsideTheirBorder)
{
    // The box draws its picture inside its 2-pixel border; a control at 0,0
    // must start there too, not cover the border's top and left edges.
    QWidget host;
    kit::PictureBox box(&host, QStringLiteral("Рисунок1"), {120, 120, 3000, 3000});
    kit::Image sketch(&box, QStringLiteral("Изображение1"), {0, 0, 1500, 1500});
    kit::Label label(&box, QStringLiteral("Метка1"), {300, 450, 600, 255});
    kit::Line line(&box, QStringLiteral("Линия1"), 150, 300, 1500, 300);
    // Placed inside another control rather than the box, to show that only a bordered container
    // shifts its children.
    kit::Image inner(&sketch, QStringLiteral("Изображение2"), {0, 0, 150, 150});
    // Remembered while the border is on, since a line's rectangle need not equal its end points;
    // later checks look only at how it moves.
    const QRect lineAt = line.geometry();

    EXPECT_EQ(sketch.geometry(), QRect(2, 2, 100, 100));
    // 300 / 15 + 2 = 22 across and 450 / 15 + 2 = 32 down. The border shifts the position and
    // leaves the size at 600 / 15 = 40 by 255 / 15 = 17.
    EXPECT_EQ(label.geometry(), QRect(22, 32, 40, 17));
    EXPECT_EQ(inner.geometry(), QRect(0, 0, 10, 10)) << "a borderless container has no margin";

    // Dropping the border moves the controls already in the box by two pixels, not just those
    // placed afterwards.
    box.setBorder(false);
    EXPECT_EQ(sketch.geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(label.geometry(), QRect(20, 30, 40, 17));
    EXPECT_EQ(line.geometry(), lineAt.translated(-2, -2));
    EXPECT_EQ(label.Left(), 300) << "twips stay as the window set them";

    box.setBorder(true);
    // A move after the border has returned counts it again: 600 / 15 + 2 = 42.
    label.Move(600, 600);
    EXPECT_EQ(label.geometry().topLeft(), QPoint(42, 42));
    // The line is back exactly where it began, so switching the border off and on leaves no shift
    // behind.
    EXPECT_EQ(line.geometry(), lineAt);
}

}  // namespace

// A list filled in one go ends as it would item by item: items, index,
// text and no events, in both styles, empty or not, picked or not.
namespace {

// What a list holds and shows, and the events it raised, as the tests of
// its fills compare them.
struct ListState {
    QStringList items;
    int index;
    QString text;
    // Holds -1 for a list that has no line edit.
    int caret;
    bool selected;
    int changes, clicks;
    // The defaulted comparison covers every field, so a field added later is compared without
    // further work.
    bool operator==(const ListState&) const = default;
};
ListState listState(const ОкноКонтролы& f, kit::ComboBox& c)
{
    // Null for the drop-down style, which is why the caret and the selection are guarded below.
    QLineEdit* e = c.lineEdit();
    return ListState{c.items(), c.ListIndex(), c.Text(), e ? e->cursorPosition() : -1, e && e->hasSelectedText(),
                     f.changes, f.clicks};
}

}  // namespace

TEST_F(Controls, AddItemsEndsAsAddItemDoes)
{
    const QStringList more{QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20")};
    for (int box = 0; box < 2; ++box) {
        for (int start = 0; start < 3; ++start) {  // empty; two items; two items, the second picked
            ListState results[2];
            // The first pass adds item by item and sets the standard; the second uses AddItems and
            // is measured against it.
            for (int bulk = 0; bulk < 2; ++bulk) {
                // A fresh window for each pass, so nothing from the previous one can make the two
                // results agree or differ.
                kit::forms::unloadAllSilently();
                auto& f = kit::form<ОкноКонтролы>();
                kit::ComboBox& c = box ? f.Комбо2 : f.Комбо1;
                if (start > 0) c.AddItems({QStringLiteral("8"), QStringLiteral("10")});
                if (start > 1) c.setListIndex(1);
                // Comes last and matches no item, so the editable box shows typed text whatever
                // was picked before.
                if (box == 0) c.setText(QStringLiteral("набрано"));
                // Preparing the list may have raised events of its own; only those of the fill are
                // to be compared.
                f.changes = f.clicks = 0;
                if (bulk) c.AddItems(more);
                else
                    for (const QString& s : more) c.AddItem(s);
                results[bulk] = listState(f, c);
            }
            // The fields are compared one by one, so a failure names the one that differs. The
            // caret and the selection are left out here.
            EXPECT_EQ(results[1].items, results[0].items) << box << start;
            EXPECT_EQ(results[1].index, results[0].index) << box << start;
            EXPECT_EQ(results[1].text, results[0].text) << box << start;
            EXPECT_EQ(results[1].changes, results[0].changes) << box << start;
            EXPECT_EQ(results[1].clicks, results[0].clicks) << box << start;
        }
    }
}

TEST_F(Controls, ListBoxAddItemsEndsAsAddItemDoes)
{
    const QStringList more{QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20")};
    for (int start = 0; start < 3; ++start) {  // empty; two items; two items, the second picked
        QStringList items[2];
        int index[2], clicks[2];
        for (int bulk = 0; bulk < 2; ++bulk) {
            kit::forms::unloadAllSilently();
            auto& f = kit::form<ОкноКонтролы>();
            if (start > 0) f.Список1.AddItems({QStringLiteral("8"), QStringLiteral("10")});
            if (start > 1) f.Список1.setListIndex(1);
            // Clears the Click that picking the second item may have raised.
            f.clicks = 0;
            if (bulk) f.Список1.AddItems(more);
            else
                for (const QString& s : more) f.Список1.AddItem(s);
            items[bulk] = f.Список1.items();
            index[bulk] = f.Список1.ListIndex();
            clicks[bulk] = f.clicks;
        }
        EXPECT_EQ(items[1], items[0]) << start;
        EXPECT_EQ(index[1], index[0]) << start;
        EXPECT_EQ(clicks[1], clicks[0]) << start;
        // Equal counts alone would also pass if both ways raised the same unwanted clicks, so zero
        // is asked for as well.
        EXPECT_EQ(clicks[0], 0) << start;
    }
}

// A list refilled by setItems ends as Clear then AddItems leave it (items,
// item, text, caret, events), and one refilled with the items it holds
// keeps them: its model removes and inserts no row.
TEST_F(Controls, SetItemsEndsAsClearAndAddItemsDo)
{
    const QStringList two{QStringLiteral("8"), QStringLiteral("10")};
    for (int box = 0; box < 2; ++box)
        for (int start = 0; start < 4; ++start)  // empty; two items; the second picked; caret and selection moved
            for (const QStringList& next : {two, QStringList{QStringLiteral("12")}, QStringList{}}) {
                ListState results[2];
                int rowsTouched = 0;
                for (int one = 0; one < 2; ++one) {
                    kit::forms::unloadAllSilently();
                    auto& f = kit::form<ОкноКонтролы>();
                    f.Show();
                    kit::ComboBox& c = box ? f.Комбо2 : f.Комбо1;
                    if (start > 0) c.AddItems(two);
                    if (start > 1) c.setListIndex(1);
                    if (box == 0) c.setText(QStringLiteral("набрано"));
                    // Selects the second and third letters and leaves the caret after them, at 3,
                    // so a refill that puts the caret at an end or drops the selection is caught.
                    if (start > 2 && box == 0) c.lineEdit()->setSelection(1, 2);
                    f.changes = f.clicks = 0;
                    QObject::connect(c.model(), &QAbstractItemModel::rowsRemoved, [&] { ++rowsTouched; });
                    QObject::connect(c.model(), &QAbstractItemModel::rowsInserted, [&] { ++rowsTouched; });
                    if (one) {
                        c.setItems(next);
                    } else {
                        c.Clear();
                        c.AddItems(next);
                    }
                    results[one] = listState(f, c);
                    // Only a list that already held these two items can be left untouched; one
                    // that started empty has to insert them.
                    if (one && start > 0 && next == two) {
                        EXPECT_EQ(rowsTouched, 0) << box << start;
                    }
                    rowsTouched = 0;
                }
                EXPECT_EQ(results[1], results[0]) << box << start << next.size();
            }
}

// Adding to an editable list leaves what the user is typing alone: the
// caret stays where it was and nothing fires.
TEST_F(Controls, AddItemLeavesTheTypedTextAndCaret)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Комбо1.AddItem(QStringLiteral("Сталь"));
    f.Комбо1.setText(QStringLiteral("12,5"));
    f.changes = 0;
    // Setting the text leaves the caret at its end, so it is moved to just after the first
    // character, where a jump would be visible.
    f.Комбо1.lineEdit()->setCursorPosition(1);
    f.Комбо1.AddItem(QStringLiteral("Медь"));
    f.Комбо1.AddItems({QStringLiteral("Латунь"), QStringLiteral("Бронза")});
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("12,5"));
    EXPECT_EQ(f.Комбо1.lineEdit()->cursorPosition(), 1);
    EXPECT_EQ(f.Комбо1.ListIndex(), -1);
    EXPECT_EQ(f.changes, 0);
    // One item before the text was set, then one by AddItem and two by AddItems.
    EXPECT_EQ(f.Комбо1.ListCount(), 4);
}

namespace {

// Sends a press and its release straight to the widget, whether or not it has the focus. Both are
// handled before the call returns, so the result can be checked at once.
void pressKey(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent p(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &r);
}

// Up and Down in an editable list move from the item its text shows, however
// the text came there, and pick it: one press, one item, a Click each and no
// Change. A text that names no item: Down picks the first, Up nothing.
TEST_F(Controls, UpAndDownMoveFromTheItemTheTextShows)
{
    const QStringList items{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("9")};
    struct Case {
        const char* how;
        // Brings the box to its starting state. It runs before the counters are cleared, so the
        // events it raises are not held against the key press.
        std::function<void(kit::ComboBox&)> show;
        int key;
        const char* shown;
    };
    const Case cases[] = {
        {"set by code, Up", [](kit::ComboBox& c) { c.setText(QStringLiteral("8")); }, Qt::Key_Up, "2"},
        {"set by code, Down", [](kit::ComboBox& c) { c.setText(QStringLiteral("8")); }, Qt::Key_Down, "9"},
        {"ListIndex by code", [](kit::ComboBox& c) { c.setListIndex(0); }, Qt::Key_Down, "2"},
        {"picked, then the list refilled",
         [&](kit::ComboBox& c) {
             // Picks "2", after which the list is emptied and filled again while the text stays.
             // Down must then reach "8", which works only if the starting item is found from the
             // text and not from a remembered index.
             kit::drive::userPick(c, 1);
             c.Clear();
             c.AddItems(items);
         },
         Qt::Key_Down, "8"},
        {"last item, Down", [](kit::ComboBox& c) { c.setText(QStringLiteral("9")); }, Qt::Key_Down, "9"},
        {"first item, Up", [](kit::ComboBox& c) { c.setText(QStringLiteral("1")); }, Qt::Key_Up, "1"},
        {"no item, Down", [](kit::ComboBox& c) { c.setText(QStringLiteral("5")); }, Qt::Key_Down, "1"},
        {"no item, Up", [](kit::ComboBox& c) { c.setText(QStringLiteral("5")); }, Qt::Key_Up, "5"},
        {"typed",
         [](kit::ComboBox& c) {
             c.SetFocus();
             for (QChar ch : QStringLiteral("2")) {
                 QKeyEvent k(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
                 QApplication::sendEvent(&c, &k);
             }
         },
         Qt::Key_Down, "8"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.how);
        kit::forms::unloadAllSilently();
        auto& f = kit::form<ОкноКонтролы>();
        f.Show();
        QApplication::setActiveWindow(&f);
        f.Комбо1.AddItems(items);
        t.show(f.Комбо1);
        // Taken after the preparation, to tell a press that moves from one that does not.
        const QString before = f.Комбо1.Text();
        f.Комбо1.SetFocus();
        f.changes = f.clicks = 0;
        pressKey(&f.Комбо1, t.key);
        EXPECT_EQ(f.Комбо1.Text(), QString::fromUtf8(t.shown));
        // A press that leaves the text alone, such as Down on the last item, Up on the first or Up
        // with no matching item, must raise no Click either.
        EXPECT_EQ(f.clicks, f.Комбо1.Text() == before ? 0 : 1);
        EXPECT_EQ(f.changes, 0);
    }
    // Four presses from the first item reach the fifth, through the line
    // edit as well (where the runner sends keys).
    kit::forms::unloadAllSilently();
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    f.Комбо1.AddItems(items + QStringList{QStringLiteral("10")});
    f.Комбо1.setListIndex(0);
    // The keys go to the line edit this time, and each press moves one item: from index 0 to 4.
    for (int i = 0; i < 4; ++i) pressKey(f.Комбо1.lineEdit(), Qt::Key_Down);
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("10"));
    EXPECT_EQ(f.Комбо1.ListIndex(), 4);
}

// The drop-down list opens on the item the text shows: its arrows go on from
// there.
TEST_F(Controls, TheDropDownListOpensOnTheItemShown)
{
    auto& f = withList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("8")}, QStringLiteral("2"));
    open(f.Комбо1);
    EXPECT_EQ(f.Комбо1.view()->currentIndex().row(), 1);
    // Closing the list without a choice leaves the text as it was.
    f.Комбо1.hidePopup();
    EXPECT_EQ(f.Комбо1.Text(), QStringLiteral("2"));
}

// A pick from the opened list is one Click, no Change, by the keyboard or the
// mouse: a window that computes on both would run (and report) twice.
TEST_F(Controls, APickFromTheOpenedListIsOneClickAndNoChange)
{
    auto& f = withList({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")}, QStringLiteral("10"));
    // Both rounds use the same window. The keys go from "10" to "12", then the mouse from "12" to
    // "8", so each round picks an item not already shown.
    for (bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "mouse" : "keys");
        f.changes = f.clicks = 0;
        open(f.Комбо1);
        QAbstractItemView* v = f.Комбо1.view();
        const QModelIndex next = v->model()->index(byMouse ? 0 : 2, 0);
        if (byMouse) {
            // visualRect is in viewport coordinates, so the mouse events are sent to the viewport
            // and not to the view itself.
            const QPoint at = v->visualRect(next).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &release);
        } else {
            // This only moves the highlight in the open list; the Return after it makes the pick.
            v->setCurrentIndex(next);
            pressKey(v, Qt::Key_Return, QStringLiteral("\r"));
        }
        // Lets queued events arrive before counting, so a late second Click would still be seen.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Комбо1.Text(), byMouse ? QStringLiteral("8") : QStringLiteral("12"));
        EXPECT_EQ(f.clicks, 1);
        EXPECT_EQ(f.changes, 0);
    }
}

// A list box's items are chosen, never edited: a double click or F2 opens no
// editor, and the keys typed after it search (nothing begins with x here).
TEST_F(Controls, AListBoxsItemsAreNeverEdited)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    QApplication::setActiveWindow(&f);
    f.Список1.AddItems({QStringLiteral("М10"), QStringLiteral("М12")});
    f.Список1.setListIndex(0);
    f.Список1.setFocus();
    kit::drive::userDblClick(f.Список1);
    pressKey(&f.Список1, Qt::Key_F2);
    // Goes to whatever has the focus now: had an editor opened, it would receive the letter and
    // the item's text would change.
    pressKey(QApplication::focusWidget(), Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(f.Список1.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &f.Список1);
    EXPECT_EQ(f.Список1.items(), (QStringList{QStringLiteral("М10"), QStringLiteral("М12")}));
}

// A scroll bar of its own is a tab stop, and its keys move it.
TEST_F(Controls, AScrollBarTakesTheFocusAndItsKeys)
{
    auto& f = kit::form<ОкноКонтролы>();
    f.Show();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(f.Полоса1.focusPolicy() & Qt::TabFocus);
    f.Комбо2.setFocus();
    // The focus is asked for again before each Tab, and ten presses at most keep the test from
    // running forever if the bar cannot be reached.
    for (int i = 0; i < 10 && QApplication::focusWidget() != &f.Полоса1; ++i)
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &f.Полоса1) << "Tab never reached the scroll bar";
    f.scrollChanges = 0;
    pressKey(&f.Полоса1, Qt::Key_Right);
    EXPECT_EQ(f.Полоса1.Value(), 1);
    // A page back from 1 would pass the lower end, so the value stops at 0.
    pressKey(&f.Полоса1, Qt::Key_PageUp);
    EXPECT_EQ(f.Полоса1.Value(), 0);
    pressKey(&f.Полоса1, Qt::Key_End);
    EXPECT_EQ(f.Полоса1.Value(), 10);
    // Right, Page Up and End each changed the value, and each raised exactly one Change.
    EXPECT_EQ(f.scrollChanges, 3);
}

}  // namespace
