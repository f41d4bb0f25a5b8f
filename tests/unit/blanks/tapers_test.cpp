// The tapers window against the table of the angles it must show.
#include "blanks/tapers_window.h"
#include "testing/user.h"
#include "shown_window.h"
#include "tapers_expected.h"

#include "blanks/tapers_calc.h"
#include "kit/numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// A size written with a comma, read in whichever locale the test runs.
kit::Rational exact(const char* text)
{
    return kit::parseExactNumber(QString::fromUtf8(text).replace(QLatin1Char(','), kit::decimalSign()));
}

// The part's taper against the triangle of its generatrix: the half
// difference of the diameters rises over L, the angle per side is that
// rise's slope, and the tailstock set over by Lд times that slope makes the
// generatrix run along the lathe's axis. Long double's sine and cosine are
// the independent check of the angle.
TEST(PartTaper, FromTheSizesAsTheGeneratrixGivesIt)
{
    const long double pi = std::acos(-1.0L);
    const struct {
        const char *D, *d, *L, *Lpart;
    } cases[] = {{"30", "25", "50", "200"}, {"20", "19", "19,254", "100"}, {"12", "0", "6", "6"},
                 {"100", "99,99", "1000", "3000"}, {"40", "40", "10", "20"}, {"9999,99", "0,01", "0,01", "0,01"},
                 {"0,37", "0,1", "7,3", "11"}};
    for (const auto& c : cases) {
        const kit::Rational D = exact(c.D), d = exact(c.d), L = exact(c.L), Lpart = exact(c.Lpart);
        const blanks::PartTaper p = blanks::partTaper(D, d, L);
        const long double rise = kit::toDouble(D - d) / 2.0L, run = kit::toDouble(L);
        const long double side = kit::toDouble(p.sideDeg) * pi / 180;
        // sine and cosine: well conditioned at a steep angle as at a gentle one
        const long double hyp = std::hypot(rise, run);
        EXPECT_NEAR(double(std::sin(side) * hyp), double(rise), 1e-12 * double(hyp)) << c.D << " " << c.d;
        EXPECT_NEAR(double(std::cos(side) * hyp), double(run), 1e-12 * double(hyp)) << c.D << " " << c.d;
        EXPECT_EQ(p.fullDeg, 2 * p.sideDeg);
        if (rise > 0) EXPECT_EQ(p.x * (D - d), L);
        else EXPECT_TRUE(p.cylinder);
        EXPECT_EQ(blanks::tailstockOffset(D, d, L, Lpart) * 2 * L, Lpart * (D - d));
    }
}

// The figures shown are those of the decimal sizes, not of their binary
// neighbours: the ratio and the offset exact, the angles correctly rounded
// to their 15 digits (tan 45° = 1 is the one case whose angle is whole).
TEST(PartTaper, TypedSizesGiveTheirExactFigures)
{
    const QChar sign = kit::decimalSign();
    kit::setDecimalSign(QLatin1Char(','));
    const struct {
        const char *D, *d, *L, *Lpart;
        const char *ratio, *full, *side, *offset;
    } cases[] = {
        {"25", "24,9", "200", "1000", "2000", "0,0286478891597101", "0,0143239445798551", "0,25"},
        {"40", "0", "20", "20", "0,5", "90", "45", "20"},
        {"30", "25", "50", "200", "10", "5,7248104522235", "2,86240522611175", "10"},
        {"1", "0,7", "0,3", "0,3", "1", "53,130102354156", "26,565051177078", "0,15"},
        {"10000", "0", "0,01", "0,01", "0,000001", "179,999770816882", "89,999885408441", "5000"},
    };
    for (const auto& c : cases) {
        const kit::Rational D = exact(c.D), d = exact(c.d), L = exact(c.L);
        const blanks::PartTaper t = blanks::partTaper(D, d, L);
        EXPECT_EQ(kit::formatExact(t.x), QString::fromUtf8(c.ratio)) << c.D << " " << c.d << " " << c.L;
        EXPECT_EQ(kit::formatExact(t.fullDeg), QString::fromUtf8(c.full)) << c.D << " " << c.d << " " << c.L;
        EXPECT_EQ(kit::formatExact(t.sideDeg), QString::fromUtf8(c.side)) << c.D << " " << c.d << " " << c.L;
        EXPECT_EQ(kit::formatExact(blanks::tailstockOffset(D, d, L, exact(c.Lpart))), QString::fromUtf8(c.offset));
        EXPECT_FALSE(t.nearlyCylinder);
    }
    kit::setDecimalSign(sign);
}

// A ratio finer than 1 : 1000000 is practically a cylinder; 1 : 1000000
// itself is still a ratio.
TEST(PartTaper, PracticallyACylinderPastAMillion)
{
    EXPECT_FALSE(blanks::partTaper(exact("20,01"), exact("20"), exact("10000")).nearlyCylinder);
    EXPECT_EQ(blanks::partTaper(exact("20,01"), exact("20"), exact("10000")).x, 1000000);
    EXPECT_FALSE(blanks::partTaper(exact("20,0100000000001"), exact("20"), exact("10000")).nearlyCylinder);
    EXPECT_TRUE(blanks::partTaper(exact("20,0099999999999"), exact("20"), exact("10000")).nearlyCylinder);
    EXPECT_TRUE(blanks::partTaper(exact("20,0000000001"), exact("20"), exact("100")).nearlyCylinder);
    EXPECT_FALSE(blanks::partTaper(exact("20"), exact("20"), exact("100")).nearlyCylinder);
    EXPECT_TRUE(blanks::partTaper(exact("20"), exact("20"), exact("100")).cylinder);
}

// Each size at the figure its refusal names is taken, and one unit of the
// last digit past it is refused with that figure.
TEST(PartTaper, EveryRangeNamesTheFigureThatWorks)
{
    using blanks::Bound;
    using blanks::PartSize;
    const struct {
        const char *D, *d, *L, *Lpart;  // Lpart empty: the taper alone
        const char* past;               // the refused size's figure one digit past
        PartSize size;
        Bound bound;
        const char* named;
    } cases[] = {
        {"0,01", "0", "10", "", "0,009", PartSize::D, Bound::Least, "0,01"},
        {"10000", "0", "10", "", "10000,001", PartSize::D, Bound::Most, "10000"},
        {"30", "0", "10", "", "-0,001", PartSize::d, Bound::Least, "0"},
        {"30", "30", "10", "", "30,001", PartSize::d, Bound::BelowD, "30"},
        {"30,1234567890123", "30", "10", "", "30,1234567890124", PartSize::d, Bound::BelowD, "30,1234567890123"},
        {"30,12345678901234567", "30,1234567890123", "10", "", "30,1234567890124", PartSize::d, Bound::BelowD,
         "30,1234567890123"},
        {"30", "25", "0,01", "", "0,009", PartSize::L, Bound::Least, "0,01"},
        {"30", "25", "10000", "", "10000,001", PartSize::L, Bound::Most, "10000"},
        {"30", "25", "50", "50", "49,999", PartSize::Lpart, Bound::AboveL, "50"},
        // 2·50·25/5
        {"30", "25", "50", "500", "500,001", PartSize::Lpart, Bound::Offset, "500"},
        // 2·50·25/3 = 833,33…
        {"30", "27", "50", "833,333", "833,334", PartSize::Lpart, Bound::Offset, "833,333"},
        // the offset limit past the longest part: the longest part
        {"30", "29,99", "50", "10000", "10000,001", PartSize::Lpart, Bound::Most, "10000"},
        {"30", "30", "50", "10000", "10000,001", PartSize::Lpart, Bound::Most, "10000"},
        // D − d = 50 turns on a part as long as its taper; more does not
        {"60", "10", "20", "20", "", PartSize::Lpart, Bound::NoOffset, "50"},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.D) + " " + c.d + " " + c.L + " " + c.Lpart;
        const char* sizes[] = {c.D, c.d, c.L, c.Lpart};
        const auto judge = [&](const char* const s[4]) {
            const kit::Rational D = exact(s[0]), d = exact(s[1]), L = exact(s[2]);
            if (const auto f = blanks::partTaperFailure(D, d, L)) return f;
            if (s[3][0] == '\0') return std::optional<blanks::PartSizeFailure>{};
            return blanks::partLengthFailure(D, d, L, exact(s[3]));
        };
        const auto atEnd = judge(sizes);
        EXPECT_FALSE(atEnd.has_value()) << where;
        if (c.past[0] == '\0') {
            // nothing works: one more on D
            const char* more[] = {"60,001", c.d, c.L, c.Lpart};
            const auto f = judge(more);
            ASSERT_TRUE(f.has_value()) << where;
            EXPECT_EQ(f->bound, c.bound);
            EXPECT_EQ(f->figure, exact(c.named));
            continue;
        }
        sizes[int(c.size)] = c.past;
        const auto f = judge(sizes);
        ASSERT_TRUE(f.has_value()) << where << " " << c.past;
        EXPECT_EQ(f->size, c.size) << where;
        EXPECT_EQ(f->bound, c.bound) << where;
        EXPECT_EQ(f->figure, exact(c.named)) << where;
    }
    // Where no part length works, none is named, however short the one typed.
    const auto none = blanks::partLengthFailure(exact("100"), exact("40"), exact("50"), exact("10"));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->bound, Bound::NoOffset);
}

// The nearest item by its x as 1 : x, offered within a tenth of the
// part's x. Down the list x falls; between two neighbours the nearest
// turns at the middle of their x (the first at the middle itself), and an
// item is offered for a part's x from its own x/1,1 up to x/0,9 and not a
// hair beyond, exactly.
TEST(PartTaper, TheNearestItemWithinATenthOfTheRatio)
{
    const auto& list = blanks::нормальныеКонусности;
    const kit::Rational hair = kit::fraction(1, mpz_class("1000000000000"));
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const kit::Rational a = blanks::itemRatio(list[i]), b = blanks::itemRatio(list[i + 1]);
        ASSERT_GT(a, b) << list[i].item;
        const kit::Rational middle = (a + b) / 2;
        // neighbours lie within a tenth of their middle but for the wide gaps
        const bool offered = 10 * (a - middle) <= middle;
        EXPECT_EQ(blanks::nearestTaper(a), &list[i]) << list[i].item;
        EXPECT_EQ(blanks::nearestTaper(middle), offered ? &list[i] : nullptr) << list[i].item;
        EXPECT_EQ(blanks::nearestTaper(middle + hair), offered ? &list[i] : nullptr) << list[i].item;
        EXPECT_EQ(blanks::nearestTaper(middle - hair), offered ? &list[i + 1] : nullptr) << list[i + 1].item;
    }
    // 1 : 200 from 2000/11 up to 2000/9, and no further either side
    const blanks::TaperRow* first = &list.front();
    EXPECT_EQ(blanks::nearestTaper(kit::fraction(2000, 9)), first);
    EXPECT_EQ(blanks::nearestTaper(kit::fraction(2000, 9) + hair), nullptr);
    EXPECT_EQ(blanks::nearestTaper(kit::fraction(2000, 11)), first);
    EXPECT_EQ(blanks::nearestTaper(kit::fraction(2000, 11) - hair), nullptr);
    // the ratios the list once answered with 1 : 200
    EXPECT_EQ(blanks::nearestTaper(2000), nullptr);
    EXPECT_EQ(blanks::nearestTaper(500000), nullptr);
    // 1 : 4,5 is within a tenth of 1 : 4,07, not of 1 : 5, though nearer 1 : 5 by the angle
    const auto item = [](const blanks::TaperRow* row) { return row ? std::string(row->item) : std::string("none"); };
    EXPECT_EQ(item(blanks::nearestTaper(exact("4,5"))), "1 : 4,07");
    // the two given by angle, by their own ratios
    EXPECT_EQ(item(blanks::nearestTaper(exact("0,6611"))), "-");
    EXPECT_EQ(item(blanks::nearestTaper(exact("0,5088"))), "- ");
    EXPECT_NEAR(kit::toDouble(blanks::itemRatio(list[32])), 1 / (2 * std::tan(37 * std::acos(-1.0) / 180)), 1e-15);
    EXPECT_EQ(blanks::itemRatio(list[18]), kit::fraction(64, 7));
    EXPECT_EQ(blanks::itemRatio(list[6]), exact("20,047"));
}

}  // namespace
