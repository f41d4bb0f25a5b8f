// The timer.
#pragma once

#include "kit/form.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace kit {

// A timer: Timer runs every Interval ms while Enabled.
class Timer : public QObject {
public:
    // Under a test clock no timer runs by itself; tests call tick().
    static void setTestClock(bool on);

    Timer(Form* form, const QString& name, int intervalMs, bool enabled = true);
    void setInterval(int ms);
    int Interval() const { return m_interval; }
    void setEnabled(bool on);
    bool Enabled() const { return m_enabled; }
    std::function<void()> Timer_;
    // Runs one tick now (tests drive the clock with it).
    void tick();

private:
    void restart();
    Form* m_form;
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

}  // namespace kit
