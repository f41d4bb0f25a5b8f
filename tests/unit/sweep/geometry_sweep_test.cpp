// The sweep's checks of the geometry windows: a body of rotation's holes
// against the cone they pass through and against stepped shafts; the plane
// figures' refusals over numbers that read.
#include "sweep_engine.h"

#include "kit/numtext.h"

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
    // The item is the text looked up in the taper list, k its number for the arithmetic below: a
    // taper 1 : k loses 100 / k of diameter over the length of 100.
    const std::pair<const char*, double> tapers[] = {{"1 : 4", 4}, {"1 : 3", 3}, {"1 : 1,866", 1.866}};
    for (const auto& [item, k] : tapers) {
        kit::Form* f = stale::openFresh(name);
        if (!f) return;
        impossible::setBack(name, Ref{QStringLiteral("Текст1"), 0}, QStringLiteral("60"));
        impossible::setBack(name, Ref{QStringLiteral("Текст2"), 0}, QStringLiteral("100"));
        auto* cone = dynamic_cast<kit::ComboBox*>(kit::findControl(*f, QStringLiteral("Комбо4"), 0));
        // -1 stands both for a missing list and for a taper the list does not hold. Either is
        // reported and the next taper tried, while a missing second row ends the whole check.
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
        // Words said while the cone and the hole's row were set up are dropped here, so that they
        // are not taken for an answer to the first hole.
        kit::msgcapture::clear();
        // The cone's narrow end: 60 - 100 / 4 = 35 for the taper 1 : 4. It is also one of the
        // widths below, the widest hole that still has the full length.
        const double small = 60 - 100 / k;
        for (double width : {10.0, 20.0, small, 30.0, 40.0, 50.0, 59.0})
            for (double length : {10.0, 30.0, 50.0, 60.0, 80.0, 90.0, 100.0}) {
                const QString w = impossible_results::boundText(width), l = impossible_results::boundText(length);
                judge(name, {{Ref{QStringLiteral("Текст1"), 1}, w}, {Ref{QStringLiteral("Текст2"), 1}, l}}, "", "Massa", [&] {
                    const double hole = width;
                    // How far from the wide end the cone stays at least as wide as the hole. At 1
                    // : 4 a hole Ø40 has 100 * (60 - 40) / (60 - 35) = 80, so lengths 90 and 100
                    // are impossible.
                    const double room = hole <= small ? 100 : 100 * (60 - hole) / (60 - small);
                    // The relative slack keeps a hole that ends exactly on the cone's surface,
                    // such as Ø40 x 80 at 1 : 4, from being reported over a rounding error.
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
    // Each press follows a filled row, and the hole needs the third row, so both shafts must be
    // entered before its kind can be picked.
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
    // By the formula for d below, these angles take about L / 2 and L / 5 off the diameter.
    for (const double apex : {28.0725, 11.4212})
        for (const double D : {60.0, 40.0})
            for (const double L : {30.0, 50.0, 62.5, 80.0, 100.0})
                judge(name,
                      {{Ref{QStringLiteral("Комбо4"), 2}, impossible_results::boundText(apex)},
                       {Ref{QStringLiteral("Текст1"), 2}, impossible_results::boundText(D)},
                       {Ref{QStringLiteral("Текст2"), 2}, impossible_results::boundText(L)}},
                      "", "Massa", [&] {
                          // The diameter at the hole's far end; apex / 360 * π is half the angle
                          // in radians. Ø60 over 80 at the wider angle ends at 60 - 40 = 20. A
                          // long hole can give d below zero, and the straight line through D and d
                          // still holds for positive widths.
                          const double d = D - 2 * L * std::tan(apex / 360 * M_PI);
                          for (double w = 0.05; w < D; w += 0.05) {
                              // The length over which the hole is wider than w: all of L below the
                              // narrow end, then falling evenly to nothing at D.
                              const double hole = w < d ? L : L * (D - w) / (D - d);
                              // The length of shaft wider than w: 150 below 20, 50 from there up
                              // to 60. At w = 20 a hole Ø40 x 62.5 needs 40 at the wider angle and
                              // fits, but the full 62.5 at the narrower one and does not.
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

// Every plane figure in each of its options, from a set of inputs that
// computes: each input over a range of numbers, and each two inputs over a
// grid of them. Numbers that read and make no figure are refused by name
// (the inputs that cannot stand together, or the decimals too few): the
// input-error word is for a text that does not read.
void figuresNameTheirInputs(Pass& pass)
{
    const QString name = QStringLiteral("Figury");
    kit::Form* f = stale::openFresh(name);
    if (!f) return;
    const auto control = [&](const char* n, int i) { return kit::findControl(*f, QString::fromUtf8(n), i); };
    // Compared with the whole message, so it must match the window's wording character for
    // character.
    const QString generic = QStringLiteral("ошибка в исходных данных. Уточните их.");
    // Tried in order until one computes. Each set needs four values, one for each input a figure
    // can show.
    const std::vector<std::vector<const char*>> starts = {
        {"10", "10", "10", "10"}, {"10", "6", "4", "3"}, {"3", "4", "5", "6"}, {"100", "60", "30", "20"},
        {"10", "30", "20", "5"},  {"40", "30", "10", "5"}, {"5", "10", "20", "30"}, {"10", "45", "5", "3"}};
    const std::vector<const char*> single = {"0,001", "0,5", "1", "3", "30", "100", "1000"};
    const std::vector<const char*> grid = {"1", "3", "10", "100"};
    const QChar sign = kit::decimalSign();
    const auto text = [sign](const char* t) { return QString::fromUtf8(t).replace(QLatin1Char(','), sign); };
    // The images are taken as numbered without gaps: the first missing index ends the walk.
    for (int n = 0;; ++n) {
        auto* image = control("И_0", n);
        if (!image) break;
        kit::drive::click(image);
        for (int j = 0; j < 9; ++j) {
            auto* option = control("Опция1", j);
            // Option 0 passes even when it cannot be used, so a figure that offers no choice is
            // still tried once, without a click on it.
            if (!option || (!usable(option) && j > 0)) continue;
            if (usable(option)) kit::drive::click(option);
            // Gathered anew for each option, since only the inputs usable after its click are
            // filled.
            std::vector<kit::Control*> boxes;
            for (int i = 0; i < 4; ++i)
                if (kit::Control* b = control("Текст2", i); b && usable(b)) boxes.push_back(b);
            kit::Control* button = control("Комманда1", -1);
            kit::Control* first = control("Текст3", 0);
            if (boxes.empty() || !button || !first) continue;
            // Fills the inputs, computes and reports the input-error word. The result, true when
            // no message came and the first result box shows text, matters only to the search for
            // a start; the sets tried there are judged as well.
            const auto press = [&](const std::vector<QString>& texts) {
                for (size_t i = 0; i < boxes.size(); ++i)
                    if (auto* b = dynamic_cast<kit::TextBox*>(boxes[i])) b->setText(texts[i]);
                kit::msgcapture::clear();
                kit::drive::click(button);
                settle();
                ++pass.judged;
                for (const auto& m : kit::msgcapture::pending())
                    if (m.text == generic) {
                        QStringList typed;
                        for (const QString& t : texts) typed << t;
                        pass.add(QStringLiteral("Figury: figure %1, option %2, %3: the input-error word over numbers")
                                     .arg(n)
                                     .arg(j)
                                     .arg(typed.join(QStringLiteral("; "))));
                    }
                // Read before the messages are cleared, or a refusal would pass for a success.
                const bool good = kit::msgcapture::pending().empty() && !first->displayText().isEmpty();
                kit::msgcapture::clear();
                return good;
            };
            std::vector<QString> good;
            for (const auto& start : starts) {
                std::vector<QString> texts;
                for (size_t i = 0; i < boxes.size(); ++i) texts.push_back(text(start[i]));
                if (press(texts)) {
                    good = texts;
                    break;
                }
            }
            // Each variation changes one or two values of a set that computes; without such a set
            // there is nothing to vary.
            if (good.empty()) continue;
            // Under a sample, every n-th value of each input (or pair) only.
            for (size_t i = 0; i < boxes.size(); ++i) {
                for (size_t v = 0; v < single.size(); ++v) {
                    // With a stride of 3, input 0 takes values 0, 3 and 6 and input 1 takes values
                    // 2 and 5.
                    if (!sampled(v, i)) continue;
                    std::vector<QString> texts = good;
                    texts[i] = text(single[v]);
                    press(texts);
                }
                for (size_t k = i + 1; k < boxes.size(); ++k)
                    for (size_t a = 0; a < grid.size(); ++a)
                        for (size_t b = 0; b < grid.size(); ++b) {
                            // The pair's place in the grid, 0 to 15, serves as its value number:
                            // "3" with "100" is 1 * 4 + 3 = 7, which a stride of 3 gives to inputs
                            // 0 and 2, as 7 + 2 divides by 3.
                            if (!sampled(a * grid.size() + b, i + k)) continue;
                            std::vector<QString> texts = good;
                            texts[i] = text(grid[a]);
                            texts[k] = text(grid[b]);
                            press(texts);
                        }
            }
        }
    }
}

// The checks above are local to this file and named nowhere else, so a new one must be added here
// to be reached. TeloW stands twice, once for each of its checks.
const Area geometry([](Areas& a) {
    a.pairs.emplace_back(QStringLiteral("Figury"), figuresNameTheirInputs);
    a.pairs.emplace_back(QStringLiteral("TeloW"), holesInCones);
    a.pairs.emplace_back(QStringLiteral("TeloW"), holesInSteps);
});

}  // namespace
}  // namespace sweep
