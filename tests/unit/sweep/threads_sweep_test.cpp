// The sweep's checks of the thread windows: the overview's topic list, which
// takes a typed title.
#include "sweep_engine.h"

namespace sweep {
namespace {

const Area threads([](Areas& a) {
    const char* title = "takes a typed title, which the copy puts over the topic's text";
    a.keptBesideListText.emplace(QStringLiteral("Rez_Vid.Комбо1"), title);
    a.keptBesideFailedText.emplace(QStringLiteral("Rez_Vid.Комбо1"), title);
});

}  // namespace
}  // namespace sweep
