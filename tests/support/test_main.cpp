// Test main: a headless application with the program's key routing, boxes
// captured, a private program folder and the number locale from
// TORVIN_TEST_LOCALE (ru: decimal comma, en: decimal point).
#include "kit/app.h"
#include "kit/form.h"
#include "kit/datafile.h"
#include "kit/driver.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/platform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    kit::initApplication(app);
    QTemporaryDir folder;
    kit::drive::prepareHarness(folder.path());
    kit::setDecimalSign(qgetenv("TORVIN_TEST_LOCALE") == "en" ? QLatin1Char('.') : QLatin1Char(','));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
