// Pictures of the tolerance and roughness windows, drawn by the program.
#pragma once

#include <QString>

namespace tolerances::pictures {

QString icon();                  // 32 x 32: the icon of the limits-and-fits and angle windows
QString replacedFields();        // 569 x 195: earlier fit designations and the fields replacing them
QString replacedFieldsButton();  // 36 x 34: a sheet with a green curved arrow

// Roughness window.
QString roughnessSigns();        // 77 x 157: the five designation signs
QString roughnessReplacement();  // 351 x 223: old class marks and their designations
QString greatestValue();         // 181 x 29: examples of a greatest value
QString leastValue();            // 181 x 29: examples of a least value
QString cascadeArrow();          // 32 x 11: dark red arrow to the right
QString layPattern(int i);       // i = 0..5: parallel, perpendicular, crossed, arbitrary, circular, radial
QString layDesignation(int i);   // i = 0..5: 88 x 52, =, ⊥, ×, M, C, R

}  // namespace tolerances::pictures
