// Shared by the benchmarks and the gallery: waiting until a window has been
// painted once, and the resident memory of this process.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace bench {

// Watches the application's events for the first paint of a widget of one
// top-level window; installed before the window is shown.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<bool(QWidget*)> isTarget) : m_isTarget(std::move(isTarget))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }
    std::function<void()> onPainted;

    // Runs the event loop until the first paint is done (true) or the time is up.
    bool wait(int timeoutMs)
    {
        if (m_painted) return true;
        QEventLoop loop;
        m_loop = &loop;
        // A timer of the scope's own: a single shot would still fire after
        // the wait, in what is measured next.
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
        loop.exec();
        m_loop = nullptr;
        return m_painted;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (m_painted || e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        if (!m_isTarget(static_cast<QWidget*>(o)->window())) return false;
        m_painted = true;
        // Queued: the paint in progress (children and flush included) ends first.
        QTimer::singleShot(0, this, [this] {
            if (m_loop) m_loop->quit();
            if (onPainted) onPainted();
        });
        return false;
    }

private:
    std::function<bool(QWidget*)> m_isTarget;
    bool m_painted = false;
    QEventLoop* m_loop = nullptr;
};

// VmRSS of this process, in kB.
inline long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace bench
