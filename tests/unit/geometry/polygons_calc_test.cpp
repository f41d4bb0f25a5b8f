// Equilateral triangle and regular pentagon, hexagon and octagon: worked
// examples per variant, the closing check, the error exit and what PPSS hands
// on (three decimals unless a case says otherwise).
#include "figure_cases.h"

#include <gtest/gtest.h>

using namespace figury;

using namespace figure_cases;

TEST(PolygonsCalc, EquilateralTriangleEveryVariant)
{
    проверить({
        {21, 0, {"1"}, {"0,866", "0,289", "0,577", "3", "0,433"}},
        {21, 1, {"1"}, {"1,155", "0,333", "0,667", "3,464", "0,577"}},
        {21, 2, {"1"}, {"3,464", "3", "2", "10,392", "5,196"}},
        {21, 3, {"1"}, {"1,732", "1,5", "0,5", "5,196", "1,299"}},
        {21, 4, {"3"}, {"1", "0,866", "0,289", "0,577", "0,433"}},
        {21, 5, {"1"}, {"1,52", "1,316", "0,439", "0,877", "4,559"}},
        {21, 0, {"1"}, {"0,86603", "0,28868", "0,57735", "3", "0,43301"}, {}, -1, Градусы, 5},
        {21, 0, {"10"}, {"9", "3", "6", "30", "43"}, {}, -1, Градусы, 0},
        {21,
         0,
         {"1"},
         {"0,866025403784", "0,288675134595", "0,57735026919", "3", "0,433012701892"},
         {},
         -1,
         Градусы,
         12},
    });
}

TEST(PolygonsCalc, EquilateralTriangleClosingCheckInEveryUnit)
{
    // Rows that round to 0 are refused also under degrees, minutes and seconds.
    for (int единица : {Градусы, Радианы, ГрадусыМинутыСекунды})
        проверить({
            {21, 4, {"0,001"}, {}, ошибка, -1, единица},
            {21, 0, {"0"}, {}, ошибка, -1, единица},
        });
    // An empty or foreign input reached by a list pick ends in the error exit.
    проверить({
        {21, 0, {"x"}, {}, ошибка},
        {21, 5, {"-1"}, {}, ошибка},
    });
}

TEST(PolygonsCalc, RegularPolygonsEveryVariant)
{
    проверить({
        {30, 0, {"10"}, {"13,764", "17,013", "50", "172,048", "16,18"}},
        {31, 0, {"10"}, {"17,321", "20", "60", "259,808", "17,321", "20"}},
        {32, 0, {"10"}, {"24,142", "26,131", "80", "482,843", "18,478", "24,142", "26,131"}},
        {31, 4, {"100"}, {"6,204", "10,746", "12,408", "37,224", "10,746", "12,408"}},
        {30, 3, {"50"}, {"10", "13,764", "17,013", "172,048", "16,18"}},
        {31, 2, {"10"}, {"5", "8,66", "30", "64,952", "8,66", "10"}},
        {31, 1, {"17,32050807568877"}, {"10", "20", "60", "259,808", "17,321", "20"}},
        {32, 1, {"24,142135623731"}, {"10", "26,131", "80", "482,843", "18,478", "24,142", "26,131"}},
        {31, 0, {"10"}, {"17", "20", "60", "260", "17", "20"}, {}, -1, Градусы, 0},
    });
}

TEST(PolygonsCalc, RegularPolygonsHaveNoClosingCheck)
{
    // A zero reached by a list pick shows zeros; an empty or foreign input,
    // or a negative area, ends in the error exit.
    проверить({
        {30, 0, {"0"}, {"*", "*", "0", "0", "0"}},
        {32, 3, {"0"}, {"0", "0", "0", "0", "0", "0", "0"}},
        {31, 0, {"x"}, {}, ошибка},
        {31, 4, {"-100"}, {}, ошибка},
    });
}

TEST(PolygonsCalc, HandOverTakesTheGivenPerimeterOrAreaAsTyped)
{
    struct Передача {
        int фигура, вариант;
        QString вход, периметр, площадь;
    };
    const std::vector<Передача> случаи{
        {21, 0, "1", "3", "0,433012701892"},   {21, 4, "3,0", "3,0", "0,433012701892"},
        {21, 5, "1", "4,559014113909", "1"},   {30, 3, "50", "50", "172,047740058"},
        {31, 4, "100", "37,224194364", "100"}, {32, 0, "10", "80", "482,8427124746"},
    };
    for (const Передача& с : случаи) {
        SCOPED_TRACE(QStringLiteral("figure %1 variant %2").arg(с.фигура).arg(с.вариант).toStdString());
        ЗначенияРезультатов значения;
        прогнать({с.фигура, с.вариант, {с.вход}, {}}, значения);
        const auto п = PPSS(с.фигура, с.вариант, значения, {вЛокали(с.вход), {}, {}, {}});
        ASSERT_TRUE(п.has_value());
        // Unrounded values: compare their leading digits.
        EXPECT_TRUE(п->периметр.startsWith(вЛокали(с.периметр))) << п->периметр.toStdString();
        EXPECT_TRUE(п->площадь.startsWith(вЛокали(с.площадь))) << п->площадь.toStdString();
    }
}
