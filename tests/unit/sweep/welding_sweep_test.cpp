// The sweep's checks of the welding windows: the pipe-to-flange weld, whose
// lists set inputs of the computation (a bevel angle, a leg) beside their
// captions.
#include "sweep_engine.h"

namespace sweep {
namespace {

const Area welding([](Areas& a) {
    a.keptBesideListText.emplace(QStringLiteral("Форма45.Комбо1.Метка14"), "a caption of an input, not a result");
    a.keptBesideListText.emplace(QStringLiteral("Форма45.Комбо1.Метка_13"), "a caption of an input, not a result");
    const char* leg =
        "the leg a picked wall sets is an input of the computation, kept for a typed wall as the edges are";
    a.keptBesideListText.emplace(QStringLiteral("Форма45.Комбо2.Текст9"), leg);
    a.keptBesideFailedText.emplace(QStringLiteral("Форма45.Комбо1.Текст4"),
                                   "the bevel angle a picked joint sets is an input, not a result");
    a.keptBesideFailedText.emplace(QStringLiteral("Форма45.Комбо2.Текст9"), leg);
});

}  // namespace
}  // namespace sweep
