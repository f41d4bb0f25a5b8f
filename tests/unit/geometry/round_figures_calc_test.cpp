// Compute routines of the round figures 10 to 19: worked examples, own checks
// with their messages and focus, the bounds, rewritten inputs, the closing
// check (a shown 0 passes, a negative row refuses); texts as the result boxes
// show them (three decimals and degrees unless a case says otherwise).
#include "figure_cases.h"

#include <gtest/gtest.h>

using namespace figury;

using namespace figure_cases;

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

TEST(RoundFiguresCalc, TwoCirclesSmallerRadiusFirst)
{
    проверить({
        // The smaller centre on its own side of the chord (x_r = 5/3).
        {14, 1, {"5", "3", "6"}, {"39,152", "99,887", "4,989", "14"}, {}, -1, Градусы, 3, 0, 0, {"3", "5"}},
        {14, 0, {"3", "5", "14"}, {"39,152", "99,887", "4,989", "6"}},
        // The smaller centre beyond the chord (x_r = −7/6).
        {14, 1, {"3", "5", "3"}, {"32,587", "82,732", "5,528", "11"}},
        {14, 0, {"3", "5", "11"}, {"32,587", "82,732", "5,528", "3"}},
        // Touching from outside: two whole circles.
        {14, 1, {"0,3", "0,5", "0,8"}, {"5,027", "1,068", "0", "1,6"}},
        {14, 0, {"0,3", "0,5", "1,6"}, {"5,027", "1,068", "0", "0,8"}},
        {14, 1, {"5", "5", "10"}, {"62,832", "157,08", "0", "20"}},
        // The chord through the smaller centre: half of that circle.
        {14, 1, {"3", "5", "4"}, {"*", "*", "6", "12"}},
    });
    // Touching pairs of many sizes never end in the error exit (the sum of
    // two typed radii may itself round below the typed distance: refused).
    int touching = 0;
    for (int i = 1; i <= 60; ++i) {
        QString r = QString::number(i / 10.0), R = QString::number(i / 10.0 + 0.2);
        QString a = QString::number(2 * i / 10.0 + 0.2);
        ЗначенияРезультатов значения;
        const Прогон п = прогнать({14, 1, {r.replace('.', ','), R.replace('.', ','), a.replace('.', ',')}, {}}, значения);
        SCOPED_TRACE((r + " " + R + " " + a).toStdString());
        EXPECT_NE(QString::fromStdString(п.исход.сообщение), ошибка);
        if (п.исход.сообщение.empty()) {
            ++touching;
            EXPECT_EQ(п.строки[2], QStringLiteral("0"));
        }
    }
    EXPECT_GT(touching, 30);
}

TEST(RoundFiguresCalc, TwoCirclesRefuseCirclesApartOrInside)
{
    проверить({
        {14, 0, {"3", "5", "16,01"}, {}, QStringLiteral("Размер ''h'' не должен превышать удвоенной суммы радиусов!")},
        {14, 0, {"3", "5", "10"}, {}, QStringLiteral("Размер ''h'' должен быть более  двух радиусов ''R''!")},
        {14, 1, {"3", "5", "8,01"}, {}, QStringLiteral("Размер ''a'' не должен превышать суммы радиусов!")},
        {14, 1, {"5", "3", "2"}, {}, QStringLiteral("Размер ''a'' должен быть более  разности радиусов!"), -1, Градусы, 3,
         0, 0, {"3", "5"}},
    });
}

TEST(RoundFiguresCalc, Sector)
{
    const QString угол = QStringLiteral("угол не должен превышать 360!");
    проверить({
        {15, 0, {"10", "90"}, {"14,142", "15,708", "35,708", "78,54"}},
        {15, 1, {"10", "10"}, {"60", "10,472", "30,472", "52,36"}},
        {15, 1, {"10", "10"}, {"1,047", "10,472", "30,472", "52,36"}, {}, -1, Радианы},
        {15, 1, {"10", "10"}, {"60°00'00''", "10,472", "30,472", "52,36"}, {}, -1, ГрадусыМинутыСекунды},
        {15, 2, {"10", "60"}, {"10", "10,472", "30,472", "52,36"}},
        // A chord of the diameter: a half circle.
        {15, 1, {"10", "20"}, {"180", "31,416", "51,416", "157,08"}},
        {15, 1, {"10", "20,001"}, {}, QStringLiteral("хорда не должна превышать удвоенного радиуса!"), 1},
        {15, 0, {"10", "360"}, {"0", "62,832", "82,832", "314,159"}},
        {15, 0, {"10", "360,5"}, {}, угол, 1},
        {15, 2, {"10", "360,5"}, {}, угол, 1},
        // A full circle has no chord to start from.
        {15, 2, {"10", "360"}, {}, ошибка},
        {15, 2, {"10", "270"}, {"7,071", "*", "*", "*"}},
        // Zeros by a pick in the lists.
        {15, 0, {"10", "0"}, {"0", "0", "20", "0"}},
        {15, 1, {"10", "0"}, {"0", "0", "20", "0"}},
        {15, 2, {"10", "0"}, {}, ошибка},
    });
}
