/*
 * Sends a link to the opener set here, or to the desktop's handler while none is set.
 */
#include "kit/links.h"

#include <QDesktopServices>
#include <utility>

namespace kit {

namespace {
UrlOpener* g_urlOpener = nullptr;
}  // namespace

UrlOpener* setUrlOpener(UrlOpener* opener) { return std::exchange(g_urlOpener, opener); }

void openUrl(const QUrl& url)
{
    if (g_urlOpener) g_urlOpener->open(url);
    else QDesktopServices::openUrl(url);
}

}  // namespace kit
