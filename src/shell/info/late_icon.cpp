#include "shell/info/late_icon.h"

#include "kit/form.h"
#include "kit/picture.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QIcon>
#include <QPointer>

namespace info {

namespace {

class IconAfterPaint : public QObject {
public:
    IconAfterPaint(kit::Form& window, const QString& pictureId) : QObject(&window), m_window(&window), m_id(pictureId)
    {
        window.installEventFilter(this);
        if (window.client()) window.client()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || m_queued) return false;
        m_queued = true;
        // When the event loop next has nothing to do: the paint in progress,
        // its flush and whatever was queued with it come first.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) return false;
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_done) return;
            m_done = true;
            if (m_window) m_window->setWindowIcon(QIcon(kit::picture(m_id).pixmap()));
            deleteLater();
        });
        return false;
    }

private:
    QPointer<kit::Form> m_window;
    QString m_id;
    bool m_queued = false;
    bool m_done = false;
};

}  // namespace

void iconAfterFirstPaint(kit::Form& window, const QString& pictureId) { new IconAfterPaint(window, pictureId); }

}  // namespace info
