#include "shell/shared/module1.h"
#include "shell/shared/limits.h"

#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/vb.h"

#include <gtest/gtest.h>

#include <optional>

#include <QSet>

#include <cmath>
#include <iomanip>

using namespace Модуль1;

namespace {

// Sets the number locale for one test and restores it, and captures boxes.
class Module1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sign = kit::decimalSign();
        m_capturing = kit::msgcapture::capturing();
        kit::msgcapture::setCapturing(true);
        kit::msgcapture::clear();
    }
    void TearDown() override
    {
        kit::msgcapture::clear();
        kit::msgcapture::setCapturing(m_capturing);
        kit::setDecimalSign(m_sign);
    }
    static int boxes() { return int(kit::msgcapture::pending().size()); }

private:
    QChar m_sign;
    bool m_capturing = false;
};

const QString kTitle = QStringLiteral("Извините, но ...");

}  // namespace

// ---- ФильтрКлавиш ----

TEST_F(Module1Test, KeyFilterSets)
{
    struct Set {
        const char* name;
        QString chars;
        const char* accepts;  // of the probe characters below
    };
    // Probe characters: digits 0 and 9, comma, point, minus, plus, blank, a, e, E, б.
    const QString probe = QStringLiteral("09,.-+ aeEб");
    const Set sets[] = {
        {"Пусто", НаборПусто, "00000000000"},
        {"Цифры 1234567890", QStringLiteral("1234567890"), "11000000000"},
        {"Цифры и запятая", QStringLiteral("1234567890,"), "11100000000"},
        {"Число", НаборЧисло, "11110000000"},
        {"Число 1234567890,.", QStringLiteral("1234567890,."), "11110000000"},
        {"Число 1234567890.,", QStringLiteral("1234567890.,"), "11110000000"},
        {"Число 0123456789,.", QStringLiteral("0123456789,."), "11110000000"},
        {"ЧислоЗнак", НаборЧислоЗнак, "11111000000"},
        {"ЧислоЗнак -1234567890.,", QStringLiteral("-1234567890.,"), "11111000000"},
    };
    for (const Set& s : sets) {
        for (int i = 0; i < probe.size(); ++i) {
            const int code = probe[i].unicode();
            const int expected = s.accepts[i] == '1' ? code : 0;
            EXPECT_EQ(ФильтрКлавиш(code, s.chars), expected) << s.name << " code " << code;
        }
        // Every digit of a set that takes digits.
        if (s.accepts[0] == '1') {
            for (int d = '0'; d <= '9'; ++d) EXPECT_EQ(ФильтрКлавиш(d, s.chars), d) << s.name;
        }
        // Backspace passes every set, the empty one included; code 0 stays 0.
        EXPECT_EQ(ФильтрКлавиш(8, s.chars), 8) << s.name;
        EXPECT_EQ(ФильтрКлавиш(0, s.chars), 0) << s.name;
        // Enter, Escape, Ctrl+C, Ctrl+V, Ctrl+X are discarded by every set.
        for (int code : {13, 27, 3, 22, 24, 10, 9}) EXPECT_EQ(ФильтрКлавиш(code, s.chars), 0) << s.name << " " << code;
    }
}

TEST_F(Module1Test, KeyFilterLooksOnlyAtTheCharacter)
{
    // A second separator or a minus anywhere passes: the filter keeps no state.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ФильтрКлавиш(',', НаборЧисло), ',');
    EXPECT_EQ(ФильтрКлавиш('.', QStringLiteral("1234567890,")), 0);
    // No case folding, no Cyrillic look-alikes, nothing outside the sets.
    EXPECT_EQ(ФильтрКлавиш(0x0417 /* З */, НаборЧисло), 0);
    EXPECT_EQ(ФильтрКлавиш(0x2212 /* minus sign */, НаборЧислоЗнак), 0);
    EXPECT_EQ(ФильтрКлавиш(0x10000, НаборЧисло), 0);
    EXPECT_EQ(ФильтрКлавиш(-1, НаборЧисло), 0);
}

// ---- ОшибкаВвода ----

TEST_F(Module1Test, InputErrorMessageInBothLocales)
{
    const QString head = QStringLiteral("Уточните исходные данные!\n\rПроверьте также, что для отделения целой части "
                                        "числа от дробной, \n\r");
    struct Case {
        QChar sign;
        QString last;
    } cases[] = {
        {QLatin1Char(','), QStringLiteral("применяете запятую, а не точку!")},
        {QLatin1Char('.'), QStringLiteral("применяете точку, а не запятую!")},
    };
    for (const Case& c : cases) {
        kit::setDecimalSign(c.sign);
        kit::msgcapture::clear();
        ОшибкаВвода();
        ASSERT_EQ(boxes(), 1);
        const auto& m = kit::msgcapture::pending().front();
        EXPECT_EQ(m.title, kTitle);
        EXPECT_EQ(m.style, kit::vbInformation);
        EXPECT_EQ(m.text, head + c.last);
        EXPECT_EQ(m.text.count(QStringLiteral("\n\r")), 2);
        EXPECT_FALSE(m.text.contains(QStringLiteral("\r\n")));
        EXPECT_FALSE(m.text.endsWith(QLatin1Char('\r')) || m.text.endsWith(QLatin1Char('\n')));
    }
}

// ---- ПлотностьМатериала and Материалы59 ----

TEST_F(Module1Test, EveryMaterialNameGivesItsDensity)
{
    ASSERT_EQ(Материалы59.size(), 59u);
    const QStringList names = НазванияМатериалов59();
    ASSERT_EQ(names.size(), 59);
    EXPECT_EQ(names.front(), QStringLiteral("Алюминий"));
    EXPECT_EQ(names.back(), QStringLiteral("Эбонит"));
    EXPECT_EQ(names[ИндексСталиКонструкционной], QStringLiteral("Сталь конструкционная"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 59) << "names must differ";
    for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        for (size_t i = 0; i < Материалы59.size(); ++i)
            EXPECT_EQ(ПлотностьМатериала(names[qsizetype(i)]), Материалы59[i].плотность)
                << names[qsizetype(i)].toStdString();
    }
    EXPECT_EQ(boxes(), 0);
    // Spot checks against the handbooks.
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Сталь конструкционная")), 7.85);
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Алюминий")), 2.7);
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Эбонит")), 1.25);
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Свинец")), 11.34);
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Сталь быстрорежущая Р18")), 8.8);  // as in the grade table
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Паронит")), 2.0);
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Сталь быстрорежущая Р6М5")), 8.1);  // Cyrillic Р and М
    EXPECT_EQ(ПлотностьМатериала(QStringLiteral("Дерево (липа, сосна)")), 0.51);
}

TEST_F(Module1Test, TypedDensityAndFailures)
{
    struct Case {
        QChar sign;
        QString text;
        std::optional<double> density;  // none: the text is no name and no number
    } cases[] = {
        {QLatin1Char(','), QStringLiteral("7,85"), 7.85},
        {QLatin1Char(','), QStringLiteral("7.85"), std::nullopt},
        {QLatin1Char('.'), QStringLiteral("7.85"), 7.85},
        {QLatin1Char('.'), QStringLiteral("7,85"), std::nullopt},
        {QLatin1Char(','), QStringLiteral(""), std::nullopt},
        {QLatin1Char('.'), QStringLiteral(""), std::nullopt},
        {QLatin1Char(','), QStringLiteral("0"), 0},
        {QLatin1Char(','), QStringLiteral("-2,5"), -2.5},
        {QLatin1Char(','), QStringLiteral("сталь конструкционная"), std::nullopt},    // case differs
        {QLatin1Char(','), QStringLiteral(" Алюминий"), std::nullopt},                // blank before
        {QLatin1Char(','), QStringLiteral("Алюминий "), std::nullopt},                // blank after
        {QLatin1Char(','), QStringLiteral("Алюминий1"), std::nullopt},                // digit typed onto it
        {QLatin1Char(','), QStringLiteral("Сталь быстрорежущая P18"), std::nullopt},  // Latin P
        {QLatin1Char(','), QStringLiteral("1,2,3"), std::nullopt},
        {QLatin1Char('.'), QStringLiteral("1e999"), std::nullopt},  // too large
    };
    for (const Case& c : cases) {
        kit::setDecimalSign(c.sign);
        kit::msgcapture::clear();
        EXPECT_EQ(ПлотностьМатериала(c.text), c.density) << c.text.toStdString();
        // The window shows the message, after emptying what needs the density.
        EXPECT_EQ(boxes(), 0) << c.text.toStdString();
    }
}

// ---- МножительОбъема ----

TEST_F(Module1Test, VolumeFactor)
{
    EXPECT_EQ(МножительОбъема(QStringLiteral("мм")), 1e-6);
    EXPECT_EQ(МножительОбъема(QStringLiteral("см")), 1e-3);
    EXPECT_EQ(МножительОбъема(QStringLiteral("дм")), 1.0);
    EXPECT_EQ(МножительОбъема(QStringLiteral("м")), 1000.0);
    for (const char* other : {"", "М", "ММ", "mm", "m", " мм", "км"})
        EXPECT_EQ(МножительОбъема(QString::fromUtf8(other)), 0.0) << other;
    // Volume × factor × density gives kilograms: 1000 cm³ of steel is 7.85 kg.
    EXPECT_NEAR(1000 * МножительОбъема(QStringLiteral("см")) * 7.85, 7.85, 1e-12);
}

// ---- rounding ----

TEST_F(Module1Test, RoundToDecimals)
{
    struct Case {
        double x, k, mirrored, literal;
    } cases[] = {
        {2.5, 0, 3, 3},
        {2.45, 1, 2.5, 2.5},
        {19.625, 2, 19.63, 19.63},
        {0.0049, 2, 0, 0},
        {0.005, 2, 0.01, 0.01},
        {123456.789, 0, 123457, 123457},
        {7.0, 3, 7, 7},
        {-1.24, 1, -1.2, -1.1},
        {-1.25, 1, -1.3, -1.2},
        {-2.5, 0, -3, -2},
        {-0.4, 0, 0, 0},
        {0, 5, 0, 0},
        {1234.5678, -2, 1200, 1200},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ОкруглитьДо(c.x, c.k), c.mirrored) << c.x << " k=" << c.k;
        EXPECT_DOUBLE_EQ(ОкруглитьДоБуквально(c.x, c.k), c.literal) << c.x << " k=" << c.k;
    }
    EXPECT_FALSE(std::signbit(ОкруглитьДо(-0.0001, 2)));
    EXPECT_FALSE(std::signbit(ОкруглитьДоБуквально(-0.0001, 2)));
    // Out of range: the language's overflow.
    try {
        ОкруглитьДо(1e300, 15);
        ADD_FAILURE() << "no error";
    } catch (const kit::RuntimeError& e) {
        EXPECT_EQ(e.number(), kit::ErrOverflow);
    }
}

TEST_F(Module1Test, RoundThroughText)
{
    // 0.1 + 0.2 writes as 0,3: rounding what the box shows gives 0.3 even where
    // rounding the double could not tell.
    EXPECT_EQ(ЧислоКакВТексте(0.1 + 0.2), 0.3);
    // A hair above 1.005 shows as 1,005: a half, away from zero either way.
    const double x = 1.005 + 1e-15;
    EXPECT_EQ(ОкруглитьДо(x, 2), 1.01);
    EXPECT_EQ(ОкруглитьДоПоТексту(x, 2), 1.01);
    for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        EXPECT_EQ(ОкруглитьДоПоТексту(2.0 / 3.0, 4), 0.6667);
        EXPECT_EQ(ЧислоКакВТексте(1.5e15), 1.5e15);
    }
}

TEST_F(Module1Test, RoundBySizeLadders)
{
    struct Case {
        double x;
        double six;    // the batch-mass ladder
        double seven;  // the bolts' and nuts' ladder
    } cases[] = {
        {0.0012345678, 0.00123, 0.001235},
        {0.00999999, 0.01, 0.01},  // five decimals below 0.01
        {0.01, 0.01, 0.01},        // the bound belongs to the coarser step
        {0.0123456, 0.0123, 0.01235},
        {0.123456, 0.123, 0.1235},
        {1.23456, 1.23, 1.235},
        {12.3456, 12.3, 12.35},
        {99.96, 100, 99.96},
        {123.456, 123, 123.5},
        {999.96, 1000, 1000},
        {1234.5, 1235, 1235},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(c.x), c.six) << c.x;
        EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(c.x, ЛестницаМассыПартии7), c.seven) << c.x;
    }
    EXPECT_EQ(ЛестницаМассыПартии.знаковДля(0.0099), 5);
    EXPECT_EQ(ЛестницаМассыПартии.знаковДля(0.01), 4);
    EXPECT_EQ(ЛестницаМассыПартии.знаковДля(99.9), 1);
    EXPECT_EQ(ЛестницаМассыПартии.знаковДля(100), 0);
    EXPECT_EQ(ЛестницаМассыПартии7.знаковДля(999.9), 1);
    EXPECT_EQ(ЛестницаМассыПартии7.знаковДля(1000), 0);
    // A window's own ladder whose bounds belong to the finer step.
    const ЛестницаОкругления own{{{0.01, 4}, {1, 3}, {100, 2}, {10000, 1}}, 0, true};
    EXPECT_EQ(own.знаковДля(0.01), 4);
    EXPECT_EQ(own.знаковДля(100), 2);
    EXPECT_EQ(own.знаковДля(100.0001), 1);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(10000.4, own), 10000);
    // Negative values take the formula as it stands (a ladder whose first step
    // sends them to whole numbers: −2.7 gives Fix(−2.2) = −2).
    const ЛестницаОкругления signedLadder{{{0, 0}, {1, 3}, {10, 2}, {100, 1}}, 0, false};
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(-0.4, signedLadder), 0);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(-2.7, signedLadder), -2);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(0.0494, signedLadder), 0.049);
    // A hair above 1,005 shows as 1,005: a half either way.
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличине(1.005 + 1e-15), 1.01);
    EXPECT_DOUBLE_EQ(ОкруглитьПоВеличинеПоТексту(1.005 + 1e-15), 1.01);
}

// A half is the half the box shows: the double nearest to 1,005 lies just
// below it, yet 1,005 rounds as every other half does. Only such halves
// round otherwise than Fix(x·10^k + 0.5) of the double would.
TEST_F(Module1Test, HalvesAsTheTextShowsThem)
{
    struct Case {
        double x, k, mirrored, literal;
    } cases[] = {
        {1.005, 2, 1.01, 1.01},
        {1.015, 2, 1.02, 1.02},
        {1.025, 2, 1.03, 1.03},
        {2.675, 2, 2.68, 2.68},
        {0.285, 2, 0.29, 0.29},
        {8.325, 2, 8.33, 8.33},
        {1.45, 1, 1.5, 1.5},
        {0.001235, 5, 0.00124, 0.00124},
        {1004.5, 0, 1005, 1005},
        // Negatives: mirrored, or Fix(t + 0.5) on the shown t = x·10^k.
        {-1.005, 2, -1.01, -1},
        {-1.015, 2, -1.02, -1.01},
        {-0.285, 2, -0.29, -0.28},
        {-0.5, 0, -1, 0},
        {-1.2, 1, -1.2, -1.1},
        // Just short of a half stays short.
        {1.0049999999999, 2, 1, 1},
        {-1.0049999999999, 2, -1, -0.99},
        {0.28499999999999, 2, 0.28, 0.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.x << " k=" << c.k);
        EXPECT_EQ(ОкруглитьДо(c.x, c.k), c.mirrored);
        EXPECT_EQ(ОкруглитьДоБуквально(c.x, c.k), c.literal);
        for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
            kit::setDecimalSign(sign);
            EXPECT_EQ(ОкруглитьДоПоТексту(c.x, c.k), c.mirrored);
        }
    }
    // The ladders round by the same rule.
    EXPECT_EQ(ОкруглитьПоВеличине(1.005), 1.01);
    EXPECT_EQ(ОкруглитьПоВеличине(8.325), 8.33);
    EXPECT_EQ(ОкруглитьПоВеличинеПоТексту(1.005), 1.01);
    EXPECT_EQ(ОкруглитьПоВеличине(10.045, ЛестницаМассыПартии7), 10.05);
    EXPECT_EQ(ОкруглитьПоВеличине(0.0285, ЛестницаЗаклепок), 0.029);
    // A decimals count that is no whole number keeps the formula.
    EXPECT_DOUBLE_EQ(ОкруглитьДо(2.5, 0.5), kit::Fix(2.5 * std::sqrt(10.0) + 0.5) / std::sqrt(10.0));
}

// A bound a refusal names is a figure that works: the least of three
// decimals at or above a lower bound, the most at or below an upper one;
// a bound a hair of rounding off such a figure is that figure.
TEST(Limits, ABoundIsNamedOnTheSideThatWorks)
{
    struct Случай {
        double предел;
        double вверх, вниз;
    };
    const Случай случаи[] = {
        {std::sqrt(2.0), 1.415, 1.414},          // 1,41421…
        {1.8660254037844386, 1.867, 1.866},      // the fillet's bound
        {86.60254037844386, 86.603, 86.602},     // 100 · cos 30°
        {5 * std::cos(M_PI / 3), 2.5, 2.5},      // 2,5000000000000004
        {0.0025, 0.003, 0.002},                  // a half, its double below it
        {4.0, 4.0, 4.0},
        {0.0004, 0.001, 0.0},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.предел);
        EXPECT_DOUBLE_EQ(shared::граница(с.предел, shared::вверх), с.вверх);
        EXPECT_DOUBLE_EQ(shared::граница(с.предел, shared::вниз), с.вниз);
        EXPECT_GE(shared::граница(с.предел, shared::вверх), с.предел - 1e-12);
        EXPECT_LE(shared::граница(с.предел, shared::вниз), с.предел + 1e-12);
    }
    EXPECT_DOUBLE_EQ(shared::граница(1.2345, shared::вверх, 2), 1.24);
    EXPECT_DOUBLE_EQ(shared::граница(1.2399, shared::вниз, 2), 1.23);
}

// A limit in a refusal's words: a strict one that the figure is itself says
// "более" or "менее" (6,3 / 3 is that 2,1 three times which is not below
// 6,3 as a double); past it, or for a limit that may be met, "не менее" or
// "не более"; a tiny one keeps four significant digits, a count whole.
TEST_F(Module1Test, ALimitIsNamedInWordsThatHold)
{
    kit::setDecimalSign(u',');
    struct Случай {
        double предел;
        shared::Сторона сторона;
        bool строго;
        int знаков;
        const char16_t* слова;
    };
    const Случай случаи[] = {
        {6.0 / 3, shared::вниз, true, 3, u"менее 2"},
        {6.3 / 3, shared::вниз, true, 3, u"менее 2,1"},
        {3 * 2.1, shared::вверх, true, 3, u"более 6,3"},
        {10.001 / 2, shared::вниз, true, 3, u"не более 5"},
        {10.001 / 3, shared::вниз, true, 3, u"не более 3,333"},
        {86.60254037844386, shared::вниз, false, 3, u"не более 86,602"},
        {99.99977, shared::вверх, false, 3, u"не менее 100"},
        {0.00005, shared::вниз, true, 3, u"менее 0,00005"},
        {0.000123456, shared::вверх, false, 3, u"не менее 0,0001235"},
        {60.000314, shared::вниз, false, 4, u"не более 60,0003"},
        {2.5, shared::вниз, false, 0, u"не более 2"},
        {1.0000000000000002, shared::вверх, false, 0, u"не менее 1"},
        {12345.6789, shared::вверх, false, 3, u"не менее 12345,679"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.предел);
        EXPECT_EQ(ПределСловами(с.предел, с.сторона, с.строго, с.знаков), QString::fromUtf16(с.слова));
    }
    kit::setDecimalSign(u'.');
    EXPECT_EQ(ПределСловами(6.3 / 3, shared::вниз, true), QStringLiteral("менее 2.1"));
}
