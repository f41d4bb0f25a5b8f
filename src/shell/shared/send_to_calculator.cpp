#include "shell/shared/send_to_calculator.h"

namespace {

// Filled in during static initialisation: constant-initialised, so it is
// empty, never garbage, whichever start-up object runs first.
constinit CalculatorLink связь;

}  // namespace

void linkCalculator(const CalculatorLink& link) { связь = link; }

void ВКалькулятор(const QString& text)
{
    if (связь.send) связь.send(text);
}

bool КалькуляторВРадианах() { return связь.inRadians && связь.inRadians(); }

void ПоказатьГМСКалькулятора(const QString& text)
{
    if (связь.showDms) связь.showDms(text);
}
