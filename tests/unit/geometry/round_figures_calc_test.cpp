// Compute routines of the round figures 10 to 19: worked examples, own checks
// with their messages and focus, the bounds, rewritten inputs, the closing
// check (a shown 0 passes, a negative row refuses); texts as the result boxes
// show them (three decimals and degrees unless a case says otherwise).
#include "geometry/figure_calc.h"
#include "geometry/figure_text.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

using namespace figury;

namespace {

// A text written with a comma, as the current locale writes it.
QString вЛокали(const QString& s)
{
    QString t = s;
    return t.replace(QLatin1Char(','), kit::decimalSign());
}

struct Случай {
    int фигура, вариант;
    QStringList входы;
    QStringList ожидаемые;     // shown rows 0.., "*" not checked
    QString сообщение = {};    // expected message, empty: none
    int фокус = -1;
    int единица = Градусы;
    double знаков = 3;
    double N = 0, m = 0;
    QStringList новыеВходы = {};  // inputs rewritten by the routine
};

struct Прогон {
    Исход исход;
    QStringList строки;
};

Прогон прогнать(const Случай& с, ЗначенияРезультатов& значения)
{
    Данные д;
    д.фигура = с.фигура;
    д.вариант = с.вариант;
    for (int i = 0; i < с.входы.size(); ++i) {
        double x = 0;
        if (kit::tryParseNumber(вЛокали(с.входы[i]), &x)) д.входы[size_t(i)] = x;
    }
    if (с.N > 0) д.N = с.N, д.m = с.m;
    д.знаков = с.знаков;
    д.единица = с.единица;
    Прогон п{ИТОГО(д, с.входы.value(0).isEmpty(), значения), {}};
    for (const Строка& s : п.исход.строки) п.строки << текстСтроки(s, с.знаков, с.единица);
    return п;
}

void проверить(const std::vector<Случай>& случаи)
{
    for (const Случай& с : случаи) {
        ЗначенияРезультатов значения;
        const Прогон п = прогнать(с, значения);
        const QString где = QStringLiteral("figure %1 variant %2 inputs %3").arg(с.фигура).arg(с.вариант).arg(с.входы.join(' '));
        SCOPED_TRACE(где.toStdString());
        EXPECT_TRUE(п.исход.выполнен);
        EXPECT_EQ(QString::fromStdString(п.исход.сообщение), с.сообщение);
        EXPECT_EQ(п.исход.фокус, с.фокус);
        for (int k = 0; k < числоРезультатов; ++k) {
            if (k < с.ожидаемые.size()) {
                if (с.ожидаемые[k] != QStringLiteral("*")) EXPECT_EQ(п.строки[k], вЛокали(с.ожидаемые[k])) << "row " << k;
            } else {
                EXPECT_EQ(п.строки[k], QString()) << "row " << k;
            }
        }
        for (int i = 0; i < с.новыеВходы.size(); ++i) {
            ASSERT_TRUE(п.исход.новыеВходы[size_t(i)].has_value()) << "input " << i;
            EXPECT_EQ(kit::formatNumber(*п.исход.новыеВходы[size_t(i)]), вЛокали(с.новыеВходы[i]));
        }
    }
}

const QString ошибка = QStringLiteral("ошибка в исходных данных. Уточните их.");

}  // namespace

TEST(RoundFiguresCalc, Circle)
{
    проверить({
        {10, 0, {"10"}, {"5", "31,416", "78,54"}},
        {10, 1, {"5"}, {"10", "31,416", "78,54"}},
        {10, 2, {"62,832"}, {"20", "10", "314,161"}},
        {10, 3, {"314,16"}, {"20", "10", "62,832"}},
        // Zero reaches the routine only by a pick in the lists: all rows 0 pass.
        {10, 0, {"0"}, {"0", "0", "0"}},
        {10, 3, {"0"}, {"0", "0", "0"}},
        {10, 0, {"10"}, {"5", "31", "79"}, {}, -1, Градусы, 0},
        {10, 0, {"1"}, {"0,5", "3,14159265359", "0,785398163397"}, {}, -1, Градусы, 12},
        {10, 0, {"x"}, {}, ошибка},
        {10, 0, {"1e300"}, {}, ошибка},
    });
}

TEST(RoundFiguresCalc, RingInEverySixVariants)
{
    const QStringList итоги{"31,416", "25,133", "56,549", "28,274"};
    проверить({
        {11, 0, {"10", "1"}, QStringList{"8"} + итоги},
        {11, 1, {"8", "1"}, QStringList{"10"} + итоги},
        {11, 2, {"10", "8"}, QStringList{"1"} + итоги},
        {11, 3, {"5", "1"}, QStringList{"4"} + итоги},
        {11, 4, {"4", "1"}, QStringList{"5"} + итоги},
        {11, 5, {"5", "4"}, QStringList{"1"} + итоги},
        {11, 0, {"10", "1"}, {"8", "31", "25", "57", "28"}, {}, -1, Градусы, 0},
        {11, 0, {"10", "1"}, QStringList{"8"} + итоги, {}, -1, ГрадусыМинутыСекунды},
        {11, 0, {"10", "4,99"}, {"0,02", "*", "*", "*", "*"}},
        {11, 1, {"1", "10"}, {"21", "*", "*", "*", "*"}},
        // A wall of 0 (only by a pick in the lists): two equal circles.
        {11, 0, {"10", "0"}, {"10", "31,416", "31,416", "62,832", "0"}},
    });
}

TEST(RoundFiguresCalc, RingRefusesAWallOrInnerSizeAtTheOuterOne)
{
    const QString полудиаметр = QStringLiteral("Полудиаметр должен быть больше стенки!");
    const QString диаметры = QStringLiteral("Диаметр ''D'' должен быть больше диаметра ''d''!");
    const QString радиус = QStringLiteral("Радиус должен быть больше стенки!");
    const QString радиусы = QStringLiteral("Радиус ''R'' должен быть больше радиуса ''r''!");
    проверить({
        {11, 0, {"10", "5"}, {}, полудиаметр},
        {11, 0, {"10", "6"}, {}, полудиаметр},
        {11, 0, {"0", "1"}, {}, полудиаметр},
        {11, 2, {"10", "10"}, {}, диаметры},
        {11, 2, {"10", "12"}, {}, диаметры},
        {11, 3, {"5", "5"}, {}, радиус},
        {11, 5, {"5", "5"}, {}, радиусы},
        {11, 5, {"5", "6"}, {}, радиусы},
        // The second box emptied, then a pick in the lists.
        {11, 1, {"8", ""}, {}, ошибка},
    });
}

TEST(RoundFiguresCalc, EllipseLargerSizeFirst)
{
    проверить({
        {12, 0, {"6", "10", "", "0"}, {"25,715", "47,124", "0,8", "4", "1,8", "8,333", "3"}, {}, -1, Градусы, 3, 0, 0,
         {"10", "6"}},
        // x at half the larger size: y 0, curvature B²/A.
        {12, 0, {"10", "6", "", "5"}, {"*", "*", "*", "*", "*", "1,8", "0"}},
        {12, 0, {"10", "6", "", "5,001"}, {}, QStringLiteral("Значение ''x'' должно быть не более половины ''a''!"), -1,
         Градусы, 3, 0, 0, {"10", "6"}},
        // A circle: no eccentricity, no focal distance.
        {12, 0, {"10", "10", "", "0"}, {"31,416", "78,54", "0", "0", "5", "5", "5"}},
        // The smaller size 0 passes the window's check but divides 0 by 0.
        {12, 0, {"10", "0", "", "0"}, {}, ошибка},
        {12, 0, {"0", "0", "", "0"}, {}, ошибка},
    });
}

TEST(RoundFiguresCalc, OvalLargerSizeFirst)
{
    проверить({
        {13, 0, {"4", "10"}, {"2", "24,566", "36,566"}, {}, -1, Градусы, 3, 0, 0, {"10", "4"}},
        {13, 0, {"6", "6"}, {"3", "18,85", "28,274"}, {}, -1, Градусы, 3, 0, 0, {"6", "6"}},
        {13, 0, {"10", "0"}, {"0", "20", "0"}},
        {13, 0, {"10", ""}, {}, ошибка},
    });
}
