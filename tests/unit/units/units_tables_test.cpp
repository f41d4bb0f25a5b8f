// Tables of the units window: unit lists, each unit's exact size in its
// quantity's base unit against the units' definitions, every conversion
// against its exact result computed apart, the figures the window has
// always shown, temperatures and absolute zero, full names and prefixes.
#include "units/units_calc.h"
#include "units_conversions_expected.h"

#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

using namespace std::string_view_literals;

namespace {

// The size of each unit in SI units as an exact fraction times a power of
// π, from the definitions: 1 kgf = 9.80665 N (the technical atmosphere, the
// mm of water, the technical unit of mass), 1 atm = 101325 Pa = 760 mm of
// mercury, the international calorie 4.1868 J, the metric horsepower
// 75 kgf·m/s, 1 km/h = 1/3.6 m/s, 180° = π rad; the international inch
// 0.0254 m, the US gallon of 231 cubic inches, the avoirdupois pound
// 0.45359237 kg and its weight under standard gravity, the horsepower of 550
// foot-pounds-force a second.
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
    const Size second{1, 1};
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
        {"кВт", {1000, 1}},
        {"hp", Size{550, 1} * foot * lbf / second},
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

std::string text(Whole n)
{
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n);
    return s;
}

// A fraction as the table writes it: "n/d", or "n" for a whole number.
std::string text(const Size& s)
{
    std::string t = text(s.num);
    if (s.den != 1) t.append("/").append(text(s.den));
    return t;
}

// Kelvins at x degrees of a scale, exactly, from the scales' definitions:
// the Rankine and Fahrenheit degrees 5/9 of a kelvin, the Réaumur degree
// 5/4, water freezing at 0 °C, 0 °R, 32 °F and 273,15 K.
kit::Rational kelvins(std::string_view scale, const kit::Rational& x)
{
    const kit::Rational ice = kit::fraction(27315, 100);
    if (scale == "°Ra") return x * kit::Rational(5, 9);
    if (scale == "°R") return x * kit::Rational(5, 4) + ice;
    if (scale == "°F") return (x - 32) * kit::Rational(5, 9) + ice;
    if (scale == "°C") return x + ice;
    return x;
}

struct SignGuard {
    QChar saved = kit::decimalSign();
    ~SignGuard() { kit::setDecimalSign(saved); }
};

// The amount in `из` as `в` writes it, with the comma; "none" where the pair is not one.
std::string shown(std::string_view величина, std::string_view из, std::string_view в, std::string_view amount)
{
    SignGuard g;
    kit::setDecimalSign(QLatin1Char(','));
    const kit::Rational x = kit::parseAmount(QString::fromUtf8(amount.data(), qsizetype(amount.size())));
    const std::optional<kit::Rational> r = units::перевести(x, величина, из, в);
    return r ? kit::formatExact(*r).toStdString() : "none";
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
        {"мощность", {"Вт", "кал/с", "кгс•м/с", "л. с.", "эрг/с", "кВт", "hp"}},
        {"площадь", {"кв. км", "га", "а", "кв. м", "кв. дм", "кв. см", "кв. мм", "кв. дюйм", "кв. фут"}},
        {"длина", {"км", "м", "дм", "см", "мм", "мк", "дюйм", "фут"}},
        {"объем", {"куб. м", "куб. дм", "куб. см", "куб. мм", "куб. дюйм", "галлон", "куб. фут"}},
        {"сила", {"Н", "кгс", "гс", "дин", "сн", "фунт-сила"}},
        {"скорость линейная", {"км/ч", "м/с", "см/с", "м/мин", "мм/мин", "фут/мин", "дюйм/мин"}},
        {"температура", {"°Ra", "°R", "°F", "°C", "°K"}},
        {"момент силы", {"Н•м", "кгс•м", "кгс•см", "фунт-сила•фут", "фунт-сила•дюйм"}},
    };
    // A unit belongs to one quantity, but for the kilogram-force metre, a
    // work and a torque of one size and name.
    std::multiset<std::string_view> seen;
    std::size_t total = 0;
    for (const auto& в : units::ЕдиницыВеличин) {
        std::set<std::string_view> own;
        for (int i = 0; i < в.число; ++i) {
            EXPECT_TRUE(own.insert(в.единицы[i]).second) << в.единицы[i];
            seen.insert(в.единицы[i]);
            // each listed unit is a row of the units, in the lists' order
            ASSERT_LT(total, units::ЕдиницыМер.size());
            EXPECT_EQ(units::ЕдиницыМер[total].величина, в.название);
            EXPECT_EQ(units::ЕдиницыМер[total].единица, в.единицы[i]);
            EXPECT_EQ(units::единицаВеличины(в.название, в.единицы[i]), &units::ЕдиницыМер[total]);
            ++total;
        }
        auto it = expected.find(в.название);
        if (it == expected.end()) continue;
        ASSERT_EQ(std::size_t(в.число), it->second.size()) << в.название;
        for (int i = 0; i < в.число; ++i) EXPECT_EQ(в.единицы[i], it->second[i]);
    }
    for (std::string_view u : seen) EXPECT_EQ(seen.count(u), u == "кгс•м" ? 2u : 1u) << u;
    EXPECT_EQ(total, 94u);
    EXPECT_EQ(total, units::ЕдиницыМер.size());
    EXPECT_EQ(units::ЕдиницыВеличин.front().название, "время"sv);
    EXPECT_EQ(units::ЕдиницыВеличин[13].название, "температура"sv);
    EXPECT_EQ(units::ЕдиницыВеличин.back().название, "момент силы"sv);
    // Latin letters in the scales and in hp, U+00B0 and U+2022 as written.
    EXPECT_EQ(units::ЕдиницыВеличин[13].единицы[0], "\u00B0Ra"sv);
    EXPECT_TRUE(units::единицаВеличины("работа и энергия", "\u0412\u0442\u2022\u0447"));
    EXPECT_TRUE(units::единицаВеличины("мощность", "\x68\x70"));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв. "));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв.м/с"));
    EXPECT_FALSE(units::единицаВеличины("длина", "кг"));
}

TEST(UnitsTables, EachUnitIsItsExactSizeInTheBaseUnit)
{
    for (const auto& е : units::ЕдиницыМер) {
        if (е.величина == units::Температура) continue;
        // The fraction, reduced, is the unit's size as defined, to the last digit.
        const Size& s = sizes().at(е.единица);
        EXPECT_EQ(е.множитель, text(reduced(s.num, s.den))) << е.единица;
        EXPECT_EQ(е.степеньПи, s.pi) << е.единица;
        EXPECT_EQ(е.смещение, "0"sv) << е.единица;
    }
    // A scale's two points, its zero and one degree, from the definitions.
    for (const auto& е : units::ЕдиницыМер) {
        if (е.величина != units::Температура) continue;
        const kit::Rational factor(std::string(е.множитель), 10), offset(std::string(е.смещение), 10);
        for (int x : {0, 1}) EXPECT_EQ((x + offset) * factor, kelvins(е.единица, x)) << е.единица << " at " << x;
        EXPECT_EQ(е.степеньПи, 0);
    }
    // π held as a fraction within 1E-36 of it: 3,14159265358979323846264338327950288…
    const kit::Rational π(std::string(units::ПиДробью), 10);
    const mpz_class scale("1" + std::string(35, '0'), 10);
    const kit::Rational digits = kit::fraction(mpz_class("314159265358979323846264338327950288", 10), scale);
    EXPECT_LT(abs(π - digits), kit::fraction(1, scale));
}

// Every pair of two units of a quantity at six amounts, against the exact
// result rounded once, computed apart (with Python's exact fractions).
TEST(UnitsConversion, EveryResultIsTheExactOneRoundedOnce)
{
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> pairs;
    for (const ExpectedConversion& c : expectedConversions) {
        pairs.insert({c.величина, c.из, c.в});
        EXPECT_EQ(shown(c.величина, c.из, c.в, c.amount), c.result) << c.amount << " " << c.из << " -> " << c.в;
    }
    std::size_t expectedPairs = 0;
    for (const auto& в : units::ЕдиницыВеличин) expectedPairs += std::size_t(в.число * (в.число - 1));
    EXPECT_EQ(pairs.size(), expectedPairs);
}

// What the window showed before each unit had one factor, figure for figure.
TEST(UnitsConversion, TheFiguresShownStayTheSame)
{
    struct Case {
        std::string_view величина, из, в, amount, result;
    };
    const Case cases[] = {
        // the 13 that a product of doubles once showed with another 15th digit
        {"давление", "атм", "psi", "0,1", "1,46959487755134"},
        {"давление", "атм", "psi", "0,5", "7,34797438775672"},
        {"давление", "атм", "psi", "1", "14,6959487755134"},
        {"давление", "атм", "psi", "100", "1469,59487755134"},
        {"давление", "psi", "Па", "123456,789", "851204596,348898"},
        {"давление", "psi", "бар", "123456,789", "8512,04596348898"},
        {"давление", "psi", "Н/кв. мм", "123456,789", "851,204596348898"},
        {"сила", "Н", "фунт-сила", "0,1", "0,022480894309971"},
        {"сила", "Н", "фунт-сила", "1", "0,22480894309971"},
        {"сила", "дин", "фунт-сила", "0,1", "2,2480894309971E-07"},
        {"сила", "дин", "фунт-сила", "1", "0,0000022480894309971"},
        {"сила", "дин", "фунт-сила", "10", "0,000022480894309971"},
        {"сила", "дин", "фунт-сила", "100", "0,00022480894309971"},
        // exact ties at the 15th digit, away from zero
        {"мощность", "л. с.", "Вт", "123456,789", "90802313,9885138"},
        {"работа и энергия", "л.с.ч.", "Дж", "123456,789", "326888330358,65"},
        {"момент силы", "фунт-сила•дюйм", "Н•м", "0,5", "0,0564924145138084"},
        {"длина", "мм", "м", "1234567890123455", "1234567890123,46"},
        {"давление", "кПа", "бар", "1234567890123455", "12345678901234,6"},
        // near ties of the shop's units
        {"давление", "psi", "МПа", "123456,789", "851,204596348898"},
        {"момент силы", "Н•м", "фунт-сила•дюйм", "100", "885,074579132718"},
        {"момент силы", "кгс•см", "фунт-сила•фут", "10", "0,723301385120989"},
        // π, fractions, the smallest and the largest amounts, the definitions
        {"скорость угловая", "рад/с", "град/с", "1", "57,2957795130823"},
        {"скорость угловая", "об/мин", "рад/с", "7", "0,733038285837618"},
        {"скорость угловая", "град/с", "об/мин", "1", "0,166666666666667"},
        {"скорость угловая", "рад/с", "об/мин", "2/3", "6,36619772367581"},
        {"длина", "дюйм", "мм", "3/8", "9,525"},
        {"длина", "дюйм", "мм", "1 3/8", "34,925"},
        {"длина", "дюйм", "мм", "2/3", "16,9333333333333"},
        {"длина", "фут", "дюйм", "1/7", "1,71428571428571"},
        {"объем", "галлон", "куб. дм", "45,6", "172,6147773504"},
        {"длина", "км", "мк", "1E+20", "1E+29"},
        {"длина", "мк", "км", "1E-20", "1E-29"},
        {"длина", "км", "м", "0,0000000000000005", "5E-13"},
        {"время", "с", "мс", "99999999999999,5", "9,99999999999995E+16"},
        {"давление", "мм рт. ст.", "Па", "1", "133,322368421053"},
        {"давление", "кгс/кв. см", "psi", "1", "14,2233433071196"},
        {"работа и энергия", "Вт•ч", "л•атм", "17", "603,9970392302"},
        {"вязкость кинематическая", "кв.м/ч", "Ст", "1", "2,77777777777778"},
        {"момент силы", "кгс•м", "Н•м", "0,3", "2,941995"},
        {"момент силы", "фунт-сила•фут", "Н•м", "100", "135,58179483314"},
        {"объем", "куб. фут", "галлон", "1", "7,48051948051948"},
        {"скорость линейная", "км/ч", "м/мин", "123456,789", "2057613,15"},
        // temperatures
        {"температура", "°C", "°F", "100", "212"},
        {"температура", "°C", "°F", "-40", "-40"},
        {"температура", "°F", "°C", "36,6", "2,55555555555556"},
        {"температура", "°K", "°C", "0", "-273,15"},
        {"температура", "°R", "°Ra", "-218,52", "0"},
        {"температура", "°F", "°K", "451", "505,927777777778"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.величина, c.из, c.в, c.amount), c.result) << c.amount << " " << c.из << " -> " << c.в;
}

TEST(UnitsConversion, PowerInKilowattsAndHorsepower)
{
    struct Case {
        std::string_view из, в, amount, result;
    };
    for (const Case& c : {
             // 550 ft·lbf/s = 745,69987158227022 W, shown to 15 digits
             Case{"hp", "Вт", "1", "745,69987158227"},
             Case{"hp", "кВт", "100", "74,569987158227"},
             Case{"кВт", "hp", "1", "1,34102208959503"},
             Case{"кВт", "Вт", "7,5", "7500"},
             Case{"кВт", "л. с.", "1", "1,3596216173039"},
             Case{"hp", "кгс•м/с", "1", "76,0402249068"},
             // an exact tie: 10008,79460335755 (doubles give ...5755 short of it)
             Case{"hp", "кгс•м/с", "131,625", "10008,7946033576"},
             // a near tie: 0,49316003530976552…, doubles give 0,493160035309765
             Case{"л. с.", "hp", "0,5", "0,493160035309766"},
             Case{"hp", "hp", "1,50", "1,5"},
         })
        EXPECT_EQ(shown("мощность", c.из, c.в, c.amount), c.result) << c.amount << " " << c.из << " -> " << c.в;
}

TEST(UnitsConversion, APairThatIsNoneGivesNoResult)
{
    EXPECT_EQ(shown("время", "ч", "м", "7"), "none");
    EXPECT_EQ(shown("длина", "м", "кг", "7"), "none");
    EXPECT_EQ(shown("мощность", "кВт•ч", "Вт", "7"), "none");
    EXPECT_EQ(shown("мощность", "hp ", "Вт", "7"), "none");
    EXPECT_EQ(shown("мощности", "hp", "Вт", "7"), "none");
    EXPECT_EQ(shown("длина", "°C", "°C", "7"), "none");
    EXPECT_EQ(shown("длина", "фут", "фут", "7"), "7");
    // the kilogram-force metre is a work and a torque, of one size
    EXPECT_EQ(shown("работа и энергия", "кгс•м", "Дж", "1"), "9,80665");
    EXPECT_EQ(shown("момент силы", "кгс•м", "Н•м", "1"), "9,80665");
    EXPECT_EQ(shown("момент силы", "кгс•м", "Дж", "1"), "none");
}

// Absolute zero as each scale defines it: 0 K, 0 °Ra, -273,15 °C, and from
// there by the size of the degree and the scale's own zero; in every scale
// it converts to absolute zero exactly.
TEST(UnitsTemperatures, AbsoluteZeroIsExactInEveryScale)
{
    const std::map<std::string_view, kit::Rational> zero{{"°K", 0},
                                                         {"°Ra", 0},
                                                         {"°C", kit::fraction(-27315, 100)},
                                                         {"°F", kit::fraction(-45967, 100)},
                                                         {"°R", kit::fraction(-21852, 100)}};
    for (const auto& [из, нольИз] : zero) {
        ASSERT_TRUE(units::абсолютныйНуль(из)) << из;
        EXPECT_EQ(*units::абсолютныйНуль(из), нольИз) << из;
        EXPECT_EQ(kelvins(из, нольИз), 0) << из;
        for (const auto& [в, нольВ] : zero) {
            EXPECT_EQ(*units::перевести(нольИз, units::Температура, из, в), нольВ) << из << " -> " << в;
            // and a degree above it, through kelvins
            const kit::Rational up = *units::перевести(нольИз + 1, units::Температура, из, в);
            EXPECT_EQ(kelvins(в, up), kelvins(из, нольИз + 1)) << из << " -> " << в;
        }
    }
    EXPECT_FALSE(units::абсолютныйНуль("°c"));
    EXPECT_FALSE(units::абсолютныйНуль("кг"));
    // What the double formulas showed a hair off is exact now.
    EXPECT_EQ(shown("температура", "°Ra", "°R", "491,67"), "0");
    EXPECT_EQ(shown("температура", "°K", "°C", "273,16"), "0,01");
    EXPECT_EQ(shown("температура", "°C", "°Ra", "-218,52"), "98,334");
    EXPECT_EQ(shown("температура", "°F", "°R", "36,6"), "2,04444444444444");
}

TEST(UnitsTables, EveryUnitHasItsFullName)
{
    for (const auto& е : units::ЕдиницыМер) EXPECT_FALSE(е.название.empty()) << е.единица;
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
             Case{"кВт", "киловатт", "киловатт"},
             Case{"hp", "британская лошадиная сила", "британская лошадиная сила"},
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
