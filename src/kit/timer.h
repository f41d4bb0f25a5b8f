// The timer.
#pragma once

#include "kit/form.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace kit {

// What starts the windows' timers: the real clock runs them by themselves;
// another (a test's) may start none and tick them itself.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void start(QTimer& timer, int intervalMs) = 0;
};

// A timer: Timer runs every Interval ms while Enabled, each time its clock's
// QTimer (its child) times out.
class Timer : public QObject {
public:
    // Sets the clock (nullptr: the real one); returns the one set before.
    static Clock* setClock(Clock* clock);

    Timer(Form* form, const QString& name, int intervalMs, bool enabled = true);
    void setInterval(int ms);
    int Interval() const { return m_interval; }
    void setEnabled(bool on);
    bool Enabled() const { return m_enabled; }
    std::function<void()> Timer_;

private:
    void restart();
    Form* m_form;
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

}  // namespace kit
