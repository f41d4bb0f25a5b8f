// The pipe windows by standard report no run-time error: a result the
// inputs cannot give (a count of 0 for a length) stays empty, silently.
#pragma once

#include "kit/results.h"
#include "kit/vb.h"

namespace pipes {

// Runs the body, turning a run-time error into a failure shown by nothing.
template <class Body>
void безСообщения(Body&& body)
{
    try {
        body();
    } catch (const kit::RuntimeError&) {
        throw kit::Incomplete{};
    }
}

}  // namespace pipes
