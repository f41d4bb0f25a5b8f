/*
 * Holds the current handler nesting, which OwnLoop swaps for a fresh one and later restores.
 */
#include "kit/handlers.h"

#include <utility>

namespace kit::handlers {

namespace {
Nesting g_now;
}

Nesting& now() { return g_now; }

OwnLoop::OwnLoop() : m_outer(std::exchange(g_now, Nesting{})) {}

OwnLoop::~OwnLoop() { g_now = std::move(m_outer); }

}  // namespace kit::handlers
