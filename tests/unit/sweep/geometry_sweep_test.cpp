// The sweep's checks of the geometry windows: a body of rotation's holes
// against the cone they pass through and against stepped shafts.
#include "sweep_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sweep {
namespace {

using blank::Pass;
using blank::refNamed;
using pairs::judge;

// A cone Ø60 over 100 of three tapers, and a hole of each width and length.
void holesInCones(Pass& pass)
{
    const QString name = QStringLiteral("TeloW");
    const std::pair<const char*, double> tapers[] = {{"1 : 4", 4}, {"1 : 3", 3}, {"1 : 1,866", 1.866}};
    for (const auto& [item, k] : tapers) {
        kit::Form* f = stale::openFresh(name);
        if (!f) return;
        impossible::setBack(name, Ref{QStringLiteral("Текст1"), 0}, QStringLiteral("60"));
        impossible::setBack(name, Ref{QStringLiteral("Текст2"), 0}, QStringLiteral("100"));
        auto* cone = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо4"), 0));
        const int taper = cone ? int(cone->items().indexOf(QString::fromUtf8(item))) : -1;
        if (taper < 0) {
            pass.add(QStringLiteral("TeloW: no taper %1 to sweep").arg(QString::fromUtf8(item)));
            continue;
        }
        kit::drive::pick(cone, taper);
        failed::press(name, {refNamed("Command1")});
        auto* kind = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо3"), 1));
        if (!kind || kind->items().indexOf(QStringLiteral("отв.")) < 0) {
            pass.add(QStringLiteral("TeloW: no second row to make a hole of"));
            return;
        }
        kit::drive::pick(kind, int(kind->items().indexOf(QStringLiteral("отв."))));
        settle();
        kit::msgcapture::clear();
        const double small = 60 - 100 / k;
        for (double width : {10.0, 20.0, small, 30.0, 40.0, 50.0, 59.0})
            for (double length : {10.0, 30.0, 50.0, 60.0, 80.0, 90.0, 100.0}) {
                const QString w = impossible_results::boundText(width), l = impossible_results::boundText(length);
                judge(name, {{Ref{QStringLiteral("Текст1"), 1}, w}, {Ref{QStringLiteral("Текст2"), 1}, l}}, "", "Massa", [&] {
                    const double hole = width;
                    const double room = hole <= small ? 100 : 100 * (60 - hole) / (60 - small);
                    if (length > room * (1 + 1e-9))
                        return QStringLiteral("a hole Ø%1 x %2 in a cone Ø60 to Ø%3 over 100, as wide over %4 only")
                            .arg(hole)
                            .arg(length)
                            .arg(small)
                            .arg(room);
                    return QString();
                }, pass);
            }
    }
}

// Shafts Ø60 x 50 and Ø20 x 100 and a hole Ø60 or Ø40 tapered to each of
// two apex angles, of each length: wherever the hole is wider than the
// narrow shaft, the wide shaft must hold it.
void holesInSteps(Pass& pass)
{
    const QString name = QStringLiteral("TeloW");
    kit::Form* f = stale::openFresh(name);
    if (!f) return;
    impossible::setBack(name, Ref{QStringLiteral("Текст1"), 0}, QStringLiteral("60"));
    impossible::setBack(name, Ref{QStringLiteral("Текст2"), 0}, QStringLiteral("50"));
    failed::press(name, {refNamed("Command1")});
    impossible::setBack(name, Ref{QStringLiteral("Текст1"), 1}, QStringLiteral("20"));
    impossible::setBack(name, Ref{QStringLiteral("Текст2"), 1}, QStringLiteral("100"));
    failed::press(name, {refNamed("Command1")});
    f = kit::forms::loaded(name);
    auto* kind = f ? dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо3"), 2)) : nullptr;
    if (!kind || kind->items().indexOf(QStringLiteral("отв.")) < 0) {
        pass.add(QStringLiteral("TeloW: no third row to make a hole of"));
        return;
    }
    kit::drive::pick(kind, int(kind->items().indexOf(QStringLiteral("отв."))));
    settle();
    kit::msgcapture::clear();
    for (const double apex : {28.0725, 11.4212})
        for (const double D : {60.0, 40.0})
            for (const double L : {30.0, 50.0, 62.5, 80.0, 100.0})
                judge(name,
                      {{Ref{QStringLiteral("Комбо4"), 2}, impossible_results::boundText(apex)},
                       {Ref{QStringLiteral("Текст1"), 2}, impossible_results::boundText(D)},
                       {Ref{QStringLiteral("Текст2"), 2}, impossible_results::boundText(L)}},
                      "", "Massa", [&] {
                          const double d = D - 2 * L * std::tan(apex / 360 * M_PI);
                          for (double w = 0.05; w < D; w += 0.05) {
                              const double hole = w < d ? L : L * (D - w) / (D - d);
                              const double shaft = (w < 60 ? 50 : 0) + (w < 20 ? 100 : 0);
                              if (hole > shaft + 1e-3)
                                  return QStringLiteral("a hole Ø%1 to Ø%2 over %3 is wider than %4 over %5 mm, the "
                                                        "shafts over %6 only")
                                      .arg(D)
                                      .arg(d)
                                      .arg(L)
                                      .arg(w)
                                      .arg(hole)
                                      .arg(shaft);
                          }
                          return QString();
                      }, pass);
}

const Area geometry([](Areas& a) {
    a.pairs.emplace_back(QStringLiteral("TeloW"), holesInCones);
    a.pairs.emplace_back(QStringLiteral("TeloW"), holesInSteps);
});

}  // namespace
}  // namespace sweep
