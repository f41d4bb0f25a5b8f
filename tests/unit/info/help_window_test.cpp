// The help window's one case no user step reaches: a list text that matches
// no title shows the fallback text.
#include "shell/info/help_window.h"

#include "kit/form.h"
#include "shell/info/help_topics.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(HelpWindow, NoSelectionShowsTheFallbackText)
{
    kit::forms::unloadAllSilently();
    auto* f = static_cast<Форма26*>(kit::forms::instance(QStringLiteral("Форма26")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Метка1.Text(), QString::fromUtf8(info::kHelpTopics[0].text));
    f->Список1.setListIndex(-1);
    f->Подсказки();
    EXPECT_EQ(f->Метка1.Text(), QString::fromUtf8(info::kHelpFallback));
    EXPECT_EQ(QString::fromUtf8(info::kHelpFallback).count(QStringLiteral("\r\n")), 2);
    kit::forms::unloadAllSilently();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
