// Test main: a headless application with the program's key routing, boxes
// captured, a private program folder and the number locale read from the
// environment as the program reads it (ctest runs it under LC_ALL=ru_RU.UTF-8
// and en_US.UTF-8). TORVIN_TEST_LOCALE=ru|en sets LC_ALL to one of them.
#include "test_main.h"

#include "kit/app.h"
#include "kit/datafile.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {
// Each test starts where a user's event has been handled: what one test
// sent without letting the event loop run is over before the next.
class EventsHandled : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { kit::drive::settle(); }
};
}  // namespace

int runTests(int argc, char** argv, void (*inputErrorReport)())
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    const QByteArray loc = qgetenv("TORVIN_TEST_LOCALE");
    if (loc == "ru") qputenv("LC_ALL", "ru_RU.UTF-8");
    if (loc == "en") qputenv("LC_ALL", "en_US.UTF-8");
    kit::Application app(argc, argv);  // sets the C library's locale from the environment
    kit::initApplication(app, inputErrorReport);
    QTemporaryDir folder;
    kit::drive::prepareHarness(folder.path());
    kit::setDecimalSignFromSystem();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EventsHandled);
    return RUN_ALL_TESTS();
}
