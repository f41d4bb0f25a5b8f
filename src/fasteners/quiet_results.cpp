#include "fasteners/quiet_results.h"

#include "kit/vb.h"

namespace fasteners {

void безСообщений(const kit::Results& результаты, const std::function<void()>& тело)
{
    результаты.run([&] {
        try {
            тело();
        } catch (const kit::RuntimeError&) {
            // These windows report no input error: the run ends as for an
            // input being retyped.
            throw kit::Incomplete{};
        }
    });
}

}  // namespace fasteners
