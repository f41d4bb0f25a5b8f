// Picture ids of the line calculator's buttons and window icon.
#pragma once

#include <QString>

namespace shell::form46pictures {

// The id of the picture a hidden holder of the window keeps ("кн_4_1" ...).
QString id(const QString& holder);
QString iconId();

}  // namespace shell::form46pictures
