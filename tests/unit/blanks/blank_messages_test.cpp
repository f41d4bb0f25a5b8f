// The blank windows' messages as the user meets them: at the moment a box
// shows, no result of earlier inputs stands beside it, while the results that
// need only the inputs that read well are already written again.
#include "blanks/cone_window.h"
#include "testing/user.h"
#include "blanks/forging_window.h"
#include "blanks/sheet_disc_window.h"
#include "blanks/springs_window.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "shown_window.h"

#include <functional>

namespace {

using BlankMessages = WindowsTest;

// The texts of the boxes at the moment of each message, by message text.
struct AtMessage {
    QStringList messages;
    std::vector<QStringList> boxes;
};

AtMessage watch(const std::vector<const kit::TextBox*>& boxes, const std::function<void()>& act)
{
    AtMessage seen;
    kit::msgcapture::setObserver([&](const kit::CapturedMessage& m) {
        seen.messages << m.text;
        QStringList texts;
        for (const kit::TextBox* b : boxes) texts << b->Text();
        seen.boxes.push_back(texts);
    });
    act();
    kit::msgcapture::setObserver({});
    kit::msgcapture::clear();
    return seen;
}

QString n(const char* commaText)
{
    QString t = QString::fromUtf8(commaText);
    if (!kit::commaLocale()) t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

TEST_F(BlankMessages, ConeEmptiesBothPatternsBeforeTheDiameterMessage)
{
    auto& f = shown<ConeWindow>("Форма23");
    f.D.setText(QStringLiteral("200"));
    f.D1.setText(QStringLiteral("100"));
    f.h.setText(QStringLiteral("50"));
    kit::drive::userClick(f.Комманда1);
    ASSERT_EQ(f.Текст22.Text(), n("70,7"));
    const std::vector<const kit::TextBox*> all = {&f.Текст1,  &f.Текст2,  &f.Текст3,  &f.Текст4,  &f.Текст5,
                                                  &f.Текст11, &f.Текст22, &f.Текст33, &f.Текст44, &f.Текст55};
    f.D1.setText(QStringLiteral("200"));
    const AtMessage seen = watch(all, [&] { kit::drive::userClick(f.Комманда1); });
    ASSERT_EQ(seen.messages, QStringList{QStringLiteral("D1 должен быть менее D")});
    EXPECT_EQ(seen.boxes[0], QStringList(10, QString()));
}

TEST_F(BlankMessages, SpringsKeepTheMandrelThatNeedsOnlyTheDiameters)
{
    auto& f = shown<SpringsWindow>("Форма24");
    f.D.setText(QStringLiteral("20"));
    f.D1.setText(QStringLiteral("2"));
    f.h.setText(QStringLiteral("50"));
    f.t.setText(QStringLiteral("5"));
    kit::drive::userClick(f.Комманда1);
    ASSERT_FALSE(f.L.Text().isEmpty());
    const QString оправка = f.Текст1.Text();
    ASSERT_FALSE(оправка.isEmpty());
    const std::vector<const kit::TextBox*> results = {&f.L, &f.M, &f.Текст1};

    // A height that does not read: the length and mass go, the mandrel stands.
    f.h.setText(kit::commaLocale() ? QStringLiteral("5.0") : QStringLiteral("5,0"));
    AtMessage seen = watch(results, [&] { kit::drive::userClick(f.Комманда1); });
    ASSERT_EQ(seen.messages.size(), 1);
    EXPECT_EQ(seen.boxes[0], (QStringList{QString(), QString(), оправка}));

    // A wire too thick for the spring: nothing stands.
    f.h.setText(QStringLiteral("50"));
    kit::drive::userClick(f.Комманда1);
    f.D1.setText(QStringLiteral("20"));
    seen = watch(results, [&] { kit::drive::userClick(f.Комманда1); });
    ASSERT_EQ(seen.messages, QStringList{QStringLiteral("Уточните диаметры проволоки и пружины: диаметр проволоки d должен "
                                                        "быть не более ")
                                         + kit::formatNumber(6.666) + QStringLiteral(", трети диаметра пружины D!")});
    EXPECT_EQ(seen.boxes[0], QStringList(3, QString()));
}

TEST_F(BlankMessages, ForgingBilletMessagesShowBesideTheNewMassesOnly)
{
    auto& f = shown<ForgingWindow>("Форма52");
    f.Текст7.setText(QStringLiteral("25"));
    f.Текст8.setText(QStringLiteral("45"));
    f.Текст9.setText(n("112,5"));
    f.Текст11.setText(QStringLiteral("50"));
    kit::drive::userClick(f.Комманда2);
    ASSERT_FALSE(f.Текст12.Text().isEmpty());
    const std::vector<const kit::TextBox*> results = {&f.Текст10, &f.Текст12, &f.Текст13, &f.Текст14};

    // No billet size: the masses of the new forging, no billet of the earlier one.
    f.Текст9.setText(QStringLiteral("225"));
    f.Текст11.setText(QString());
    AtMessage seen = watch(results, [&] { kit::drive::userClick(f.Комманда2); });
    ASSERT_EQ(seen.messages.size(), 1);
    EXPECT_EQ(seen.boxes[0], (QStringList{n("1,987"), QString(), n("2,186"), QString()}));

    // A billet that cannot be had (a size or a count of 0) has no length and
    // no mass per part; the masses need neither, and the forging keeps its
    // sizes.
    const struct {
        kit::TextBox* box;
        const char* text;
        const char* message;
    } cases[] = {{&f.Текст11, "0", "Уточните диаметр заготовки"},
                 {&f.Текст6, "0", "Уточните количество деталей в поковке, оно должно быть от 1 до 100000!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->name().toStdString());
        f.Текст11.setText(QStringLiteral("50"));
        f.Текст6.setText(QStringLiteral("1"));
        kit::drive::userClick(f.Комманда2);
        ASSERT_FALSE(f.Текст14.Text().isEmpty());
        c.box->setText(QString::fromUtf8(c.text));
        seen = watch(results, [&] { kit::drive::userClick(f.Комманда2); });
        ASSERT_EQ(seen.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(seen.boxes[0], (QStringList{n("1,987"), QString(), n("2,186"), QString()}));
        EXPECT_EQ((QStringList{f.Текст7.Text(), f.Текст8.Text(), f.Текст9.Text()}),
                  (QStringList{QStringLiteral("25"), QStringLiteral("45"), QStringLiteral("225")}));
    }

    // A forging box that does not read stops the forging mass and the
    // billet: one message for the press.
    f.Текст6.setText(QStringLiteral("1"));
    f.Текст8.setText(QString());
    seen = watch(results, [&] { kit::drive::userClick(f.Комманда2); });
    ASSERT_EQ(seen.messages, QStringList{QStringLiteral("Возможно не рассчитаны размеры поковки!")});
    EXPECT_EQ(seen.boxes[0], QStringList(4, QString()));
}

TEST_F(BlankMessages, RingRecomputationRefusesAHoleWiderThanTheBlank)
{
    auto& f = shown<SheetDiscWindow>("Форма55");
    f.Опция2.setValue(true);
    f.Текст1.setText(QStringLiteral("25"));
    f.Текст2.setText(QStringLiteral("600"));
    f.Текст3.setText(QStringLiteral("300"));
    kit::drive::userClick(f.блок.Комманда3);
    ASSERT_EQ(f.Текст8.Text(), n("46,06"));
    f.Текст7.setText(QStringLiteral("700"));
    const AtMessage seen =
        watch({&f.Текст6, &f.Текст7, &f.Текст8, &f.Текст9}, [&] { kit::drive::userClick(f.блок.Комманда2); });
    ASSERT_EQ(seen.messages, QStringList{QStringLiteral("Уточните размеры заготовки!")});
    // The blank sizes are the user's own.
    EXPECT_EQ(seen.boxes[0], (QStringList{QStringLiteral("616"), QStringLiteral("700"), QString(), QString()}));
}

}  // namespace
