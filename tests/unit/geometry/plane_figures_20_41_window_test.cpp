// What the scenarios cannot see of figures 20 to 41 in the plane-figures
// window: letter colours per variant, look-alike letters, the rows moved
// beside the count lists, the focus after a message and one message per pick,
// the letters the profile sketches write.
#include "geometry/plane_figures_pictures.h"
#include "testing/user.h"
#include "geometry/plane_figures_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/picture.h"
#include "kit/sketch.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

PlaneFiguresWindow& окно()
{
    kit::Form* f = kit::forms::instance(QStringLiteral("Figury"));
    EXPECT_NE(f, nullptr);
    f->Show();
    QApplication::processEvents();
    return static_cast<PlaneFiguresWindow&>(*f);
}

struct Figury20_41 : testing::Test {
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

const QColor красный(255, 0, 0), чёрный(0, 0, 0);

// The letters shown red, in letter order.
QString красные(PlaneFiguresWindow& f)
{
    QString s;
    for (int i = 0; i < 8; ++i)
        if (f.Метка1(i).Visible() && f.Метка1(i).ForeColor() == красный) s += f.Метка1(i).Caption();
    return s;
}

int видимыхБукв(PlaneFiguresWindow& f)
{
    int n = 0;
    for (int i = 0; i < 8; ++i) n += f.Метка1(i).Visible();
    return n;
}

}  // namespace

TEST_F(Figury20_41, LettersOfTheGivenElementsAreRed)
{
    PlaneFiguresWindow& f = окно();
    struct Случай {
        int фигура, вариант;
        QString красные;
        int букв;
    };
    const std::vector<Случай> случаи{
        {20, 0, "aB", 6},  {20, 2, "ab", 6},  {20, 4, "cB", 6},  {22, 0, "bA", 7},  {22, 5, "ah", 7},
        {23, 1, "abC", 6}, {24, 3, "ahS", 5}, {24, 0, "rRa", 5}, {25, 0, "Lah", 3}, {26, 3, "Lh", 2},
        {27, 0, "Lah", 3}, {28, 0, "L", 2},   {28, 2, "", 2},    {29, 0, "", 0},    {33, 4, "bhA", 6},
        {33, 1, "acC", 6}, {34, 0, "rRa", 4}, {34, 1, "rRh", 4}, {37, 0, "", 0},    {21, 0, "", 0},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(QStringLiteral("figure %1 variant %2").arg(с.фигура).arg(с.вариант).toStdString());
        kit::drive::userClick(f.И_0(с.фигура));
        if (с.вариант > 0) kit::drive::userClick(f.Опция1(с.вариант));
        EXPECT_EQ(красные(f), с.красные);
        EXPECT_EQ(видимыхБукв(f), с.букв);
    }
    // The crescent places its letters where the sketch has their elements.
    kit::drive::userClick(f.И_0(24));
    EXPECT_EQ(f.Метка1(1).Left(), 800);
    EXPECT_EQ(f.Метка1(1).Top(), 2060);
}

TEST_F(Figury20_41, LookAlikeLettersAsStored)
{
    PlaneFiguresWindow& f = окно();
    // Isosceles triangle: the base is a Latin a as a result, a Cyrillic а as
    // an input and as the result of option 6.
    kit::drive::userClick(f.И_0(22));
    EXPECT_EQ(f.Метка3(0).Caption().at(12), QChar('a'));
    kit::drive::userClick(f.Опция1(6));
    EXPECT_EQ(f.Метка3(0).Caption().at(12), QChar(0x0430));
    EXPECT_EQ(f.Метка3(1).Caption().at(5), QChar(0x0410));
    // Unequal-leg angles: the wider flange is a Cyrillic В.
    kit::drive::userClick(f.И_0(41));
    EXPECT_EQ(f.Метка2(1).Caption().at(17), QChar(0x0412));
    // Saw-tooth star: a Latin A and a Cyrillic В.
    kit::drive::userClick(f.И_0(29));
    EXPECT_EQ(f.Метка3(0).Caption().at(5), QChar('A'));
    EXPECT_EQ(f.Метка3(1).Caption().at(5), QChar(0x0412));
}

TEST_F(Figury20_41, RowsMoveBesideTheCountLists)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(26));
    EXPECT_EQ(f.Комбо2.Top(), 360);
    EXPECT_EQ(f.Метка2(1).Top(), 400);
    EXPECT_EQ(f.Метка2(0).Top(), 760);
    EXPECT_EQ(f.Текст2(0).Top(), 720);
    EXPECT_FALSE(f.Текст2(1).Visible());
    kit::drive::userClick(f.И_0(27));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Текст2(i).Top(), 720 + 360 * i);
        EXPECT_EQ(f.Метка2(i).Top(), 720 + 360 * i);
    }
    EXPECT_EQ(f.Метка2(3).Top(), 360);
    EXPECT_TRUE(f.Метка2(3).Visible());
    EXPECT_FALSE(f.Текст2(3).Visible());
    kit::drive::userClick(f.И_0(29));
    EXPECT_EQ(f.Метка2(2).Top(), 360);
    EXPECT_EQ(f.Текст2(1).Top(), 1080);
    EXPECT_FALSE(f.Текст2(2).Visible());
    EXPECT_FALSE(f.Метка7.Visible());
    // Figures without a list keep the rows where they stand.
    kit::drive::userClick(f.И_0(28));
    EXPECT_FALSE(f.Комбо2.Visible());
    EXPECT_EQ(f.Текст2(0).Top(), 360);
    EXPECT_TRUE(f.Метка7.Visible());
}

TEST_F(Figury20_41, MessagesLeaveTheFocusInTheNamedBox)
{
    PlaneFiguresWindow& f = окно();
    struct Случай {
        int фигура, вариант;
        std::vector<QString> входы;
        int фокус;
    };
    const std::vector<Случай> случаи{
        {23, 0, {"1", "2", "1"}, 1},
        {24, 3, {"16", "4", "5"}, 1},
        {25, 0, {"40", "30", "10"}, 0},
        {29, 0, {"100", "90"}, 1},
        {33, 0, {"2", "5", "60"}, 0},
        {39, 0, {"100", "6", "6"}, 2},
        {35, 0, {"100", "200", "10", "100"}, 3},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(QStringLiteral("figure %1").arg(с.фигура).toStdString());
        kit::drive::userClick(f.И_0(с.фигура));
        if (с.вариант > 0) kit::drive::userClick(f.Опция1(с.вариант));
        for (size_t i = 0; i < с.входы.size(); ++i) f.Текст2(int(i)).setText(с.входы[i]);
        f.Текст2(с.фокус == 0 ? 1 : 0).SetFocus();
        kit::drive::userClick(f.Комманда1);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), &f.Текст2(с.фокус));
        kit::msgcapture::clear();
    }
}

TEST_F(Figury20_41, APickInTheCountListComputesOnce)
{
    PlaneFiguresWindow& f = окно();
    kit::drive::userClick(f.И_0(29));
    f.Текст2(0).setText(QStringLiteral("100"));
    f.Текст2(1).setText(QStringLiteral("99"));
    kit::drive::userPick(f.Комбо2, 3);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_TRUE(kit::msgcapture::pending().front().text.startsWith(QStringLiteral("диаметр вписанной")));
}

// The profile sections have no window letters over their sketches: each
// sketch writes the letter of every size the window asks for, and nothing
// else, upright, inside the picture and clear of the other letters.
TEST_F(Figury20_41, ProfileSketchesWriteTheLettersOfTheirInputs)
{
    PlaneFiguresWindow& f = окно();
    for (int n = 35; n <= 41; ++n) {
        SCOPED_TRACE(n);
        kit::drive::userClick(f.И_0(n));
        EXPECT_EQ(видимыхБукв(f), 0);
        EXPECT_EQ(f.Рисунок1.picture(), kit::picture(figury::idЭскиза(n)));
        QStringList asked;
        for (int i = 0; i < 4; ++i) {
            if (!f.Текст2(i).Visible()) continue;
            const QString c = f.Метка2(i).Caption();  // "Ширина полки ''b'' = "
            const qsizetype a = c.indexOf(QStringLiteral("''")) + 2;
            asked << c.mid(a, c.indexOf(QStringLiteral("''"), a) - a);
        }
        kit::SketchTextLog log;
        const QPixmap p = kit::drawPictureAfresh(figury::idЭскиза(n));
        QStringList written;
        for (const kit::SketchText& t : log.texts()) {
            SCOPED_TRACE(t.text.toStdString());
            written << t.text;
            EXPECT_TRUE(QRectF(0, 0, p.width(), p.height()).contains(t.box));
            EXPECT_LT(t.box.width(), 2 * t.box.height());  // upright
            for (const kit::SketchText& o : log.texts())
                if (&o != &t) {
                    EXPECT_FALSE(t.box.intersects(o.box)) << o.text.toStdString();
                }
        }
        asked.removeDuplicates();
        written.removeDuplicates();
        asked.sort();
        written.sort();
        EXPECT_EQ(written.join(QLatin1Char(' ')).toStdString(), asked.join(QLatin1Char(' ')).toStdString());
    }
}
