// Spring retaining rings for shafts: the lug dimension rounded from 7·b, the
// ring's volume against the annulus measured apart, and what the scenarios
// cannot see of the window (its size, the drawings' sizes, the gap's figure
// moved with the execution).
#include "testing/capture.h"
#include "testing/user.h"
#include "fasteners/retaining_rings_calc.h"
#include "fasteners/retaining_rings_tables.h"
#include "fasteners/retaining_rings_window.h"
#include "kit/picture.h"

#include "shown_window.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace fasteners;

TEST(RetainingRingsCalc, LugHoleDistanceIsSevenTenthsOfBToOneDecimal)
{
    const struct {
        double b, L1;
    } случаи[] = {{0.8, 0.6}, {1.2, 0.8}, {1.7, 1.2}, {2, 1.4}, {2.5, 1.8}, {3.2, 2.2}, {4, 2.8},
                  {5, 3.5},   {6, 4.2},   {7, 4.9},   {8, 5.6}, {8.5, 6},   {9.5, 6.7}, {10.5, 7.4}};
    for (const auto& с : случаи) EXPECT_DOUBLE_EQ(расстояниеОтверстияКольца(с.b), с.L1) << с.b;
}

// The annulus between d2 and d2 + 2b summed ring by ring, less the gap.
double объемПоКольцам(double s, double b, double d2, double L)
{
    const int n = 20000;
    double площадь = 0;
    for (int i = 0; i < n; ++i) {
        const double r = d2 / 2 + b * (i + 0.5) / n;
        площадь += 2 * 3.14159265358979 * r * (b / n);
    }
    return s * (площадь - b * L);
}

TEST(RetainingRingsCalc, VolumeIsTheAnnulusLessTheGap)
{
    for (int k = 0; k < 80; ++k) {
        const auto р = *кольцоВала(k);
        EXPECT_NEAR(объемКольцаВала(р.s, р.b, р.d2, р.L), объемПоКольцам(р.s, р.b, р.d2, р.L), 1e-6 * р.d2 * р.d2) << k;
    }
    // Shaft 50: 1000 rings weigh 14,576 kg; shaft 200: 153,848 kg.
    const auto в50 = *кольцоВала(35);
    EXPECT_NEAR(массаКолецВала(1000, объемКольцаВала(в50.s, в50.b, в50.d2, в50.L)), 14.576, 5e-4);
    const auto в200 = *кольцоВала(79);
    EXPECT_NEAR(массаКолецВала(1000, объемКольцаВала(в200.s, в200.b, в200.d2, в200.L)), 153.848, 5e-4);
}

struct KolzoWindow : WindowsTest {};

TEST_F(KolzoWindow, SizeDrawingsAndTheGapFigureByExecution)
{
    auto& w = shown<RetainingRingsWindow>("Kolzo");
    EXPECT_EQ(w.ScaleWidth(), 8655);
    EXPECT_EQ(w.ScaleHeight(), 4680);
    EXPECT_EQ(w.Изображение1.picture().width(), 210);
    EXPECT_EQ(w.Изображение1.picture().height(), 188);
    EXPECT_EQ(w.Изображение2.picture().width(), 210);
    EXPECT_EQ(w.Изображение3.picture().width(), 277);
    EXPECT_EQ(w.Изображение3.picture().height(), 188);
    EXPECT_EQ(w.МеткаL.Left(), 360);
    EXPECT_EQ(w.МеткаL.Top(), 2450);

    w.Список1.setListIndex(35);
    kit::drive::userPick(w.Комбо1, 1);
    EXPECT_EQ(w.МеткаL.Left(), 0);
    EXPECT_EQ(w.МеткаL.Top(), 1680);
    // Shaft 60 keeps execution 2 and its figure's place.
    w.Список1.setListIndex(41);
    EXPECT_EQ(w.Комбо1.Text(), QStringLiteral("2"));
    EXPECT_EQ(w.МеткаL.Left(), 0);
    w.Список1.setListIndex(34);
    EXPECT_EQ(w.МеткаL.Left(), 360);
    EXPECT_EQ(w.МеткаL.Top(), 2450);
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

}  // namespace
