// The sweep's checks of the fastener windows: the pins' coating, which the
// designation repeats as typed.
#include "sweep_engine.h"

namespace sweep {
namespace {

const Area fasteners([](Areas& a) {
    a.repeatedAsTyped.emplace(QStringLiteral("Shtifty.Комбо2"), "the coating, which the designation repeats as typed");
});

}  // namespace
}  // namespace sweep
