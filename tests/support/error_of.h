// The run-time error number a call raises, or 0 when it raises none.
#pragma once

#include "kit/vb.h"

#include <functional>

inline int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const kit::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
