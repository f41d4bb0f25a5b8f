// Links opened with the desktop's handler.
#pragma once

#include <QUrl>

namespace kit {

// Opens a link (a mailto: link) with the desktop's handler, or with
// another opener (a test's records it).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};
// Sets the opener (nullptr: the desktop's); returns the one set before.
UrlOpener* setUrlOpener(UrlOpener* opener);
void openUrl(const QUrl& url);

}  // namespace kit
