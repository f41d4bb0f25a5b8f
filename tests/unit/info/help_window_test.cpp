// The help window's one case no user step reaches: a list text that matches
// no title shows the fallback text. And the words of all its texts.
#include "shell/info/help_window.h"

#include "kit/form.h"
#include "shell/info/help_topics.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

TEST(HelpWindowTest, NoSelectionShowsTheFallbackText)
{
    kit::forms::unloadAllSilently();
    auto* f = static_cast<HelpWindow*>(kit::forms::instance(QStringLiteral("Форма26")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Метка1.Text(), QString::fromUtf8(info::kHelpTopics[0].text));
    f->Список1.setListIndex(-1);
    f->Подсказки();
    EXPECT_EQ(f->Метка1.Text(), QString::fromUtf8(info::kHelpFallback));
    EXPECT_EQ(QString::fromUtf8(info::kHelpFallback).count(QStringLiteral("\r\n")), 2);
    kit::forms::unloadAllSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every text, the fallback too, with its lines joined: the keys are named as
// they are labelled, "не только ..., но и" has its comma, and none of the
// faults once found is back.
TEST(HelpWindowTest, TextsReadAsWrittenRussian)
{
    std::vector<QString> texts{QString::fromUtf8(info::kHelpFallback)};
    for (const info::HelpTopic& t : info::kHelpTopics) texts.push_back(QString::fromUtf8(t.text));
    int withMouse = 0;
    for (const QString& text : texts) {
        const QString flat = QString(text).replace(QRegularExpression(QStringLiteral(" *\r\n")), QStringLiteral(" "));
        SCOPED_TRACE(flat.toStdString());
        for (const char* wrong : {"ГМС", "мышки но", ",)", "3-х кулачков"})
            EXPECT_FALSE(flat.contains(QString::fromUtf8(wrong))) << wrong;
        withMouse += flat.contains(QStringLiteral("мышки, но и клавишей TAB"));
    }
    EXPECT_EQ(withMouse, 3);
    EXPECT_TRUE(QString::fromUtf8(info::kHelpTopics[4].text).contains(QStringLiteral("Кнопка ггммсс позволит")));
}

}  // namespace
