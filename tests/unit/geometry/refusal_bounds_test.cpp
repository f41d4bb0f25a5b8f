// Each refusal that states a bound says what its comparison does. Where the
// words allow the bound ("не более", "не менее", "не должна превышать"), a
// figure at the bound is taken and one a thousandth past it refused with
// them; where they do not ("менее", "более", "больше"), one at the bound is
// refused with them and one a thousandth inside taken.
#include "figure_cases.h"
#include "geometry/solids_calc.h"
#include "solids_outcome.h"

#include <gtest/gtest.h>

namespace {

using namespace figure_cases;

// A row is filled by position from the brace lists below, so reordering these fields changes what
// each row means. A row pins one refusal from one side; a refusal with two limits, or a variant
// with two refusals, needs a row for each.
struct Граница {
    int фигура, вариант;
    // Kept as text with a decimal comma, as in "90,001", and handed to the case unconverted.
    QStringList наГранице;  // the inputs with one of them at the bound
    QStringList рядом;      // the same a thousandth past it (allowed bound) or inside it
    const char* текст;      // the refusal's words (its start)
    // Decides which of the two input sets must draw the refusal: true means only рядом is refused
    // with these words, false means only наГранице is.
    bool граница;           // whether the words allow the bound itself
};

// Runs one case and gives back its message as text. It doesn't judge whether the message is a
// refusal; the caller does that by comparing how it starts.
QString отказ(int фигура, int вариант, const QStringList& входы)
{
    // The call needs somewhere to put the results, but they are dropped here: only the outcome's
    // message matters.
    ЗначенияРезультатов значения;
    Случай с{фигура, вариант, входы, {}};
    с.знаков = 12;
    return текстСообщения(прогнать(с, значения).исход);
}

TEST(RefusalBounds, PlaneFiguresSayWhatTheirComparisonsDo)
{
    // In figure 24 variant 0 the limit is twice the radius 5, so a chord of 10 is taken and 10,001
    // refused. In figure 22 variant 4 half the base 10 equals the side 5, which "меньше" rules
    // out, while 5,001 passes. The two rows for figure 7 variant 0 test different sums: 9 = 4 + 5
    // and 7 = 3 + 4. The words are matched character for character, spaces and punctuation
    // included.
    const std::vector<Граница> границы = {
        {5, 1, {"10", "6", "90"}, {"10", "6", "90,001"}, "Угол должен быть не более 90", true},
        {5, 6, {"10", "6", "6"}, {"10", "6", "6,001"}, "высота должна быть не более стороны ''b''", true},
        {5, 7, {"10", "6", "90"}, {"10", "6", "90,001"}, "угол ''Q'' должен быть не более 90°", true},
        {22, 4, {"10", "5"}, {"10", "5,001"}, "половина основания должна быть меньше боковой стороны !", false},
        {22, 6, {"10", "10"}, {"10", "9,999"}, "высота должна быть меньше боковой стороны !", false},
        {23, 2, {"10", "90", "90"}, {"10", "90", "89,999"}, "сумма углов В и  С должна быть менее 180 !", false},
        {24, 0, {"5", "8", "10"}, {"5", "8", "10,001"}, "хорда ''a'' должна быть не более удвоенного радиуса ''r''!", true},
        {24, 1, {"5", "8", "10"}, {"5", "8", "9,999"}, "высота ''h'' должна быть менеее двух радиусов ''r''!", false},
        {24, 2, {"5", "8", "10"}, {"5", "8", "10,001"}, "толщина ''S'' должна быть не более двух радиусов ''r''!", true},
        {24, 3, {"8", "3", "3"}, {"8", "3", "3,001"}, "толщина ''s'' должна быть не более высоты ''h''!", true},
        {33, 1, {"10", "4", "90"}, {"10", "4", "89,999"}, "Угол ''C'' должен быть не менее 90!", true},
        {33, 3, {"10", "4", "90"}, {"10", "4", "90,001"}, "Угол ''А'' должен быть не более 90!", true},
        {19, 0, {"10", "20"}, {"10", "19,999"}, "Хорда должна быть менее 2 радиусов!", false},
        {19, 1, {"10", "10"}, {"10", "10,001"}, "высота не должна быть превышать радиуса!", true},
        {19, 2, {"4", "2"}, {"4", "1,999"}, "Хорда должна быть более 2 высот!", false},
        {19, 3, {"180", "10"}, {"180,001", "10"}, "Угол должен быть не более 180° !", true},
        {7, 0, {"9", "4", "5"}, {"9,001", "4", "5"}, "Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали", true},
        {7, 0, {"3", "4", "7"}, {"3", "4", "7,001"}, "Диагональ не должна превышать суммы сторон ''a'' и ''b''", true},
    };
    for (const Граница& г : границы) {
        const QString текст = QString::fromUtf8(г.текст);
        // The words are part of the trace because figure and variant alone don't identify a row.
        // They go in last, so a percent sign in them could not be taken for a placeholder.
        SCOPED_TRACE(QStringLiteral("figure %1 variant %2: %3").arg(г.фигура).arg(г.вариант).arg(текст).toStdString());
        const QString на = отказ(г.фигура, г.вариант, г.наГранице);
        const QString за = отказ(г.фигура, г.вариант, г.рядом);
        // Both checks look for this row's words only, so a different message does not count as
        // this refusal. EXPECT lets the remaining rows run after a failure.
        if (г.граница) {
            EXPECT_FALSE(на.startsWith(текст)) << "the bound is refused: " << qPrintable(на);
            EXPECT_TRUE(за.startsWith(текст)) << "past the bound: " << qPrintable(за);
        } else {
            EXPECT_TRUE(на.startsWith(текст)) << "the bound is taken: " << qPrintable(на);
            EXPECT_FALSE(за.startsWith(текст)) << "inside the bound: " << qPrintable(за);
        }
    }
}

// The solids' refusals, as the plane figures': a figure at the bound, and
// one a thousandth past it (or inside it).
struct ГраницаТела {
    // Unlike the plane figures, solids take numbers directly, so no text is parsed on the way in.
    int n, вариант;
    std::vector<double> наГранице, рядом;
    const char* текст;
    bool граница;
};

// Inputs past the end of g keep whatever a fresh Inputs holds. The list must not be longer than
// in.g; the rows below give two or three values.
std::string отказТела(int n, int вариант, const std::vector<double>& g)
{
    geometry::solids::Inputs in;
    in.n = n;
    in.variant = вариант;
    for (size_t i = 0; i < g.size(); ++i) in.g[i] = g[i];
    return solids_outcome::messageText(geometry::solids::compute(in));
}

TEST(RefusalBounds, SolidsSayWhatTheirComparisonsDo)
{
    // Where the words quote a figure, it follows from the row's inputs, so the two must change
    // together. For solid 19, radius 10 and chord 12 put the chord sqrt(100 - 36) = 8 from the
    // centre, leaving 10 - 8 = 2 as the greatest height. Solid 119 allows 8 to 10 + 8 = 18, and
    // its two rows step outside either end, to 7.999 and 18.001. The order of \n and \r inside the
    // words counts in the match too.
    const std::vector<ГраницаТела> границы = {
        {5, 0, {3, 0}, {3, 0.001}, "высота должна быть больше 0", false},
        {5, 1, {5, 5}, {5, 5.001}, "образующая должна быть больше радиуса основания", false},
        {5, 2, {4, 4}, {4, 4.001}, "образующая должна быть больше высоты", false},
        {7, 1, {5, 5}, {5, 5.001}, "радиус шара должен быть не менее радиуса сечения", true},
        {7, 2, {4, 4}, {4, 4.001}, "высота сегмента должна быть не более радиуса сечения", true},
        {107, 2, {4, 4}, {4, 3.999}, "высота сегмента должна быть не менее радиуса сечения", true},
        {10, 2, {10, 20}, {10, 20.001}, "площадь полной поверхности должна быть более <20.000000>", false},
        {17, 1, {2, 5, 3}, {2, 5, 3.001}, "при заданных радиусах образующая\n\rдолжна быть более <3.000000>", false},
        {19, 0, {10, 12, 2}, {10, 12, 2.001}, "при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более <2.000000>", true},
        {119, 0, {10, 12, 8}, {10, 12, 7.999}, "при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  <18.000000> и не менее <8.000000>", true},
        {119, 0, {10, 12, 18}, {10, 12, 18.001}, "при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  <18.000000> и не менее <8.000000>", true},
        {24, 0, {10, 6, 9}, {10, 6, 9.001}, "общая длина галтели\rдолжна быть более <9.000000>!", false},
    };
    for (const ГраницаТела& г : границы) {
        SCOPED_TRACE(std::to_string(г.n) + " variant " + std::to_string(г.вариант) + ": " + г.текст);
        const std::string на = отказТела(г.n, г.вариант, г.наГранице);
        const std::string за = отказТела(г.n, г.вариант, г.рядом);
        const std::string текст = г.текст;
        // rfind with position 0 can match only at the very start, so 0 means the message begins
        // with these words; otherwise it gives npos, as it does for an empty message.
        if (г.граница) {
            EXPECT_NE(на.rfind(текст, 0), 0u) << "the bound is refused: " << на;
            EXPECT_EQ(за.rfind(текст, 0), 0u) << "past the bound: " << за;
        } else {
            EXPECT_EQ(на.rfind(текст, 0), 0u) << "the bound is taken: " << на;
            EXPECT_NE(за.rfind(текст, 0), 0u) << "inside the bound: " << за;
        }
    }
}

}  // namespace
