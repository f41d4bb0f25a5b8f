// The prefix filter of the general materials: the names that begin with
// the typed text, whatever the case of its letters, in table order.
#pragma once

#include <QStringList>

namespace materials {

// Both texts upper-cased and compared code by code, without collation;
// the empty text matches every name, a text longer than 255 characters none.
QStringList отобранныеМатериалы(const QString& начало);

}  // namespace materials
