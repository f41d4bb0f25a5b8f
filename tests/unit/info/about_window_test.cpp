// The About window: the mail link, the animation driven tick by tick, and its
// place above other windows.
#include "shell/info/about_window.h"
#include "testing/user.h"

#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "shell/info/contact.h"
#include "shell/info/info_pictures.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// The window is reached by its registered name rather than through a member, so a test can close
// it and call open again to get a fresh one.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override
    {
        // The windows unload before the message check, so a message raised on the way out fails
        // the test as well.
        clean();
        EXPECT_TRUE(kit::msgcapture::pending().empty());
    }
    static void clean()
    {
        kit::forms::unloadAllSilently();
        kit::forms::resetEnded();
        // With capture on, the address opened by a click can be read back through lastOpenedUrl.
        kit::testing::setUrlCapture(true);
        // Deferred deletes are sent by hand, because processEvents called outside a running event
        // loop leaves them waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Hands back null when no instance comes, so callers assert the result before they use it.
    static AboutWindow* open()
    {
        auto* f = static_cast<AboutWindow*>(kit::forms::instance(QStringLiteral("Autor")));
        if (f) f->Show();
        return f;
    }
    // Drives the animation without waiting for real time. The ASSERT inside leaves only this
    // helper, not the calling test.
    static void tick(AboutWindow* f, int times)
    {
        auto* timer = f->findChild<kit::Timer*>(QStringLiteral("Часы1"));
        ASSERT_NE(timer, nullptr);
        for (int i = 0; i < times; ++i) kit::drive::tick(*timer);
    }
    // The ring picture with a border: -1 for none, -2 for more than one.
    static int bordered(AboutWindow* f)
    {
        int found = -1;
        for (int k = 0; k < 8; ++k) {
            if (!f->Изображение1(k).Border()) continue;
            if (found != -1) return -2;
            found = k;
        }
        return found;
    }
};

TEST_F(AboutWindowTest, MailLinkGoesToTheConfiguredAddressWithAnEncodedSubject)
{
    AboutWindow* f = open();
    ASSERT_NE(f, nullptr);
    const QString address = QString::fromUtf8(info::kContactAddress);
    EXPECT_EQ(f->Текст1.Text(), address);

    // What the user typed into the box is not the recipient.
    f->Текст1.setText(QStringLiteral("someone@elsewhere.invalid"));
    kit::drive::userClick(f->Текст1);
    const QUrl url = kit::testing::lastOpenedUrl();
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), address);
    // Decoding the subject shows that the right words arrive, but hides how they were encoded; the
    // comparison of the whole URL further down covers that.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded), kit::programTitle());
    EXPECT_EQ(kit::programTitle(), QStringLiteral("Калькулятор Торвин"));
    // The blank and the Cyrillic letters travel percent-encoded as UTF-8.
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Калькулятор Торвин"));
    EXPECT_EQ(url.toEncoded(), "mailto:" + address.toUtf8() + "?Subject=" + subject);
    EXPECT_FALSE(url.toEncoded().contains(' '));
    EXPECT_TRUE(kit::msgcapture::pending().empty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(AboutWindowTest, FrameAndCentrePictureFollowTheTicks)
{
    AboutWindow* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bordered(f), -1);
    EXPECT_EQ(f->Изображение2.picture().id(), info::pictures::ringDesign());

    struct Step {
        int ticks;   // in all, since the window opened
        int border;  // ring picture with the frame
        int frame;   // frame of the turning ring in the centre
    };
    // After n ticks the border is on picture (n / 8) % 8, in whole numbers, and the centre shows
    // frame (n - 1) % 8. Tick 8 gives border 1 and frame 7, tick 9 keeps the border and returns to
    // frame 0, and tick 64 brings the border back to picture 0.
    const Step steps[] = {
        {1, 0, 0},  {7, 0, 6},  {8, 1, 7},  {9, 1, 0},  {16, 2, 7},
        {56, 7, 7}, {63, 7, 6}, {64, 0, 7}, {65, 0, 0}, {72, 1, 7},
    };
    int done = 0;
    for (const Step& s : steps) {
        // The steps hold running totals, so only the difference is sent: from 16 to 56 that is 40
        // ticks. The table must therefore stay in rising order.
        tick(f, s.ticks - done);
        done = s.ticks;
        EXPECT_EQ(bordered(f), s.border) << "after " << s.ticks << " ticks";
        EXPECT_EQ(f->Изображение2.picture().id(), info::pictures::ringFrame(s.frame))
            << "after " << s.ticks << " ticks";
    }
}

TEST_F(AboutWindowTest, StaysOnTopAndOpensAgainFromTheStart)
{
    AboutWindow* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->onTop());
    tick(f, 20);
    EXPECT_EQ(bordered(f), 2);

    // A click on the turning ring closes the window.
    kit::drive::userClick(f->Изображение2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kit::forms::isLoaded(QStringLiteral("Autor")));

    f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->onTop());
    EXPECT_EQ(bordered(f), -1);
    EXPECT_EQ(f->Изображение2.picture().id(), info::pictures::ringDesign());
    // One tick puts the border on picture 0. Had the count gone on from the 20 ticks before
    // closing, 21 / 8 would put it on picture 2.
    tick(f, 1);
    EXPECT_EQ(bordered(f), 0);
}

TEST_F(AboutWindowTest, PicturesHaveTheSizeOfTheirPlaces)
{
    AboutWindow* f = open();
    ASSERT_NE(f, nullptr);
    for (int k = 0; k < 8; ++k) {
        const kit::Image& image = f->Изображение1(k);
        // Pixels are turned into twips before comparing, so a picture even one pixel off its place
        // fails.
        EXPECT_EQ(kit::tw(image.picture().width()), image.Width()) << k;
        EXPECT_EQ(kit::tw(image.picture().height()), image.Height()) << k;
    }
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(f->Изображение3(n).picture().width(), kit::px(930)) << n;
        EXPECT_EQ(f->Изображение3(n).picture().height(), kit::px(930)) << n;
    }
}

}  // namespace
