// Pictures registered before main wait until the program's start hands them
// to a worker; the first look-up waits for it. They are entered in the order
// they were made, a later registration of an id replacing an earlier one, as
// if each had been entered when it was made. A binary of its own: the unit
// tests' main opens the registry before any test runs.
#include "kit/app.h"
#include "kit/picture.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <thread>

namespace {

QPixmap filled(Qt::GlobalColor c)
{
    QPixmap p(2, 2);
    p.fill(c);
    return p;
}

QColor colourOf(const QString& id) { return kit::picture(id).pixmap().toImage().pixelColor(0, 0); }

std::thread::id g_groupRanOn;

const kit::PictureRegistration first(QStringLiteral("start-test.a"), [] { return filled(Qt::red); });
const kit::PictureGroup group([] {
    g_groupRanOn = std::this_thread::get_id();
    kit::registerPicture(QStringLiteral("start-test.a"), [] { return filled(Qt::green); });
    kit::registerPictures({{QStringLiteral("start-test.b"), [] { return filled(Qt::blue); }},
                           {QStringLiteral("start-test.c"), [] { return filled(Qt::cyan); }}});
});
const kit::PictureRegistration last(QStringLiteral("start-test.b"), [] { return filled(Qt::yellow); });

TEST(PicturesAtStart, EnteredOnAWorkerInTheOrderMade)
{
    EXPECT_EQ(colourOf(QStringLiteral("start-test.a")), QColor(Qt::green));
    EXPECT_EQ(colourOf(QStringLiteral("start-test.b")), QColor(Qt::yellow));
    EXPECT_EQ(colourOf(QStringLiteral("start-test.c")), QColor(Qt::cyan));
    EXPECT_TRUE(kit::pictureIds().contains(QStringLiteral("start-test.c")));
    // Read once the look-ups above have waited for the worker.
    EXPECT_NE(g_groupRanOn, std::thread::id());
    EXPECT_NE(g_groupRanOn, std::this_thread::get_id());
}

TEST(PicturesAtStart, LaterRegistrationsAreEnteredAtOnce)
{
    EXPECT_EQ(colourOf(QStringLiteral("start-test.a")), QColor(Qt::green));
    kit::registerPicture(QStringLiteral("start-test.a"), [] { return filled(Qt::black); });
    EXPECT_EQ(colourOf(QStringLiteral("start-test.a")), QColor(Qt::black));
    const kit::PictureGroup late([] { kit::registerPicture(QStringLiteral("start-test.d"), [] { return filled(Qt::white); }); });
    EXPECT_EQ(colourOf(QStringLiteral("start-test.d")), QColor(Qt::white));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kit::preparePlatform();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
