// What the scenarios cannot see of the plane-figures window: option and
// result counts of every figure, option captions, sketch letters and their
// colours, where the focus goes after a message, the hidden hand-over.
#include "geometry/plane_figures_window.h"
#include "testing/user.h"
#include "geometry/figure_table.h"
#include "geometry/plane_figures_pictures.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <algorithm>
#include <vector>

namespace {

// Fetches the form by name instead of constructing it, shows it and returns it as its concrete
// type. The cast is unchecked, so the name passed here has to stay the one that yields a
// PlaneFiguresWindow.
PlaneFiguresWindow& окно()
{
    kit::Form* f = kit::forms::instance(QStringLiteral("Figury"));
    EXPECT_NE(f, nullptr);
    f->Show();
    // Lets the queued show events run, so that a test can read visibility and focus straight after
    // the call.
    QApplication::processEvents();
    return static_cast<PlaneFiguresWindow&>(*f);
}

// Open forms and captured messages outlive a test body. A message left in the queue would break
// the later checks that expect exactly one pending, so both are dropped after each test.
struct FiguryWindow : testing::Test {
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

// Expected numbers are written with a comma and turned to the decimal sign in force: with a point,
// "4,0" becomes "4.0". It replaces each comma in the text, so a punctuation comma must not be
// passed through it. The parameter is a copy because replace() works in place.
QString вЛокали(QString s) { return s.replace(QLatin1Char(','), kit::decimalSign()); }

// Sketch letters are red for elements given in the chosen variant and black for the others.
const QColor красный(255, 0, 0), чёрный(0, 0, 0);

}  // namespace

// Walks through the figures in one open window, so each click on a figure also has to undo the
// layout the previous one left. The expected counts and texts come from the figure tables.
TEST_F(FiguryWindow, EveryFigureShowsItsOptionsAndResultRows)
{
    PlaneFiguresWindow& f = окно();
    for (int n = 0; n < figury::числоФигур; ++n) {
        SCOPED_TRACE(n);
        kit::drive::userClick(f.И_0(n));
        const auto& ф = figury::таблицаФигур[size_t(n)];
        // With a single variant there is nothing to choose and no option button is shown, so 0 is
        // expected instead of 1. Option 0 must still be the selected one, as checked below.
        const bool безКнопок = ф.вариантов == 1;
        int опций = 0, строк = 0;
        for (int j = 0; j < 9; ++j) опций += f.Опция1(j).Visible();
        for (int k = 0; k < 16; ++k) {
            // A result row counts when both its box and its label are visible and it stands above
            // 1695. One page holds eight rows, hence the min() below: a figure with more results
            // still gives 8.
            строк += f.Текст3(k).Visible() && f.Метка3(k).Visible() && f.Текст3(k).Top() < 1695;
            EXPECT_EQ(f.Текст3(k).Text(), QString());
        }
        EXPECT_EQ(опций, безКнопок ? 0 : ф.вариантов);
        EXPECT_EQ(строк, std::min(ф.результатов, 8));
        EXPECT_TRUE(f.Опция1(0).Value());
        // Holds the index of the last result, not the count: a figure with 9 results gives "8".
        EXPECT_EQ(f.Текст4.Text(), QString::number(ф.результатов - 1));
        EXPECT_EQ(f.Текст1.Text(), QString::number(n));
        // The table texts are passed with an explicit length, so the conversion does not look for
        // a terminating zero.
        EXPECT_EQ(
            f.Рамка2.Caption(),
            QStringLiteral("Эскиз и исходные данные ") + QString::fromUtf8(ф.хвост.data(), qsizetype(ф.хвост.size())));
        // The arrow that pages the results is shown for these two figures and hidden for the rest.
        EXPECT_EQ(f.Стрелка3.Visible(), n == 9 || n == 23);
        EXPECT_FALSE(f.Рисунок1.picture().isNull());
        EXPECT_FALSE(f.И_0(n).picture().isNull());
        const auto& подписи = figury::подписиВариантов[size_t(n)];
        for (size_t j = 0; j < подписи.size(); ++j)
            EXPECT_EQ(f.Опция1(int(j)).Caption(), QString::fromUtf8(подписи[j].data(), qsizetype(подписи[j].size())));
    }
}

// Clicks through several figures in turn. A click on a figure selects its variant 0, so the checks
// before the first option click describe that variant. Label indices have a different meaning in
// each figure.
TEST_F(FiguryWindow, LettersAndCaptionsFollowTheVariant)
{
    PlaneFiguresWindow& f = окно();
    // Parallelogram: Q is red only where the angle between the diagonals is given.
    kit::drive::userClick(f.И_0(5));
    EXPECT_EQ(f.Опция1(0).Caption(), QStringLiteral("Высота, габарит и угол"));
    EXPECT_EQ(f.Метка1(5).Caption(), QStringLiteral("Q"));
    EXPECT_EQ(f.Метка1(5).ForeColor(), чёрный);
    EXPECT_EQ(f.Метка1(0).ForeColor(), красный);  // h
    EXPECT_EQ(f.Метка1(4).ForeColor(), чёрный);   // a
    EXPECT_EQ(f.Метка1(7).Left(), 2000);
    EXPECT_EQ(f.Метка1(7).Caption(), QStringLiteral("d1"));
    kit::drive::userClick(f.Опция1(7));
    EXPECT_EQ(f.Метка1(5).ForeColor(), красный);
    EXPECT_EQ(f.Метка3(0).Caption(), QStringLiteral("Сторона ''а''  ="));
    // "Сторона ''" takes positions 0 to 9, so the letter is at 10. Its code is checked apart
    // because a Latin a looks the same in the string above.
    EXPECT_EQ(f.Метка3(0).Caption().at(10), QChar(0x0430));  // a Cyrillic а
    EXPECT_EQ(f.Метка3(3).Caption(), QStringLiteral("Габарит  ''n'' "));
    // The chosen option has a darker red than the 255 of the sketch letters.
    EXPECT_EQ(f.Опция1(7).ForeColor(), QColor(196, 0, 0));
    EXPECT_EQ(f.Опция1(0).ForeColor(), чёрный);

    // Rhombus: only A can be given; the letter of A stands outside the sketch.
    kit::drive::userClick(f.И_0(6));
    EXPECT_EQ(f.Метка1(0).Left(), -20);
    EXPECT_EQ(f.Метка1(0).ForeColor(), красный);
    EXPECT_EQ(f.Метка1(1).ForeColor(), чёрный);
    // The spacing of the result rows depends on the figure: the same label stands at 500 here and
    // at 600 for the square below.
    EXPECT_EQ(f.Метка3(5).Top(), 500);
    kit::drive::userClick(f.Опция1(2));
    // In variant 2 the angle is no longer an input, so its letter loses the red.
    EXPECT_EQ(f.Метка1(0).ForeColor(), чёрный);
    EXPECT_TRUE(f.Метка1(3).Visible());
    EXPECT_FALSE(f.Метка1(4).Visible());

    // Square: a perimeter or an area has no letter.
    kit::drive::userClick(f.И_0(0));
    EXPECT_EQ(f.Метка3(5).Top(), 600);
    EXPECT_EQ(f.Метка2(0).Caption(), QStringLiteral("Сторона ''a'' = "));
    kit::drive::userClick(f.Опция1(3));
    EXPECT_EQ(f.Метка2(0).Caption(), QStringLiteral("Площадь  = "));
    EXPECT_EQ(f.Метка1(0).ForeColor(), чёрный);
    EXPECT_EQ(f.Метка1(1).ForeColor(), чёрный);

    // Kite, variant 7: the А of result 2 is Cyrillic.
    kit::drive::userClick(f.И_0(7));
    kit::drive::userClick(f.Опция1(7));
    EXPECT_EQ(f.Метка3(2).Caption(), QStringLiteral("Угол А = "));
    // "Угол " is five characters long, so index 5 is the letter of the angle.
    EXPECT_EQ(f.Метка3(2).Caption().at(5), QChar(0x0410));
    EXPECT_EQ(f.Метка3(6).Caption(), QStringLiteral("Радиус впис. окр. = "));

    // Isosceles trapezoid, variant 4: Cyrillic а and с in the input captions.
    kit::drive::userClick(f.И_0(8));
    kit::drive::userClick(f.Опция1(4));
    EXPECT_EQ(f.Метка2(0).Caption().at(12), QChar(0x0430));
    EXPECT_EQ(f.Метка2(1).Caption().at(10), QChar(0x0441));
    EXPECT_EQ(f.Метка3(1).Caption(), QStringLiteral("высота ''h'' = "));
    EXPECT_EQ(f.Метка3(5).Caption(), QStringLiteral("Радиус опис. окр.= "));

    // The hollow rounded rectangle uses all four input rows.
    kit::drive::userClick(f.И_0(4));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.Текст2(i).Visible()) << i;
    EXPECT_EQ(f.Метка1(4).Caption(), QStringLiteral("S"));
    // The regular polygon: its box moves below the count list.
    kit::drive::userClick(f.И_0(1));
    // The count list takes the first input row at 360, which pushes the box one row pitch of 360
    // down to 720.
    EXPECT_EQ(f.Текст2(0).Top(), 720);
    EXPECT_EQ(f.Комбо2.Top(), 360);
    EXPECT_FALSE(f.Текст2(2).Visible());
}

// Checks which box has the focus after a refused calculation. The queue is cleared after each
// message because the next step counts from zero.
TEST_F(FiguryWindow, MessagesLeaveTheFocusInTheBoxToMend)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(5));
    f.Текст2(0).setText(QStringLiteral("5"));
    f.Текст2(1).setText(QStringLiteral("3"));
    // The first two boxes are filled, so the focus must skip them and land in the third, the empty
    // one.
    f.Текст2(2).setText(QString());
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("не введены исходные данные"));
    EXPECT_EQ(kit::msgcapture::pending().front().style, kit::vbInformation);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст2(2));
    kit::msgcapture::clear();

    // The diagonal check of the parallelogram sends the focus to the diagonal.
    kit::drive::userClick(f.Опция1(4));
    // Only the third box is refilled. The 5 and the 3 entered above have to survive the click on
    // the option, or the empty-input check would answer instead of the diagonal check.
    f.Текст2(2).setText(QStringLiteral("9"));
    // Moves the focus away first, so that finding it in the third box proves the message put it
    // there.
    f.Текст2(0).SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст2(2));
    kit::msgcapture::clear();

    // Hidden rows are neither tested nor rewritten.
    kit::drive::userClick(f.И_0(0));
    // The square uses one input row. "x" is not a number, so a check that reached this hidden box
    // would raise a message.
    f.Текст2(3).setText(QStringLiteral("x"));
    f.Текст2(0).setText(вЛокали(QStringLiteral("4,0")));
    kit::drive::userClick(f.Комманда1);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    EXPECT_EQ(f.Текст2(3).Text(), QStringLiteral("x"));
    // Calculating also tidies the visible input: "4,0" comes back as "4", and 4 · 4 gives the 16
    // below.
    EXPECT_EQ(f.Текст2(0).Text(), QStringLiteral("4"));
    EXPECT_EQ(f.Текст3(2).Text(), QStringLiteral("16"));
}

// PPPP and SSSS carry the perimeter and area out of the window. For a rhombus of side 5 the
// perimeter is 4 · 5 = 20.
TEST_F(FiguryWindow, TheHandOverAlwaysDescribesTheResultsShown)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(6));
    f.Текст2(0).setText(QStringLiteral("5"));
    f.Текст2(1).setText(QStringLiteral("60"));
    kit::drive::userClick(f.Комманда1);
    EXPECT_EQ(f.PPPP.Text(), QStringLiteral("20"));
    // Another input and a pick of the angle unit: results and hand-over agree.
    f.Текст2(0).setText(QStringLiteral("10"));
    // Picking a unit recalculates without the command button: the new side 10 gives 4 · 10 = 40 in
    // both places, and the area is 10 · 10 · sin 60° = 86.6025…
    kit::drive::userPick(f.Комбо3, 1);
    EXPECT_EQ(f.Текст3(3).Text(), QStringLiteral("40"));
    EXPECT_EQ(f.PPPP.Text(), QStringLiteral("40"));
    EXPECT_EQ(f.SSSS.Text(), вЛокали(QStringLiteral("86,6025403784438")));
    // A pick with the first box empty computes nothing and changes nothing.
    f.Текст2(0).setText(QString());
    kit::drive::userPick(f.Комбо1, 2);
    // The result box is blank by now, while the hand-over keeps the 40 of the last calculation.
    // Leaving the first box empty is no error on a pick, so no message appears.
    EXPECT_EQ(f.Текст3(3).Text(), QString());
    EXPECT_EQ(f.PPPP.Text(), QStringLiteral("40"));
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// Strelka() decides by the picture on the arrow which page of options to lay out. Picture 2 stands
// for the first page and picture 0 for the second. The arrow is hidden for this figure, so the
// test calls the method directly.
TEST_F(FiguryWindow, TheOptionArrowPagesTheOptionsByItsPicture)
{
    PlaneFiguresWindow& f = окно();
    f.Strelka();  // no picture yet: nothing moves
    EXPECT_EQ(f.Опция1(4).Top(), 280 * 4);
    kit::drive::userClick(f.И_0(5));
    EXPECT_FALSE(f.Стрелка.Visible());
    EXPECT_EQ(f.Стрелка.picture(), f.Изображение1(2).picture());
    f.Strelka();  // first page: as the ring sector's call leaves it
    EXPECT_EQ(f.Опция1(4).Top(), 280 * 4);
    // Sets by hand the picture that means the second page. The options then move up by four rows
    // of 280: option 4 goes from 1120 to 0 and option 8 to (8 - 4) · 280 = 1120.
    f.Стрелка.setPicture(f.Изображение1(0).picture());
    f.Strelka();
    EXPECT_EQ(f.Опция1(4).Top(), 0);
    EXPECT_EQ(f.Опция1(8).Top(), 280 * 4);
    // Choosing a figure puts the options back on their first page.
    kit::drive::userClick(f.И_0(6));
    EXPECT_EQ(f.Опция1(4).Top(), 280 * 4);
    EXPECT_EQ(f.Стрелка.picture(), f.Изображение1(2).picture());
}

// The mouse handlers change the arrow's picture and Click lays out the page that the picture
// names. Calling them separately imitates a press let go outside the arrow, which a normal user
// click cannot do.
TEST_F(FiguryWindow, APressReleasedOutsideFlipsTheArrowWithoutTurningThePage)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(9));
    // Press and release without the click: the picture says second page, the rows still show the first.
    f.Стрелка3.MouseDown(1, 0, 0, 0);
    f.Стрелка3.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(f.Стрелка3.picture(), f.Изображение3(0).picture());
    EXPECT_TRUE(f.Текст3(0).Visible());
    // The next full click ends on picture 2 and lays out the first page again.
    f.Стрелка3.MouseDown(1, 0, 0, 0);
    f.Стрелка3.MouseUp(1, 0, 0, 0);
    f.Стрелка3.Click();
    EXPECT_EQ(f.Стрелка3.picture(), f.Изображение3(2).picture());
    EXPECT_TRUE(f.Текст3(0).Visible());
    // The first page ends with result 7, so row 8 has to be hidden again.
    EXPECT_FALSE(f.Текст3(8).Visible());
    EXPECT_EQ(f.Рамка3.Caption(), QStringLiteral("Результат"));
}

// Table-driven check of text, position and colour of the sketch letters, for each listed variant
// of each listed figure.
TEST_F(FiguryWindow, RoundFiguresPlaceTheirLettersAndColourTheGivenOnes)
{
    struct Буква {
        const char* текст;
        int left, top;
    };
    // The letters stand in the order of the Метка1 indices. The outer index of the red lists is
    // the variant, and an empty inner list means that no letter is red.
    struct Фигура {
        int n;
        std::vector<Буква> буквы;
        std::vector<std::vector<const char*>> красные;  // per variant
    };
    const std::vector<Фигура> фигуры{
        {10, {}, {{}, {}, {}, {}}},
        {12, {}, {{}}},
        {13, {}, {{}}},
        {16,
         {{"R", 350, 440}, {"r", 550, 1940}, {"A", 2000, 1830}, {"S", 1450, 360}, {"B", 1150, 70}, {"H", 2160, 1470}},
         {{"R", "S", "A"}, {"S", "B", "A"}, {"R", "S", "H"}, {"R", "S", "B"}}},
        {17,
         {{"a", 600, 1360},
          {"b", 1200, 580},
          {"d1", 1500, 1900},
          {"d2", 170, 1910},
          {"A", 1440, 1600},
          {"B", 430, 700},
          {"C", 1900, 610},
          {"L", 1340, 60}},
         {{"a", "b", "d1"},
          {"a", "b", "d2"},
          {"a", "b", "L"},
          {"a", "b", "A"},
          {"a", "b", "B"},
          {"a", "b", "C"},
          {"d1", "d2", "L"}}},
        {18, {{"L", 500, 0}, {"h", 2100, 0}}, {{"L"}, {"h"}, {}, {}, {}, {}}},
        {19,
         {{"R", 600, 580}, {"a", 1100, 280}, {"h", 2150, 510}, {"A", 370, 1740}},
         {{"R", "a"}, {"R", "h"}, {"a", "h"}, {"a", "A"}, {"R", "A"}, {"h", "A"}}},
    };
    PlaneFiguresWindow& f = окно();
    for (const Фигура& ф : фигуры) {
        kit::drive::userClick(f.И_0(ф.n));
        for (size_t v = 0; v < ф.красные.size(); ++v) {
            // A figure with one variant has no visible option button to click. Its variant 0 is
            // already selected by the click on the figure.
            if (ф.красные.size() > 1) kit::drive::userClick(f.Опция1(int(v)));
            SCOPED_TRACE(testing::Message() << "figure " << ф.n << " variant " << v);
            for (int j = 0; j < 8; ++j) {
                const kit::Label& л = f.Метка1(j);
                // The letters must fill the labels from index 0 without a gap, and the labels
                // after them must be hidden. Being an assertion, it also keeps the index into the
                // letter table below in range.
                ASSERT_EQ(л.Visible(), size_t(j) < ф.буквы.size()) << j;
                if (!л.Visible()) continue;
                const Буква& б = ф.буквы[size_t(j)];
                EXPECT_EQ(л.Caption(), QString::fromUtf8(б.текст));
                EXPECT_EQ(л.Left(), б.left);
                EXPECT_EQ(л.Top(), б.top);
                const auto& к = ф.красные[v];
                // A letter is looked up by its whole text, so "d1" never matches "d2", and a
                // Cyrillic look-alike would not match its Latin twin.
                const bool дана =
                    std::any_of(к.begin(), к.end(), [&](const char* t) { return л.Caption() == QString::fromUtf8(t); });
                EXPECT_EQ(л.ForeColor(), дана ? красный : чёрный) << б.текст;
            }
        }
    }
}

TEST_F(FiguryWindow, RoundFiguresKeepTheirCyrillicLookAlikes)
{
    PlaneFiguresWindow& f = окно();
    // Annular sector: В and Н Cyrillic in the inputs, B Latin in one result.
    kit::drive::userClick(f.И_0(16));
    // "Размер ''" takes nine characters, so the letter is at index 9.
    EXPECT_EQ(f.Метка3(1).Caption().at(9), QChar(0x0412));
    EXPECT_EQ(f.Метка3(2).Caption().at(9), QChar(0x041D));
    kit::drive::userClick(f.Опция1(1));
    EXPECT_EQ(f.Метка2(1).Caption().at(9), QChar(0x0412));
    kit::drive::userClick(f.Опция1(2));
    EXPECT_EQ(f.Метка2(2).Caption().at(9), QChar(0x041D));
    EXPECT_EQ(f.Метка3(1).Caption(), QStringLiteral("Размер ''B'' = "));
    EXPECT_EQ(f.Метка3(1).Caption().at(9), QChar('B'));
    EXPECT_EQ(f.Метка3(2).Caption(), QStringLiteral("Угол A = "));
    EXPECT_EQ(f.Метка3(4).Caption(), QStringLiteral("Площадь = "));
    // Concave kite: the angles named in Cyrillic from variant 4 on.
    kit::drive::userClick(f.И_0(17));
    EXPECT_EQ(f.Метка2(2).Caption(), QStringLiteral("Диагональ ''d1'' = "));
    EXPECT_EQ(f.Метка3(7).Caption(), QStringLiteral("Радиус впис. окр. = "));
    EXPECT_EQ(f.Метка3(3).Caption().at(5), QChar('B'));
    kit::drive::userClick(f.Опция1(4));
    EXPECT_EQ(f.Метка2(2).Caption().at(5), QChar(0x0412));
    EXPECT_EQ(f.Метка3(3).Caption().at(5), QChar(0x0410));
    EXPECT_EQ(f.Метка3(4).Caption().at(5), QChar('C'));
    kit::drive::userClick(f.Опция1(6));
    EXPECT_EQ(f.Метка2(0).Caption(), QStringLiteral("Диагональ ''d1'' = "));
    EXPECT_EQ(f.Метка3(0).Caption(), QStringLiteral("Сторона ''a'' = "));
    // 0x0410 is the Cyrillic А. Latin capitals end at 0x005A, so this bound rejects them without
    // naming the letter expected in each row.
    for (int k : {2, 3, 4}) EXPECT_GE(f.Метка3(k).Caption().at(5).unicode(), 0x0410) << k;
    // Star: one input row and the note.
    kit::drive::userClick(f.И_0(18));
    EXPECT_TRUE(f.Текст2(0).Visible());
    EXPECT_FALSE(f.Текст2(1).Visible());
    EXPECT_TRUE(f.Метка7.Visible());
    kit::drive::userClick(f.Опция1(2));
    EXPECT_EQ(f.Метка2(0).Caption(), QStringLiteral("Диам. опис.окр. = "));
    EXPECT_EQ(f.Метка3(2).Caption(), QStringLiteral("Диаметр впис.окр. = "));
    // Segment: the chord's caption with a Cyrillic а.
    kit::drive::userClick(f.И_0(19));
    EXPECT_EQ(f.Метка2(1).Caption().at(8), QChar(0x0430));
    EXPECT_EQ(f.Метка3(1).Caption(), QStringLiteral("Угол A = "));
    EXPECT_FALSE(f.Текст2(2).Visible());
    kit::drive::userClick(f.Опция1(5));
    EXPECT_EQ(f.Метка2(0).Caption(), QStringLiteral("Угол A = "));
    EXPECT_EQ(f.Метка3(1).Caption().at(8), QChar(0x0430));
    EXPECT_EQ(f.Метка3(2).Caption(), QStringLiteral("Размер ''h1'' = "));
}

// The figure stays concave only while the shorter side is less than the longer one times the
// cosine of the angle between them. For 20 and 80° the limit is 20 · cos 80° = 3.47, so 13 is
// refused.
TEST_F(FiguryWindow, TheKiteRefusesAConvexKiteWithTheFocusOnTheSide)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(17));
    kit::drive::userClick(f.Опция1(4));
    f.Текст2(0).setText(QStringLiteral("20"));
    f.Текст2(1).setText(QStringLiteral("13"));
    f.Текст2(2).setText(QStringLiteral("80"));
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text,
              вЛокали(QStringLiteral("сторона ''\u0430'' должна быть менее 3,47")));
    EXPECT_EQ(QApplication::focusWidget(), &f.Текст2(0));
    // The sides were typed as 20 and 13. The window has put the shorter one first, even though the
    // calculation was refused.
    EXPECT_EQ(f.Текст2(0).Text(), QStringLiteral("13"));
    EXPECT_EQ(f.Текст2(1).Text(), QStringLiteral("20"));
    // A refusal leaves the result boxes empty.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f.Текст3(k).Text(), QString()) << k;
    kit::msgcapture::clear();
    // At 40° the limit rises to 20 · cos 40° = 15.32 and 13 passes. The reflex angle comes out as
    // 200.467° and the perimeter as 2 · (13 + 20) = 66.
    f.Текст2(2).setText(QStringLiteral("40"));
    kit::drive::userClick(f.Комманда1);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    EXPECT_EQ(f.Текст3(3).Text(), вЛокали(QStringLiteral("200,467")));
    EXPECT_EQ(f.PPPP.Text(), QStringLiteral("66"));
}

TEST_F(FiguryWindow, RoundFiguresShowTheirOwnSketches)
{
    PlaneFiguresWindow& f = окно();
    for (int n = 10; n < 20; ++n) {
        const kit::Picture свой = kit::picture(figury::idЭскиза(n));
        // Checked before the comparison, since a missing sketch on both sides could otherwise pass
        // as equal.
        ASSERT_FALSE(свой.isNull()) << n;
        kit::drive::userClick(f.И_0(n));
        EXPECT_EQ(f.Рисунок1.picture(), свой) << n;
    }
}
