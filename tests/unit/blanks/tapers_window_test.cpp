// The part's taper as the user sees it: no box of the window cuts its
// figure. A figure whose 15 digits would not fit shows as many of them as
// fit, rounded, and every text the boxes hold fits them whole, measured in
// the box's font as the box draws it.
#include "blanks/tapers_window.h"
#include "box_room.h"
#include "shown_window.h"

#include "blanks/tapers_calc.h"
#include "kit/numtext.h"
#include "testing/driver.h"

#include <cstdint>
#include <string>

namespace {

using TapersWindowTest = CommaWindowsTest;

struct Sizes {
    std::string D, d, L, Lpart;
};

void enter(TapersWindow& f, const Sizes& s)
{
    f.ДлинаДетали.setText(QString());
    f.ДиаметрD.setText(QString::fromStdString(s.D));
    f.Диаметрd.setText(QString::fromStdString(s.d));
    f.Длина.setText(QString::fromStdString(s.L));
    f.ДлинаДетали.setText(QString::fromStdString(s.Lpart));
    kit::msgcapture::clear();
}

kit::Rational exact(const std::string& s) { return kit::parseExactNumber(QString::fromStdString(s)); }

// The box shows the value with as many of its 15 digits as fit, after
// `before`: whole, and not one digit fewer than the box holds.
void expectMostDigitsThatFit(kit::TextBox& box, const kit::Rational& value, const QString& before = {})
{
    int most = 15;
    while (most > 1 && !fits(box, before + kit::formatExact(value, most))) --most;
    EXPECT_EQ(box.Text(), before + kit::formatExact(value, most)) << box.name().toStdString();
    EXPECT_TRUE(fits(box, box.Text())) << box.name().toStdString() << " " << box.Text().toStdString();
    EXPECT_EQ(box.shownText(), box.Text()) << box.name().toStdString();
}

// The sizes that give each box its longest text: the ratio, the angles and
// the offset between 1E-06 and 1E-05, where a figure writes five noughts
// before its 15 digits; exponents of three digits; the steepest taper; the
// words the boxes show. For each, every box's text fits it.
TEST_F(TapersWindowTest, TheLongestFigureOfEachBoxShowsWhole)
{
    auto& f = shown<TapersWindow>("Форма11");
    f.Список1.setFocus();  // the results have no focus
    const std::string tiny = "20," + std::string(120, '0') + "1";
    const Sizes cases[] = {
        {"10000", "2222,23", "0,01", ""},          // 1:0,00000128571…
        {"20,001", "20", "10000", "10000"},        // α 0,00000572957…, α/2 0,00000286478…
        {"20,000001", "20", "3", "7"},             // h 0,00000116666…
        {tiny, "20", "10000", "10000"},            // α 5,7…E-126, h 5E-122
        {"10000", "0", "0,01", "0,01"},            // α 179,99977…, α/2 in ° ′ ″ 89° 59′ 59,6″
        {"20,01", "20", "5000", "10000"},          // the 0,000114591559026…, 1:500000, none near
        {"20", "20", "50", "200"},                 // a cylinder
        {"20,0000000001", "20", "100", ""},        // practically a cylinder
        {"30", "29,35", "10", "10"},               // 1 : 20,047
        {"9999,99", "0,01", "0,01", "0,01"},
    };
    for (const Sizes& s : cases) {
        SCOPED_TRACE(s.D + " " + s.d + " " + s.L + " " + s.Lpart);
        enter(f, s);
        for (kit::TextBox* box :
             {&f.Конусность, &f.Угол, &f.УголНаСторону, &f.УголНаСторонуГМС, &f.СмещениеЗадней, &f.Ближайшая}) {
            EXPECT_TRUE(fits(*box, box->Text())) << box->name().toStdString() << " " << box->Text().toStdString();
            EXPECT_EQ(box->shownText(), box->Text()) << box->name().toStdString();
        }
        const kit::Rational D = exact(s.D), d = exact(s.d), L = exact(s.L);
        const blanks::PartTaper t = blanks::partTaper(D, d, L);
        if (!t.cylinder && !t.nearlyCylinder) expectMostDigitsThatFit(f.Конусность, t.x, QStringLiteral("1:"));
        expectMostDigitsThatFit(f.Угол, t.fullDeg);
        expectMostDigitsThatFit(f.УголНаСторону, t.sideDeg);
        if (!s.Lpart.empty() && !blanks::partLengthFailure(D, d, L, exact(s.Lpart)))
            expectMostDigitsThatFit(f.СмещениеЗадней, blanks::tailstockOffset(D, d, L, exact(s.Lpart)));
    }
    // Those that fit keep all 15 digits.
    enter(f, {"30", "25", "50", "200"});
    EXPECT_EQ(f.Угол.Text(), QStringLiteral("5,7248104522235"));
    enter(f, {"10000", "0", "0,01", ""});
    EXPECT_EQ(f.Угол.Text(), QStringLiteral("179,999770816882"));
}

// Sizes across their ranges, d a hair to a lot under D, the part's length
// from L to ten times it: every box's text fits it.
TEST_F(TapersWindowTest, NoFigureIsCutAcrossTheRanges)
{
    auto& f = shown<TapersWindow>("Форма11");
    f.Список1.setFocus();
    std::uint64_t state = 12345;
    const auto next = [&](std::uint64_t below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 11) % below;
    };
    // a size with up to 12 decimals, often with noughts first
    const auto size = [&](const kit::Rational& least, const kit::Rational& most) -> kit::Rational {
        const int decimals = int(next(13));
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
        const kit::Rational span = (most - least) * scale;
        const mpz_class steps = span.get_num() / span.get_den();
        mpz_class pick = 0;
        if (steps > 0) pick = mpz_class(std::to_string(next(1ULL << 52))) % steps;
        // noughts after the point as often as not: a small step
        if (next(2) && decimals > 3) pick %= mpz_class(std::to_string(1 + next(1000)));
        return least + kit::Rational(pick) / scale;
    };
    const auto text = [](const kit::Rational& v) { return kit::formatExact(v).toStdString(); };
    int tapers = 0;
    for (int i = 0; i < 400; ++i) {
        const kit::Rational D = size(exact("0,01"), 10000);
        const kit::Rational rise = next(3) ? size(0, D) : kit::Rational(size(0, D) / mpz_class("1000000000"));
        const kit::Rational L = size(exact("0,01"), 10000);
        const Sizes s{text(D), text(D - rise), text(L), text(L * (1 + size(0, 9)))};
        SCOPED_TRACE(s.D + " " + s.d + " " + s.L + " " + s.Lpart);
        enter(f, s);
        if (!f.Угол.Text().isEmpty()) ++tapers;
        for (kit::TextBox* box :
             {&f.Конусность, &f.Угол, &f.УголНаСторону, &f.УголНаСторонуГМС, &f.СмещениеЗадней, &f.Ближайшая})
            ASSERT_TRUE(fits(*box, box->Text())) << box->name().toStdString() << " " << box->Text().toStdString();
    }
    EXPECT_GT(tapers, 300);
}

}  // namespace

namespace {

// Without MPFR the part's taper is refused in one message that names the
// library, said when the user leaves the box, every box of the taper and
// the offset emptied before it; with MPFR back, the next change computes.
TEST_F(TapersWindowTest, WithoutMpfrThePartsTaperIsSaidOnceAndShowsNothing)
{
    auto& f = shown<TapersWindow>("Форма11");
    enter(f, {"30", "25", "50", "200"});
    ASSERT_EQ(f.Угол.Text(), QStringLiteral("5,7248104522235"));
    ASSERT_FALSE(f.СмещениеЗадней.Text().isEmpty());
    struct Restore {
        ~Restore()
        {
            blanks::setMpfrLibrary(TORVIN_MPFR_LIBRARY);
            kit::msgcapture::setObserver({});
        }
    } restore;
    blanks::setMpfrLibrary("libtorvin-none.so.0");

    const auto shownAll = [&] {
        QString all;
        for (kit::TextBox* box : {&f.Конусность, &f.Угол, &f.УголНаСторону, &f.УголНаСторонуГМС, &f.Ближайшая,
                                  &f.СмещениеЗадней})
            all += box->Text();
        return all;
    };
    QStringList at;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { at << shownAll(); });
    f.Длина.setText(QString());
    kit::msgcapture::clear();
    kit::drive::enterBy(&f.Длина, kit::drive::Route::Typed, QStringLiteral("40"));
    EXPECT_TRUE(kit::msgcapture::pending().empty()) << "typing is not interrupted";
    kit::drive::typeChar(&f.Длина, QChar('\t'));
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_TRUE(kit::msgcapture::pending().front().text.contains(QStringLiteral("libtorvin-none.so.0")));
    EXPECT_EQ(at, QStringList{QString()});
    EXPECT_EQ(shownAll(), QString());
    kit::msgcapture::clear();

    blanks::setMpfrLibrary(TORVIN_MPFR_LIBRARY);
    enter(f, {"30", "25", "50", "200"});
    EXPECT_EQ(f.Угол.Text(), QStringLiteral("5,7248104522235"));
    EXPECT_FALSE(f.СмещениеЗадней.Text().isEmpty());
}

}  // namespace
