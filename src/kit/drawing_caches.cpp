/*
 * Folds requests made before the event loop turns into one trim, and drops those made without an
 * application or while it closes down.
 */
#include "kit/drawing_caches.h"

#include "kit/picture.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QTimer>

namespace kit {

void releaseDrawingsSoon()
{
    static bool pending = false;
    if (pending || !QCoreApplication::instance() || QCoreApplication::closingDown()) return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        trimPictureCache();
        QPixmapCache::clear();
    });
}

}  // namespace kit
