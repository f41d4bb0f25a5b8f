/*
 * Each call goes straight to Qt's clipboard object, so a QGuiApplication must exist before any of
 * them.
 */
#include "kit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kit {

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void clearClipboard() { QGuiApplication::clipboard()->clear(); }

}  // namespace kit
