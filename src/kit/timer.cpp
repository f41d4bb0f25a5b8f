/*
 * Both setters go through restart(), so a change of interval or enabled state begins a full new
 * interval. A timeout reaches Timer_ only while the form's events are enabled.
 */
#include "kit/timer.h"

#include <utility>

namespace kit {

Timer::Timer(Form* form, const QString& name, int intervalMs, bool enabled)
    : QObject(form), m_form(form), m_interval(intervalMs), m_enabled(enabled)
{
    setObjectName(name);
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_enabled || !Timer_ || !m_form->eventsEnabled()) return;
        invoke(m_form, Timer_);
    });
    restart();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

namespace {
Clock* g_clock = nullptr;
}

Clock* Timer::setClock(Clock* clock) { return std::exchange(g_clock, clock); }

void Timer::restart()
{
    m_timer.stop();
    // An interval of 0 stays stopped, whereas QTimer would fire on every event loop pass.
    if (!(m_enabled && m_interval > 0)) return;
    if (g_clock) g_clock->start(m_timer, m_interval);
    else m_timer.start(m_interval);
}

}  // namespace kit
