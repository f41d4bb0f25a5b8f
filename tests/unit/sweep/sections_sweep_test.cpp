// The sweep's checks of the section windows: the bent angle's size list,
// which takes a size typed in its items' layout.
#include "sweep_engine.h"

namespace sweep {
namespace {

const Area sections([](Areas& a) {
    const char* typedSize =
        "takes a size typed in the items' layout; the next change of the count or length computes it, "
        "and one that does not follow the layout is answered with a message";
    a.keptBesideListText.emplace(QStringLiteral("Форма42.N"), typedSize);
    a.keptBesideFailedText.emplace(QStringLiteral("Форма42.N"),
                                   "takes a size typed in the items' layout without computing; the next change of "
                                   "the count or length computes it, and one that does not follow the layout empties "
                                   "the results");
});

}  // namespace
}  // namespace sweep
