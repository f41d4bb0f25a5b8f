// The handlers under way, one within another, and the error a nested one
// hands back to the code that caused it (kit::invoke, kit::rethrowPending).
#pragma once

#include <exception>

namespace kit::handlers {

struct Nesting {
    int depth = 0;                // handlers under way
    std::exception_ptr pending;   // a nested one's error, for its caller
};

// The nesting of the event loop running now.
Nesting& now();

// A modal loop of its own (a message box waiting for its answer): the
// handlers its events run are outermost there, their errors reported by
// their own windows, not handed to the code that opened the box; what
// waited outside it waits on.
class OwnLoop {
public:
    OwnLoop();
    ~OwnLoop();
    OwnLoop(const OwnLoop&) = delete;
    OwnLoop& operator=(const OwnLoop&) = delete;

private:
    Nesting m_outer;
};

}  // namespace kit::handlers
