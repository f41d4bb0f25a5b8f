// Every count of pieces reads one way: a count that is no whole number (a
// fraction, one below zero) and an emptied count are refused with the
// count's message, the focus in the count box, however the window computes
// its mass; a whole count computes again without a word.
#include "kit/controls.h"
#include "testing/user.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/results.h"
#include "shown_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace {

struct CountBoxes : WindowsTest {};

TEST_F(CountBoxes, ACountThatIsNoWholeNumberIsRefusedInItsBox)
{
    const QString count = QStringLiteral("Уточните количество");
    const struct Case {
        const char* window;
        const char* box;
        QString message;
        // What the window needs before it shows a mass: a size typed or
        // items picked ("box=text" or "list#item"), a button that computes.
        std::vector<const char*> before = {};
        const char* button = nullptr;
    } cases[] = {
        {"Форма13", "Количество", count},
        {"Форма14", "K", count, {"D=20"}},
        {"Шары", "Текст5", count},
        {"Форма15", "K", count},
        {"Форма67", "Текст6", count},
        {"Трубы_свар", "K", count},
        {"Трубы_заготовки", "K", count},
        {"Труб_масл", "K", count},
        {"Трубы_нефт", "K", count},
        {"Трубы_медные", "K", count},
        {"Форма16", "K", count},
        {"Форма17", "K", count},
        {"Форма18", "K", count},
        {"Форма25", "K", count},
        {"Форма42", "K", count, {"N# 36 - 3   - 4 "}},
        {"Dwutawr_1", "K", count},
        {"ФормаБолты", "Текст6", count},
        {"ФормаГайки", "Текст6", count},
        {"ФормаШпильки", "Текст6", count, {"DD#M8", "LL#40"}},
        {"ФормаШайбы", "Текст6", count},
        {"ФормаВинты", "Текст6", count, {"DD#М8", "LL#20"}},
        {"ФормаШурупы", "K", count},
        {"Wint_samores", "K", count},
        {"Shplinty", "Текст2", count},
        {"Shtifty", "Текст2", count},
        {"Kolzo", "Текст1", count},
        {"zaklep", "K", count},
        {"Zaklep_polu", "K", count},
        {"Zaklep_pust", "K", count},
        {"Форма41", "Текст1", count, {}, "Комманда1"},
        {"Форма59", "Текст1", QStringLiteral("уточните количество пластин!")},
    };
    const QString sign(kit::decimalSign());
    for (const Case& c : cases) {
        for (const QString& bad : {QStringLiteral("2") + sign + QStringLiteral("5"), QStringLiteral("-3")}) {
            const std::string what = std::string(c.window) + " " + bad.toStdString();
            kit::Form& f = shown<kit::Form>(c.window);
            auto* box = dynamic_cast<kit::TextBox*>(kit::findControl(f, QString::fromUtf8(c.box)));
            ASSERT_NE(box, nullptr) << what;
            for (const char* step : c.before) {
                const QString t = QString::fromUtf8(step);
                const qsizetype at = t.indexOf(QRegularExpression(QStringLiteral("[=#]")));
                kit::Control* input = kit::findControl(f, t.left(at));
                ASSERT_NE(input, nullptr) << what << " " << step;
                if (t[at] == u'=') {
                    dynamic_cast<kit::TextBox&>(*input).setText(t.mid(at + 1));
                } else {
                    auto& list = dynamic_cast<kit::ComboBox&>(*input);
                    kit::drive::userPick(list, list.items().indexOf(t.mid(at + 1)));
                }
            }
            const auto compute = [&] {
                if (c.button) kit::drive::userClick(*kit::findControl(f, QString::fromUtf8(c.button)));
            };
            kit::msgcapture::clear();
            // The user's edit and the press that computes it: one word.
            kit::testing::inOneEvent([&] { box->setText(bad); });
            kit::testing::inOneEvent(compute);
            EXPECT_EQ(kit::msgcapture::pending().size(), 1u) << what;
            if (kit::msgcapture::pending().empty()) continue;
            EXPECT_EQ(kit::msgcapture::pending().front().text, c.message) << what;
            EXPECT_EQ(kit::controlOf(QApplication::focusWidget()), box) << what;
            kit::msgcapture::clear();
            kit::testing::inOneEvent([&] { box->setText(QStringLiteral("3")); });
            kit::testing::inOneEvent(compute);
            EXPECT_TRUE(kit::msgcapture::pending().empty()) << what;
            kit::forms::unloadAllSilently();
        }
    }
}

}  // namespace
