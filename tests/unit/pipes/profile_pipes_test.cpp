// Profile pipes: every size item against its list's fixed columns, the
// records against their lists, the area formulas against printed rows of
// the standards, and what the scenarios cannot see (heights, box places).
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "pipes/pipe_text.h"
#include "pipes/profile_pipes_calc.h"
#include "pipes/profile_pipes_tables.h"
#include "pipes/profile_pipes_window.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include <span>
#include <vector>

namespace {

// The two separators look alike on screen but are different letters, and a list uses one or the
// other. Both take three places, so the next column starts three places after the separator.
const QString cyr = QStringLiteral(" \u0445 ");
const QString lat = QStringLiteral(" x ");

// The length is passed on because a string_view need not end in a zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A number right-aligned in its places: blanks, then the number without blanks.
bool rightAligned(const QString& piece)
{
    // Table texts have the decimal comma whatever the locale, and at most one digit after it.
    static const QRegularExpression re(QStringLiteral("^ *[0-9]+(,[0-9])?$"));
    return re.match(piece).hasMatch();
}
bool number(const QString& piece)
{
    // Without the leading blanks, a piece cut one place too early fails here, while rightAligned
    // would accept it.
    static const QRegularExpression re(QStringLiteral("^[0-9]+(,[0-9])?$"));
    return re.match(piece).hasMatch();
}

struct Format {
    const char* name;
    const std::span<const std::string_view>* list;
    size_t count;
    std::function<bool(const QString&)> fits;
};

TEST(ProfilePipesTables, EveryItemFitsItsListsColumns)
{
    // Places are counted from 1 as in the window's cuts, while QString::mid counts from 0. A piece
    // past the end comes out short or empty and then fails the number patterns.
    const auto m = [](const QString& t, int start, int length) { return t.mid(start - 1, length); };
    const Format formats[] = {
        {"8638", &pipes::list8638, 124,
         [&](const QString& t) {
             return t.size() == 17 && rightAligned(m(t, 1, 4)) && m(t, 5, 3) == cyr && rightAligned(m(t, 8, 4))
                 && m(t, 12, 3) == cyr && rightAligned(m(t, 15, 3));
         }},
        {"8638 А", &pipes::list8638A, 7,
         [&](const QString& t) {
             // The wall fills its three places, as in "1,5", or is one digit between two blanks,
             // as in " 2 ". The size test comes first in the condition below, so s has three
             // characters by the time s[0] and s[2] are read.
             const QString s = m(t, 11, 3);
             return t.size() == 13 && number(m(t, 1, 2)) && m(t, 3, 3) == cyr && number(m(t, 6, 2)) && m(t, 8, 3) == cyr
                 && (number(s) || (s[0] == u' ' && s[2] == u' ' && number(s.mid(1, 1))));
         }},
        {"8644 А", &pipes::list8644A, 129,
         [&](const QString& t) {
             // The wall has no fixed width but is followed by one blank. In "  42 х 26,5 х 5 ", 16
             // characters long, mid(14, 1) leaves "5": 15 is the 14 places before the wall plus
             // that blank.
             return rightAligned(m(t, 1, 4)) && m(t, 5, 3) == cyr && rightAligned(m(t, 8, 4)) && m(t, 12, 3) == cyr
                 && t.endsWith(u' ') && number(t.mid(14, t.size() - 15));
         }},
        {"8644 Б", &pipes::list8644B, 28,
         [&](const QString& t) {
             // The wall starts at place 11 and runs to the end of the item. A trailing blank would
             // fail here, unlike in 8644 А.
             return number(m(t, 1, 2)) && m(t, 3, 3) == cyr && rightAligned(m(t, 6, 2)) && m(t, 8, 3) == cyr
                 && number(t.mid(10));
         }},
        {"8644 В", &pipes::list8644V, 28,
         [&](const QString& t) {
             return number(m(t, 1, 2)) && m(t, 3, 3) == cyr && rightAligned(m(t, 6, 2)) && m(t, 8, 3) == cyr
                 && number(t.mid(10));
         }},
        {"8646 А", &pipes::list8646A, 3,
         [&](const QString& t) { return t.startsWith(QStringLiteral(" 25 x ")) && number(t.mid(6)); }},
        {"8646 Б", &pipes::list8646B, 3,
         [&](const QString& t) { return t.startsWith(QStringLiteral(" 18 x ")) && number(t.mid(6)); }},
        {"8646 В", &pipes::list8646V, 2,
         [&](const QString& t) { return t.startsWith(QStringLiteral(" 18 x ")) && number(t.mid(6)); }},
        {"8639", &pipes::list8639, 96,
         [&](const QString& t) { return rightAligned(m(t, 1, 3)) && m(t, 4, 3) == lat && number(t.mid(6)); }},
        {"8645", &pipes::list8645, 247,
         [&](const QString& t) {
             // Three places for each side put the wall at place 13, one place earlier for each
             // side than in the lists with four-place sides.
             return rightAligned(m(t, 1, 3)) && m(t, 4, 3) == lat && rightAligned(m(t, 7, 3)) && m(t, 10, 3) == lat
                 && number(t.mid(12));
         }},
        {"25577 square", &pipes::list25577Square, 17,
         [&](const QString& t) {
             // What follows the wall digit must be one to three blanks. They are part of the item:
             // two items with the same numbers can differ by these blanks alone, so trimming the
             // text would make them equal.
             const QString mark = t.mid(7);
             return rightAligned(m(t, 1, 3)) && m(t, 4, 3) == cyr && number(m(t, 7, 1)) && !mark.isEmpty()
                 && mark.size() <= 3 && mark.trimmed().isEmpty();
         }},
        {"25577 rectangular", &pipes::list25577Rect, 21,
         [&](const QString& t) {
             const QString mark = t.mid(13);
             return rightAligned(m(t, 1, 3)) && m(t, 4, 3) == cyr && rightAligned(m(t, 7, 3)) && m(t, 10, 3) == cyr
                 && number(m(t, 13, 1)) && !mark.isEmpty() && mark.size() <= 3 && mark.trimmed().isEmpty();
         }},
        {"30245 square", &pipes::list30245Square, 59,
         [&](const QString& t) { return rightAligned(m(t, 1, 3)) && m(t, 4, 3) == lat && number(t.mid(6)); }},
        {"30245 rectangular", &pipes::list30245Rect, 73,
         [&](const QString& t) {
             // The second side has two or three digits after two blanks and is not right-aligned,
             // so the wall starts at place 13 or 14. The final blank is required.
             static const QRegularExpression re(QStringLiteral("^[ 0-9]{3} x  [0-9]{2,3} x [0-9]+(,[0-9])? $"));
             return rightAligned(m(t, 1, 3)) && re.match(t).hasMatch();
         }},
    };
    for (const Format& f : formats) {
        ASSERT_EQ(f.list->size(), f.count) << f.name;
        QStringList seen;
        for (std::string_view item : *f.list) {
            const QString t = q(item);
            EXPECT_TRUE(f.fits(t)) << f.name << " [" << item << "]";
            // Compared untrimmed, so items that differ only in their blanks count as different.
            EXPECT_FALSE(seen.contains(t)) << f.name << " twice: [" << item << "]";
            seen << t;
        }
    }
}

TEST(ProfilePipesTables, EveryPieceTheWindowCutsReadsAsANumberInBothLocales)
{
    // (list, places of a, b, s as the calculation and the designation cut them)
    struct Cut {
        // Each pair is a start, counted from 1, and a length. A list may name two lengths for one
        // start, since the same column is cut in more than one way.
        const std::span<const std::string_view>* list;
        std::vector<std::pair<int, int>> places;
    };
    const Cut cuts[] = {
        {&pipes::list8638, {{1, 4}, {8, 4}, {15, 4}}},
        {&pipes::list8638A, {{1, 2}, {6, 2}, {11, 4}}},
        {&pipes::list8644A, {{1, 4}, {8, 4}, {15, 4}, {15, 5}}},
        {&pipes::list8644B, {{1, 2}, {6, 2}, {11, 5}}},
        {&pipes::list8644V, {{1, 2}, {6, 2}, {11, 5}}},
        {&pipes::list8646A, {{7, 5}}},
        {&pipes::list8646B, {{1, 4}, {6, 4}}},
        {&pipes::list8646V, {{7, 5}}},
        {&pipes::list8639, {{1, 3}, {7, 3}}},
        {&pipes::list8645, {{1, 3}, {7, 3}, {13, 3}}},
        {&pipes::list25577Square, {{1, 3}, {7, 1}}},
        {&pipes::list25577Rect, {{1, 3}, {7, 3}, {13, 1}}},
        {&pipes::list30245Square, {{1, 3}, {7, 3}}},
        {&pipes::list30245Rect, {{1, 3}, {7, 4}, {13, 5}, {13, 3}}},
    };
    // The lists hold commas, so the run with the point shows that reading them does not depend on
    // the locale's sign.
    for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        for (const Cut& c : cuts)
            for (std::string_view item : *c.list)
                for (const auto& [start, length] : c.places)
                    EXPECT_NO_THROW(pipes::tableNumberAt(q(item), start, length)) << item << " @" << start;
        for (const auto& r : pipes::records8638) {
            // A record packs three numbers with no separator: places 1-4, 5-8 and from 9 on. " 2,4
            // 1,20,251" is therefore 2,4, then 1,2, then 0,251. Cutting one place off still gives
            // digits, but wrong ones.
            EXPECT_NO_THROW(pipes::tableNumberAt(q(r.record), 1, 4)) << r.record;
            EXPECT_NO_THROW(pipes::tableNumberAt(q(r.record), 5, 4)) << r.record;
            EXPECT_NO_THROW(pipes::tableNumberAt(q(r.record), 9, 5)) << r.record;
        }
    }
    // The sign is shared by the whole test program and the loop leaves it at the point, so it has
    // to be put back for the tests that follow.
    kit::setDecimalSignFromSystem();
    // "30245" rectangular: a three-digit second side moves the wall one place on.
    EXPECT_EQ(pipes::tableNumberAt(QStringLiteral("140 x  100 x 3 "), 7, 4), 100);
    // Places 13 to 15 hold " 3 " here: the cut starts on the blank before the wall and the reader
    // ignores blanks. After a two-digit side the same cut would start on the wall itself.
    EXPECT_EQ(pipes::tableNumberAt(QStringLiteral("140 x  100 x 3 "), 13, 5), 3);
    EXPECT_EQ(pipes::tableNumberAt(QStringLiteral("  42 \u0445 26,5 \u0445 5 "), 15, 4), 5);
}

TEST(ProfilePipesTables, RecordsBelongToTheirListsWithTheFlaggedRadii)
{
    // The loop below indexes both tables together, so unequal sizes must stop the test. A record
    // inserted without its list item would shift every later pair.
    ASSERT_EQ(pipes::records8638.size(), pipes::list8638.size());
    for (size_t i = 0; i < pipes::list8638.size(); ++i) EXPECT_EQ(pipes::records8638[i].key, pipes::list8638[i]);
    const auto record = [](std::string_view key) {
        for (const auto& r : pipes::records8638)
            if (r.key == key) return q(r.record);
        // A key that is not found gives an empty text, so a mistyped key shows up as a failed
        // comparison below.
        return QString();
    };
    EXPECT_EQ(record("  12 \u0445    6 \u0445   1"), QStringLiteral(" 2,4 1,20,251"));
    EXPECT_EQ(record("  54 \u0445   23 \u0445   2"), QStringLiteral("10,8 9,22,29"));
    // The middle number of this record is "   6" and the last "4,17": together they look like
    // 64,17, and only the places tell them apart. The last number has four characters here and
    // five in the first record.
    EXPECT_EQ(record(" 120 \u0445   60 \u0445 1,5"), QStringLiteral("  25   64,17"));
    EXPECT_EQ(record("  50 \u0445   25 \u0445   1"), QStringLiteral("  10   51,15"));
    ASSERT_EQ(pipes::areas8638A.size(), 7u);
    ASSERT_EQ(pipes::areas8644B.size(), 28u);
    for (size_t i = 0; i < 28; ++i) EXPECT_EQ(pipes::areas8644B[i].key, pipes::list8644B[i]);
    // The radius tables have as many entries as the size lists checked above, 17 and 21.
    EXPECT_EQ(pipes::radii25577Square.size(), 17u);
    EXPECT_EQ(pipes::radii25577Rect.size(), 21u);
}

TEST(ProfilePipeAreas, ReproduceTheStandardsPrintedRows)
{
    // ГОСТ 8645-68, 180 x 145 x 20: 107,13 cm2 and 84,10 kg/m.
    const double S = pipes::areaRectPipe(180, 145, 20);
    // The area comes in mm2, hence the division by 100. The tolerance is half of the last printed
    // digit.
    EXPECT_NEAR(S / 100, 107.13, 0.005);
    // One pipe of 1000 mm: 107,13 cm2 at 7,85 g/cm3 gives 84,10 kg.
    EXPECT_NEAR(pipes::profileMass(S, 1000, 1), 84.10, 0.005);
    // Closed profile 100 x 100 x 3,5: 13,19 cm2.
    EXPECT_NEAR(pipes::areaClosedProfile(100, 100, 3.5) / 100, 13.19, 0.005);
    // A square profile's area is the wall of a rounded square: outer side a
    // with corner radius r + s minus the inside with radius r.
    const auto roundedSquare = [](double side, double r) { return side * side - (4 - std::acos(-1.0)) * r * r; };
    // The wall of 4 makes the inner side 80 - 2 * 4 = 72 and the outer radius 10 + 4 = 14. The
    // third argument is thus the inner radius, and passing the outer one would give a wrong area.
    EXPECT_NEAR(pipes::areaSquareProfile(80, 4, 10), roundedSquare(80, 14) - roundedSquare(72, 10), 1e-9);
    // The same with unequal sides: the wall of 3 gives an inside of 91 by 74 with radius 7 and an
    // outer radius of 10, whose squares are the 49 and 100 below.
    EXPECT_NEAR(pipes::areaRectProfile(97, 80, 3, 7),
                (97 * 80 - (4 - std::acos(-1.0)) * 100) - (91 * 74 - (4 - std::acos(-1.0)) * 49), 1e-9);
    // A flat oval: a rectangle between two half rings.
    EXPECT_NEAR(pipes::areaFlatOval(6, 3, 0.8), 2 * 0.8 * 3 + std::acos(-1.0) * (1.5 * 1.5 - 0.7 * 0.7), 1e-12);
    // An area of 25,1 mm2 weighs 25,1 * 7,85 / 1000 = 0,197 kg per metre, so 1 kg is about 5075,2
    // mm long.
    EXPECT_NEAR(pipes::profileLength(25.1, 1, 1), 5075.2, 0.05);
}

struct ProfilePipesWindowTest : WindowsTest {};

TEST_F(ProfilePipesWindowTest, HeightFollowsTheKindAndStaysOnAnError)
{
    auto& f = shown<ProfilePipesWindow>("Форма67");
    EXPECT_EQ(f.Height(), 6200);
    // Options 9 and 10 need the tall window, 11 the low one. The low kind goes between them so
    // that the second 6900 has to come from a change and not from the state before.
    f.Опция9.setValue(true);
    EXPECT_EQ(f.Height(), 6900);
    f.Опция11.setValue(true);
    EXPECT_EQ(f.Height(), 6200);
    f.Опция10.setValue(true);
    EXPECT_EQ(f.Height(), 6900);
    f.Текст6.setText(QString());
    f.Опция1.setValue(true);
    EXPECT_EQ(f.Height(), 6200);  // an empty count still computes the area and the height
    f.Текст6.setText(QStringLiteral("1"));
    f.Опция10.setValue(true);
    f.Текст5.setText(QStringLiteral("1;"));
    EXPECT_EQ(f.Height(), 6900);
    f.Опция14.setValue(true);
    f.Текст6.setText(QStringLiteral("0"));
    // Drops messages captured so far, so that only those of the next switch remain.
    kit::msgcapture::clear();
    f.Опция12.setValue(true);
    EXPECT_EQ(f.Height(), 6900);  // the error path keeps the height
    // The area needs only the size and stands; the length it could not give does not.
    EXPECT_FALSE(f.Текст7.Text().isEmpty());
    EXPECT_TRUE(f.Текст8.Text().isEmpty());
}

TEST_F(ProfilePipesWindowTest, TheSizeListTakesTheFocusThenTheValueAndTheCount)
{
    auto& f = shown<ProfilePipesWindow>("Форма67");
    QWidget* w = QApplication::focusWidget();
    // An editable list may hand the focus to its inner line edit, so either widget counts.
    EXPECT_TRUE(w == &f.N || w == f.N.lineEdit());
    // The next tab stop after a widget (its own inner widgets left out).
    const auto nextStop = [](QWidget* from) {
        QWidget* w = from->nextInFocusChain();
        // Skips widgets that Tab does not stop at, children of the starting widget and hidden
        // ones. The focus chain is a ring, so the test against the start ends the loop when
        // nothing qualifies, and the start itself is returned.
        while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(w) || !w->isVisible()))
            w = w->nextInFocusChain();
        return w;
    };
    EXPECT_EQ(nextStop(&f.N), &f.Текст5);
    EXPECT_EQ(nextStop(&f.Текст5), &f.Текст6);
}

TEST_F(ProfilePipesWindowTest, TheSketchMovesItsBoxes)
{
    auto& f = shown<ProfilePipesWindow>("Форма67");
    EXPECT_EQ(f.Текст4.Left(), 1750);
    EXPECT_EQ(f.Текст1.Left(), 570);
    EXPECT_TRUE(f.Текст9.Visible());
    f.Опция4.setValue(true);
    EXPECT_EQ(f.Текст4.Left(), 1080);
    EXPECT_EQ(f.Текст1.Left(), 960);
    EXPECT_FALSE(f.Текст9.Visible());
    // The hidden box is still filled, and its text follows the decimal sign of the locale, unlike
    // the table texts, which keep their comma.
    EXPECT_EQ(f.Текст9.Text(), QString::fromUtf8(kit::commaLocale() ? "R2,4" : "R2.4"));
    f.Опция0.setValue(true);
    // Going back restores the first place exactly, so the boxes are set to fixed places and not
    // shifted from where they stand.
    EXPECT_EQ(f.Текст4.Left(), 1750);
    EXPECT_TRUE(f.Текст9.Visible());
    EXPECT_EQ(f.Рисунок1.picture().pixmap().width(), 172);
    EXPECT_EQ(f.Рисунок1.picture().pixmap().height(), 176);
    EXPECT_EQ(f.Изображение5.picture().pixmap().width(), 16);
    EXPECT_EQ(f.Изображение5.picture().pixmap().height(), 32);
    EXPECT_TRUE(f.onTop());
}

// The size list's items begin with blanks: typed digits find them all the
// same, in the open list.
TEST_F(ProfilePipesWindowTest, TypedDigitsFindASize)
{
    auto& f = shown<ProfilePipesWindow>("Форма67");
    QApplication::setActiveWindow(&f);
    // Without a leading blank in the first item the test would prove nothing about skipping
    // blanks.
    ASSERT_TRUE(f.N.List(0).startsWith(QLatin1Char(' ')));
    f.N.showPopup();
    QApplication::processEvents();
    QAbstractItemView* v = f.N.view();
    ASSERT_EQ(v->currentIndex().row(), 0);
    for (QChar ch : QStringLiteral("15")) {
        // Qt's key codes for digits equal their character codes, so the character serves as both
        // key and text. The two presses follow at once because the search has to join them into
        // "15"; taken separately, the second would look for a 5.
        QKeyEvent k(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(v, &k);
    }
    // A row of -1 would mean that no item is current, and List must not be asked for it.
    ASSERT_GE(v->currentIndex().row(), 0);
    EXPECT_TRUE(f.N.List(v->currentIndex().row()).trimmed().startsWith(QStringLiteral("15")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Return goes to the open list, not to the box: this is what takes the found item over into
    // the box's text.
    QApplication::sendEvent(v, &enter);
    QApplication::processEvents();
    EXPECT_TRUE(f.N.Text().trimmed().startsWith(QStringLiteral("15")));
}

}  // namespace
