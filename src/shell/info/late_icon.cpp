#include "shell/info/late_icon.h"

#include "kit/form.h"
#include "kit/picture.h"

#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>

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
        // Queued: the paint in progress and its flush end first.
        QTimer::singleShot(0, this, [this] {
            if (m_window) m_window->setWindowIcon(QIcon(kit::picture(m_id).pixmap()));
            deleteLater();
        });
        return false;
    }

private:
    QPointer<kit::Form> m_window;
    QString m_id;
    bool m_queued = false;
};

}  // namespace

void iconAfterFirstPaint(kit::Form& window, const QString& pictureId) { new IconAfterPaint(window, pictureId); }

}  // namespace info
