// The name of a route a text takes into a box, for test messages.
#pragma once

#include "testing/driver.h"

inline const char* routeName(kit::drive::Route r)
{
    using R = kit::drive::Route;
    switch (r) {
    case R::Typed: return "typed";
    case R::CtrlV: return "Ctrl+V";
    case R::ShiftInsert: return "Shift+Insert";
    case R::ContextMenu: return "context menu";
    case R::MiddleClick: return "middle click";
    case R::Drop: return "drop";
    case R::InputMethod: return "input method";
    }
    return "";
}
