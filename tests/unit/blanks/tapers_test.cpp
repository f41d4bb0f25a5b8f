// The tapers window against the table of the angles it must show.
#include "blanks/tapers_window.h"
#include "testing/user.h"
#include "shown_window.h"
#include "tapers_expected.h"

#include "blanks/tapers_calc.h"
#include "kit/numtext.h"

#include <cmath>

namespace {

struct Tapers : WindowsTest {};

QString dms(const char* const parts[3])
{
    if (parts[1][0] == '\0') return QString::fromUtf8(parts[0]);
    return QString::fromUtf8(parts[0]) + QStringLiteral("° ") + QString::fromUtf8(parts[1]) + QStringLiteral("' ")
        + QString::fromUtf8(parts[2]) + QLatin1Char('"');
}

TEST_F(Tapers, EveryItemShowsItsAngles)
{
    const QChar sign = kit::decimalSign();
    for (const char locale : {',', '.'}) {
        kit::setDecimalSign(QLatin1Char(locale));
        auto& f = shown<TapersWindow>("Форма11");
        ASSERT_EQ(f.Список1.ListCount(), int(std::size(expectedTapers)));
        for (int i = 0; i < f.Список1.ListCount(); ++i) {
            const ExpectedTaper& e = expectedTapers[i];
            kit::drive::userPick(f.Список1, i);
            EXPECT_EQ(f.Список1.Text(), QString::fromUtf8(e.item));
            EXPECT_EQ(f.Текст1.Text(), dms(e.full)) << e.item << " " << locale;
            EXPECT_EQ(f.Текст2.Text(), dms(e.side)) << e.item << " " << locale;
            EXPECT_FALSE(f.Текст3.Text().isEmpty());
            EXPECT_NEAR(kit::parseNumber(f.Т1.Text()), 2 * kit::parseNumber(f.Т2.Text()), 1e-13) << e.item;
        }
        kit::forms::unloadAllSilently();
    }
    kit::setDecimalSign(sign);
}

// The part's taper against the triangle of its generatrix: the half
// difference of the diameters rises over L, the angle per side is that
// rise's slope, and the tailstock set over by Lд times that slope makes the
// generatrix run along the lathe's axis.
TEST(PartTaper, FromTheSizesAsTheGeneratrixGivesIt)
{
    const double pi = std::acos(-1.0);
    const blanks::PartTaper t = blanks::partTaper(30, 25, 50);
    EXPECT_EQ(t.x, 10);
    EXPECT_NEAR(t.side * 180 / pi, 2.86240522611175, 1e-13);
    EXPECT_NEAR(2 * t.side * 180 / pi, 5.7248104522235, 1e-13);
    EXPECT_EQ(blanks::tailstockOffset(30, 25, 50, 200), 10);

    const struct {
        double D, d, L, Lpart;
    } cases[] = {{30, 25, 50, 200}, {20, 19, 19.254, 100}, {12, 0, 6, 6}, {100, 99.99, 1000, 3000}, {40, 40, 10, 20}};
    for (const auto& c : cases) {
        const double rise = (c.D - c.d) / 2;
        const blanks::PartTaper p = blanks::partTaper(c.D, c.d, c.L);
        EXPECT_NEAR(std::sin(p.side) * std::hypot(rise, c.L), rise, 1e-12) << c.D << " " << c.d;
        if (rise > 0) EXPECT_NEAR(p.x * (c.D - c.d), c.L, 1e-12);
        else EXPECT_TRUE(std::isinf(p.x));
        EXPECT_NEAR(blanks::tailstockOffset(c.D, c.d, c.L, c.Lpart), c.Lpart * std::tan(p.side), 1e-12);
    }
}

// Between two neighbours of the list (their angles grow down it) the
// nearest turns at the middle of their angles; beyond the ends it is the
// end's item.
TEST(PartTaper, TheNearestItemTurnsHalfwayBetweenNeighbours)
{
    const auto& list = blanks::нормальныеКонусности;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const double a = blanks::sideAngle(list[i]), b = blanks::sideAngle(list[i + 1]);
        ASSERT_LT(a, b) << list[i].item;
        const double middle = (a + b) / 2, step = (b - a) * 1e-6;
        EXPECT_EQ(&blanks::nearestTaper(a), &list[i]);
        EXPECT_EQ(&blanks::nearestTaper(middle - step), &list[i]) << list[i].item;
        EXPECT_EQ(&blanks::nearestTaper(middle + step), &list[i + 1]) << list[i + 1].item;
    }
    EXPECT_EQ(&blanks::nearestTaper(0), &list.front());
    EXPECT_EQ(&blanks::nearestTaper(std::acos(-1.0) / 2), &list.back());
}

}  // namespace
