// The sweep's checks of the stock windows: the chain, which tells why it
// shows no result by a button of its own, and whose link is the same typed
// either way round.
#include "sweep_engine.h"

#include <cmath>

namespace sweep {
namespace {

using blank::numberIn;
using blank::Pass;
using blank::refNamed;
using pairs::judge;

// One link by count, typed length first and width first: the same link,
// the centre line π(B − D) + 2(A − B) with A the longer.
void chainEitherWay(Pass& pass)
{
    const QString name = QStringLiteral("Цепь_к");
    if (!stale::openFresh(name)) return;
    failed::press(name, {refNamed("Опция3")});
    impossible::setBack(name, refNamed("Текст1"), QStringLiteral("1"));
    for (const auto& sides : {std::pair{100.0, 50.0}, std::pair{50.0, 100.0}, std::pair{60.0, 25.0}, std::pair{25.0, 60.0}}) {
        const double a = sides.first, b = sides.second;
        for (double D : {5.0, 8.0, 10.0})
            judge(name,
                  {{refNamed("Текст2"), impossible_results::boundText(a)},
                   {refNamed("Текст3"), impossible_results::boundText(b)},
                   {refNamed("Текст4"), impossible_results::boundText(D)}},
                  "", "Текст6", [&] {
                      const double length = std::max(a, b), width = std::min(a, b);
                      const double mass = 7.85 * (M_PI * (width - D) + 2 * (length - width)) * M_PI * D * D / 4 / 1e6;
                      const double shown = numberIn(name, "Текст6").value_or(0);
                      // Shown to 4 decimals below 0,01 kg, 3 below 1, 2 below 10.
                      const double step = mass < 0.01 ? 1e-4 : mass < 1 ? 1e-3 : mass < 10 ? 1e-2 : 1e-1;
                      if (std::fabs(shown - mass) > step / 2 + 1e-12)
                          return QStringLiteral("a link %1 x %2 of wire %3 weighs %4, not %5")
                              .arg(a)
                              .arg(b)
                              .arg(D)
                              .arg(shown)
                              .arg(mass);
                      return QString();
                  }, pass);
    }
}

const Area stock([](Areas& a) {
    a.toldOtherwise.emplace(QStringLiteral("Цепь_к"),
                            "a \"?\" button stands beside no result and gives the reason when pressed");
    a.pairs.emplace_back(QStringLiteral("Цепь_к"), chainEitherWay);
});

}  // namespace
}  // namespace sweep
