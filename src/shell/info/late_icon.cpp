#include "shell/info/late_icon.h"

#include "kit/form.h"
#include "kit/picture.h"

#include <QAbstractEventDispatcher>
#include <QIcon>

namespace info {

void iconAfterFirstPaint(kit::Form& window, const QString& pictureId)
{
    // The first-paint watch and `once` belong to the window: neither runs
    // after it has gone.
    kit::onFirstPaint(window, [&window, pictureId] {
        // When the event loop next has nothing to do: the paint in progress,
        // its flush and whatever was queued with it come first.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) return;
        auto* once = new QObject(&window);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once,
                         [&window, pictureId, dispatcher, once] {
                             QObject::disconnect(dispatcher, nullptr, once, nullptr);
                             once->deleteLater();
                             window.setWindowIcon(QIcon(kit::picture(pictureId).pixmap()));
                         });
    });
}

}  // namespace info
