// A computation run through its declared results: emptied before the body,
// what the body wrote before it stopped kept, and each kind of failure
// reported after the emptying, never beside an earlier result.
#include "kit/results.h"
#include "kit/dialogue.h"
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/system_library.h"
#include "kit/vb.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ОкноИтогов : public kit::Form {
public:
    explicit ОкноИтогов(std::optional<kit::Failed> errors)
        : kit::Form(QStringLiteral("ОкноИтогов")), результаты{*this, {&Итог, &Подпись}, errors}
    {
    }
    kit::TextBox Поле{this, "Поле", {120, 120, 1200, 285}};
    kit::TextBox Итог{this, "Итог", {120, 600, 1200, 285}};
    kit::Label Подпись{this, "Подпись", {120, 1000, 1200, 285}};
    kit::Results результаты;

    void прежние()
    {
        Итог.setText(QStringLiteral("старый"));
        Подпись.setCaption(QStringLiteral("старый"));
    }
};

// A run-time error's input-error message is a box of its own here.
struct ResultsRun : testing::Test {
    kit::Dialogue::InputErrorReport program = nullptr;
    void SetUp() override
    {
        kit::msgcapture::clear();
        program = kit::Dialogue::setInputErrorReport([] { kit::MsgBox(QStringLiteral("Уточните исходные данные!")); });
    }
    void TearDown() override
    {
        kit::Dialogue::setInputErrorReport(program);
        kit::msgcapture::setObserver({});
        kit::msgcapture::clear();
    }
};

TEST_F(ResultsRun, EachFailureIsReportedAfterTheResultsAreEmptied)
{
    ОкноИтогов w(kit::inputError);
    QStringList при;
    kit::msgcapture::setObserver(
        [&](const kit::CapturedMessage&) { при << w.Итог.Text() + "|" + w.Подпись.Caption(); });
    int послеОтказа = 0;
    w.результаты.onFailure = [&] { ++послеОтказа; };

    struct Случай {
        const char* что;
        std::function<void()> тело;
        int сообщений;
        QString итог, подпись;
    };
    const std::vector<Случай> случаи = {
        {"a run-time error: the input-error message", [] { kit::raise(kit::ErrTypeMismatch); }, 1, "", ""},
        {"a run-time error after a result that needed only good inputs",
         [&] {
             w.Итог.setText(QStringLiteral("новый"));
             kit::raise(kit::ErrOverflow);
         },
         1, "новый", ""},
        {"a range check: its own message",
         [&] {
             throw kit::Failed{QStringLiteral("Слишком много"), &w.Поле};
         },
         1, "", ""},
        {"a library missing: the program's message", [] { throw kit::LibraryMissing{"libtorvin-none.so.0", {}}; },
         1, "", ""},
        {"an input being retyped: nothing", [] { throw kit::Incomplete{}; }, 0, "", ""},
        {"an emptied box: nothing",
         [&] {
             w.Поле.setText(QString());
             kit::needFilled({&w.Поле});
         },
         0, "", ""},
    };
    for (const Случай& c : случаи) {
        SCOPED_TRACE(c.что);
        // Each case over inputs of its own: a word is not said twice over the same.
        w.Поле.setText(QString::fromUtf8(c.что));
        w.прежние();
        при.clear();
        kit::msgcapture::clear();
        const int отказовДо = послеОтказа;
        w.результаты.run(c.тело);
        ASSERT_EQ(int(kit::msgcapture::pending().size()), c.сообщений);
        for (const QString& s : при) EXPECT_EQ(s, c.итог + "|" + c.подпись) << "at the message";
        EXPECT_EQ(w.Итог.Text(), c.итог);
        EXPECT_EQ(w.Подпись.Caption(), c.подпись);
        EXPECT_EQ(послеОтказа, отказовДо + 1);
    }
    kit::msgcapture::clear();

    // The range message is its own, under the usual title.
    w.результаты.run([&] { throw kit::Failed{QStringLiteral("Слишком много"), &w.Поле}; });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending().front().text, QStringLiteral("Слишком много"));
    EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Извините, но ..."));
    EXPECT_EQ(kit::msgcapture::pending().front().style, int(kit::vbInformation));
    kit::msgcapture::clear();

    // A library missing, or a function of it, is named in the program's
    // words; nothing typed mends it, so the focus stays where it is.
    w.Поле.setFocus();
    const struct {
        kit::LibraryMissing missing;
        QString text;
    } библиотеки[] = {
        {{"libtorvin-none.so.0", {}},
         QStringLiteral("Этот расчёт выполняет библиотека libtorvin-none.so.0, а загрузить её не удалось. "
                        "Установите её и повторите расчёт.")},
        {{"libtorvin-none.so.0", "torvin_none"},
         QStringLiteral("В библиотеке libtorvin-none.so.0 нет функции torvin_none, нужной этому расчёту: "
                        "установлена не та её версия. Установите нужную и повторите расчёт.")},
    };
    for (const auto& b : библиотеки) {
        w.Поле.setText(b.text);  // inputs of its own: said again
        EXPECT_EQ(w.результаты.run([&] { throw b.missing; }), kit::RunEnd::Failed);
        ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
        EXPECT_EQ(kit::msgcapture::pending().front().text, b.text);
        EXPECT_EQ(kit::msgcapture::pending().front().style, int(kit::vbCritical));
        EXPECT_EQ(kit::msgcapture::pending().front().title, QStringLiteral("Извините, но ..."));
        kit::msgcapture::clear();
    }

    // A body that completes writes its results, and no failure runs.
    const int отказовДо = послеОтказа;
    w.результаты.run([&] {
        w.Итог.setText(QStringLiteral("1"));
        w.Подпись.setCaption(QStringLiteral("2"));
    });
    EXPECT_EQ(w.Итог.Text(), QStringLiteral("1"));
    EXPECT_EQ(w.Подпись.Caption(), QStringLiteral("2"));
    EXPECT_EQ(послеОтказа, отказовДо);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

TEST_F(ResultsRun, AQuietComputationEndsARunTimeErrorWithoutAWordButReportsItsChecks)
{
    ОкноИтогов w(std::nullopt);
    w.прежние();
    w.результаты.run([&] {
        w.Итог.setText(QStringLiteral("новый"));
        kit::raise(kit::ErrTypeMismatch);
    });
    EXPECT_EQ(w.Итог.Text(), QStringLiteral("новый"));
    EXPECT_EQ(w.Подпись.Caption(), QString());
    EXPECT_TRUE(kit::msgcapture::pending().empty());

    w.прежние();
    QString итогПри = QStringLiteral("не показано");
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { итогПри = w.Итог.Text(); });
    w.результаты.run([&] { throw kit::Failed{QStringLiteral("Слишком много"), &w.Поле}; });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(итогПри, QString());
}

TEST_F(ResultsRun, AComputationWithItsOwnMessageShowsItForARunTimeError)
{
    ОкноИтогов w(kit::inputError);
    const kit::Results своё{w,
                            {&w.Итог},
                            kit::Failed{QStringLiteral("Уточните исходные параметры"), nullptr,
                                        QStringLiteral("Ошибка!"), kit::vbExclamation}};
    w.Итог.setText(QStringLiteral("старый"));
    QString итогПри = QStringLiteral("не показано");
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { итогПри = w.Итог.Text(); });
    своё.run([] { kit::raise(kit::ErrDivByZero); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    const kit::CapturedMessage& m = kit::msgcapture::pending().front();
    EXPECT_EQ(m.text, QStringLiteral("Уточните исходные параметры"));
    EXPECT_EQ(m.title, QStringLiteral("Ошибка!"));
    EXPECT_EQ(m.style, int(kit::vbExclamation));
    EXPECT_EQ(итогПри, QString());
}

TEST_F(ResultsRun, TheWindowListsWhatItDeclared)
{
    ОкноИтогов w(kit::inputError);
    ASSERT_EQ(w.resultSets().size(), 1u);
    EXPECT_EQ(w.resultSets().front()->controls(), (std::vector<kit::Control*>{&w.Итог, &w.Подпись}));
    {
        kit::Results ещё{w, {&w.Поле}};
        EXPECT_EQ(w.resultSets().size(), 2u);
    }
    EXPECT_EQ(w.resultSets().size(), 1u);
}

// Every kind of result control is emptied; a label that keeps its title
// gets it back, any other is emptied whatever it was made with.
TEST_F(ResultsRun, EveryKindOfResultIsEmptiedAndATitleComesBack)
{
    ОкноИтогов w(kit::inputError);
    kit::Label заголовок{&w, "Заголовок", {120, 1400, 1200, 285}, QStringLiteral("Масса ")};
    kit::Label сЧислом{&w, "СЧислом", {120, 1800, 1200, 285}, QStringLiteral("Длина 1 отрезка")};
    kit::Label значение{&w, "Значение", {120, 2200, 1200, 285}, QStringLiteral("12,5")};
    kit::Label пробел{&w, "Пробел", {120, 2600, 1200, 285}, QStringLiteral(" ")};
    kit::Label имя{&w, "Имя", {120, 3000, 1200, 285}, QStringLiteral("Имя")};
    kit::ListBox список{&w, "Список", {1500, 120, 1200, 1200}};
    kit::TextArea текст{&w, "Текст", {1500, 1500, 1200, 600}};
    kit::ComboBox комбо{&w, "Комбо", {1500, 2200, 1200, 315}};
    kit::Results итоги{w, {&заголовок, &сЧислом}};
    итоги.declare({&список, &текст, &комбо, &значение, &пробел, &имя});
    итоги.keepTitles({&заголовок, &сЧислом});
    EXPECT_EQ(итоги.controls().size(), 8u);

    заголовок.setCaption(QStringLiteral("Масса 5 кг"));
    сЧислом.setCaption(QStringLiteral("Длина 1 отрезка - 9,81"));
    список.AddItem(QStringLiteral("156,9"));
    текст.setText(QStringLiteral("диаметр 12,065 мм"));
    комбо.setText(QStringLiteral("7"));
    QStringList при;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) {
        при << заголовок.Caption() << сЧислом.Caption() << QString::number(список.count()) << текст.Text()
            << комбо.Text() << значение.Caption() << пробел.Caption() << имя.Caption();
    });
    значение.setCaption(QStringLiteral("13"));
    итоги.run([] { throw kit::Failed{QStringLiteral("стенка должна быть менее радиуса!")}; });
    EXPECT_EQ(при,
              (QStringList{QStringLiteral("Масса "), QStringLiteral("Длина 1 отрезка"), QStringLiteral("0"), QString(),
                           QString(), QString(), QString(), QString()}));
}

// An edit that only some results read empties those, and a kept title
// comes back; the other results stay.
TEST_F(ResultsRun, APartialClearEmptiesOnlyTheNamedResults)
{
    ОкноИтогов w(kit::inputError);
    kit::Label заголовок{&w, "Заголовок", {120, 1400, 1200, 285}, QStringLiteral("Масса ")};
    w.результаты.declare({&заголовок});
    w.результаты.keepTitles({&заголовок});
    w.прежние();
    заголовок.setCaption(QStringLiteral("Масса 5 кг"));
    w.результаты.clear({&w.Итог, &заголовок});
    EXPECT_EQ(w.Итог.Text(), QString());
    EXPECT_EQ(заголовок.Caption(), QStringLiteral("Масса "));
    EXPECT_EQ(w.Подпись.Caption(), QStringLiteral("старый"));
}

// A Failed without a text of its own stands for the input-error message,
// with its focus; nullopt answers a run-time error with nothing.
TEST_F(ResultsRun, TheInputErrorMessageIsAFailedWithoutText)
{
    int reports = 0;
    static int* counter = nullptr;
    counter = &reports;
    const auto program = kit::Dialogue::setInputErrorReport([] { ++*counter; });
    ОкноИтогов w(kit::inputError);
    w.результаты.run([&] { throw kit::Failed{kit::inputError.text, &w.Поле}; });
    w.Поле.setText(QStringLiteral("другое"));  // the same word over the same inputs is said once
    w.результаты.run([] { kit::raise(kit::ErrTypeMismatch); });
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    ОкноИтогов тихо(std::nullopt);
    тихо.результаты.run([] { kit::raise(kit::ErrTypeMismatch); });
    EXPECT_EQ(reports, 2);
    // The kit without a program that set its message: nothing of the kit's
    // own is said, and the results are emptied all the same.
    kit::Dialogue::setInputErrorReport(nullptr);
    w.прежние();
    w.Поле.setText(QStringLiteral("третье"));
    w.результаты.run([&] { throw kit::Failed{kit::inputError.text, &w.Поле}; });
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    EXPECT_EQ(w.Итог.Text(), QString());
    kit::Dialogue::setInputErrorReport(program);
}

// Two computations run by one action report a message they share once; a
// different message, or the same one in the next action, shows. (The window
// shown and activated: what one loading finds waits in its first box.)
TEST_F(ResultsRun, OneActionShowsAMessageOnce)
{
    ОкноИтогов w(kit::inputError);
    kit::Results другие{w, {&w.Поле}};
    w.Show();
    kit::drive::activate(&w);
    const auto количество = [] { throw kit::Failed{QStringLiteral("Уточните количество")}; };
    kit::testing::inOneEvent([&] {
        w.результаты.run(количество);
        EXPECT_TRUE(kit::msgcapture::pending().empty()) << "said before the action's end";
        другие.run(количество);
        другие.run([] { throw kit::Failed{QStringLiteral("Уточните материал")}; });
    });
    ASSERT_EQ(kit::msgcapture::pending().size(), 2u);
    EXPECT_EQ(kit::msgcapture::pending()[0].text, QStringLiteral("Уточните количество"));
    EXPECT_EQ(kit::msgcapture::pending()[1].text, QStringLiteral("Уточните материал"));
    kit::msgcapture::clear();
    kit::testing::inOneEvent([&] { другие.run(количество); });
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
}

// A failure held back (the action's word already said by another
// computation) empties the results as any failure does but says nothing,
// takes its computation's waiting word back, and is said when the user asks
// again.
TEST_F(ResultsRun, AHeldFailureEmptiesTheResultsAndSaysNothing)
{
    ОкноИтогов w(kit::inputError);
    w.Show();
    kit::drive::activate(&w);
    int послеОтказа = 0;
    w.результаты.onFailure = [&] { ++послеОтказа; };
    const auto отказ = [&] { throw kit::Failed{QStringLiteral("Уточните размер"), &w.Поле}; };
    w.прежние();
    kit::testing::inOneEvent([&] {
        w.результаты.run(отказ);
        EXPECT_EQ(w.результаты.run(отказ, kit::Results::Failure::Held), kit::RunEnd::Failed);
    });
    EXPECT_EQ(w.Итог.Text(), QString());
    EXPECT_EQ(w.Подпись.Caption(), QString());
    EXPECT_EQ(послеОтказа, 2);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    kit::testing::inOneEvent([&] { w.результаты.run(отказ); });
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending()[0].text, QStringLiteral("Уточните размер"));
}

// A switch of what the window computes refuses nothing aloud: the results
// are emptied and no message shows; a text that does not read is still
// said, and once the switch is over the same refusal shows.
TEST_F(ResultsRun, ASwitchShowsNoRefusal)
{
    ОкноИтогов w(kit::inputError);
    const auto отказ = [&] { throw kit::Failed{QStringLiteral("Уточните размер"), &w.Поле}; };
    {
        const kit::Switching переключение(w);
        w.прежние();
        w.результаты.run(отказ);
        EXPECT_EQ(w.Итог.Text(), QString());
        EXPECT_TRUE(kit::msgcapture::pending().empty());
        w.результаты.run([] { kit::raise(kit::ErrTypeMismatch); });
    }
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
    kit::msgcapture::clear();
    w.результаты.run(отказ);
    ASSERT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(kit::msgcapture::pending()[0].text, QStringLiteral("Уточните размер"));
}

// A typed number read in a run: one that does not read fails as given, the
// focus in its box whatever the failure named.
TEST_F(ResultsRun, ATypedNumberThatDoesNotReadNamesItsBox)
{
    ОкноИтогов w(kit::inputError);
    w.Поле.setText(QStringLiteral("12") + QChar(kit::decimalSign()) + QStringLiteral("5"));
    EXPECT_EQ(kit::typedNumber(w.Поле), 12.5);
    w.Поле.setText(QStringLiteral("12х"));
    for (const kit::Failed& f : {kit::inputError, kit::Failed{QStringLiteral("Уточните размер"), &w.Итог}}) {
        try {
            kit::typedNumber(w.Поле, f);
            ADD_FAILURE() << "read";
        } catch (const kit::Failed& e) {
            EXPECT_EQ(e.text, f.text);
            EXPECT_EQ(e.focus, &w.Поле);
        }
    }
}

}  // namespace
