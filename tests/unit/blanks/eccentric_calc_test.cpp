#include "blanks/eccentric_calc.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double D, e, t;
};

TEST(EccentricShim, WorkedCasesBothWays)
{
    for (const Case c : {Case{100, 5, 7.312}, Case{50, 10, 13.452}}) {
        EXPECT_NEAR(blanks::eccentricShim(c.D, c.e), c.t, 5e-4) << c.D << " " << c.e;
        EXPECT_NEAR(blanks::eccentricityOfShim(c.D, c.t), c.e, 5e-4) << c.D << " " << c.t;
    }
}

TEST(EccentricShim, ModesAreInverse)
{
    for (double D : {10.0, 50.0, 100.0, 333.0})
        for (double ratio : {0.01, 0.1, 0.25, 0.4, 0.49}) {
            const double e = D * ratio;
            EXPECT_NEAR(blanks::eccentricityOfShim(D, blanks::eccentricShim(D, e)), e, 1e-9 * D) << D << " " << e;
        }
}

}  // namespace
