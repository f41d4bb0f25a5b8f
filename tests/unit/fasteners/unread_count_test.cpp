// The rivet, pin, cotter-pin, ring and screw windows report nothing of an
// emptied count, and a count that does not read is a typing error, said:
// either leaves the mass empty and every other result as the picks give it,
// the mass emptied before any word; a run that stops on the count leaves no
// earlier mass.
#include "kit/controls.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/results.h"
#include "kit/vb.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <map>
#include <string>

namespace {

struct UnreadCount : testing::Test {
    void SetUp() override { kit::msgcapture::clear(); }
    void TearDown() override
    {
        kit::msgcapture::setObserver({});
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

// Every declared result's text, by control name.
std::map<QString, QString> results(const kit::Form& f)
{
    std::map<QString, QString> r;
    for (const kit::Results* set : f.resultSets())
        for (const kit::Control* c : set->controls()) r[c->name()] = c->displayText();
    return r;
}

TEST_F(UnreadCount, ACountThatDoesNotReadEmptiesOnlyTheMassAndIsSaid)
{
    const struct {
        const char *окно, *количество, *масса;
    } окна[] = {
        {"zaklep", "K", "Текст12"},      {"Zaklep_polu", "K", "Текст12"},  {"Zaklep_pust", "K", "Текст12"},
        {"Shtifty", "Текст2", "Текст3"}, {"Shplinty", "Текст2", "Текст1"}, {"Kolzo", "Текст1", "Текст2"},
        {"Wint_samores", "K", "MMMM"},   {"ФормаШурупы", "K", "MMMM"},
    };
    for (const auto& о : окна) {
        SCOPED_TRACE(о.окно);
        kit::Form* f = kit::forms::instance(QString::fromUtf8(о.окно));
        ASSERT_NE(f, nullptr);
        f->Show();
        QApplication::processEvents();
        auto* количество = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QString::fromUtf8(о.количество)));
        auto* масса = dynamic_cast<kit::TextBox*>(kit::findControl(*f, QString::fromUtf8(о.масса)));
        ASSERT_TRUE(количество && масса);
        ASSERT_EQ(results(*f).count(масса->name()), 1u) << "the mass is a declared result";

        const std::map<QString, QString> было = results(*f);
        const QString массаБыла = масса->Text();
        ASSERT_FALSE(массаБыла.isEmpty());
        // No message may stand beside the earlier mass, were one ever shown.
        QString массаПриСообщении = QStringLiteral("(none)");
        kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { массаПриСообщении = масса->Text(); });
        for (const char* текст : {"12a", "1e400",
                                  "99999999999999999999999999999999999999999999999999999999999999999999"
                                  "99999999999999999999999999999999999999999999999999999999999999999999"
                                  "99999999999999999999999999999999999999999999999999999999999999999999"
                                  "99999999999999999999999999999999999999999999999999999999999999999999"
                                  "9999999999999999999999999999999999999999999999999999999",
                                  ""}) {
            SCOPED_TRACE(текст);
            ASSERT_EQ(масса->Text(), массаБыла);
            количество->setText(QString::fromUtf8(текст));
            std::map<QString, QString> ожидается = было;
            ожидается[масса->name()] = QString();
            EXPECT_EQ(results(*f), ожидается);
            if (*текст) {
                ASSERT_EQ(kit::msgcapture::pending().size(), 1u) << "a count that does not read is said";
                EXPECT_TRUE(kit::msgcapture::pending().front().text.startsWith(QStringLiteral("Уточните исходные данные!")));
                EXPECT_EQ(массаПриСообщении, QString());
            } else {
                EXPECT_TRUE(kit::msgcapture::pending().empty()) << "an emptied count is not";
                EXPECT_EQ(массаПриСообщении, QStringLiteral("(none)"));
            }
            kit::msgcapture::clear();
            массаПриСообщении = QStringLiteral("(none)");
            количество->setText(QStringLiteral("1000"));
            EXPECT_EQ(results(*f), было);
        }
        kit::msgcapture::setObserver({});
        f->Unload();
    }
}

// A window of one result, to drive the helper with each kind of failure.
}  // namespace
