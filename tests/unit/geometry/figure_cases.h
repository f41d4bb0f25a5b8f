// Cases of the plane figures' compute routines as tables: inputs, the rows
// as the result boxes show them, the message and its focus, the inputs a
// routine writes back. Shared by the tests of every group of figures.
#pragma once

#include "geometry/figure_calc.h"
#include "geometry/figure_text.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

namespace figure_cases {

using namespace figury;

// A text written with a comma, as the current locale writes it.
inline QString вЛокали(const QString& s)
{
    QString t = s;
    return t.replace(QLatin1Char(','), kit::decimalSign());
}

struct Случай {
    int фигура, вариант;
    QStringList входы;
    QStringList ожидаемые;   // shown rows 0.., "*" not checked
    QString сообщение = {};  // expected message, empty: none
    int фокус = -1;          // with a message, −1: one of the given inputs
    int единица = Градусы;
    double знаков = 3;
    double N = 0, m = 0;
    QStringList новыеВходы = {};  // inputs rewritten by the routine, "*" not checked
};

struct Прогон {
    Исход исход;
    QStringList строки;
};

inline Прогон прогнать(const Случай& с, ЗначенияРезультатов& значения)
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

inline void проверить(const std::vector<Случай>& случаи)
{
    for (const Случай& с : случаи) {
        ЗначенияРезультатов значения;
        const Прогон п = прогнать(с, значения);
        const QString где =
            QStringLiteral("figure %1 variant %2 inputs %3").arg(с.фигура).arg(с.вариант).arg(с.входы.join(' '));
        SCOPED_TRACE(где.toStdString());
        EXPECT_TRUE(п.исход.выполнен);
        EXPECT_EQ(текстСообщения(п.исход), с.сообщение);
        // Every refusal names one of the given inputs.
        if (с.сообщение.isEmpty() || с.фокус >= 0) {
            EXPECT_EQ(п.исход.фокус, с.фокус);
        } else {
            EXPECT_GE(п.исход.фокус, 0);
            EXPECT_LT(п.исход.фокус, с.входы.size());
        }
        for (int k = 0; k < числоРезультатов; ++k) {
            if (k < с.ожидаемые.size()) {
                if (с.ожидаемые[k] != QStringLiteral("*")) {
                    EXPECT_EQ(п.строки[k], вЛокали(с.ожидаемые[k])) << "row " << k;
                }
            } else {
                EXPECT_EQ(п.строки[k], QString()) << "row " << k;
            }
        }
        for (int i = 0; i < с.новыеВходы.size(); ++i) {
            if (с.новыеВходы[i] == QStringLiteral("*")) continue;
            ASSERT_TRUE(п.исход.новыеВходы[size_t(i)].has_value()) << "input " << i;
            EXPECT_EQ(kit::formatNumber(*п.исход.новыеВходы[size_t(i)]), вЛокали(с.новыеВходы[i]));
        }
    }
}

inline const QString ошибка = QStringLiteral("ошибка в исходных данных. Уточните их.");

}  // namespace figure_cases
