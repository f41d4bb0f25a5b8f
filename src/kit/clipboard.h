// The desktop's clipboard, as text.
#pragma once

#include <QString>

namespace kit {

QString clipboardText();
void setClipboardText(const QString& text);
void clearClipboard();

}  // namespace kit
