#include "kit/cursor_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

namespace kit {

CursorRest::CursorRest(int ms) : m_ms(ms), m_flash(QGuiApplication::styleHints()->cursorFlashTime()) { wake(); }

CursorRest::~CursorRest()
{
    if (m_resting) QGuiApplication::styleHints()->setCursorFlashTime(m_flash);
}

void CursorRest::seen(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        if (e->spontaneous()) wake();
        break;
    default: break;
    }
}

void CursorRest::wake()
{
    // Every text cursor blinks again at once: each box follows the hint.
    if (m_resting) {
        m_resting = false;
        QGuiApplication::styleHints()->setCursorFlashTime(m_flash);
    }
    if (m_flash > 0) m_timer.start(m_ms, this);
}

void CursorRest::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_timer.timerId()) return QObject::timerEvent(e);
    m_timer.stop();
    m_flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (m_flash <= 0) return;
    m_resting = true;
    // A flash time of 0 shows each cursor steadily, its blink timer stopped.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

}  // namespace kit
