// Tables of the units window: unit lists, the factors of every pair against
// their written expressions and, as exact fractions, against the sizes of
// the units as defined, the conversions of the added units against their
// exact products, the temperature formulas, the full names and the prefixes.
#include "units/units_calc.h"
#include "units_conversions_expected.h"

#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <utility>

using namespace std::string_view_literals;

namespace {

// Evaluates a factor as written: 10^k, π, decimal constants, × and / from
// left to right, a parenthesised part first.
class Expression {
public:
    explicit Expression(std::string_view s) : m_s(s) {}
    double value()
    {
        const double v = product();
        skip();
        EXPECT_EQ(m_i, m_s.size()) << m_s;
        return v;
    }

private:
    void skip()
    {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
    }
    bool take(std::string_view t)
    {
        skip();
        if (m_s.substr(m_i, t.size()) != t) return false;
        m_i += t.size();
        return true;
    }
    double product()
    {
        double v = factor();
        for (;;) {
            if (take("×")) v *= factor();
            else if (take("/")) v /= factor();
            else return v;
        }
    }
    double factor()
    {
        if (take("(")) {
            const double v = product();
            EXPECT_TRUE(take(")")) << m_s;
            return v;
        }
        if (take("π")) return std::numbers::pi;
        skip();
        std::size_t end = m_i;
        while (end < m_s.size() && (std::isdigit(static_cast<unsigned char>(m_s[end])) || m_s[end] == '.')) ++end;
        const std::string number(m_s.substr(m_i, end - m_i));
        m_i = end;
        if (number == "10" && take("^")) {
            std::size_t e = m_i;
            if (e < m_s.size() && m_s[e] == '-') ++e;
            while (e < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[e]))) ++e;
            const int k = std::stoi(std::string(m_s.substr(m_i, e - m_i)));
            m_i = e;
            return std::pow(10.0, k);
        }
        EXPECT_FALSE(number.empty()) << m_s;
        double v = 0;
        std::from_chars(number.data(), number.data() + number.size(), v);  // the C locale's point
        return v;
    }
    std::string_view m_s;
    std::size_t m_i = 0;
};

// The size of each unit in SI units as an exact fraction times a power of
// π, from the definitions: 1 kgf = 9.80665 N (the technical atmosphere, the
// mm of water, the technical unit of mass), 1 atm = 101325 Pa = 760 mm of
// mercury, the international calorie 4.1868 J, the metric horsepower
// 75 kgf·m/s, 1 km/h = 1/3.6 m/s, 180° = π rad; the international inch
// 0.0254 m, the US gallon of 231 cubic inches, the avoirdupois pound
// 0.45359237 kg and its weight under standard gravity.
using Whole = unsigned __int128;

struct Size {
    Whole num, den;
    int pi = 0;
};

Whole gcd(Whole a, Whole b)
{
    while (b) a = std::exchange(b, a % b);
    return a;
}

Size reduced(Whole num, Whole den, int pi = 0)
{
    const Whole g = gcd(num, den);
    return {num / g, den / g, pi};
}

Size operator*(Size a, Size b) { return reduced(a.num * b.num, a.den * b.den, a.pi + b.pi); }
Size operator/(Size a, Size b) { return reduced(a.num * b.den, a.den * b.num, a.pi - b.pi); }

const std::map<std::string_view, Size>& sizes()
{
    const Size one{1, 1};
    const Size kgf{980665, 100000};
    const Size atm{101325, 1};
    const Size hp = Size{75, 1} * kgf;
    const Size cal{41868, 10000};
    const Size inch{254, 10000};
    const Size foot = Size{12, 1} * inch;
    const Size pound{45359237, 100000000};
    const Size lbf = pound * kgf;
    const Size minute{60, 1};
    static const std::map<std::string_view, Size> m{
        {"ч", {3600, 1}},
        {"мин", minute},
        {"с", one},
        {"мс", {1, 1000}},
        {"кгс•с/кв.м", kgf},
        {"Па•с", one},
        {"П", {1, 10}},
        {"кв.м/с", one},
        {"кв.м/ч", {1, 3600}},
        {"Ст", {1, 10000}},
        {"Па", one},
        {"бар", {100000, 1}},
        {"мм вод. ст.", kgf /* per m² */},
        {"мм рт. ст.", atm / Size{760, 1}},
        {"атм", atm},
        {"кгс/кв. см", kgf * Size{10000, 1}},
        {"Н/кв. мм", {1000000, 1}},
        {"км", {1000, 1}},
        {"м", one},
        {"дм", {1, 10}},
        {"см", {1, 100}},
        {"мм", {1, 1000}},
        {"мк", {1, 1000000}},
        {"т", {1000, 1}},
        {"ц", {100, 1}},
        {"кг", one},
        {"г", {1, 1000}},
        {"мг", {1, 1000000}},
        {"карат", {2, 10000}},
        {"т. е. м.", kgf},
        {"Вт", one},
        {"кал/с", cal},
        {"кгс•м/с", kgf},
        {"л. с.", hp},
        {"эрг/с", {1, 10000000}},
        {"куб. м", one},
        {"куб. дм", {1, 1000}},
        {"куб. см", {1, 1000000}},
        {"куб. мм", {1, 1000000000}},
        {"кв. км", {1000000, 1}},
        {"га", {10000, 1}},
        {"а", {100, 1}},
        {"кв. м", one},
        {"кв. дм", {1, 100}},
        {"кв. см", {1, 10000}},
        {"кв. мм", {1, 1000000}},
        {"Вт•ч", {3600, 1}},
        {"Дж", one},
        {"кал", cal},
        {"кВт•ч", {3600000, 1}},
        {"кгс•м", kgf},
        {"л•атм", atm / Size{1000, 1}},
        {"л.с.ч.", hp * Size{3600, 1}},
        {"эрг", {1, 10000000}},
        {"Н", one},
        {"кгс", kgf},
        {"гс", kgf / Size{1000, 1}},
        {"дин", {1, 100000}},
        {"сн", {1000, 1}},
        {"км/ч", {1000, 3600}},
        {"м/с", one},
        {"см/с", {1, 100}},
        {"рад/с", one},
        {"град/с", {1, 180, 1}},
        {"об/мин", {2, 60, 1}},
        {"дюйм", inch},
        {"фут", foot},
        {"кв. дюйм", inch * inch},
        {"куб. дюйм", inch * inch * inch},
        {"галлон", Size{231, 1} * inch * inch * inch},
        {"фунт", pound},
        {"фунт-сила", lbf},
        {"psi", lbf / (inch * inch)},
        // the shop's units: pressures, speeds a minute, the foot squared and cubed, torques
        {"МПа", {1000000, 1}},
        {"кПа", {1000, 1}},
        {"кгс/кв. мм", kgf * Size{1000000, 1}},
        {"м/мин", Size{1, 1} / minute},
        {"мм/мин", Size{1, 1000} / minute},
        {"фут/мин", foot / minute},
        {"дюйм/мин", inch / minute},
        {"кв. фут", foot * foot},
        {"куб. фут", foot * foot * foot},
        {"Н•м", one},
        {"кгс•см", kgf / Size{100, 1}},
        {"фунт-сила•фут", lbf * foot},
        {"фунт-сила•дюйм", lbf * inch},
    };
    return m;
}

double toKelvin(std::string_view scale, double x)
{
    if (scale == "°Ra") return x * 5 / 9;
    if (scale == "°R") return x * 5 / 4 + 273.15;
    if (scale == "°F") return (x + 459.67) * 5 / 9;
    if (scale == "°C") return x + 273.15;
    return x;
}

TEST(UnitsTables, QuantitiesListTheirUnitsInOrder)
{
    ASSERT_EQ(units::ЕдиницыВеличин.size(), 15u);
    const std::map<std::string_view, std::vector<std::string_view>> expected{
        {"время", {"ч", "мин", "с", "мс"}},
        {"давление",
         {"Па", "бар", "мм вод. ст.", "мм рт. ст.", "атм", "кгс/кв. см", "Н/кв. мм", "psi", "МПа", "кПа",
          "кгс/кв. мм"}},
        {"масса", {"т", "ц", "кг", "г", "мг", "карат", "т. е. м.", "фунт"}},
        {"мощность", {"Вт", "кал/с", "кгс•м/с", "л. с.", "эрг/с"}},
        {"площадь", {"кв. км", "га", "а", "кв. м", "кв. дм", "кв. см", "кв. мм", "кв. дюйм", "кв. фут"}},
        {"длина", {"км", "м", "дм", "см", "мм", "мк", "дюйм", "фут"}},
        {"объем", {"куб. м", "куб. дм", "куб. см", "куб. мм", "куб. дюйм", "галлон", "куб. фут"}},
        {"сила", {"Н", "кгс", "гс", "дин", "сн", "фунт-сила"}},
        {"скорость линейная", {"км/ч", "м/с", "см/с", "м/мин", "мм/мин", "фут/мин", "дюйм/мин"}},
        {"температура", {"°Ra", "°R", "°F", "°C", "°K"}},
        {"момент силы", {"Н•м", "кгс•м", "кгс•см", "фунт-сила•фут", "фунт-сила•дюйм"}},
    };
    // A unit belongs to one quantity, but for the kilogram-force metre, a
    // work and a torque of one size and name: the pair of texts alone still
    // picks one factor (see the pairs' test).
    std::multiset<std::string_view> seen;
    int total = 0;
    for (const auto& в : units::ЕдиницыВеличин) {
        total += в.число;
        std::set<std::string_view> own;
        for (int i = 0; i < в.число; ++i) {
            EXPECT_TRUE(own.insert(в.единицы[i]).second) << в.единицы[i];
            seen.insert(в.единицы[i]);
        }
        auto it = expected.find(в.название);
        if (it == expected.end()) continue;
        ASSERT_EQ(std::size_t(в.число), it->second.size()) << в.название;
        for (int i = 0; i < в.число; ++i) EXPECT_EQ(в.единицы[i], it->second[i]);
    }
    for (std::string_view u : seen) EXPECT_EQ(seen.count(u), u == "кгс•м" ? 2u : 1u) << u;
    EXPECT_EQ(total, 92);
    EXPECT_EQ(units::ЕдиницыВеличин.front().название, "время"sv);
    EXPECT_EQ(units::ЕдиницыВеличин[13].название, "температура"sv);
    EXPECT_EQ(units::ЕдиницыВеличин.back().название, "момент силы"sv);
    // Latin letters in the scales, U+00B0 and U+2022 as written.
    EXPECT_EQ(units::ЕдиницыВеличин[13].единицы[0], "\u00B0Ra"sv);
    EXPECT_TRUE(units::единицаВеличины("работа и энергия", "\u0412\u0442\u2022\u0447"));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв. "));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв.м/с"));
}

TEST(UnitsTables, EveryFactorIsTheExactRatioOfItsUnitsSizes)
{
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const auto& м : units::МножителиПеревода) {
        const std::string pair = std::string(м.из) + " -> " + std::string(м.в) + ": " + std::string(м.выражение);
        EXPECT_TRUE(pairs.insert({м.из, м.в}).second) << pair;
        // The fraction, reduced, is the ratio of the sizes to the last digit.
        const Size ratio = sizes().at(м.из) / sizes().at(м.в);
        EXPECT_TRUE(м.дробь.числитель == ratio.num && м.дробь.знаменатель == ratio.den && м.степеньПи == ratio.pi)
            << pair << " is " << м.дробь.числитель << "/" << м.дробь.знаменатель << " π^" << м.степеньПи;
        // and the expression written beside it says the same number.
        const double shown =
            double(м.дробь.числитель) / double(м.дробь.знаменатель) * std::pow(std::numbers::pi, м.степеньПи);
        EXPECT_NEAR(Expression(м.выражение).value() / shown, 1.0, 1e-15) << pair;
    }
    int expectedPairs = 0;
    for (const auto& в : units::ЕдиницыВеличин)
        if (в.название != units::Температура) expectedPairs += в.число * (в.число - 1);
    EXPECT_EQ(expectedPairs, 534);
    EXPECT_EQ(pairs.size(), 534u);
    EXPECT_FALSE(units::множительПары("ч", "ч"));
    EXPECT_FALSE(units::множительПары("ч", "м"));
    // π held as a fraction within 1E-36 of it: 3,14159265358979323846264338327950288…
    const auto& π = units::ПиДробью;
    const Whole shifted = Whole(π.числитель) * 1000000000000000000ull / π.знаменатель;  // π · 10^18, cut
    EXPECT_EQ(std::uint64_t(shifted), 3141592653589793238ull);
    const Whole next =
        (Whole(π.числитель) * 1000000000000000000ull % π.знаменатель) * 1000000000000000000ull / π.знаменатель;
    EXPECT_EQ(std::uint64_t(next), 462643383279502884ull);
}

// A value in `из` as `в` writes it, through the exact conversion.
double converted(std::string_view из, std::string_view в, std::uint64_t amount = 1)
{
    return kit::toDouble(units::перевести(kit::Rational(amount), из, в));
}

// Values the definitions give, as published: 1 N/mm² = 1 MPa, 1 bar =
// 0.1 N/mm², the litre-atmosphere 101.325 J, and so on.
TEST(UnitsTables, FactorsGiveThePublishedValues)
{
    struct Case {
        std::string_view из, в;
        double value, tolerance;
    };
    const Case cases[] = {
        {"Н/кв. мм", "Па", 1000000, 0},
        {"Па", "Н/кв. мм", 1e-6, 0},
        {"бар", "Н/кв. мм", 0.1, 0},
        {"Н/кв. мм", "бар", 10, 0},
        {"атм", "Н/кв. мм", 0.101325, 0},
        {"кгс/кв. см", "Н/кв. мм", 0.0980665, 0},
        {"Н/кв. мм", "кгс/кв. см", 10.1971621297793, 1e-12},
        {"л•атм", "Дж", 101.325, 0},
        {"л•атм", "кгс•м", 10.3323, 0.00005},
        {"Вт•ч", "л•атм", 35.5292, 0.00005},
        {"Дж", "л•атм", 0.00986923266716013, 1e-16},
        {"л.с.ч.", "Дж", 2647795.5, 0},
        {"л. с.", "Вт", 735.49875, 0},
        {"кгс•м/с", "л. с.", 1 / 75.0, 1e-17},
        {"мм рт. ст.", "Па", 133.322368421053, 1e-12},
        {"атм", "мм рт. ст.", 760, 0},
        {"мм рт. ст.", "атм", 1 / 760.0, 1e-18},
        {"Н", "кгс", 0.101971621297793, 1e-15},
        {"Дж", "кгс•м", 0.101971621297793, 1e-15},
        {"мин", "ч", 1 / 60.0, 1e-17},
        {"км/ч", "м/с", 1 / 3.6, 1e-16},
        {"рад/с", "град/с", 57.2957795130823, 1e-12},
        {"об/мин", "рад/с", 0.104719755119660, 1e-15},
        {"кал", "Дж", 4.1868, 0},
        {"дюйм", "мм", 25.4, 0},
        {"фут", "м", 0.3048, 0},
        {"фут", "дюйм", 12, 0},
        {"кв. дюйм", "кв. мм", 645.16, 0},
        {"куб. дюйм", "куб. см", 16.387064, 0},
        {"галлон", "куб. дм", 3.785411784, 0},
        {"галлон", "куб. дюйм", 231, 0},
        {"фунт", "кг", 0.45359237, 0},
        {"фунт-сила", "Н", 4.4482216152605, 1e-15},
        {"psi", "Па", 6894.75729316836, 1e-10},
        {"psi", "бар", 0.06894757293168361336, 1e-17},
        {"кгс/кв. см", "psi", 14.2233433071203, 1e-12},
        {"мм", "дюйм", 1 / 25.4, 1e-17},
        {"МПа", "Н/кв. мм", 1, 0},
        {"кПа", "бар", 0.01, 0},
        {"кгс/кв. мм", "МПа", 9.80665, 0},
        {"кгс/кв. мм", "кгс/кв. см", 100, 0},
        {"МПа", "psi", 145.037737730209, 1e-12},
        {"м/мин", "м/с", 1 / 60.0, 1e-17},
        {"мм/мин", "м/мин", 0.001, 0},
        {"фут/мин", "м/с", 0.00508, 0},
        {"дюйм/мин", "мм/мин", 25.4, 0},
        {"фут/мин", "дюйм/мин", 12, 0},
        {"км/ч", "м/мин", 1000 / 60.0, 1e-13},
        {"кв. фут", "кв. дюйм", 144, 0},
        {"кв. фут", "кв. м", 0.09290304, 0},
        {"куб. фут", "куб. дюйм", 1728, 0},
        {"куб. фут", "куб. дм", 28.316846592, 0},
        {"куб. фут", "галлон", 7.48051948051948, 1e-14},
        {"Н•м", "кгс•м", 0.101971621297793, 1e-15},
        {"кгс•м", "Н•м", 9.80665, 0},
        {"кгс•м", "кгс•см", 100, 0},
        {"фунт-сила•фут", "Н•м", 1.3558179483314, 1e-15},
        {"фунт-сила•фут", "фунт-сила•дюйм", 12, 0},
        {"фунт-сила•дюйм", "Н•м", 0.112984829027617, 1e-15},
    };
    for (const Case& c : cases) EXPECT_NEAR(converted(c.из, c.в), c.value, c.tolerance) << c.из << " -> " << c.в;
    // Each pair keeps its own factor; the same unit gives the amount back.
    EXPECT_EQ(converted("кгс", "Н"), 9.80665);
    EXPECT_EQ(converted("кг", "т. е. м."), 1 / 9.80665);
    EXPECT_EQ(converted("кв.м/ч", "Ст"), 100.0 / 36);
    EXPECT_EQ(converted("фут", "фут", 7), 7);
    EXPECT_EQ(converted("ч", "м", 7), 0);  // no such pair
}

struct SignGuard {
    QChar saved = kit::decimalSign();
    ~SignGuard() { kit::setDecimalSign(saved); }
};

// Every pair of the units added to the lists, at six amounts, against the
// exact product rounded once (computed apart, with exact fractions). The
// rows a product of two doubles would show with another 15th digit are the
// near-ties: 1 Н is 0,2248089430997104829… фунт-сила, 0,22480894309971,
// where the doubles gave 0,224808943099711.
TEST(UnitsConversion, EveryResultIsTheExactProductRoundedOnce)
{
    SignGuard g;
    kit::setDecimalSign(QLatin1Char(','));
    int nearTies = 0;
    for (const ExpectedConversion& c : expectedConversions) {
        const QString amount = QString::fromUtf8(c.amount.data(), qsizetype(c.amount.size()));
        const QString result = kit::formatExact(units::перевести(kit::parseAmount(amount), c.из, c.в));
        EXPECT_EQ(result.toStdString(), c.result) << c.amount << " " << c.из << " -> " << c.в;
        nearTies += c.doublesMissIt;
    }
    EXPECT_EQ(nearTies, doublesMiss);
    EXPECT_GT(nearTies, 0);
    // The examples of a machinist's day, fractions of an inch among them.
    struct Case {
        const char *amount, *из, *в, *result;
    };
    for (const Case& c : {
             Case{"1", "Н", "фунт-сила", "0,22480894309971"},
             Case{"1", "атм", "psi", "14,6959487755134"},
             Case{"123456,789", "psi", "Па", "851204596,348898"},
             Case{"100", "фунт-сила•фут", "Н•м", "135,58179483314"},
             Case{"3/8", "дюйм", "мм", "9,525"},
             Case{"1 3/8", "дюйм", "мм", "34,925"},
             Case{"1-3/8", "дюйм", "мм", "34,925"},
             Case{"1/3", "фут", "дюйм", "4"},
             Case{"2/3", "дюйм", "мм", "16,9333333333333"},
             Case{"3/8", "дюйм", "дюйм", "0,375"},
             Case{"1,50", "кг", "кг", "1,5"},
             // an exact tie at the 15th digit goes away from zero
             Case{"1234567890123455", "мм", "м", "1234567890123,46"},
             Case{"0,0000000000000005", "км", "м", "5E-13"},
         }) {
        EXPECT_EQ(
            kit::formatExact(units::перевести(kit::parseAmount(QString::fromUtf8(c.amount)), c.из, c.в)).toStdString(),
            c.result)
            << c.amount << " " << c.из << " -> " << c.в;
    }
}

TEST(UnitsTables, TemperatureFormulasAgreeWithTheScales)
{
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const auto& ф : units::ФормулыТемператур) {
        EXPECT_TRUE(pairs.insert({ф.из, ф.в}).second);
        for (double x : {-40.0, 0.0, 100.0})
            EXPECT_NEAR(toKelvin(ф.в, ф.формула(x)), toKelvin(ф.из, x), 1e-9) << ф.из << " -> " << ф.в << " at " << x;
    }
    EXPECT_EQ(pairs.size(), 20u);
    struct Case {
        std::string_view из, в;
        double x, result;
    };
    for (const Case& c : {Case{"°C", "°F", 100, 212}, Case{"°C", "°F", -40, -40}, Case{"°K", "°C", 0, -273.15},
                          Case{"°C", "°Ra", 0, 491.67}, Case{"°F", "°K", 32, 273.15}, Case{"°F", "°K", 212, 373.15},
                          Case{"°K", "°F", 273.15, 32}})
        EXPECT_NEAR(units::формулаПары(c.из, c.в)->формула(c.x), c.result, 1e-12) << c.из << " -> " << c.в;
    // x × 9 / 5 multiplies first; the fraction in parentheses is taken first.
    EXPECT_EQ(units::формулаПары("°C", "°F")->формула(0.1), 0.1 * 9 / 5 + 32);
    EXPECT_EQ(units::формулаПары("°K", "°Ra")->формула(0.1), 0.1 * (9.0 / 5));
    EXPECT_EQ(units::формулаПары("°F", "°K")->формула(32), 273.15);
    EXPECT_EQ(units::формулаПары("°C", "°C"), nullptr);
}

// Absolute zero as each scale defines it: 0 K, 0 °Ra, -273,15 °C, and
// from there by the size of the degree and the scale's own zero.
TEST(UnitsTemperatures, NothingIsBelowAbsoluteZero)
{
    const std::map<std::string_view, double> zero{
        {"°K", 0}, {"°Ra", 0}, {"°C", -273.15}, {"°F", -273.15 * 9 / 5 + 32}, {"°R", -273.15 * 4 / 5}};
    for (const auto& [из, нольИз] : zero) {
        EXPECT_NEAR(*units::абсолютныйНуль(из), нольИз, 1e-12) << из;
        for (const auto& [в, нольВ] : zero) {
            const std::string pair = std::string(из) + " -> " + std::string(в);
            // absolute zero itself is a temperature, and it is absolute zero in every scale, never below
            const auto atZero = units::перевестиТемпературу(из, в, нольИз);
            ASSERT_TRUE(atZero.has_value()) << pair;
            EXPECT_FALSE(atZero->нижеАбсолютногоНуля) << pair;
            EXPECT_NEAR(atZero->значение, нольВ, 1e-9) << pair;
            EXPECT_GE(atZero->значение, *units::абсолютныйНуль(в)) << pair;
            // a hundredth of a degree below it is refused, whatever the target scale
            const auto below = units::перевестиТемпературу(из, в, нольИз - 0.01);
            ASSERT_TRUE(below.has_value()) << pair;
            EXPECT_TRUE(below->нижеАбсолютногоНуля) << pair;
        }
    }
    struct Case {
        std::string_view из, в;
        double x;
        bool refused;
    } cases[] = {
        {"°C", "°K", -300, true}, {"°K", "°C", -10, true},  {"°F", "°Ra", -500, true},
        {"°C", "°F", -40, false}, {"°C", "°C", -300, true}, {"°R", "°Ra", -218.52, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(units::перевестиТемпературу(c.из, c.в, c.x)->нижеАбсолютногоНуля, c.refused) << c.из << " " << c.x;
    EXPECT_EQ(units::перевестиТемпературу("°C", "°F", -40)->значение, -40);
    EXPECT_FALSE(units::абсолютныйНуль("°c").has_value());
    EXPECT_FALSE(units::перевестиТемпературу("°C", "кг", 1).has_value());
}

TEST(UnitsTables, EveryUnitHasItsFullName)
{
    ASSERT_EQ(units::ПолныеНазванияЕдиниц.size(), 91u);
    // One row a unit, in the order of the lists; a unit of two lists named once.
    std::size_t row = 0;
    std::set<std::string_view> named;
    for (const auto& в : units::ЕдиницыВеличин)
        for (int i = 0; i < в.число; ++i) {
            EXPECT_FALSE(units::названиеИсходной(в.единицы[i]).empty());
            if (!named.insert(в.единицы[i]).second) continue;
            ASSERT_LT(row, units::ПолныеНазванияЕдиниц.size());
            EXPECT_EQ(units::ПолныеНазванияЕдиниц[row++].единица, в.единицы[i]);
        }
    EXPECT_EQ(row, units::ПолныеНазванияЕдиниц.size());
    struct Case {
        std::string_view unit, source, target;
    };
    for (const Case& c : {
             Case{"м", "метр", "метр"},
             Case{"мм", "миллиметр", "миллиметр"},
             Case{"с", "секунда", "секунда"},
             Case{"мс", "миллисекунда", "миллисекунда"},
             Case{"т. е. м.", "техническая единица массы (кгс•с^2/м)", "техническая единица массы (кгс•с^2/м)"},
             Case{"кгс/кв. см", "килограмм (силы) на кв. сантиметр (техническая атмосфера)",
                  "килограмм (силы) на кв. см (техническая атмосфера)"},
             Case{"бар", "бар", "бар"},
             Case{"а", "декаметр (ар)", "декаметр (ар)"},
             Case{"°Ra", "градус Ранкина", "градус Ранкина"},
             Case{"°R", "градус Реомюра", "градус Реомюра"},
             Case{"кв. дюйм", "квадратный дюйм", "квадратный дюйм"},
             Case{"галлон", "галлон США", "галлон США"},
             Case{"psi", "фунт-сила на квадратный дюйм", "фунт-сила на квадратный дюйм"},
             Case{"МПа", "мегапаскаль", "мегапаскаль"},
             Case{"кгс/кв. мм", "килограмм (силы) на кв. миллиметр", "килограмм (силы) на кв. миллиметр"},
             Case{"фут/мин", "фут в минуту", "фут в минуту"},
             Case{"кв. фут", "квадратный фут", "квадратный фут"},
             Case{"куб. фут", "кубический фут", "кубический фут"},
             Case{"Н•м", "ньютон-метр", "ньютон-метр"},
             Case{"кгс•м", "килограмм-сила-метр", "килограмм-сила-метр"},
             Case{"фунт-сила•фут", "фунт-сила-фут", "фунт-сила-фут"},
             Case{"кв. ", "", ""},
             Case{"", "", ""},
         }) {
        EXPECT_EQ(units::названиеИсходной(c.unit), c.source) << c.unit;
        EXPECT_EQ(units::названиеЦелевой(c.unit), c.target) << c.unit;
    }
}

TEST(UnitsTables, PrefixesWithTheirTextsAndPowers)
{
    struct Case {
        std::string_view name, text;
        int power;
        std::string_view abbr;
    };
    const Case cases[] = {
        {"тера", "10 ^ 12", 12, "Т"},   {"гига", "10 ^ 9", 9, "Г"},   {"мега", "10 ^ 6", 6, "М"},
        {"кило", "", 3, "к"},           {"гекто", "", 2, "г"},        {"дека", "", 1, "да"},
        {"деци", "", -1, "д"},          {"санти", "", -2, "с"},       {"милли", "", -3, "м"},
        {"микро", "10 ^ -6", -6, "мк"}, {"нано", "10 ^ -9", -9, "н"}, {"пико", "10 ^ -12", -12, "п"},
    };
    ASSERT_EQ(units::ТаблицаПриставок.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& п = units::ТаблицаПриставок[i];
        EXPECT_EQ(п.название, cases[i].name);
        EXPECT_EQ(п.текст, cases[i].text);
        EXPECT_EQ(п.степень, cases[i].power);
        EXPECT_EQ(п.обозначение, cases[i].abbr);
        if (!п.текст.empty()) {
            EXPECT_EQ(units::приставкаПоТексту(п.текст), &п);
        }
    }
    EXPECT_EQ(units::приставкаПоТексту("10 ^ 1"), nullptr);
    EXPECT_EQ(units::приставкаПоТексту("10 ^ -6 "), nullptr);
    EXPECT_EQ(units::приставкаПоТексту(""), nullptr);
    EXPECT_EQ(units::степеньДесяти(-3), 0.001);
    EXPECT_EQ(units::степеньДесяти(12), 1e12);
}

}  // namespace
