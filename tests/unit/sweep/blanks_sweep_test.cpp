// The sweep's checks of the blanks' windows: the forging, the sheet blank,
// the bar blank and the sheet disc edited toward and past their parts, and
// the limits their inputs keep together (a billet against its forging, the
// parts laid in a forging, a spring's pitch against its height).
#include "sweep_engine.h"

#include "kit/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sweep {
namespace {

using blank::numberIn;
using blank::Pass;
using blank::refNamed;
using blank::Window;
using pairs::holdsInSomeGrid;
using pairs::judge;

// ---------------------------------------------------------------- edited blanks

// The bar blank of a section, and the sheet disc or ring.
Window bar(Window::Shape shape, std::vector<const char*> part,
           std::vector<std::pair<std::vector<const char*>, const char*>> starts, std::vector<const char*> options = {})
{
    return {"Форма54", shape, "Комманда3", std::move(part), "Текст5", {"Текст6", "Текст7"}, "Текст8", {0, 1}, {},
            std::move(starts), std::move(options)};
}
Window disc(Window::Shape shape, std::vector<const char*> part, std::vector<const char*> blank,
            std::vector<const char*> start, std::vector<const char*> options = {})
{
    return {"Форма55", shape, "Комманда3", std::move(part), "", std::move(blank), "Текст8", {0}, {},
            {{std::move(start), ""}}, std::move(options)};
}

// ---------------------------------------------------------------- two inputs at once

// The forging of a part 20 x 40 x 100, and every billet section against it.
void billets(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    const std::vector<double> sizes = {0.001, 1, 10, 30, 33.5, 36, 37, 37.85, 38, 40.1, 60, 112.5};
    for (int section = 0; section < 4; ++section) {
        if (!stale::openFresh(name)) return;
        impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
        impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
        impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
        failed::press(name, {refNamed("Комманда3")});
        kit::msgcapture::clear();
        failed::press(name, {Ref{QStringLiteral("Опция3"), section}});
        const bool rectangle = section == 2;
        for (double a : sizes)
            for (double b : rectangle ? std::vector<double>{a, 50} : std::vector<double>{0}) {
                std::vector<std::pair<Ref, QString>> texts = {{refNamed("Текст11"), impossible_results::boundText(a)}};
                if (rectangle) texts.emplace_back(refNamed("Текст15"), impossible_results::boundText(b));
                judge(name, texts, "Комманда2", "Текст12", [&] {
                    // The forging as edited, and the billet it is drawn or upset from.
                    const double H = numberIn(name, "Текст7").value_or(0), B = numberIn(name, "Текст8").value_or(0),
                                 L = numberIn(name, "Текст9").value_or(0), k = numberIn(name, "Текст5").value_or(0);
                    std::vector<double> forging = {H, B, L};
                    std::sort(forging.begin(), forging.end());
                    const double smallest = forging[0] * forging[1], V = k * H * B * L;
                    const double area = section == 0   ? M_PI / 4 * a * a
                                        : section == 1 ? a * a
                                        : section == 2 ? a * b
                                                       : std::sqrt(3.0) / 2 * a * a;
                    const double thickness = rectangle ? std::min(a, b) : a;
                    const double length = V / area;
                    if (area < smallest * (1 - 1e-9) && length > 3 * thickness * (1 + 1e-9))
                        return QStringLiteral("a billet of %1 mm² thinner than the forging's %2 mm², %3 long, "
                                              "buckles when upset")
                            .arg(area)
                            .arg(smallest)
                            .arg(length);
                    if (length < 1 - 1e-9) return QStringLiteral("a billet %1 mm long").arg(length);
                    return QString();
                }, pass);
            }
    }
}

// Forgings edited about the layouts of two and four parts 20 x 40 x 100:
// stacked on their faces, side by side and end to end, 7 mm apart.
void stackedForgings(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    for (int n : {2, 4}) {
        if (!stale::openFresh(name)) return;
        impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
        impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
        impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
        impossible::setBack(name, refNamed("Текст6"), QString::number(n));
        failed::press(name, {refNamed("Комманда3")});
        impossible::setBack(name, refNamed("Текст11"), QStringLiteral("60"));
        kit::msgcapture::clear();
        for (double H : {20.0, 25.0, 46.99, 47.0})
            for (double B : {40.0, 45.0, 86.99, 87.0})
                for (double L : {100.0, 112.5, 206.99, 207.0}) {
                    judge(name,
                          {{refNamed("Текст7"), impossible_results::boundText(H)},
                           {refNamed("Текст8"), impossible_results::boundText(B)},
                           {refNamed("Текст9"), impossible_results::boundText(L)}},
                          "Комманда2", "Текст10", [&] {
                              if (holdsInSomeGrid({H, B, L}, {20, 40, 100}, n, 7)) return QString();
                              return QStringLiteral("a forging %1 x %2 x %3 shows its mass, too small for %4 parts "
                                                    "20 x 40 x 100")
                                  .arg(H)
                                  .arg(B)
                                  .arg(L)
                                  .arg(n);
                          }, pass);
                }
    }
}

// Flat billets for the forging 25 x 45 x 112,5: one whose thin side must
// grow to the forging's thinnest and whose other sizes are all more than
// three of its thicknesses can grow only by an upset that buckles.
void flatBillets(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    if (!stale::openFresh(name)) return;
    impossible::setBack(name, refNamed("Текст1"), QStringLiteral("20"));
    impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
    impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
    failed::press(name, {refNamed("Комманда3")});
    kit::msgcapture::clear();
    failed::press(name, {Ref{QStringLiteral("Опция3"), 2}});
    for (double a : {112.0, 60.0, 45.0})
        for (double b : {10.05, 15.0, 20.35, 20.36, 25.0, 30.0})
            judge(name,
                  {{refNamed("Текст11"), impossible_results::boundText(a)},
                   {refNamed("Текст15"), impossible_results::boundText(b)}},
                  "Комманда2", "Текст12", [&] {
                      std::vector<double> forging = {numberIn(name, "Текст7").value_or(0),
                                                     numberIn(name, "Текст8").value_or(0),
                                                     numberIn(name, "Текст9").value_or(0)};
                      std::sort(forging.begin(), forging.end());
                      const double k = numberIn(name, "Текст5").value_or(0);
                      const double length = k * forging[0] * forging[1] * forging[2] / (a * b);
                      const double thin = std::min(a, b), other = std::max(a, b);
                      if (thin < forging[0] * (1 - 1e-9) && std::min(other, length) > 3 * thin * (1 + 1e-9))
                          return QStringLiteral("a billet %1 x %2, %3 long, whose %4 must grow to %5 by an upset "
                                                "of more than three thicknesses")
                              .arg(a)
                              .arg(b)
                              .arg(length)
                              .arg(thin)
                              .arg(forging[0]);
                      return QString();
                  }, pass);
}

// Whether the billet in the window's boxes, forged into its forging, can
// stand to be upset where it must grow ("" when it can): in some match of
// its sizes with the forging's, nothing grows, or the sizes that do not
// grow and are at most three of the least sizes across their face tall
// (the face it stands on to be pressed through them) give by their upsets
// the volume the growing ones take.
QString standsToBeUpset(const QString& name, int section)
{
    const double a = numberIn(name, "Текст11").value_or(0), b = numberIn(name, "Текст15").value_or(0);
    const double H = numberIn(name, "Текст7").value_or(0), B = numberIn(name, "Текст8").value_or(0),
                 L = numberIn(name, "Текст9").value_or(0), k = numberIn(name, "Текст5").value_or(0);
    const double area = section == 0   ? M_PI / 4 * a * a
                        : section == 1 ? a * a
                        : section == 2 ? a * b
                                       : std::sqrt(3.0) / 2 * a * a;
    const double length = k * H * B * L / area;
    // Extents as the volume counts them, and sizes as the billet stands.
    const std::array<double, 3> x = section == 2 ? std::array<double, 3>{a, b, length}
                                                 : std::array<double, 3>{std::sqrt(area), std::sqrt(area), length};
    const std::array<double, 3> t = section == 2 ? x : std::array<double, 3>{a, a, length};
    std::array<double, 3> f = {H, B, L};
    std::sort(f.begin(), f.end());
    const double slack = 1e-5;
    do {
        // The volume the sizes that grow need, and what the upsets through
        // the sizes it may stand on give.
        double needed = 1, given = 1;
        for (int i = 0; i < 3; ++i)
            if (x[size_t(i)] < f[size_t(i)] * (1 - slack)) needed *= f[size_t(i)] / x[size_t(i)];
        for (int j = 0; j < 3; ++j) {
            const double across = std::min(t[size_t((j + 1) % 3)], t[size_t((j + 2) % 3)]);
            if (x[size_t(j)] >= f[size_t(j)] * (1 - slack) && t[size_t(j)] <= 3 * across * (1 + slack))
                given *= x[size_t(j)] / f[size_t(j)];
        }
        if (needed == 1 || given >= needed * (1 - slack)) return QString();
    } while (std::next_permutation(f.begin(), f.end()));
    return QStringLiteral("a billet %1 x %2, %3 long, taken for %4 x %5 x %6: it grows only by upsets "
                          "that stand it more than three of its face's least sizes tall")
        .arg(a)
        .arg(b)
        .arg(length)
        .arg(H)
        .arg(B)
        .arg(L);
}

// Discs and plates for the forging 10 x 60 x 200 (of a part 5 x 40 x 150),
// and discs for 25 x 45 x 112,5: a billet that would stand on its rim or
// its edge is never taken; the figure a refusal names stands within the
// rule.
void billetsOnEdge(Pass& pass)
{
    const QString name = QStringLiteral("Форма52");
    const struct {
        const char *H, *B, *L;
        int section;
        std::vector<double> a, b;
    } grids[] = {
        {"10", "60", "200", 0, {60, 79.59, 79.6, 100, 128, 150}, {0}},
        {"10", "60", "200", 2, {8, 10, 16.66, 16.67, 30}, {60, 120, 150}},
        {"25", "45", "112,5", 0, {40.1, 81.01, 81.02, 84.2, 84.21, 112.5}, {0}},
    };
    for (const auto& g : grids) {
        if (!stale::openFresh(name)) return;
        impossible::setBack(name, refNamed("Текст1"), QStringLiteral("5"));
        impossible::setBack(name, refNamed("Текст2"), QStringLiteral("40"));
        impossible::setBack(name, refNamed("Текст3"), QStringLiteral("100"));
        failed::press(name, {refNamed("Комманда3")});
        for (const char* box : {"Текст7", "Текст8", "Текст9"})
            impossible::setBack(name, refNamed(box), QString::fromUtf8(box == std::string("Текст7") ? g.H
                                                                      : box == std::string("Текст8") ? g.B
                                                                                                    : g.L));
        kit::msgcapture::clear();
        failed::press(name, {Ref{QStringLiteral("Опция3"), g.section}});
        const auto fault = [&] { return standsToBeUpset(name, g.section); };
        for (double a : g.a)
            for (double b : g.b) {
                std::vector<std::pair<Ref, QString>> texts = {{refNamed("Текст11"), impossible_results::boundText(a)}};
                if (g.section == 2) texts.emplace_back(refNamed("Текст15"), impossible_results::boundText(b));
                judge(name, texts, "Комманда2", "Текст12", fault, pass, fault);
            }
    }
}

// Springs of a wire 2 in a diameter 20: heights and pitches about the limits.
void pitches(Pass& pass)
{
    const QString name = QStringLiteral("Форма24");
    if (!stale::openFresh(name)) return;
    impossible::setBack(name, refNamed("D"), QStringLiteral("20"));
    impossible::setBack(name, refNamed("D1"), QStringLiteral("2"));
    for (double H : {4.99, 5.0, 10.0, 50.0})
        for (double t : {2.0, H - 3.01, H - 3, H - 2.99, H, 1000.0, 1e9}) {
            if (!(t > 0)) continue;
            judge(name, {{refNamed("h"), impossible_results::boundText(H)}, {refNamed("t"), impossible_results::boundText(t)}},
                  "Комманда1", "L", [&] {
                      if (H < 5 || t > H - 3 + 1e-9)
                          return QStringLiteral("a spring H %1, pitch %2: no working turn").arg(H).arg(t);
                      return QString();
                  }, pass);
        }
}

const Area blanks([](Areas& a) {
    a.blanks = {
        {"Форма53",
         Window::Block,
         "Комманда3",
         {"Текст1", "Текст2", "Текст3"},
         "Текст5",
         {"Текст6", "Текст7", "Текст8"},
         "Текст9",
         {1, 2},
         {},
         {{{"10", "100", "300"}, "1"}, {{"10", "100", "300"}, "3"}, {{"10", "100", "300"}, "10"}}},
        {"Форма52",
         Window::Block,
         "Комманда3",
         {"Текст1", "Текст2", "Текст3"},
         "Текст6",
         {"Текст7", "Текст8", "Текст9"},
         "Текст10",
         {0, 1, 2},
         {{"Текст11", "60"}},
         {{{"25", "45", "100"}, "1"}, {{"25", "45", "100"}, "3"}}},
        bar(Window::Bar, {"Текст2", "Текст3"}, {{{"20", "100"}, "1"}, {{"20", "100"}, "3"}}),
        bar(Window::HexBar, {"Текст2", "Текст3"}, {{{"20", "100"}, "1"}, {{"20", "100"}, "3"}}, {"Опция3"}),
        bar(Window::RectBar, {"Текст1", "Текст2", "Текст3"}, {{{"10", "20", "100"}, "1"}, {{"10", "20", "100"}, "2"}},
            {"Опция2"}),
        disc(Window::Disc, {"Текст2", "Текст1"}, {"Текст6", "Текст5"}, {"100", "2"}),
        disc(Window::Ring, {"Текст2", "Текст1", "Текст3"}, {"Текст6", "Текст5", "Текст7"}, {"100", "2", "40"},
             {"Опция2"}),
    };
    a.pairs.emplace_back(QStringLiteral("Форма52"), billets);
    a.pairs.emplace_back(QStringLiteral("Форма52"), billetsOnEdge);
    a.pairs.emplace_back(QStringLiteral("Форма52"), stackedForgings);
    a.pairs.emplace_back(QStringLiteral("Форма52"), flatBillets);
    a.pairs.emplace_back(QStringLiteral("Форма24"), pitches);
});

// A blank holds its parts turned, and n of them by its volume; one smaller
// in any size, or too small for the count, does not.
TEST(BadInputSweep, TheBlankJudgeTellsABlankThatHoldsItsParts)
{
    using blank::cannotHold;
    using S = blank::Window;
    EXPECT_EQ(cannotHold(S::Block, {10, 100, 300}, 1, {10, 110, 310}), QString());
    EXPECT_EQ(cannotHold(S::Block, {100, 20, 40}, 1, {50, 28, 100}), QString());  // turned
    EXPECT_EQ(cannotHold(S::Block, {10, 100, 300}, 10, {10, 310, 1127}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 10, {10, 110, 310}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 1, {9.9, 110, 310}), QString());
    EXPECT_NE(cannotHold(S::Block, {10, 100, 300}, 3, {10, 310, 110}), QString());
    EXPECT_EQ(cannotHold(S::Bar, {20, 100}, 3, {22, 305}), QString());
    EXPECT_NE(cannotHold(S::Bar, {20, 100}, 1, {19.9, 305}), QString());
    EXPECT_NE(cannotHold(S::Bar, {20, 100}, 3, {20, 150}), QString());
    EXPECT_EQ(cannotHold(S::Disc, {100, 2}, 1, {104, 2}), QString());
    EXPECT_NE(cannotHold(S::Disc, {100, 2}, 1, {104, 1.9}), QString());
    EXPECT_NE(cannotHold(S::Disc, {100, 2}, 1, {50, 2}), QString());
    // A hexagon 20 across flats is 23,09 across corners; a rectangle 10 x 20
    // 22,36 across its diagonal.
    EXPECT_EQ(cannotHold(S::HexBar, {20, 100}, 1, {24, 106}), QString());
    EXPECT_NE(cannotHold(S::HexBar, {20, 100}, 1, {23, 106}), QString());
    EXPECT_EQ(cannotHold(S::RectBar, {10, 20, 100}, 1, {23, 106}), QString());
    EXPECT_NE(cannotHold(S::RectBar, {100, 10, 20}, 1, {22, 106}), QString());
    EXPECT_NE(cannotHold(S::RectBar, {10, 20, 100}, 3, {23, 100}), QString());
    EXPECT_EQ(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 2, 36}), QString());
    EXPECT_NE(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 2, 41}), QString());
    EXPECT_NE(cannotHold(S::Ring, {100, 2, 40}, 1, {104, 1.9, 36}), QString());
}

}  // namespace
}  // namespace sweep
