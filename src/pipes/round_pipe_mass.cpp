#include "pipes/round_pipe_mass.h"

namespace pipes {

namespace {
constexpr double pi = 3.14159265358979;
constexpr double steelDensity = 7.85;
}  // namespace

double roundPipeMass(double D, double s, double L, double K) { return s * steelPipeFactor * (D - s) * L * K / 1000; }

double roundPipeLength(double D, double s, double M, double K) { return M * 1000 / steelPipeFactor / s / (D - s) / K; }

double boredPipeMass(double D, double d, double L, double K)
{
    return L * pi * K / 1e6 * (D * D - d * d) / 4 * steelDensity;
}

double boredPipeLength(double D, double d, double M, double K)
{
    return M * 4 * 1e6 / pi / steelDensity / (D * D - d * d) / K;
}

}  // namespace pipes
