// A computation run through its declared results: emptied before the body,
// what the body wrote before it stopped kept, and each kind of failure
// reported after the emptying, never beside an earlier result.
#include "kit/results.h"
#include "kit/dialogue.h"
#include "dialogue_window.h"
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/vb.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QMenu>
#include <QContextMenuEvent>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace {

using dialogue_window::ОкноНабора;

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

struct ResultsRun : testing::Test {
    void SetUp() override { kit::msgcapture::clear(); }
    void TearDown() override
    {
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
    kit::Dialogue::setInputErrorReport(program);
}

// Two computations run by one action report a message they share once; a
// different message, or the same one in the next action, shows.
TEST_F(ResultsRun, OneActionShowsAMessageOnce)
{
    ОкноИтогов w(kit::inputError);
    kit::Results другие{w, {&w.Поле}};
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

// ---------------------------------------------------------------- when reports show


struct ReportsShow : ResultsRun {
    ОкноНабора* w = nullptr;
    void SetUp() override
    {
        ResultsRun::SetUp();
        w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
        ASSERT_NE(w, nullptr);
        w->Show();
        kit::drive::settle();
    }
    void TearDown() override
    {
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        ResultsRun::TearDown();
    }
    // Typed over the box's whole text, key by key.
    void typeOver(kit::Control& c, const QString& keys)
    {
        kit::drive::focus(&c);
        if (auto* t = dynamic_cast<kit::TextBox*>(&c)) t->selectAll();
        if (auto* cb = dynamic_cast<kit::ComboBox*>(&c)) cb->lineEdit()->selectAll();
        for (QChar k : keys) kit::drive::typeChar(&c, k);
    }
    void key(kit::Control& c, int k)
    {
        kit::drive::sendKey(kit::drive::keyTarget(&c), k, Qt::NoModifier,
                            k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    }
    QStringList messages()
    {
        QStringList m;
        for (const auto& c : kit::msgcapture::pending()) m << c.text;
        kit::msgcapture::clear();
        return m;
    }
    // The focus is in the box, its whole text selected.
    void expectMending(kit::Control& c)
    {
        QWidget* fw = QApplication::focusWidget();
        EXPECT_TRUE(fw == c.widget() || c.widget()->isAncestorOf(fw)) << "the focus is elsewhere";
        const QLineEdit* line = dynamic_cast<kit::TextBox*>(&c);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(&c)) line = cb->lineEdit();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->selectedText(), line->text()) << "not the whole text is selected";
    }
};

// A keystroke's failure shows nothing while the user types: the results go,
// and the one message waits until the user leaves the box within the
// window; a later keystroke that mends it, or that empties the box, drops
// it, and a later failing one replaces it.
TEST_F(ReportsShow, TypingIsNeverInterrupted)
{
    struct Случай {
        const char* что;
        QString keys;
        std::function<void(ReportsShow&)> leave;
        QStringList shown;
        QString итог;
    };
    const auto tab = [](ReportsShow& t) { t.key(t.w->Размер, Qt::Key_Tab); };
    const auto enter = [](ReportsShow& t) { t.key(t.w->Размер, Qt::Key_Return); };
    const auto clickElsewhere = [](ReportsShow& t) { kit::drive::click(&t.w->Угол); };
    const std::vector<Случай> случаи = {
        {"60 over 50: no box, the result for 60", QStringLiteral("60"), tab, {}, QStringLiteral("120")},
        {"6, then Tab", QStringLiteral("6"), tab, {QStringLiteral("Уточните размер 6")}, QString()},
        {"6, then Enter", QStringLiteral("6"), enter, {QStringLiteral("Уточните размер 6")}, QString()},
        {"6, then a click on another box",
         QStringLiteral("6"),
         clickElsewhere,
         {QStringLiteral("Уточните размер 6")},
         QString()},
        {"0 then 5: the last failure only",
         QStringLiteral("05"),
         tab,
         {QStringLiteral("Уточните размер 05")},
         QString()},
        {"6, then Backspace: emptied, nothing", QStringLiteral("6\b"), tab, {}, QString()},
        {"a text that does not read, then Tab: the input-error message",
         QStringLiteral("-"),
         tab,
         {QString()},
         QString()},
    };
    int inputErrors = 0;
    static int* counter = nullptr;
    counter = &inputErrors;
    const auto program = kit::Dialogue::setInputErrorReport([] { ++*counter; });
    for (const Случай& c : случаи) {
        SCOPED_TRACE(c.что);
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("50")); });
        messages();
        inputErrors = 0;
        typeOver(w->Размер, c.keys);
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList()) << "a box while typing";
        EXPECT_EQ(inputErrors, 0) << "a box while typing";
        EXPECT_EQ(w->Итог.Text(), c.итог);
        c.leave(*this);
        kit::drive::settle();
        QStringList shown = messages();
        for (int i = 0; i < inputErrors; ++i) shown << QString();
        EXPECT_EQ(shown, c.shown);
        if (!c.shown.isEmpty()) expectMending(w->Размер);
        // Shown once: leaving again shows nothing.
        kit::drive::focus(&w->Угол);
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList());
    }
    kit::Dialogue::setInputErrorReport(program);
}

// The list one types into holds its failure as a text box does.
TEST_F(ReportsShow, AListTypedIntoHoldsItsFailureToo)
{
    typeOver(w->Список, QStringLiteral("7"));
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList());
    key(w->Список, Qt::Key_Tab);
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 7")});
    expectMending(w->Список);
}

// A failure held from typing is never lost: going to another window, or a
// box another computation shows meanwhile, keeps it, and it is said once
// the user leaves the box; only closing the window drops it.
TEST_F(ReportsShow, AHeldFailureWaitsUntilTheUserLeavesTheBox)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::Form другое(QStringLiteral("Другое"));
    kit::TextBox поле{&другое, "Поле", {120, 120, 1500, 285}};
    другое.Show();
    kit::drive::focus(&поле);
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList()) << "on going to another window";
    QApplication::setActiveWindow(w);
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList()) << "on coming back";
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")}) << "on leaving the box";
    expectMending(w->Размер);

    // Another computation's box meanwhile.
    typeOver(w->Размер, QStringLiteral("5"));
    kit::drive::settle();
    w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните количество")});
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 5")});
    expectMending(w->Размер);

    // Hidden (a window kept loaded), the window drops what it held: shown
    // again, it has nothing to say of it.
    typeOver(w->Размер, QStringLiteral("3"));
    kit::drive::settle();
    w->Hide();
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList()) << "on hiding the window";
    w->Show();
    kit::drive::settle();
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList()) << "after showing the window again";

    typeOver(w->Размер, QStringLiteral("4"));
    kit::drive::settle();
    w->close();
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList()) << "on closing the window";
    kit::drive::focus(&поле);
    EXPECT_EQ(messages(), QStringList()) << "after closing the window";
}

// A box's own menu is the box's: choosing in it, by the keys or the
// mouse, is neither Enter in the box nor a pick; Select all says nothing
// while the user is still in the box, and leaving the box then says it.
TEST_F(ReportsShow, ABoxsOwnMenuIsNoPickNorEnter)
{
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "a click in the menu" : "Enter in the menu");
        const QString typed = byMouse ? QStringLiteral("7") : QStringLiteral("6");
        typeOver(w->Размер, typed);
        kit::drive::settle();
        QLineEdit& line = w->Размер;
        const QPoint at = line.rect().center();
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
        QApplication::sendEvent(&line, &open);
        kit::drive::settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        QAction* all = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QStringLiteral("select-all")) all = a;
        ASSERT_NE(all, nullptr);
        if (byMouse) {
            const QPoint p = menu->actionGeometry(all).center();
            QMouseEvent press(QEvent::MouseButtonPress, p, menu->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, p, menu->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(menu, &release);
        } else {
            menu->setActiveAction(all);
            kit::drive::sendKey(menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        }
        kit::drive::settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stays open";
        EXPECT_EQ(messages(), QStringList()) << "said while the user is still in the box";
        EXPECT_EQ(line.selectedText(), typed);
        key(w->Размер, Qt::Key_Tab);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер ") + typed}) << "on leaving the box";
    }
}

// A failure held from typing stays through runs that do not read its box,
// well or quietly ended, and is said when the user leaves the box; a run
// that reads the box and ends well takes it back.
TEST_F(ReportsShow, AHeldFailureStaysThroughRunsThatDoNotReadItsBox)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    // Its own computation, run by another control: well, then quietly.
    kit::testing::inOneEvent([&] { w->итоги.run([&] { w->Итог.setText(QStringLiteral("1")); }); });
    kit::testing::inOneEvent([&] { w->итоги.run([] { throw kit::Incomplete{}; }); });
    EXPECT_EQ(messages(), QStringList()) << "while the user is in the box";
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")}) << "on leaving it";

    typeOver(w->Размер, QStringLiteral("7"));
    kit::drive::settle();
    kit::testing::inOneEvent([&] { w->итоги.run([&] { (void)w->Размер.Text(); }); });
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList()) << "after a run that read the box ended well";
}

// A button whose first computation refuses another input steals not the
// focus from the failure held from typing: both said, the focus back where
// the user typed.
TEST_F(ReportsShow, AFailureHeldFromTypingKeepsTheFocusFromAnEarlierRefusal)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    w->Считать.Click = [&] {
        w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните угол"), &w->Угол}; });
        w->счёт();
    };
    kit::drive::click(&w->Считать);
    w->Считать.Click = [this] { w->счёт(); };
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Уточните угол"), QStringLiteral("Уточните размер 6")}));
    expectMending(w->Размер);
}

// While a list of the window is open the user is still choosing: nothing
// is said until it closes.
TEST_F(ReportsShow, NothingIsSaidWhileAListIsOpen)
{
    kit::drive::focus(&w->Список);
    w->Список.showPopup();
    kit::drive::settle();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    kit::testing::inOneEvent([&] { w->вторые.run([] { throw kit::Failed{QStringLiteral("Уточните количество")}; }); });
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList()) << "with the list open";
    w->Список.hidePopup();
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните количество")}) << "once it closed";
}

// A press whose window closed under it, its release never seen (Qt still
// records the button held): the next key says what waits.
TEST_F(ReportsShow, APressWhoseReleaseNeverCameHoldsNoWordBack)
{
    // A window of its own, closed (and so destroyed) under the press.
    auto* другое = new kit::Form(QStringLiteral("Другое"));
    new kit::TextBox(другое, "Поле", {120, 120, 1500, 285});
    другое->Show();
    kit::drive::settle();
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        другое->windowHandle(), QPointF(20, 20), другое->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
        Qt::LeftButton, QEvent::MouseButtonPress);
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    другое->close();
    kit::drive::settle();
    typeOver(w->Размер, QStringLiteral("6"));
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    expectMending(w->Размер);
    // Qt's record of the button put right for the tests after this one.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        w->windowHandle(), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

// A press whose window the window manager minimises under it, or that
// another window of the program takes over from (activated by the window
// manager, as Alt+Tab does), holds back no word the keyboard brings there.
TEST_F(ReportsShow, APressWhoseWindowIsMinimisedOrLeftHoldsNoWordBack)
{
    enum class How { Minimised, Activated };
    for (const How how : {How::Minimised, How::Activated}) {
        SCOPED_TRACE(int(how));
        kit::Form другое(QStringLiteral("Другое"));
        kit::TextBox поле{&другое, "Поле", {120, 120, 1500, 285}};
        другое.Show();
        kit::drive::settle();
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            другое.windowHandle(), QPointF(20, 20), другое.mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
            Qt::LeftButton, QEvent::MouseButtonPress);
        ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
        if (how == How::Minimised)
            QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
                другое.windowHandle(), Qt::WindowMinimized);
        kit::drive::activate(w);
        kit::drive::settle();
        typeOver(w->Размер, QString::number(3 + int(how)));
        key(w->Размер, Qt::Key_Tab);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер ") + QString::number(3 + int(how))});
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            w->windowHandle(), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease);
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        kit::drive::settle();
    }
}

// Leaving the box by a pick in a list is one action: the held failure and
// what the pick computes are said once, after the pick, the focus back in
// the box the user typed in; the list shows the item picked.
TEST_F(ReportsShow, APickThatLeavesTheBoxSaysOneWord)
{
    struct Случай {
        const char* что;
        std::function<void()> вторые;  // what the pick computes besides
        QStringList shown;
    };
    const std::vector<Случай> случаи = {
        {"the pick says the same again",
         [this] { w->счёт(w->Размер, w->Итог, w->итоги); },
         {QStringLiteral("Уточните размер 6")}},
        {"the pick says something else too",
         [this] { w->вторые.run([&] {
                      throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол};
                  }); },
         {QStringLiteral("Уточните размер 6"), QStringLiteral("Уточните количество")}},
        {"the pick computes well",
         [this] { w->вторые.run([&] { w->Второй.setText(QStringLiteral("1")); }); },
         {QStringLiteral("Уточните размер 6")}},
    };
    for (const Случай& c : случаи) {
        SCOPED_TRACE(c.что);
        w->Выбор.Click = nullptr;
        w->Выбор.setListIndex(0);
        w->Выбор.Click = c.вторые;
        typeOver(w->Размер, QStringLiteral("6"));
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList());
        kit::drive::pick(&w->Выбор, 1);
        EXPECT_EQ(messages(), c.shown);
        expectMending(w->Размер);
        EXPECT_EQ(w->Выбор.ListIndex(), 1) << "the list shows the item picked";
        key(w->Размер, Qt::Key_Tab);
        EXPECT_EQ(messages(), QStringList()) << "said again on leaving";
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("50")); });
        messages();
    }
}

// Enter leaves the box as Tab does, even where the window's own key handler
// takes the key: the held failure shows, the focus back in the box, its
// text selected, so that the next key replaces it.
TEST_F(ReportsShow, EnterSaysTheHeldFailureWhateverTakesTheKey)
{
    w->Размер.KeyPress = [](int& k) {
        if (k == 13) k = 0;
    };
    typeOver(w->Размер, QStringLiteral("7"));
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList());
    key(w->Размер, Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 7")});
    expectMending(w->Размер);
    kit::drive::typeChar(&w->Размер, QChar(u'8'));
    EXPECT_EQ(w->Размер.Text(), QStringLiteral("8"));
    w->Размер.KeyPress = nullptr;
}

// A click on a button while a failure is held: the button's computation
// runs, then one word, the focus back in the box typed in, not on the
// button, whatever input the message names.
TEST_F(ReportsShow, AButtonClickedWithAHeldFailureSaysOneWordAfterItsComputation)
{
    typeOver(w->Размер, QStringLiteral("3"));
    kit::drive::settle();
    int clicks = 0;
    w->Считать.Click = [&] {
        ++clicks;
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните размер 3"), &w->Угол}; });
    };
    kit::drive::click(&w->Считать);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 3")});
    expectMending(w->Размер);
    w->Считать.Click = [this] { w->счёт(); };
}

// What code sets, and what a button computes, reports at once; after the
// message the focus is in the input named, its whole text selected, so
// that typing replaces it.
TEST_F(ReportsShow, CodeAndButtonsReportAtOnceAndTheInputIsSelected)
{
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("9")); });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 9")});
    expectMending(w->Размер);

    kit::drive::focus(&w->Угол);
    kit::drive::click(&w->Считать);
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 9")});
    expectMending(w->Размер);
    // Typing replaces the selected text: 7 gives "7", not "97".
    kit::drive::typeChar(&w->Размер, QChar(u'7'));
    EXPECT_EQ(w->Размер.Text(), QStringLiteral("7"));
    kit::drive::settle();
    messages();
}

// The input-error message, which names no input, leaves the focus in the
// text box the user was in, its text selected, a button pressed since too.
TEST_F(ReportsShow, TheInputErrorMessageSelectsTheBoxTheUserWasIn)
{
    kit::drive::focus(&w->Угол);
    w->вторые.run([] { throw kit::Failed{kit::inputError}; });
    expectMending(w->Угол);
    kit::drive::focus(&w->Считать);
    w->Угол.setText(QStringLiteral("28,"));
    w->вторые.run([] { throw kit::Failed{kit::inputError}; });
    expectMending(w->Угол);
}

// An action's reports wait for its end: every computation has emptied its
// results before the first message shows; a message both give shows once,
// the focus then in the first one's input; a computation the action mends
// again leaves no message.
TEST_F(ReportsShow, OneActionReportsAfterAllItsComputations)
{
    w->Итог.setText(QStringLiteral("1"));
    w->Второй.setText(QStringLiteral("2"));
    QStringList при;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { при << w->Итог.Text() + "|" + w->Второй.Text(); });
    kit::drive::focus(&w->Считать);
    kit::testing::inOneEvent([&] {
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол}; });
        EXPECT_TRUE(kit::msgcapture::pending().empty()) << "shown before the action's end";
        w->вторые.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Размер}; });
    });
    EXPECT_EQ(при, QStringList{QStringLiteral("|")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните количество")});
    expectMending(w->Угол);

    kit::testing::inOneEvent([&] {
        w->итоги.run([&] { throw kit::Failed{QStringLiteral("Уточните количество"), &w->Угол}; });
        w->итоги.run([&] { w->Итог.setText(QStringLiteral("3")); });
    });
    EXPECT_EQ(messages(), QStringList());
}

// ---------------------------------------------------------------- the dialogue's transitions

// Opening: what a window loads or is shown with is no one's typing; it
// waits in its box until the user leaves it or asks, and once the window
// has been activated what the program's code finds is said at once.
TEST_F(ReportsShow, AWindowOpeningWithAFailureHoldsItUntilItsBoxIsLeftOrAComputationIsAskedFor)
{
    const std::vector<std::pair<const char*, std::function<void(ReportsShow&)>>> leaves = {
        {"Tab", [](ReportsShow& t) {
             kit::drive::focus(&t.w->Размер);
             t.key(t.w->Размер, Qt::Key_Tab);
         }},
        {"a click on the button", [](ReportsShow& t) { kit::drive::click(&t.w->Считать); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        messages();
        kit::testing::inOneEvent([&] {
            w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
            w->Размер.setText(QStringLiteral("6"));
            w->Show();
        });
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList()) << "said as the window opened";
        EXPECT_EQ(w->Итог.Text(), QString());
        leave(*this);
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
        expectMending(w->Размер);
    }
    // What the window's activation computes as it opens waits too.
    kit::forms::unloadAllSilently();
    kit::drive::settle();
    messages();
    kit::testing::inOneEvent([&] {
        w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
        w->Размер.Change = nullptr;
        w->Размер.setText(QStringLiteral("6"));
        w->считатьПриАктивации = true;
        w->Show();
    });
    kit::drive::activate(w);
    EXPECT_EQ(w->Итог.Text(), QString()) << "the activation did not compute";
    EXPECT_EQ(messages(), QStringList()) << "said as the window was activated";
    w->считатьПриАктивации = false;
    w->Размер.Change = [this] { w->счёт(); };
    kit::drive::click(&w->Считать);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    // Activated, the window has opened: the program's own step says at once.
    kit::drive::activate(w);
    kit::testing::inOneEvent([&] { w->Размер.setText(QStringLiteral("7")); });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 7")});
}

// Drop and unsay: a word said stands over the inputs it was said over; the
// same run again says nothing unless asked, and a good run between lets it
// be said again over the very same inputs.
TEST_F(ReportsShow, AWordSaidIsNotSaidAgainOverTheSameInputsUnlessAskedOrMendedBetween)
{
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("6")); });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    kit::testing::inOneEvent([&] { w->счёт(); });
    EXPECT_EQ(messages(), QStringList()) << "the same word over the same inputs";
    kit::drive::click(&w->Считать);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")}) << "a button asks";
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("60")); });
    kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("6")); });
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")}) << "after a good run";
}

// Unsay: a good run forgets the word, even over inputs that did not change
// (what it read besides the boxes did): the same refusal after it is said.
TEST_F(ReportsShow, AGoodRunForgetsTheWordSaidOverTheSameInputs)
{
    bool refuses = true;
    const auto run = [&] {
        kit::testing::inOneEvent([&] {
            w->итоги.run([&] {
                if (refuses) throw kit::Failed{QStringLiteral("Уточните размер"), &w->Размер};
                w->Итог.setText(QStringLiteral("1"));
            });
        });
    };
    run();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер")});
    refuses = false;
    run();
    refuses = true;
    run();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер")});
}

// A click into the box the user is in is no leave, even when it computes:
// nothing before Tab, then one word.
TEST_F(ReportsShow, AClickIntoTheBoxTheUserIsInIsNoLeave)
{
    w->Размер.Click = [this] { w->счёт(); };
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::drive::click(&w->Размер);
    EXPECT_EQ(messages(), QStringList()) << "said on a click into the same box";
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    expectMending(w->Размер);
    kit::drive::click(&w->Размер);
    EXPECT_EQ(messages(), QStringList()) << "said again by a click into it";
    w->Размер.Click = nullptr;
}

// Close: a window hidden says nothing of what it held or had due.
TEST_F(ReportsShow, AWindowClosedSaysNothingOfWhatItHeld)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    w->close();
    kit::drive::settle();
    EXPECT_EQ(messages(), QStringList());
}

// Say waits for the button: a leave by a press says nothing while the
// button is held, and the word comes as it is released.
TEST_F(ReportsShow, NothingIsSaidWhileAButtonIsHeldInTheWindow)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::drive::press(&w->Угол);
    EXPECT_EQ(messages(), QStringList()) << "said with the button held";
    kit::drive::release();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    expectMending(w->Размер);
}

// A press ends with its window hidden, as with its window gone: the next
// key says what waits though Qt still records the button held.
TEST_F(ReportsShow, APressWhoseWindowHidHoldsNoWordBack)
{
    kit::Form другое(QStringLiteral("Другое"));
    kit::TextBox поле(&другое, "Поле", {120, 120, 1500, 285});
    другое.Show();
    kit::drive::settle();
    kit::drive::press(&поле);
    другое.hide();
    kit::drive::release();
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    // Shown again, it holds no press of before.
    другое.Show();
    kit::drive::settle();
    typeOver(w->Размер, QStringLiteral("6"));
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        w->windowHandle(), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

// Keys that choose ask, as clicks do: a window opened with a failure in a
// box the user has not been in says it when an item is chosen by key in a
// list, one typed into or not.
TEST_F(ReportsShow, AnItemChosenByKeySaysWhatTheWindowOpenedWith)
{
    for (const bool typedInto : {false, true}) {
        SCOPED_TRACE(typedInto ? "a list one types into" : "a list");
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        messages();
        kit::testing::inOneEvent([&] {
            w = static_cast<ОкноНабора*>(kit::forms::instance(QStringLiteral("ОкноНабора")));
            w->Угол.Change = [this] { w->счёт(w->Угол, w->Второй, w->вторые); };
            w->Список.Change = nullptr;
            w->Угол.setText(QStringLiteral("6"));
            w->Show();
        });
        kit::drive::settle();
        kit::Control& list = typedInto ? static_cast<kit::Control&>(w->Список) : w->Выбор;
        kit::drive::focus(&list);
        EXPECT_EQ(messages(), QStringList()) << "said before anything was asked";
        key(list, Qt::Key_Down);
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
        expectMending(w->Угол);
    }
}

// A run of the program's own while a word waits in the box the user is in
// finds it again: it keeps waiting for the user to leave the box.
TEST_F(ReportsShow, AProgramStepLeavesAHeldWordWaiting)
{
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::testing::inOneEvent([&] { w->счёт(); });
    EXPECT_EQ(messages(), QStringList()) << "said before the box was left";
    key(w->Размер, Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
}

// Ask: a request that leaves the focus in the box the user typed into (a
// click on a caption that computes) says what waits there.
TEST_F(ReportsShow, ARequestThatLeavesTheFocusInTheBoxSaysWhatWaits)
{
    w->Подпись.Click = [this] { w->вторые.run([&] { w->Второй.setText(QStringLiteral("1")); }); };
    typeOver(w->Размер, QStringLiteral("6"));
    kit::drive::settle();
    kit::drive::click(&w->Подпись);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
    expectMending(w->Размер);
    w->Подпись.Click = nullptr;
}

// Keys that choose are requests, as clicks are: Space on a button, an
// arrow in a list, are answered even with the word said before over the
// same inputs.
TEST_F(ReportsShow, KeysThatChooseAreAnsweredAsClicksAre)
{
    w->Выбор.Click = [this] { w->счёт(); };
    const std::vector<std::pair<const char*, std::function<void(ReportsShow&)>>> keys = {
        {"Space on the button", [](ReportsShow& t) {
             kit::drive::focus(&t.w->Считать);
             t.key(t.w->Считать, Qt::Key_Space);
         }},
        {"Enter on the button", [](ReportsShow& t) {
             kit::drive::focus(&t.w->Считать);
             t.key(t.w->Считать, Qt::Key_Return);
         }},
        {"Down in the list", [](ReportsShow& t) {
             kit::drive::focus(&t.w->Выбор);
             t.key(t.w->Выбор, Qt::Key_Down);
         }},
    };
    for (const auto& [how, press] : keys) {
        SCOPED_TRACE(how);
        w->Выбор.setListIndex(0);
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("6")); });
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
        press(*this);
        kit::drive::settle();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Уточните размер 6")});
        kit::invoke(w, [&] { w->Размер.setText(QStringLiteral("50")); });
    }
    w->Выбор.Click = nullptr;
}

// A box shows above every window of the program, one kept on top included.
TEST_F(ReportsShow, AMessageBoxShowsAboveAWindowOnTop)
{
    kit::Form поверх(QStringLiteral("Поверх"));
    поверх.setOnTop(true);
    поверх.Show();
    kit::drive::settle();
    kit::msgcapture::setCapturing(false);
    Qt::WindowFlags flags;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            flags = box->windowFlags();
            box->accept();
        }
    });
    kit::MsgBox(QStringLiteral("Деление на ноль"), kit::vbInformation);
    kit::msgcapture::setCapturing(true);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
}

}  // namespace
