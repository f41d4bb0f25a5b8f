// The cutting window's figures as the user sees them: no box cuts the
// figure it is given. A figure whose digits would not fit (a time of near
// 1E+12 minutes, a figure converted exactly between mm and inches) shows as
// many of them as fit, rounded once; every text of every box in sight fits
// it whole, measured in the box's font as the box draws it, in mm and in
// inches, at the ends of the ranges and across them.
#include "box_room.h"
#include "machining/cutting_window.h"
#include "shown_window.h"

#include "kit/numtext.h"
#include "machining/cutting_ranges.h"
#include "testing/user.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using CuttingFiguresTest = CommaWindowsTest;
namespace ranges = machining::cutting::ranges;

kit::Rational exact(const char* text) { return kit::parseExactNumber(QString::fromUtf8(text)); }
const kit::Rational дюйм = exact("25,4");

void type(kit::TextBox& box, const QString& text)
{
    box.setText(text);
    kit::msgcapture::clear();
}
void type(kit::TextBox& box, const char* text) { type(box, QString::fromUtf8(text)); }

// Every box in sight holds its text whole, and draws it so without the
// focus.
void expectEveryBoxWhole(CuttingWindow& w)
{
    w.Выход.setFocus();
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
        auto* box = dynamic_cast<kit::TextBox*>(e);
        if (!box || !box->isVisibleTo(&w)) continue;
        EXPECT_TRUE(fits(*box, box->Text())) << box->name().toStdString() << " " << box->Text().toStdString();
        EXPECT_EQ(box->shownText(), box->Text()) << box->name().toStdString();
    }
}

// The value with as many of its 15 significant digits as the box shows
// whole: not one digit more, and none fewer than it holds.
QString mostDigitsThatFit(kit::TextBox& box, const std::function<QString(int)>& figure)
{
    int most = 15;
    while (most > 1 && !fits(box, figure(most))) --most;
    return figure(most);
}
QString mostDigitsThatFit(kit::TextBox& box, const kit::Rational& value)
{
    return mostDigitsThatFit(box, [&](int n) { return kit::formatExact(value, n); });
}

// A time in minutes as minutes and seconds, counted in `parts` a second
// (10: to a tenth, 1: whole), rounded half up.
QString minutesAndSeconds(const kit::Rational& minutes, int parts)
{
    const kit::Rational scaled = minutes * 60 * parts + kit::Rational(1, 2);
    const mpz_class all = scaled.get_num() / scaled.get_den();
    const mpz_class perMinute = 60 * parts;
    const mpz_class whole = all / perMinute, rest = all % perMinute;
    const mpz_class seconds = rest / parts, tenths = rest % parts;
    QString s = QString::fromStdString(whole.get_str()) + u':'
        + QString::fromStdString(seconds.get_str()).rightJustified(2, u'0');
    if (parts == 10) s += kit::decimalSign() + QString::fromStdString(tenths.get_str());
    return s;
}

// The longest time there is, 12 figures before the point (the time is held
// under 1E+12 minutes), in mm and in inches: L·i/(f·n), the figure a double
// click sends, rounded to as many of its decimals as fit, and its minutes
// and seconds to a tenth where they fit, else to whole seconds.
TEST_F(CuttingFiguresTest, TheLongestTimeShowsAsManyDigitsAsFit)
{
    struct Case {
        bool inches;
        const char *L, *f;
    } const cases[] = {{false, "999999", "0,01"}, {true, "39370", "0,0004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches ? "in inches" : "in mm");
        auto& w = shown<CuttingWindow>("Резание");
        if (c.inches) kit::drive::userClick(w.Дюймы);
        kit::drive::userClick(w.ЗаданыОбороты);
        type(w.Диаметр, "100");
        type(w.Обороты, "1,00000037");
        type(w.Подача, c.f);
        type(w.Проходы, "10000");
        type(w.Длина, c.L);
        // The time as a double click sends it, 999998630000,507 or
        // 984249635827,635: one decimal too many to fit.
        const QString whole = kit::formatExact(exact(c.L) * 10000 / (exact(c.f) * exact("1,00000037")));
        const kit::Rational T = kit::parseExactNumber(whole);
        ASSERT_LT(T, kit::Rational(1000000000000));
        EXPECT_FALSE(fits(w.Время, whole));
        EXPECT_EQ(w.Время.Text(), mostDigitsThatFit(w.Время, T));
        const QString tenths = minutesAndSeconds(T, 10);
        EXPECT_EQ(w.ВремяМинС.Text(), fits(w.ВремяМинС, tenths) ? tenths : minutesAndSeconds(T, 1));
        expectEveryBoxWhole(w);
        kit::forms::unloadAllSilently();
    }
}

// Figures shown converted between mm and inches, exactly: to as many of
// their 15 digits as the box shows whole, the narrow feed rate's box
// included; the pitch of the most threads per inch too.
TEST_F(CuttingFiguresTest, AConvertedFigureShowsAsManyDigitsAsFit)
{
    using W = CuttingWindow;
    const auto turning = [](W&) {};
    const auto milling = [](W& w) { kit::drive::userClick(w.Фрезерование); };
    const auto byFeedRate = [](W& w) {
        kit::drive::userClick(w.Фрезерование);
        kit::drive::userClick(w.ЗаданаМинутная);
    };
    struct Case {
        const char* name;
        void (*operation)(W&);
        kit::TextBox W::*box;
        const char* typed;
        bool typedInInches;
    } const cases[] = {
        {"the least feed", turning, &W::Подача, "0,0001", false},
        {"a feed under a thousandth", turning, &W::Подача, "0,000234567", false},
        {"the least chip", milling, &W::ТолщинаСтружки, "0,0001", false},
        {"the most feed rate", byFeedRate, &W::МинутнаяПодача, "100000", false},
        {"the least feed rate", byFeedRate, &W::МинутнаяПодача, "0,001", false},
        {"a feed rate typed in inches", byFeedRate, &W::МинутнаяПодача, "0,333333333333333", true},
        {"a length typed in inches", turning, &W::Длина, "39370,0787401574", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = shown<CuttingWindow>("Резание");
        c.operation(w);
        kit::TextBox& box = w.*c.box;
        if (c.typedInInches) kit::drive::userClick(w.Дюймы);
        type(box, c.typed);
        kit::drive::userClick(c.typedInInches ? w.Мм : w.Дюймы);
        const kit::Rational x =
            c.typedInInches ? kit::Rational(exact(c.typed) * дюйм) : kit::Rational(exact(c.typed) / дюйм);
        EXPECT_EQ(box.Text(), mostDigitsThatFit(box, x));
        expectEveryBoxWhole(w);
        // Back, as typed.
        kit::drive::userClick(c.typedInInches ? w.Дюймы : w.Мм);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.typed));
        kit::forms::unloadAllSilently();
    }
    // The pitch of 254000 threads per inch: 1/254000 inch.
    auto& w = shown<CuttingWindow>("Резание");
    kit::drive::userClick(w.Резьба);
    kit::drive::userClick(w.Дюймы);
    type(w.Tpi, "254000");
    const kit::Rational P = kit::Rational(1, 254000);
    EXPECT_FALSE(fits(w.Подача, kit::formatExact(P)));
    EXPECT_EQ(w.Подача.Text(), mostDigitsThatFit(w.Подача, P));
    expectEveryBoxWhole(w);
}

// Each result at the longest figure its range gives, and at the smallest,
// which shows four significant digits: the most of the metal removed, the
// powers in kW and hp, the torque in N•m and in pound-force feet, the
// spindle speed, the finish of the widest feed on a nose, the deepest point
// and countersink, a chip and a scallop of nine decimals or an exponent.
// Every box shows its figure whole.
TEST_F(CuttingFiguresTest, EveryResultAtTheEndsOfItsRangeShowsWhole)
{
    struct Figure {
        kit::TextBox CuttingWindow::*box;
        const char* text;
    };
    struct Case {
        const char* name;
        bool inches;
        void (*given)(CuttingWindow&);
        std::vector<Figure> expected;
    } const cases[] = {
        {"the most removed, 99999,999 cm³/min", false,
         [](CuttingWindow& w) {
             type(w.Диаметр, "1000");
             type(w.Скорость, "10000");
             type(w.Подача, "0,99999999");
             type(w.Глубина, "10");
         },
         {{&CuttingWindow::Съём, "99999,999"}}},
        {"the most power, 9999,999 kW, in hp", true,
         [](CuttingWindow& w) {
             // 1830,698 in³/min at 20000 N/mm²
             type(w.Диаметр, "40");
             type(w.Скорость, "32808");
             type(w.Подача, "0,0139449");
             type(w.Глубина, "0,33333");
             type(w.Kc, "20000");
             type(w.Кпд, "1");
         },
         {}},
        {"the most torque, at the least spindle speed", false,
         [](CuttingWindow& w) {
             kit::drive::userClick(w.ЗаданыОбороты);
             type(w.Диаметр, "10000");
             type(w.Обороты, "50");
             type(w.Подача, "0,99999999");
             type(w.Глубина, "10");
             type(w.Kc, "20000");
         },
         {{&CuttingWindow::Момент, "999999,99"}}},
        {"the most torque in pound-force feet", true,
         [](CuttingWindow& w) {
             kit::drive::userClick(w.ЗаданыОбороты);
             type(w.Диаметр, "393,7");
             type(w.Обороты, "50");
             type(w.Подача, "0,03937");
             type(w.Глубина, "0,3937");
             type(w.Kc, "20000");
         },
         {}},
        {"the most spindle speed", false,
         [](CuttingWindow& w) {
             type(w.Диаметр, "6,3662");
             type(w.Скорость, "9999,99");
         },
         {{&CuttingWindow::Обороты, "499999,321"}}},
        {"the finish of the widest feed", false,
         [](CuttingWindow& w) {
             type(w.Диаметр, "100");
             type(w.Скорость, "100");
             type(w.Подача, "50");
             type(w.РадиусВершины, "25");
         },
         // 50²/(8·25) and 50²/(18·√3·25) mm, in µm
         {{&CuttingWindow::Rz, "12500"}, {&CuttingWindow::Ra, "3207,501"}}},
        {"the finest finish", true,
         [](CuttingWindow& w) {
             type(w.Диаметр, "1");
             type(w.Скорость, "100");
             type(w.Подача, "0,000004");
             type(w.РадиусВершины, "39");
         },
         {}},
        {"the deepest point and countersink", false,
         [](CuttingWindow& w) {
             kit::drive::userClick(w.Сверление);
             type(w.Диаметр, "10000");
             type(w.УголСверла, "60");
             type(w.Зенковка, "10000");
             type(w.УголЗенковки, "60");
             type(w.Скорость, "100");
             type(w.Подача, "50");
         },
         {{&CuttingWindow::ДлинаКонуса, "8660,254"}, {&CuttingWindow::ГлубинаОтВершины, "8660,254"}}},
        {"a chip and a scallop of nine decimals", false,
         [](CuttingWindow& w) {
             kit::drive::userClick(w.Фрезерование);
             type(w.Диаметр, "10");
             type(w.Скорость, "100");
             type(w.Подача, "0,0001");
             type(w.Ширина, "0,0206");
             type(w.ШагСтрок, "0,019");
             type(w.ТолщинаСтружки, "0,0001");
         },
         // 0,0001·√(1 − (1 − 2·0,0206/10)²); 0,019²/(4·10) + …
         {{&CuttingWindow::Утонение, "0,000009068"}, {&CuttingWindow::Гребешок, "0,000009025"}}},
        {"a chip in an exponent", true,
         [](CuttingWindow& w) {
             kit::drive::userClick(w.Фрезерование);
             type(w.Диаметр, "393");
             type(w.Скорость, "100");
             type(w.Подача, "0,000004");
             type(w.Ширина, "0,00004");
             type(w.ШагСтрок, "0,00004");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = shown<CuttingWindow>("Резание");
        if (c.inches) kit::drive::userClick(w.Дюймы);
        c.given(w);
        for (const Figure& e : c.expected) EXPECT_EQ((w.*e.box).Text(), QString::fromUtf8(e.text));
        expectEveryBoxWhole(w);
        kit::forms::unloadAllSilently();
    }
}

// Inputs across their ranges, each figure of up to six digits, in every
// operation and option, typed in mm or in inches and then shown in the
// other: every box shows its figure whole.
TEST_F(CuttingFiguresTest, NoFigureIsCutAcrossTheRanges)
{
    std::uint64_t state = 2024;
    const auto next = [&](std::uint64_t below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 11) % below;
    };
    const auto uniform = [&] { return double(next(1ULL << 40)) / double(1ULL << 40); };
    struct Input {
        kit::TextBox CuttingWindow::*box;
        const ranges::Предел& range;
        bool length;
    };
    using W = CuttingWindow;
    const Input inputs[] = {
        {&W::Диаметр, ranges::диаметры, true},        {&W::Скорость, ranges::скоростиРезания, false},
        {&W::Обороты, ranges::частоты, false},        {&W::Подача, ranges::подачиИШаги, true},
        {&W::Зубья, ranges::зубья, false},            {&W::Глубина, ranges::глубины, true},
        {&W::Ширина, ranges::глубины, true},          {&W::Длина, ranges::длины, true},
        {&W::Проходы, ranges::проходы, false},        {&W::Nmax, ranges::пределы, false},
        {&W::Kc, ranges::силы, false},                {&W::Кпд, ranges::кпд, false},
        {&W::МинутнаяПодача, ranges::минутные, true}, {&W::РадиусВершины, ranges::глубины, true},
        {&W::Ra, ranges::шероховатости, false},       {&W::ТолщинаСтружки, ranges::подачиИШаги, true},
        {&W::ШагСтрок, ranges::глубины, true},        {&W::УголСверла, ranges::углы, false},
        {&W::Зенковка, ranges::диаметры, true},       {&W::УголЗенковки, ranges::углы, false},
        {&W::Tpi, ranges::нитки, false},
    };
    auto& w = shown<CuttingWindow>("Резание");
    int times = 0, powers = 0;
    for (int i = 0; i < 240; ++i) {
        kit::OptionButton* const operations[] = {&w.Точение, &w.Сверление, &w.Фрезерование, &w.Резьба};
        kit::drive::userClick(*operations[next(4)]);
        const bool inches = next(2);
        kit::drive::userClick(inches ? w.Дюймы : w.Мм);
        kit::drive::userClick(next(2) ? w.ЗаданыОбороты : w.ЗаданаСкорость);
        for (kit::CheckBox* c : {&w.ЗаданаШероховатость, &w.ЗаданаМинутная, &w.СКонусом})
            if (c->isEnabled() && c->isVisibleTo(&w) && next(3) == 0) kit::drive::userClick(*c);
        if (!inches && w.ЗаданыНитки.isVisibleTo(&w)) kit::drive::userClick(next(2) ? w.ЗаданыНитки : w.ЗаданШаг);
        for (const Input& in : inputs) {
            kit::TextBox& box = w.*in.box;
            if (!box.isEnabled() || box.isReadOnly() || !box.isVisibleTo(&w)) continue;
            // now and then left empty: a limit not set, a power not asked
            if (next(8) == 0) {
                type(box, QString());
                continue;
            }
            // log-uniform across the range, in the units shown
            double x = in.range.наименьшее * std::pow(in.range.наибольшее / in.range.наименьшее, uniform());
            if (inches && in.length) x /= 25.4;
            const QString text = in.range.целое ? kit::formatNumber(std::round(x))
                                                : kit::formatExact(kit::Rational(x), 1 + int(next(6)));
            type(box, text);
        }
        SCOPED_TRACE(i);
        expectEveryBoxWhole(w);
        times += !w.Время.Text().isEmpty();
        powers += !w.Мощность.Text().isEmpty();
        kit::drive::userClick(inches ? w.Мм : w.Дюймы);
        expectEveryBoxWhole(w);
        kit::msgcapture::clear();
    }
    // Most inputs work together: the figures checked are there.
    EXPECT_GT(times, 40);
    EXPECT_GT(powers, 20);
}

}  // namespace
