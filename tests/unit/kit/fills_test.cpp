#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

// A tall fill is done by the thread that paints, never handed to the global
// pool in pieces: it ends even while every thread of the pool is busy.
TEST(Fills, TallFillDoneInPlaceWhileThePoolIsBusy)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->waitForDone();
    const int maxThreads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore started, release;
    pool->start([&] {
        started.release();
        release.tryAcquire(1, 10000);
    });
    ASSERT_TRUE(started.tryAcquire(1, 5000));

    // A translucent colour is blended span by span: the kind of fill Qt cuts up.
    QImage image(120, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QElapsedTimer t;
    t.start();
    {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(10, 20, 30, 100));
    }
    const qint64 ms = t.elapsed();
    release.release();
    pool->waitForDone();
    pool->setMaxThreadCount(maxThreads);

    EXPECT_LT(ms, 5000);
    for (const int y : {0, 300, 599}) EXPECT_EQ(qAlpha(image.pixel(60, y)), 100) << y;

    // Any other pool still knows its own threads.
    QThreadPool other;
    EXPECT_FALSE(other.contains(QThread::currentThread()));
}
