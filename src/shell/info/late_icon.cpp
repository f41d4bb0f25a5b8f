#include "shell/info/late_icon.h"

#include "kit/form.h"
#include "kit/picture.h"

#include <QAbstractEventDispatcher>
#include <QIcon>
#include <QPointer>

namespace info {

void iconAfterFirstPaint(kit::Form& window, const QString& pictureId)
{
    kit::onFirstPaint(window, [w = QPointer<kit::Form>(&window), pictureId] {
        // When the event loop next has nothing to do: the paint in progress,
        // its flush and whatever was queued with it come first.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !w) return;
        auto* once = new QObject(w);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once, [w, pictureId, once] {
            if (w) w->setWindowIcon(QIcon(kit::picture(pictureId).pixmap()));
            QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, once, nullptr);
            once->deleteLater();
        });
    });
}

}  // namespace info
