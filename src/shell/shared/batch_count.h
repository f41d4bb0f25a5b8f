// The refusals of the length-by-mass mode of the windows that give the mass
// of a length or the length of a mass: a batch of none has no length, and
// the count box gets the message. A switch to that mode (or of what the
// window computes) computes it without judging what was typed for the other
// mode: the result stays empty, with no message, until the user computes
// the new mode.
#pragma once

#include "kit/controls.h"
#include "kit/results.h"

#include <functional>

namespace shared {

class РежимДлины {
public:
    explicit РежимДлины(kit::TextBox& K) : m_K(K) {}
    РежимДлины(const РежимДлины&) = delete;
    РежимДлины& operator=(const РежимДлины&) = delete;

    // Inside a run's body: a count of 0 stops it with the count's message.
    void нуженСчёт(double k) const;
    // Runs a switch of mode: what it computes refuses nothing aloud.
    void переключить(const std::function<void()>& переключение) const;

private:
    kit::TextBox& m_K;
};

}  // namespace shared
