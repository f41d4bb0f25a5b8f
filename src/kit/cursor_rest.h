// A text cursor that rests: after a while with no key, click or wheel in
// the program it stops blinking and shows steadily, as the desktop's own
// programs do, so that a program left alone wakes for nothing; any input
// starts it again. A flash time of 0 (no blink at all) stays 0.
#pragma once

#include <QBasicTimer>
#include <QObject>

class QEvent;

namespace kit {

class CursorRest : public QObject {
public:
    // Resting after `ms` without input (the desktop's blink timeout, 10 s).
    explicit CursorRest(int ms = 10000);
    ~CursorRest() override;
    // An event on its way: a user's key, click or wheel wakes the cursor.
    void seen(const QEvent* e);
    bool resting() const { return m_resting; }

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    void wake();
    int m_ms;
    int m_flash;  // the blink's flash time when awake
    bool m_resting = false;
    QBasicTimer m_timer;
};

}  // namespace kit
