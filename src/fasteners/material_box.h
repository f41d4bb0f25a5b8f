// The material box of the fastener windows: a list of `МатериалыМетиз` that
// also takes a typed density, with the decimal sign of the user's locale.
#pragma once

#include "kit/controls.h"

#include <QString>

namespace fasteners {

// Fills the list with the material names and sets its key filter: digits
// and either decimal sign.
void настроитьСписокМатериалов(kit::ComboBox& список);

// The density of the box's text: a listed material's, else the text read as
// a number by the locale's rules (run-time error 13 when it is none).
double плотностьИзСписка(const QString& текст);

}  // namespace fasteners
