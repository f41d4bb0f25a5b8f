// The sweep's own checkers: what they count as a bad number, an impossible
// result, a silent refusal and an entry being typed, and the corpus they
// are given.
#include "sweep_engine.h"

#include "kit/form.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sweep {
namespace {

TEST(BadInputSweep, CheckersTellBadNumbersFromGoodTexts)
{
    struct Case {
        const char* text;
        bool bad;
    };
    const Case cases[] = {
        {"inf", true},
        {"-inf", true},
        {"INF", true},
        {"Infinity", true},
        {"nan", true},
        {"NaN", true},
        {"-nan", true},
        {"1.#INF", true},
        {"-1,#IND", true},
        {"масса inf кг", true},
        {"= nan", true},
        {"-0", true},
        {"-0,0", true},
        {"-0.000", true},
        {"-00", true},
        {"x = -0", true},
        {"(-0)", true},
        {"-0 мм", true},
        {"от -0,0 до 5", true},
        {"-0° 0' 0\"", true},
        {"-0° 00' 0,0\"", true},
        {"-0° 34' 23\"", false},
        {"-0° 0' 12\"", false},
        {"-0°5'", false},
        {"-0,5", false},
        {"-0.05", false},
        {"-0,001", false},
        {"0", false},
        {"0,0", false},
        {"10-0", false},
        {"М-0", false},
        {"-05", false},
        {"-10", false},
        {"1E-07", false},
        {"-1,5E-07", false},
        {"Info", false},
        {"Information", false},
        {"финансы", false},
        {"nano", false},
        {"sinf", false},
        {"Уточните исходные данные!", false},
        {"", false},
        {"М10-6g", false},
        {"-0,0001", false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(!badNumberIn(QString::fromUtf8(k.text)).isEmpty(), k.bad) << k.text;
    }
    // The user's own "-0" repeated inside a designation is an echo, not a
    // result; a box that holds nothing but "-0", or a "-0" elsewhere, is not.
    const QStringList typed = {QStringLiteral("-0")};
    EXPECT_TRUE(badNumberIn(QStringLiteral("Шар 15--0  ГОСТ 7524-89"), typed).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("-0"), typed).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("Шар -0 масса -0"), {QStringLiteral("Шар -0")}).isEmpty());
    EXPECT_FALSE(badNumberIn(QStringLiteral("масса inf"), typed).isEmpty());
}

// What the pass for impossible results counts as such: a number below zero
// or of 1E+12 and more, in either locale's writing, or no number; a hyphen
// inside a designation is no minus.
TEST(BadInputSweep, CheckersTellImpossibleResultsFromGoodTexts)
{
    struct Case {
        const char* text;
        const char* kind;  // "" when the text is a result a part can have
    };
    const char* negative = "a negative number";
    const char* huge = "a number of 1E+12 or more";
    const char* none = "a non-number";
    const Case cases[] = {
        {"-4,5", negative},
        {"-4.5", negative},
        {"\u22124,5", negative},
        {"-0,004", negative},
        {"-23,4 мм", negative},
        {"Габаритные размеры - -157 x 0", negative},
        {"Длина 1 отрезка - -9,81", negative},
        {"(-5)", negative},
        {"r = -7,734", negative},
        {"3,40442479089859E+15", huge},
        {"3.40442479089859E+15", huge},
        {"2 585 624 874 978", huge},
        {"1 869 749 780 215 кг", huge},
        {"1E+12", huge},
        {"1000000000000", huge},
        {"nan", none},
        {"-inf", none},
        {"1,#INF", none},
        {"999999999999", ""},
        {"999 999 999 999", ""},
        {"1E-07", ""},
        {"1,5E-07", ""},
        {"М10-6g", ""},
        {"М10х1,25-6g", ""},
        {"С17", ""},
        {"20-40", ""},
        {"ГОСТ 8732-78", ""},
        {"Труба 57х3,5-12Х18Н10Т", ""},
        {"-", ""},
        {"- 5", ""},
        {"0", ""},
        {"-0", ""},
        {"0,0", ""},
        {"4,5", ""},
        {"4.5", ""},
        {"1,2,3", ""},
        {"", ""},
        {"Уточните исходные данные!", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(impossible::impossibleIn(QString::fromUtf8(k.text)), QString::fromUtf8(k.kind)) << k.text;
    // A result that held a number and now shows words instead holds none; an
    // emptied one, or a dash, shows nothing.
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("ошибка"), QStringLiteral("12,5")), QString::fromUtf8(none));
    EXPECT_EQ(impossible::impossibleIn(QString(), QStringLiteral("12,5")), QString());
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("-"), QStringLiteral("12,5")), QString());
    EXPECT_EQ(impossible::impossibleIn(QStringLiteral("Сталь"), QStringLiteral("Ст3")), QString());
}

// A run that ends with nothing shown and no message is a silent refusal,
// whichever way it stops; one that wrote its result, or was followed by a
// message, is not; nor a set that showed nothing for the good inputs.
TEST(BadInputSweep, ASilentRefusalIsSeen)
{
    struct Окно : kit::Form {
        Окно() : kit::Form(QStringLiteral("ОкноОтказов")) {}
        kit::TextBox Итог{this, "Итог", {120, 600, 1200, 285}};
        kit::Label Подпись{this, "Подпись", {120, 1000, 1200, 285}, QStringLiteral("Масса ")};
        kit::Results тихие{*this, {&Итог, &Подпись}, std::nullopt};
    } w;
    w.тихие.keepTitles({&w.Подпись});
    const std::map<QString, QString> good = {{QStringLiteral("Итог"), QStringLiteral("12,5")},
                                             {QStringLiteral("Подпись"), QStringLiteral("Масса 3")}};
    kit::msgcapture::clear();
    struct Case {
        const char* what;
        std::function<void()> body;
        const char* seen;  // what the sweep reports, "" for nothing
    };
    const Case cases[] = {
        {"a division the quiet results swallow", [] { kit::raise(kit::ErrDivByZero); },
         "neither a result nor a message: Итог, Подпись emptied (a run-time error the window does not report)"},
        {"an unfinished run", [] { throw kit::Incomplete{}; },
         "neither a result nor a message: Итог, Подпись emptied (the run stopped unfinished)"},
        {"a run that writes nothing", [] {},
         "neither a result nor a message: Итог, Подпись emptied (the run wrote nothing)"},
        {"a run that writes its title only", [&] { w.Подпись.setCaption(QStringLiteral("Масса ")); },
         "neither a result nor a message: Итог, Подпись emptied (the run wrote nothing)"},
        {"a result written", [&] { w.Итог.setText(QStringLiteral("7")); }, ""},
        {"a range message", [&] { throw kit::Failed{QStringLiteral("Уточните длину!")}; }, ""},
        {"a message the body shows itself",
         [&] {
             kit::MsgBox(QStringLiteral("Уточните длину!"));
             throw kit::Incomplete{};
         },
         ""},
    };
    for (const Case& k : cases) {
        impossible::RunWatch watch;
        w.тихие.run(k.body);
        EXPECT_EQ(impossible::silentRefusal(&w, watch, good), QString::fromUtf8(k.seen)) << k.what;
        // Nothing shown for the good inputs: nothing refused.
        EXPECT_EQ(impossible::silentRefusal(&w, watch, {}), QString()) << k.what;
        kit::msgcapture::clear();
    }
    // A run before the watch began is not the action's.
    w.тихие.run([] { kit::raise(kit::ErrDivByZero); });
    impossible::RunWatch later;
    EXPECT_EQ(impossible::silentRefusal(&w, later, good), QString());
}

// The main calculator's register X while a number is typed: the decimal
// key, 5, the sign key, then Backspace leave the entry "-0,", which is no
// fault; a negative zero written whole, as a result is, is one.
TEST(BadInputSweep, AnEntryBeingTypedIsNoResult)
{
    kit::forms::unloadAllSilently();
    settle();
    kit::Form* f = kit::forms::instance(QStringLiteral("Форма1"));
    if (!f) GTEST_SKIP() << "no main window registered";
    f->Show();
    settle();
    TextWatch watch;
    auto* x = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QStringLiteral("Поле1"), -1));
    auto* y = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QStringLiteral("Поле2"), -1));
    ASSERT_TRUE(x && y);
    QStringList found;
    auto lookAtAll = [&] {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            auto* c = dynamic_cast<kit::Control*>(w);
            if (!c || c->widget() != w) continue;
            if (const auto text = shownText(c)) {
                const QString bad = watch.look(w, *text, {});
                if (!bad.isEmpty()) found << c->name() + QStringLiteral(": ") + *text;
            }
        }
    };
    lookAtAll();
    for (const char* key : {"Комманда8", "К_5", "KX", "Возврат"}) {
        click(kit::findControl(*f, QString::fromUtf8(key), -1));
        lookAtAll();
    }
    EXPECT_EQ(x->Text(), QStringLiteral("-0") + kit::decimalSign());
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
    click(kit::findControl(*f, QStringLiteral("Возврат"), -1));
    lookAtAll();
    EXPECT_EQ(x->Text(), QStringLiteral("-0"));
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
    // The same text written whole is a result.
    kit::invoke(f, [&] { y->setText(QStringLiteral("-0")); });
    lookAtAll();
    EXPECT_EQ(found, QStringList{QStringLiteral("Поле2: -0")});
    kit::forms::unloadAllSilently();
    settle();
    kit::msgcapture::clear();
}

TEST(BadInputSweep, EveryCategoryOfTheCorpusIsThere)
{
    // The texts the sweep is built around; trimming the corpus for speed
    // must keep each of them.
    QStringList texts;
    for (const BadInput& b : corpus()) texts << b.text;
    for (const char* t : {"", "-", ",", ".", "1,2,3", "1e999", "-0", "  12  "})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.size() == 300; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.size() == 10000; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 32; });
    }));
}

}  // namespace
}  // namespace sweep
