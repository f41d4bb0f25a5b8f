// The fastener windows say nothing of an input that does not read (a typed
// density that is no number, a count too long for a number): the run ends
// with the results it had written, the rest empty, and no message.
#pragma once

#include "kit/results.h"
#include "kit/vb.h"

#include <functional>

namespace fasteners {

// Runs the body through the results; a run-time error in it ends the run as
// an input that cannot be read does, without the input-error message. Range
// and consistency messages (kit::Failed) show as usual.
inline void молча(const kit::Results& результаты, const std::function<void()>& body)
{
    результаты.run([&body] {
        try {
            body();
        } catch (const kit::RuntimeError&) {
            throw kit::Incomplete{};  // these windows report no unreadable input
        }
    });
}

}  // namespace fasteners
