// The help, About and scheme windows take their title-bar icon only after
// their first paint, once the event loop is idle: it must still arrive.
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/picture.h"
#include "shell/info/info_pictures.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>

namespace {

void clean()
{
    kit::forms::unloadAllSilently();
    kit::forms::resetEnded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(LateIcon, EveryInfoWindowGetsItsIconOnceIdle)
{
    const struct {
        const char* form;
        QString picture;
    } cases[] = {
        {"Autor", info::pictures::aboutIcon()},
        {"Cxema", info::pictures::schemeIcon()},
        {"Форма26", info::pictures::helpIcon()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        clean();
        kit::Form* f = kit::forms::instance(QString::fromUtf8(c.form));
        ASSERT_NE(f, nullptr);
        f->Show();
        // The loop runs until it would wait, which is when the icon comes.
        QElapsedTimer t;
        t.start();
        while (!f->testAttribute(Qt::WA_SetWindowIcon) && t.elapsed() < 2000) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        ASSERT_TRUE(f->testAttribute(Qt::WA_SetWindowIcon));
        const QPixmap expected = kit::picture(c.picture).pixmap();
        EXPECT_EQ(f->windowIcon().pixmap(expected.size()).toImage(), expected.toImage());
    }
    clean();
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

}  // namespace
