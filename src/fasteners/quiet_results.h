// The rivet, pin, cotter-pin, ring and screw windows show no message of
// their own: every input is a pick from their lists but the count, and a
// count that does not read or overflows only leaves its results empty.
#pragma once

#include "kit/results.h"

#include <functional>

namespace fasteners {

// Runs the body through the results as Results::run does, with a run-time
// error taken as an input not yet complete: the results it had not written
// stay empty and nothing is reported.
void безСообщений(const kit::Results& результаты, const std::function<void()>& тело);

}  // namespace fasteners
