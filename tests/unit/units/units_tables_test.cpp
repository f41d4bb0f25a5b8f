// Tables of the units window: unit lists, the factors of every pair against
// their written expressions and against the sizes of the units as defined,
// the temperature formulas, the full names and the prefixes.
#include "units/units_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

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

// The size of each unit in SI units, from the definitions: 1 kgf = 9.80665 N
// (the technical atmosphere, the mm of water, the technical unit of mass),
// 1 atm = 101325 Pa = 760 mm of mercury, the international calorie
// 4.1868 J, the metric horsepower 75 kgf·m/s, 1 km/h = 1/3.6 m/s,
// 180° = π rad.
const std::map<std::string_view, double>& sizes()
{
    static const double pi = std::acos(-1.0);
    static const double kgf = 9.80665;
    static const double atm = 101325;
    static const double hp = 75 * kgf;
    static const std::map<std::string_view, double> m{
        {"ч", 3600},
        {"мин", 60},
        {"с", 1},
        {"мс", 1e-3},
        {"кгс•с/кв.м", kgf},
        {"Па•с", 1},
        {"П", 0.1},
        {"кв.м/с", 1},
        {"кв.м/ч", 1 / 3600.0},
        {"Ст", 1e-4},
        {"Па", 1},
        {"бар", 1e5},
        {"мм вод. ст.", kgf /* per m² */},
        {"мм рт. ст.", atm / 760},
        {"атм", atm},
        {"кгс/кв. см", kgf / 1e-4},
        {"Н/кв. мм", 1 / 1e-6},
        {"км", 1e3},
        {"м", 1},
        {"дм", 0.1},
        {"см", 0.01},
        {"мм", 1e-3},
        {"мк", 1e-6},
        {"т", 1e3},
        {"ц", 100},
        {"кг", 1},
        {"г", 1e-3},
        {"мг", 1e-6},
        {"карат", 0.2e-3},
        {"т. е. м.", kgf},
        {"Вт", 1},
        {"кал/с", 4.1868},
        {"кгс•м/с", kgf},
        {"л. с.", hp},
        {"эрг/с", 1e-7},
        {"куб. м", 1},
        {"куб. дм", 1e-3},
        {"куб. см", 1e-6},
        {"куб. мм", 1e-9},
        {"кв. км", 1e6},
        {"га", 1e4},
        {"а", 100},
        {"кв. м", 1},
        {"кв. дм", 1e-2},
        {"кв. см", 1e-4},
        {"кв. мм", 1e-6},
        {"Вт•ч", 3600},
        {"Дж", 1},
        {"кал", 4.1868},
        {"кВт•ч", 3.6e6},
        {"кгс•м", kgf},
        {"л•атм", atm * 1e-3},
        {"л.с.ч.", hp * 3600},
        {"эрг", 1e-7},
        {"Н", 1},
        {"кгс", kgf},
        {"гс", kgf * 1e-3},
        {"дин", 1e-5},
        {"сн", 1e3},
        {"км/ч", 1000 / 3600.0},
        {"м/с", 1},
        {"см/с", 0.01},
        {"рад/с", 1},
        {"град/с", pi / 180},
        {"об/мин", 2 * pi / 60},
        // inch-pound: the international inch, the US gallon of 231 cubic
        // inches, the avoirdupois pound and its weight under standard gravity
        {"дюйм", 0.0254},
        {"фут", 12 * 0.0254},
        {"кв. дюйм", 0.0254 * 0.0254},
        {"куб. дюйм", 0.0254 * 0.0254 * 0.0254},
        {"галлон", 231 * 0.0254 * 0.0254 * 0.0254},
        {"фунт", 0.45359237},
        {"фунт-сила", 0.45359237 * kgf},
        {"psi", 0.45359237 * kgf / (0.0254 * 0.0254)},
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
    ASSERT_EQ(units::ЕдиницыВеличин.size(), 14u);
    const std::map<std::string_view, std::vector<std::string_view>> expected{
        {"время", {"ч", "мин", "с", "мс"}},
        {"давление", {"Па", "бар", "мм вод. ст.", "мм рт. ст.", "атм", "кгс/кв. см", "Н/кв. мм", "psi"}},
        {"масса", {"т", "ц", "кг", "г", "мг", "карат", "т. е. м.", "фунт"}},
        {"мощность", {"Вт", "кал/с", "кгс•м/с", "л. с.", "эрг/с"}},
        {"площадь", {"кв. км", "га", "а", "кв. м", "кв. дм", "кв. см", "кв. мм", "кв. дюйм"}},
        {"длина", {"км", "м", "дм", "см", "мм", "мк", "дюйм", "фут"}},
        {"объем", {"куб. м", "куб. дм", "куб. см", "куб. мм", "куб. дюйм", "галлон"}},
        {"сила", {"Н", "кгс", "гс", "дин", "сн", "фунт-сила"}},
        {"температура", {"°Ra", "°R", "°F", "°C", "°K"}},
    };
    std::set<std::string_view> seen;
    int total = 0;
    for (const auto& в : units::ЕдиницыВеличин) {
        total += в.число;
        for (int i = 0; i < в.число; ++i) EXPECT_TRUE(seen.insert(в.единицы[i]).second) << в.единицы[i];
        auto it = expected.find(в.название);
        if (it == expected.end()) continue;
        ASSERT_EQ(std::size_t(в.число), it->second.size()) << в.название;
        for (int i = 0; i < в.число; ++i) EXPECT_EQ(в.единицы[i], it->second[i]);
    }
    EXPECT_EQ(total, 78);
    EXPECT_EQ(units::ЕдиницыВеличин.front().название, "время"sv);
    EXPECT_EQ(units::ЕдиницыВеличин.back().название, "температура"sv);
    // Latin letters in the scales, U+00B0 and U+2022 as written.
    EXPECT_EQ(units::ЕдиницыВеличин.back().единицы[0], "\u00B0Ra"sv);
    EXPECT_TRUE(units::единицаВеличины("работа и энергия", "\u0412\u0442\u2022\u0447"));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв. "));
    EXPECT_FALSE(units::единицаВеличины("площадь", "кв.м/с"));
}

TEST(UnitsTables, EveryPairOfEveryFactorQuantityHasItsWrittenFactor)
{
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const auto& м : units::МножителиПеревода) {
        EXPECT_TRUE(pairs.insert({м.из, м.в}).second) << м.из << " " << м.в;
        EXPECT_EQ(м.множитель, Expression(м.выражение).value()) << м.из << " -> " << м.в << ": " << м.выражение;
        // Every factor is the exact ratio of the two units, up to the
        // rounding of the double arithmetic.
        const double expected = sizes().at(м.из) / sizes().at(м.в);
        EXPECT_NEAR(м.множитель / expected, 1.0, 1e-14) << м.из << " -> " << м.в << ": " << м.выражение;
    }
    int expectedPairs = 0;
    for (const auto& в : units::ЕдиницыВеличин)
        if (в.название != units::Температура) expectedPairs += в.число * (в.число - 1);
    EXPECT_EQ(expectedPairs, 396);
    EXPECT_EQ(pairs.size(), 396u);
    // Each pair keeps its own factor.
    EXPECT_EQ(*units::множительПары("кгс", "Н"), 9.80665);
    EXPECT_EQ(*units::множительПары("кг", "т. е. м."), 1 / 9.80665);
    EXPECT_EQ(*units::множительПары("кв.м/ч", "Ст"), 100.0 / 36);
    EXPECT_FALSE(units::множительПары("ч", "ч"));
    EXPECT_FALSE(units::множительПары("ч", "м"));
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
        {"psi", "бар", 0.0689475729316836, 1e-17},
        {"кгс/кв. см", "psi", 14.2233433071203, 1e-12},
        {"мм", "дюйм", 1 / 25.4, 1e-17},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(*units::множительПары(c.из, c.в), c.value, c.tolerance) << c.из << " -> " << c.в;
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
    ASSERT_EQ(units::ПолныеНазванияЕдиниц.size(), 78u);
    std::size_t row = 0;
    for (const auto& в : units::ЕдиницыВеличин)
        for (int i = 0; i < в.число; ++i, ++row) {
            EXPECT_EQ(units::ПолныеНазванияЕдиниц[row].единица, в.единицы[i]);
            EXPECT_FALSE(units::названиеИсходной(в.единицы[i]).empty());
        }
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
