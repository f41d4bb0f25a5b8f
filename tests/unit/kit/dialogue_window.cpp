#include "dialogue_window.h"

namespace dialogue_window {

std::function<void(ОкноНабора&)> ОкноНабора::приЗагрузке;

}  // namespace dialogue_window

using dialogue_window::ОкноНабора;
KIT_FORM(ОкноНабора, "ОкноНабора")
