#include "kit/numtext.h"
#include "error_of.h"
#include "kit/decimal_steps.h"
#include "kit/vb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct SignGuard {
    QChar saved = kit::decimalSign();
    ~SignGuard() { kit::setDecimalSign(saved); }
};

struct FormatCase {
    double value;
    const char* comma;
};

TEST(NumberText, FifteenSignificantDigitsAndTheExponentFormBelow1EMinus6AndFrom1E15)
{
    SignGuard g;
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1,23456789012346E+15"},
        {-1.5e20, "-1,5E+20"},
        {0.000036, "0,000036"},
        {0.000001, "0,000001"},
        {0.0000001, "1E-07"},
        {1.25e-10, "1,25E-10"},
        {1e100, "1E+100"},
        {25.4, "25,4"},
        {3.14159265358979, "3,14159265358979"},
        {100, "100"},
        {1e14, "100000000000000"},
    };
    for (const auto& c : cases) {
        kit::setDecimalSign(QLatin1Char(','));
        EXPECT_EQ(kit::formatNumber(c.value), QString::fromUtf8(c.comma)) << c.value;
        kit::setDecimalSign(QLatin1Char('.'));
        EXPECT_EQ(kit::formatNumber(c.value), QString::fromUtf8(c.comma).replace(QLatin1Char(','), QLatin1Char('.')))
            << c.value;
    }
}

TEST(NumberText, NonFiniteIsAnOverflow)
{
    try {
        kit::formatNumber(1.0 / 0.0 * 1);
        FAIL();
    } catch (const kit::RuntimeError& e) {
        EXPECT_EQ(e.number(), kit::ErrOverflow);
    }
}

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(NumberText, ReadsOnlyTheLocalesSign)
{
    SignGuard g;
    const ParseCase comma[] = {
        {"12", true, 12},        {"  12  ", true, 12},
        {"-3,5", true, -3.5},    {"7,", true, 7},
        {",5", true, 0.5},       {"1E3", true, 1000},
        {"1,5e-2", true, 0.015}, {"-0", true, 0},
        {"", false, 0},          {"-", false, 0},
        {",", false, 0},         {"1.5", false, 0},
        {"1,2,3", false, 0},     {"abc", false, 0},
        {"1 000", false, 0},     {"1e", false, 0},
        {"1e999", false, 0},     {"+5", false, 0},
        {"--5", false, 0},       {"5-", false, 0},
        {"1e-999", true, 0},     {"-1e-999", true, 0},
        {"0,001e-320", true, 0}, {"0e99999999999", true, 0},
        {"1000e306", false, 0},  {"0,0001e310", true, 1e306},
    };
    kit::setDecimalSign(QLatin1Char(','));
    for (const auto& c : comma) {
        double v = -1;
        EXPECT_EQ(kit::tryParseNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    kit::setDecimalSign(QLatin1Char('.'));
    for (const auto& c : comma) {
        QString t = QString::fromUtf8(c.text);
        // The same cases with the signs swapped hold under a point locale.
        for (QChar& ch : t) {
            if (ch == QLatin1Char(',')) ch = QLatin1Char('.');
            else if (ch == QLatin1Char('.')) ch = QLatin1Char(',');
        }
        double v = -1;
        EXPECT_EQ(kit::tryParseNumber(t, &v), c.ok) << qPrintable(t);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << qPrintable(t);
        }
    }
}

TEST(NumberText, FailedReadIsTypeMismatch)
{
    SignGuard g;
    kit::setDecimalSign(QLatin1Char(','));
    try {
        kit::parseNumber(QStringLiteral("1.5"));
        FAIL();
    } catch (const kit::RuntimeError& e) {
        EXPECT_EQ(e.number(), kit::ErrTypeMismatch);
    }
}

// Beyond a double's range a text is refused when its first significant digit
// stands too high, and reads as nought when it stands too low, wherever the
// decimal sign and the exponent put it.
TEST(NumberText, OutOfRangeIsRefusedAboveAndNoughtBelow)
{
    SignGuard g;
    kit::setDecimalSign(QLatin1Char(','));
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    for (const Case& c : std::initializer_list<Case>{{"2E+308", std::nullopt},
                                                     {"0,002E+311", std::nullopt},
                                                     {"0,0001E+309", 1e305},
                                                     {"000123E+307", std::nullopt},
                                                     {"1E-400", 0.0},
                                                     {"12345E-324", 1.2345e-320},
                                                     {"100000E-330", 0.0},
                                                     {"-0,001E-330", 0.0},
                                                     {"1E+0000000000000000000000000000000000005", 1e5},
                                                     {"1E+99999999999", std::nullopt},
                                                     {"1E-99999999999", 0.0}}) {
        double v = -1;
        EXPECT_EQ(kit::tryParseNumber(QString::fromUtf8(c.text), &v), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(v, *c.value) << c.text;
        }
    }
}

// A table text reads with the comma whatever the locale; one that names no
// number reads as none through tableNumberIn, without a run-time error.
TEST(NumberText, TableTextsAlwaysUseTheComma)
{
    SignGuard g;
    for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        EXPECT_DOUBLE_EQ(kit::parseTableNumber(QStringLiteral("7,85")), 7.85);
        EXPECT_THROW(kit::parseTableNumber(QStringLiteral("7.85")), kit::RuntimeError);
        EXPECT_EQ(kit::formatNumberComma(2.75), QStringLiteral("2,75"));
        EXPECT_EQ(kit::tableNumberIn(QStringLiteral("12,5")), 12.5);
        EXPECT_EQ(kit::tableNumberIn(QStringLiteral("12.5")), std::nullopt);
        EXPECT_EQ(kit::tableNumberIn(QStringLiteral("")), std::nullopt);
        EXPECT_EQ(kit::tableNumberIn(QStringLiteral("М10")), std::nullopt);
    }
}

TEST(NumberText, ToLocaleSignTurnsTheOtherSign)
{
    SignGuard g;
    kit::setDecimalSign(QLatin1Char(','));
    EXPECT_EQ(kit::toLocaleSign(QStringLiteral("1.5+2,5")), QStringLiteral("1,5+2,5"));
    kit::setDecimalSign(QLatin1Char('.'));
    EXPECT_EQ(kit::toLocaleSign(QStringLiteral("1.5+2,5")), QStringLiteral("1.5+2.5"));
}

TEST(NumberText, RoundTripsFifteenDigits)
{
    SignGuard g;
    for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
        kit::setDecimalSign(sign);
        for (double v : {0.1, 123.456, -98765.4321, 1e-5, 6.02214076e23, 7.85 * 1.08}) {
            const double back = kit::parseNumber(kit::formatNumber(v));
            EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << v;
        }
    }
}

}  // namespace

namespace {

// Sets a variable for one scope (an empty value unsets it).
struct EnvGuard {
    QByteArray name, saved;
    bool had;
    EnvGuard(const char* n, const char* value) : name(n), saved(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        if (*value) qputenv(n, value);
        else qunsetenv(n);
    }
    ~EnvGuard()
    {
        if (had) qputenv(name.constData(), saved);
        else qunsetenv(name.constData());
    }
};

struct CLocaleGuard {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    ~CLocaleGuard() { std::setlocale(LC_ALL, saved.c_str()); }
};

}  // namespace

TEST(NumberText, SignFromTheEnvironmentAsTheCLibraryPicksIt)
{
    struct Case {
        const char *all, *numeric, *lang;
        char sign;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "", "", ','},
        {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", ','},
        {"", "en_US.UTF-8", "ru_RU.UTF-8", '.'},
        {"", "", "ru_RU.UTF-8", ','},
        {"", "", "de_DE.UTF-8", ','},
        {"", "", "C.UTF-8", '.'},
        {"", "", "", '.'},
        {"C", "", "ru_RU.UTF-8", '.'},
    };
    for (const auto& c : cases) {
        EnvGuard a("LC_ALL", c.all), n("LC_NUMERIC", c.numeric), l("LANG", c.lang);
        EXPECT_EQ(kit::decimalSignOfEnvironment(), QLatin1Char(c.sign)) << c.all << " " << c.numeric << " " << c.lang;
    }
}

// ctest starts this binary in a user's locale and says which sign that is:
// the program must pick it up, and the C library must really be in that
// locale, or the tests would not meet what a user's system does.
TEST(NumberText, StartedInTheUsersLocale)
{
    const QByteArray expected = qgetenv("TORVIN_EXPECT_SIGN");
    if (expected.isEmpty()) GTEST_SKIP() << "started outside ctest";
    EXPECT_EQ(kit::decimalSignOfEnvironment(), QLatin1Char(expected[0]));
    const char* point = std::localeconv()->decimal_point;
    EXPECT_EQ(std::string(point), std::string(1, expected[0]))
        << "the C library is not in the user's locale: generate ru_RU.UTF-8 and en_US.UTF-8 (scripts/bootstrap.sh)";
}

TEST(NumberText, TheSameTextsWhateverTheCLibrarysLocale)
{
    SignGuard g;
    CLocaleGuard cg;
    const double values[] = {0, 1, -2.5, 1.0 / 3, 1e15, 1234567890123456.0, 0.000036, 1.25e-10, 706.5, 176.625, 2.25};
    const char* texts[] = {"1,5", "-3,25e2", "0,000001", "12", "2,5", "7,065E+2"};
    auto collect = [&] {
        std::vector<QString> w;
        std::vector<double> p;
        for (QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
            kit::setDecimalSign(sign);
            for (double v : values) w.push_back(kit::formatNumber(v));
            for (const char* t : texts) {
                QString s = QString::fromLatin1(t);
                if (sign == QLatin1Char('.')) s.replace(QLatin1Char(','), QLatin1Char('.'));
                p.push_back(kit::parseNumber(s));
            }
            p.push_back(kit::parseTableNumber(QStringLiteral("7,85")));
            w.push_back(kit::formatNumberComma(7.85));
        }
        return std::make_pair(w, p);
    };
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    const auto reference = collect();
    for (const char* name : {"ru_RU.UTF-8", "en_US.UTF-8"}) {
        ASSERT_TRUE(std::setlocale(LC_ALL, name)) << name << " is not generated (scripts/bootstrap.sh generates it)";
        const auto got = collect();
        EXPECT_EQ(got.first, reference.first) << name;
        EXPECT_EQ(got.second, reference.second) << name;
    }
}

TEST(NumberText, SetSystemLocaleSetsTheProcessAndTheSign)
{
    SignGuard g;
    CLocaleGuard cg;
    EnvGuard a("LC_ALL", "");
    EXPECT_TRUE(kit::setSystemLocale(QStringLiteral("ru_RU.UTF-8")));
    EXPECT_EQ(kit::decimalSign(), QLatin1Char(','));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(qgetenv("LC_ALL"), QByteArray("ru_RU.UTF-8"));
    EXPECT_TRUE(kit::setSystemLocale(QStringLiteral("en_US.UTF-8")));
    EXPECT_EQ(kit::decimalSign(), QLatin1Char('.'));
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

struct PictureCase {
    double value;
    const char* picture;
    const char* comma;  // the text under a comma locale
};

// Rounding to places decides a half on the digits the text shows, and only
// a half differs from rounding the double; the cheap way for the others must
// agree with the digits everywhere.
TEST(NumberText, RoundsTheDecimalTheTextShows)
{
    struct Case {
        double value;
        int places;
        double steps;
    };
    const Case cases[] = {
        {1.005, 2, 101},  // the double lies below 1,005
        {-1.005, 2, -101},
        {0.285, 2, 29},
        {2.675, 2, 268},
        {4.7625, 3, 4763},
        {1.0049999999999, 2, 100},
        {0.5, 0, 1},
        {0.49999999999999994, 0, 1},  // shows as 0,5
        {0.4999999999999, 0, 0},
        {12350, -2, 124},
        {12349.999, -2, 123},
        {0.05, -1, 0},
        {5, -1, 1},
        {7.0, 0, 7},
        {1e-20, 2, 0},
        {0.000123, 6, 123},
        {123456789012345, 2, 12345678901234500},
        {1.5e300, -300, 2},
        {0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::decimalSteps(c.value, c.places), c.steps) << c.value << " at " << c.places;
    // The doubles next to a half on either side show the half too and round
    // up, whichever side of it they lie (the cheap way must not decide on
    // the double there).
    for (int places : {-2, 0, 1, 2, 3, 6}) {
        for (int m = 0; m < 20000; m += 7) {
            const double half = places < 0 ? (m + 0.5) * std::pow(10.0, -places) : (m + 0.5) / std::pow(10.0, places);
            double x = std::nextafter(half, 0.0);
            for (int i = 0; i < 3; ++i, x = std::nextafter(x, 1e300)) {
                ASSERT_EQ(kit::formatNumberComma(x), kit::formatNumberComma(half));
                EXPECT_EQ(kit::decimalSteps(x, places), m + 1) << half << " at " << places;
                EXPECT_EQ(kit::decimalSteps(-x, places), -(m + 1)) << half << " at " << places;
            }
        }
    }
}

TEST(NumberText, AsWrittenAndExponentTexts)
{
    EXPECT_EQ(kit::asWritten(30.000000000000004), 30.0);
    EXPECT_EQ(kit::asWritten(0.1 + 0.2), 0.3);
    EXPECT_EQ(kit::asWritten(-44.99999999999999), -45.0);
    EXPECT_EQ(kit::asWritten(1.0 / 3), 0.333333333333333);
    EXPECT_EQ(kit::asWritten(0), 0.0);
    for (const char* t : {"1E+16", "1,23456789123457E+15", "1E-07", "2e5"})
        EXPECT_TRUE(kit::hasExponent(QString::fromLatin1(t))) << t;
    for (const char* t : {"0", "123456789123456", "0,0000001", "", "-"})
        EXPECT_FALSE(kit::hasExponent(QString::fromLatin1(t))) << t;
}

// A digit typed onto an entry: the text written back as formatNumber has it,
// except a small number that its typed digits already hold.
TEST(NumberText, EnteredTextKeepsASmallNumberAsTyped)
{
    SignGuard g;
    struct Case {
        const char* typed;
        const char* shown;  // comma forms
    };
    const Case cases[] = {
        {"0,0000001", "0,0000001"},  // formatNumber writes 1E-07
        {"0,00000015", "0,00000015"},
        {"-0,00000015", "-0,00000015"},
        {"0,000000000000000000001", "0,000000000000000000001"},
        {"0,000000123456789012345", "0,000000123456789012345"},  // 15 significant digits
        {"0,0000001234567890123456", "1,23456789012346E-07"},    // 16: the exponent form, as a long whole number
        {"0,0000015", "0,0000015"},
        {"07", "7"},  // the others as written back
        {"0,50", "0,5"},
        {"-0,52", "-0,52"},
        {"123456789123456", "123456789123456"},
        {"1234567891234566", "1,23456789123457E+15"},
        {"10000000000000001", "1E+16"},
    };
    for (const Case& c : cases) {
        for (const QChar sign : {QLatin1Char(','), QLatin1Char('.')}) {
            kit::setDecimalSign(sign);
            const auto inLocale = [sign](const char* t) {
                return QString::fromUtf8(t).replace(QLatin1Char(','), sign);
            };
            const QString shown = kit::enteredNumberText(inLocale(c.typed));
            EXPECT_EQ(shown, inLocale(c.shown)) << c.typed;
            // What shows reads as the number typed.
            EXPECT_EQ(kit::parseNumber(shown), kit::asWritten(kit::parseNumber(inLocale(c.typed)))) << c.typed;
        }
    }
    kit::setDecimalSign(QLatin1Char(','));
    EXPECT_EQ(errorOf([] { kit::enteredNumberText(QStringLiteral("0.0000001")); }), kit::ErrTypeMismatch);
}

TEST(NumberText, FormatsByPicture)
{
    SignGuard g;
    const PictureCase cases[] = {
        // a blank before the last three digit places, standing alone too
        {52, "# ##0", " 52"},
        {5.75, "# ##0", " 6"},
        {2, "# ##0", " 2"},
        {0.4, "# ##0", " 0"},
        {999.5, "# ##0", "1 000"},
        {3202, "# ##0", "3 202"},
        {12345, "# ##0", "12 345"},
        {1234567, "# ##0", "1234 567"},
        // whole numbers, nothing for zero
        {100, "#", "100"},
        {0, "#", ""},
        {0.4999, "#", ""},
        {0.5, "#", "1"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {-0.4, "#", ""},
        {1e20, "#", "100000000000000000000"},
        // at most three decimals, the sign kept after a whole value
        {1.2, "#0.###", "1,2"},
        {3, "#0.###", "3,"},
        {0, "#0.###", "0,"},
        {0.0005, "#0.###", "0,001"},
        {0.00049, "#0.###", "0,"},
        {1.23456, "#0.###", "1,235"},
        {2.675, "#0.###", "2,675"},
        {1.0005, "#0.###", "1,001"},
        {9.9996, "#0.###", "10,"},
        {0.1 + 0.2, "#0.###", "0,3"},
        {12.5, "0.00", "12,50"},
        // every zero of the picture filled, for zero and whole values too
        {0, "0.000", "0,000"},
        {60, "0.000", "60,000"},
        {-42.4264, "0.000", "-42,426"},
        {-0.0001, "0.000", "0,000"},
        {1e20, "0.00", "100000000000000000000,00"},
    };
    for (const auto& c : cases) {
        kit::setDecimalSign(QLatin1Char(','));
        EXPECT_EQ(kit::formatPicture(c.value, QString::fromLatin1(c.picture)), QString::fromUtf8(c.comma))
            << c.value << " " << c.picture;
        kit::setDecimalSign(QLatin1Char('.'));
        EXPECT_EQ(kit::formatPicture(c.value, QString::fromLatin1(c.picture)),
                  QString::fromUtf8(c.comma).replace(QLatin1Char(','), QLatin1Char('.')))
            << c.value << " " << c.picture;
    }
    EXPECT_EQ(errorOf([] { kit::formatPicture(std::nan(""), QStringLiteral("#")); }), kit::ErrOverflow);
}


namespace {
// Two figures side by side: rounded alike, with as many decimals as it takes
// to tell different ones apart or to show one that is not nought.
TEST(NumberText, TwoFiguresApartNeverShowAsOne)
{
    const SignGuard guard;
    kit::setDecimalSign(QLatin1Char(','));
    const struct {
        double a, b;
        int decimals;
        const char *ta, *tb;
    } cases[] = {
        {49.99994, 50, 2, "49,9999", "50"},
        {50, 50, 2, "50", "50"},
        {129.4846, 111, 2, "129,48", "111"},
        {24.9967, 25, 2, "24,997", "25"},
        {0.001, 0.003, 2, "0,001", "0,003"},
        {20.0000000001, 20, 2, "20,0000000001", "20"},
        {61.0533, 61.08, 2, "61,05", "61,08"},
        {1e-20, 0, 2, "1E-20", "0"},
    };
    for (const auto& c : cases) {
        const auto [ta, tb] = kit::formatApart(c.a, c.b, c.decimals);
        EXPECT_EQ(ta, QString::fromUtf8(c.ta)) << c.a << " " << c.b;
        EXPECT_EQ(tb, QString::fromUtf8(c.tb)) << c.a << " " << c.b;
    }
}
}  // namespace

namespace {
// An exact value as its fraction in lowest terms ("-11/8", "3").
std::string exactText(const kit::Rational& r) { return r.get_str(); }

// The exact value of an amount, or "" for a text it refuses.
std::string exactOf(const char* text)
{
    try {
        return exactText(kit::parseAmount(QString::fromUtf8(text)));
    } catch (const kit::RuntimeError&) {
        return "";
    }
}

// An amount reads a number as parseNumber does, and fractions and mixed
// numbers besides, exactly.
TEST(NumberText, AnAmountReadsFractionsAndMixedNumbersExactly)
{
    const SignGuard guard;
    kit::setDecimalSign(QLatin1Char(','));
    struct Case {
        const char* text;
        const char* value;  // the exact fraction, or "" for a refusal
    };
    const Case cases[] = {
        {"3/8", "3/8"},
        {"1 3/8", "11/8"},
        {"1-3/8", "11/8"},
        {" 1  3/8 ", "11/8"},
        {"-1 3/8", "-11/8"},
        {"-1-3/8", "-11/8"},
        {"-3/8", "-3/8"},
        {"9/8", "9/8"},
        {"6/8", "3/4"},
        {"0/8", "0"},
        {"-0/8", "0"},
        {"1/3", "1/3"},
        {"2 0/5", "2"},
        // a leading nought is no octal number
        {"010/8", "5/4"},
        {"1 08/09", "17/9"},
        {"007", "7"},
        {"0,08", "2/25"},
        // decimals, exactly as typed, not the double nearest to them
        {"0,1", "1/10"},
        {"123456789012345678", "123456789012345678"},
        {"-1,5E+3", "-1500"},
        {",5", "1/2"},
        {"1 000", "1000"},
        {"12 345,5", "24691/2"},
        {"2,5E-20", "1/40000000000000000000"},
        // what does not read
        {"3//8", ""},
        {"3/0", ""},
        {"1 3", ""},
        {"1 9/8", ""},
        {"1 8/8", ""},
        {"3/8/2", ""},
        {"1,5/2", ""},
        {"1/2,5", ""},
        {"3 /8", ""},
        {"3/ 8", ""},
        {"1 - 3/8", ""},
        {"1--3/8", ""},
        {"--3/8", ""},
        {"/8", ""},
        {"3/", ""},
        {"1 ", "1"},
        {"1 -3/8", ""},
        {"1e2/3", ""},
        {"1.5", ""},
        {"", ""},
        {"١/٢", ""},  // digits of another script
    };
    for (const Case& c : cases) EXPECT_EQ(exactOf(c.text), c.value) << c.text;
    // A refused text is named to the dialogue, as parseNumber names it.
    (void)kit::takeUnreadText();
    EXPECT_EQ(errorOf([] { kit::parseAmount(QStringLiteral("3//8")); }), kit::ErrTypeMismatch);
    EXPECT_EQ(kit::takeUnreadText(), QStringLiteral("3//8"));
    // In the point locale only the decimal sign changes.
    kit::setDecimalSign(QLatin1Char('.'));
    EXPECT_EQ(exactOf("1.5"), "3/2");
    EXPECT_EQ(exactOf("1 3/8"), "11/8");
    EXPECT_EQ(exactOf("1,5"), "");
}

// The same texts as parseNumber: whatever it reads, the exact read is the
// number whose nearest double parseNumber gives; whatever it refuses, so
// does the exact read.
TEST(NumberText, TheExactReadTakesWhatTheNumberReadTakes)
{
    const SignGuard guard;
    kit::setDecimalSign(QLatin1Char(','));
    for (const char* text : {"0",      "-0",     "1",      "0,1",      "2,675", "1E+308", "1,7976931348623157E+308",
                             "2E+308", "1E-320", "1E-400", "-12,5e-3", "007",   "1,",     ",",
                             "-",      "1E",     "1e+",    " 4 ",      "1 000", "3/8",    "0x10"}) {
        const QString t = QString::fromUtf8(text);
        double v = 0;
        const bool reads = kit::tryParseNumber(t, &v);
        try {
            const kit::Rational r = kit::parseExactNumber(t);
            EXPECT_TRUE(reads) << text;
            EXPECT_EQ(kit::toDouble(r), v) << text;
        } catch (const kit::RuntimeError& e) {
            EXPECT_FALSE(reads) << text;
            EXPECT_EQ(e.number(), kit::ErrTypeMismatch) << text;
        }
    }
    EXPECT_EQ(exactText(kit::parseExactNumber(QStringLiteral("0,1"))), "1/10");
}

// An exact value is written as formatNumber writes a double, rounded once.
TEST(NumberText, AnExactValueIsWrittenInTheNumbersOwnForm)
{
    const SignGuard guard;
    kit::setDecimalSign(QLatin1Char(','));
    const auto exact = [](const char* text) { return kit::formatExact(kit::parseAmount(QString::fromUtf8(text))); };
    // Where the double is the number itself, both write the same text.
    for (double v : {0.0, 1.0, -2.5, 0.375, 1e15, 1.5e15, 123456789012345.0, 1e-6, 1.5e-7, 1e-7, 1e300, -1e-300,
                     0.000001, 9.5367431640625e-7})
        EXPECT_EQ(kit::formatExact(kit::parseExactNumber(kit::formatNumber(v))), kit::formatNumber(v)) << v;
    EXPECT_EQ(exact("1/3"), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(exact("2/3"), QStringLiteral("0,666666666666667"));
    EXPECT_EQ(exact("-2/3"), QStringLiteral("-0,666666666666667"));
    EXPECT_EQ(exact("1234567890123456789"), QStringLiteral("1,23456789012346E+18"));
    EXPECT_EQ(exact("999999999999999,5"), QStringLiteral("1E+15"));
    EXPECT_EQ(exact("0,00000099999999999999995"), QStringLiteral("0,000001"));
    EXPECT_EQ(exact("1E-400"), QStringLiteral("0"));  // read as nought, as every number text is
    const auto tenTo = [](unsigned long k) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
        return p;
    };
    EXPECT_EQ(kit::formatExact(kit::fraction(1, tenTo(400))), QStringLiteral("0"));
    EXPECT_EQ(kit::formatExact(kit::fraction(1, tenTo(320))), QStringLiteral("1E-320"));
    kit::setDecimalSign(QLatin1Char('.'));
    EXPECT_EQ(exact("1/8"), QStringLiteral("0.125"));
    // Beyond the largest double: the overflow, never a text that reads as nothing.
    const kit::Rational most = kit::parseExactNumber(QStringLiteral("1.7976931348623157E+308"));
    EXPECT_EQ(errorOf([&] { kit::formatExact(most * 2); }), kit::ErrOverflow);
    EXPECT_EQ(errorOf([&] { kit::formatExact(most); }), kit::ErrOverflow);  // 1.79769313486232E+308 does not read
    EXPECT_EQ(kit::formatExact(kit::parseExactNumber(QStringLiteral("1.7976931348623E+308"))),
              QStringLiteral("1.7976931348623E+308"));
}

// Fewer digits are the value rounded once to them, halves away from zero,
// in the same forms: a figure for a narrow box, never the 15 digits cut.
TEST(NumberText, AnExactValueToFewerDigits)
{
    const SignGuard guard;
    kit::setDecimalSign(QLatin1Char(','));
    const struct {
        const char* value;
        int digits;
        const char* text;
    } cases[] = {
        {"2/3", 5, "0,66667"},  {"-2/3", 1, "-0,7"}, {"0,000114591559026126", 12, "0,000114591559026"},
        {"0,000114591559026126", 11, "0,00011459155903"},  // 0,000114591559026 would be cut, not rounded
        {"125", 2, "130"},       {"0,125", 2, "0,13"},   {"-0,125", 2, "-0,13"},
        {"999,96", 4, "1000"},   {"5,72957795130823E-7", 13, "5,729577951308E-07"},
        {"1234567", 1, "1000000"}, {"0,0000025", 1, "0,000003"},
        {"1/3", 0, "0,3"},  // at least one digit
        {"1/3", 20, "0,333333333333333"},  // at most 15
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::formatExact(kit::parseAmount(QString::fromUtf8(c.value)), c.digits), QString::fromUtf8(c.text))
            << c.value << " to " << c.digits;
}
}  // namespace
