// Pipe-bend templates: the cut heights against the solid geometry, the row
// texts, and what the scenarios cannot see of the window (list height,
// focus after a message, the print).
#include "blanks/pipe_bend_calc.h"
#include "testing/user.h"
#include "blanks/pipe_bend_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/style.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace {

using namespace blanks;

// The cut plane through the heights H1 and H2 at opposite generators, at the
// generator turned θ from the highest one.
TEST(PipeBend, ObliqueCutFollowsThePlane)
{
    const double R = 50, H1 = 50, H2 = 100;
    for (double θ : {0.0, 0.3, 1.0, 1.5707963, 2.5, 3.14159265}) {
        const double x = R * std::cos(θ);  // across the pipe, from its axis towards the highest generator
        const double plane = H1 + (H2 - H1) * (x + R) / (2 * R);
        // The function gives the height counted from the other side.
        EXPECT_NEAR(H1 + H2 - высотаКосогоСреза(true, θ * R, R, H1, H2, 1), plane, 1e-9) << θ;
        // The pipe on its mean radius rises by k per millimetre of diameter.
        const double k = (H2 - H1) / 104, r = 48;
        EXPECT_NEAR(высотаКосогоСреза(false, θ * r, r, H1, H2, k) - H1, k * (r - r * std::cos(θ)), 1e-9) << θ;
    }
}

// A branch of radius r on a pipe of radius H1: the generator at lateral
// offset y = r·cos φ meets the pipe sqrt(H1² − y²) above its axis.
TEST(PipeBend, SaddleMeetsTheCylinder)
{
    const double H1 = 80, d = 100, C = 100, r = d / 2;
    const double α0 = арксинус(r / H1);
    EXPECT_NEAR(α0, std::asin(r / H1), 1e-12);
    for (int i = 0; i <= 8; ++i) {
        const double φ = 6.28318530717958 * i / 16;
        const double y = r * std::cos(φ);
        const double expected = C - (std::sqrt(H1 * H1 - y * y) - std::sqrt(H1 * H1 - r * r));
        EXPECT_NEAR(ординатаСедла(C, H1, d, φ, α0), expected, 1e-9) << i;
    }
}

// The saddle's limits against the depth it dips to, H1 − √(H1² − D²/4):
// 17,55 for H1 80 on D 100; and the counts of divisions a list can hold.
TEST(PipeBend, SaddleAndDivisionFaults)
{
    const struct {
        double H1, H2, D;
        SaddleFault fault;
    } saddles[] = {
        {80, 100, 100, SaddleFault::None}, {80, 17.6, 100, SaddleFault::None}, {80, 17.5, 100, SaddleFault::Height},
        {50, 100, 100, SaddleFault::Radius}, {50.001, 49.7, 100, SaddleFault::None},
        {40, 100, 100, SaddleFault::Radius},
    };
    for (const auto& c : saddles)
        EXPECT_EQ(saddleFault(c.H1, c.H2, c.D), c.fault) << c.H1 << " " << c.H2 << " " << c.D;
    const struct {
        double n;
        DivisionsFault fault;
    } counts[] = {{0, DivisionsFault::TooFew},   {1, DivisionsFault::Odd},       {2, DivisionsFault::None},
                  {7, DivisionsFault::Odd},      {65532, DivisionsFault::None},     {65533, DivisionsFault::TooMany},
                  {1e12, DivisionsFault::TooMany}, {16, DivisionsFault::None}};
    for (const auto& c : counts) EXPECT_EQ(divisionsFault(c.n), c.fault) << c.n;
}

TEST(PipeBend, RowTextsStandRightInSevenPlaces)
{
    const struct {
        const char* x;
        const char* row;
    } cases[] = {
        {"0", "      0 - 5"},     {"12", "     12 - 5"},     {"9,6", "    9,6 - 5"},     {"19,6", "   19,6 - 5"},
        {"157,1", "  157,1 - 5"}, {"1157,1", " 1157,1 - 5"}, {"11157,1", "11157,1 - 5"}, {"111157,1", "111157,1 - 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(СтрокаОтвода(QString::fromUtf8(c.x), QStringLiteral("5")), QString::fromUtf8(c.row)) << c.x;
}

struct PipeBendWindowTest : WindowsTest {
    QTemporaryDir dir;
    void SetUp() override
    {
        kit::testing::setPrintToFile(dir.filePath(QStringLiteral("print.pdf")));
        kit::testing::clearLastPrintedImage();
    }
    void TearDown() override
    {
        WindowsTest::TearDown();
        kit::testing::setPrintToFile(QString());
    }
    PipeBendWindow& with(const char* D, const char* H1, const char* H2, const char* b)
    {
        auto& f = shown<PipeBendWindow>("Форма31");
        f.D.setText(QString::fromUtf8(D));
        f.H1.setText(QString::fromUtf8(H1));
        f.H2.setText(QString::fromUtf8(H2));
        f.b.setText(QString::fromUtf8(b));
        return f;
    }
};

TEST_F(PipeBendWindowTest, ListHeightFollowsTheDivisions)
{
    auto& f = with("100", "50", "100", "");
    const struct {
        const char* n;
        int height;
    } cases[] = {{"16", 1840}, {"2", 440}, {"40", 4240}, {"42", 3930}, {"2", 440}};
    for (const auto& c : cases) {
        f.N.setText(QString::fromUtf8(c.n));
        kit::drive::userClick(f.Комманда1);
        kit::msgcapture::clear();
        EXPECT_EQ(f.Список1.Height(), c.height) << c.n;
    }
    // A refused count leaves the list as it was.
    for (const char* n : {"15", "0", "65534"}) {
        f.N.setText(QString::fromUtf8(n));
        kit::drive::userClick(f.Комманда1);
        EXPECT_EQ(kit::msgcapture::pending().size(), 1u) << n;
        kit::msgcapture::clear();
        EXPECT_EQ(f.Список1.Height(), 440) << n;
    }
}

TEST_F(PipeBendWindowTest, MessagesPutTheFocusInTheirInput)
{
    auto& f = with("100", "50", "100", "");
    f.N.setText(QStringLiteral("15"));
    f.D.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().style & 0x70, kit::vbInformation);
    kit::msgcapture::clear();
    EXPECT_EQ(QApplication::focusWidget(), &f.N);

    f.N.setText(QStringLiteral("16"));
    f.H2.setText(QStringLiteral("40"));
    f.b.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    kit::msgcapture::clear();
    EXPECT_EQ(QApplication::focusWidget(), &f.H1);

    // The radius message puts the focus in the radius.
    kit::drive::userClick(f.Опция3);
    f.b.SetFocus();
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Внимание!"));
    kit::msgcapture::clear();
    EXPECT_EQ(QApplication::focusWidget(), &f.H1);
}

TEST_F(PipeBendWindowTest, PrintHoldsSketchAndRowsWithoutButtonsOrKindPanel)
{
    auto& f = with("100", "50", "100", "4");
    kit::drive::userClick(f.Комманда1);
    f.Комманда3.SetFocus();  // as the click on it does
    const QImage before = f.client()->grab().toImage();
    kit::drive::userClick(f.Комманда3);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    const QImage img = kit::testing::lastPrintedImage();
    ASSERT_FALSE(img.isNull());
    const QColor белый(255, 255, 255);
    EXPECT_EQ(img.pixelColor(1, img.height() - 2), белый);
    for (const kit::Control* c :
         std::initializer_list<const kit::Control*>{&f.Комманда1, &f.Комманда2, &f.Комманда3, &f.Рисунок1}) {
        const QPoint mid = c->widget()->mapTo(f.client(), c->widget()->rect().center());
        EXPECT_EQ(img.pixelColor(mid), белый) << c->name().toStdString();
    }
    // No box is printed with the focus on it (its text highlighted).
    const QColor выделение = f.Комбо1.widget()->palette().color(QPalette::Highlight);
    const QRect combo(f.Комбо1.widget()->mapTo(f.client(), QPoint(0, 0)), f.Комбо1.widget()->size());
    int выделенных = 0;
    for (int y = combo.top(); y <= combo.bottom(); ++y)
        for (int x = combo.left(); x <= combo.right(); ++x) выделенных += img.pixelColor(x, y) == выделение;
    EXPECT_EQ(выделенных, 0);
    // The labels are printed on white: their right-hand end holds no text.
    const QPoint label = f.Метка4.widget()->mapTo(f.client(), QPoint(f.Метка4.widget()->width() - 2, 2));
    EXPECT_EQ(img.pixelColor(label), белый);

    const QColor фон(255, 230, 200);
    for (const kit::Control* c :
         std::initializer_list<const kit::Control*>{&f.Комманда1, &f.Комманда2, &f.Комманда3, &f.Рисунок1})
        EXPECT_TRUE(c->Visible()) << c->name().toStdString();
    EXPECT_EQ(f.BackColor(), фон);
    for (const kit::Label* l : {&f.Метка1, &f.Метка2, &f.Метка3, &f.Метка4, &f.Метка5}) EXPECT_EQ(l->BackColor(), фон);
    EXPECT_EQ(f.Список1.ListCount(), 9);
    // The focus stays on the button, so the window looks as before.
    EXPECT_EQ(QApplication::focusWidget(), &f.Комманда3);
    EXPECT_EQ(f.client()->grab().toImage(), before);
}

}  // namespace

namespace {

// Inputs no pipe can have: a range message with the focus in the input, and
// no size or row of earlier inputs left; the neighbours that geometry allows
// keep their templates.
TEST_F(PipeBendWindowTest, ImpossibleSizesAreRefusedWithNothingLeft)
{
    struct Case {
        int kind;  // 1, 2, 3
        const char *mode, *D, *H1, *H2, *b, *N;
        const char* message;  // null: computes
        const char* focus;
        const char* firstRow;
    };
    const char* стенка = "стенка должна быть менее радиуса!";
    // 80 − √(80² − 50²) = 17,55002: the least of three decimals above it.
    const char* глубина = "высота H2 должна быть не менее глубины выреза, 17,551!";
    const Case cases[] = {
        // The known case: a wall wider than the pipe.
        {1, "трубы", "100", "50", "100", "150", "16", стенка, "b", nullptr},
        {1, "трубы", "100", "50", "100", "50", "16", стенка, "b", nullptr},
        {2, "трубы", "100", "50", "100", "50", "16", стенка, "b", nullptr},
        {3, "трубы", "100", "80", "100", "50", "16", стенка, "b", nullptr},
        {1, "трубы", "100", "50", "100", "49,9", "16", nullptr, nullptr, "        0 - 75,1"},
        // The template never reads the wall.
        {1, "шаблона", "100", "50", "100", "150", "16", nullptr, nullptr, "        0 - 100"},
        // A saddle deeper than the branch is high: H1 80 on D 100 dips 17,55.
        {3, "шаблона", "100", "80", "17,5", "", "16", глубина, "H2", nullptr},
        {3, "трубы", "100", "80", "0", "4", "16", глубина, "H2", nullptr},
        {3, "шаблона", "100", "80", "17,6", "", "16", nullptr, nullptr, "        0 - 17,6"},
        {3, "шаблона", "100", "80", "17,551", "", "16", nullptr, nullptr, "        0 - 17,6"},
        {3, "шаблона", "100", "80", "17,55", "", "16", глубина, "H2", nullptr},
        // A saddle radius not past half the diameter.
        {3, "шаблона", "100", "50", "100", "", "16",
         "Уточните значение вырезаемого радиуса и диаметра\rРадиус должен превышать половину диаметра!", "H1",
         nullptr},
        // No divisions, or more than the list holds.
        {1, "шаблона", "100", "50", "100", "", "0", "Уточните количество частей.\rИх должно быть не менее 2!", "N",
         nullptr},
        {3, "шаблона", "100", "80", "100", "", "65534", "Уточните количество частей.\rИх должно быть не более 65532!",
         "N", nullptr},
        // An odd count, 7 as much as 15.
        {1, "шаблона", "100", "50", "100", "", "7", "Уточните количество частей.\rЭто должно быть четное число!", "N",
         nullptr},
    };
    // The table's decimals in the locale's own sign.
    const auto loc = [](const char* t) { return QString::fromUtf8(t).replace(QLatin1Char(','), kit::decimalSign()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ' ' << c.mode << " D " << c.D << " H1 " << c.H1 << " H2 "
                                        << c.H2 << " b " << c.b << " N " << c.N);
        auto& f = with("100", "80", "100", "4");
        kit::drive::userClick((c.kind == 1 ? f.Опция1 : c.kind == 2 ? f.Опция2 : f.Опция3));
        f.Комбо1.setText(QString::fromUtf8(c.mode));
        kit::drive::userClick(f.Комманда1);  // a template of good inputs first
        ASSERT_TRUE(kit::msgcapture::pending().empty());
        ASSERT_GT(f.Список1.ListCount(), 0);
        f.D.setText(loc(c.D));
        f.H1.setText(loc(c.H1));
        f.H2.setText(loc(c.H2));
        f.b.setText(loc(c.b));
        f.N.setText(loc(c.N));
        kit::drive::userClick(f.Комманда1);  // the inputs' changes empty nothing the press would not
        if (!c.message) {
            EXPECT_TRUE(kit::msgcapture::pending().empty());
            ASSERT_GT(f.Список1.ListCount(), 0);
            EXPECT_EQ(f.Список1.List(0), loc(c.firstRow));
        } else {
            ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
            // A figure of the message in the locale's own sign.
            EXPECT_EQ(kit::msgcapture::pending().front().text,
                      QString::fromUtf8(c.message)
                          .replace(QRegularExpression(QStringLiteral("([0-9]),([0-9])")),
                                   QStringLiteral("\\1") + kit::decimalSign() + QStringLiteral("\\2")));
            kit::msgcapture::clear();
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(c.focus));
            EXPECT_EQ(f.Список1.ListCount(), 0);
            EXPECT_EQ(f.Метка2.Caption(), QStringLiteral("Габаритные размеры"));
            EXPECT_EQ(f.Метка3.Caption(), QStringLiteral("Длина 1 отрезка"));
        }
        kit::forms::unloadAllSilently();
    }
}

}  // namespace
