/*
 * Turns pipe sizes into mass and back, each length formula inverting its mass formula up to
 * rounding.
 */
#include "pipes/round_pipe_mass.h"

#include "shell/shared/constants.h"

namespace pipes {

namespace {
using Модуль1::Пи;
using Модуль1::ПлотностьСтали;
}  // namespace

// D 20, s 2, L 1000 and K 1 give 2 · 0.02466 · 18 = 0.88776 kg.
double roundPipeMass(double D, double s, double L, double K) { return s * steelPipeFactor * (D - s) * L * K / 1000; }

double roundPipeLength(double D, double s, double M, double K) { return M * 1000 / steelPipeFactor / s / (D - s) / K; }

double boredPipeMass(double D, double d, double L, double K)
{
    return L * Пи * K / 1e6 * (D * D - d * d) / 4 * ПлотностьСтали;
}

double boredPipeLength(double D, double d, double M, double K)
{
    return M * 4 * 1e6 / Пи / ПлотностьСтали / (D * D - d * d) / K;
}

}  // namespace pipes
