// What every section window needs of the main calculator: sending a result
// into register X, and (the tapers window) the angle unit in force and the
// degrees-minutes-seconds label of register X.
#pragma once

#include <QString>

// Shows the main window (loading it when it is closed) and puts the text,
// unchanged, into register X, hiding the degrees-minutes-seconds label of
// the number it replaces. Nothing else of the calculator changes.
void ВКалькулятор(const QString& text);

// True when the main calculator's angle unit is radians (its `градусы`
// switch is pressed), false for degrees. Loads the main window if needed.
bool КалькуляторВРадианах();

// Shows the text in the main window's degrees-minutes-seconds label of
// register X (`ГМС`). Loads the main window if needed.
void ПоказатьГМСКалькулятора(const QString& text);

// How the three calls to the calculator above reach it: the main window
// fills this in at start, so that the windows below it never name it.
// Until then the calls do nothing (and the angle unit reads degrees).
struct CalculatorLink {
    void (*send)(const QString& text) = nullptr;
    bool (*inRadians)() = nullptr;
    void (*showDms)(const QString& text) = nullptr;
};
void linkCalculator(const CalculatorLink& link);
