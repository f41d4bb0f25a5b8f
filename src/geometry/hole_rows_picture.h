// The pictures of holes on a line and in a grid: what each input measures,
// shown while there are no holes, and the holes themselves, fitted to the
// picture.
#pragma once

#include "geometry/hole_circle_calc.h"

#include <QPixmap>

#include <vector>

namespace geometry::holes {

// The ids of the pictures that name the inputs of each layout.
inline constexpr const char* рисунокПрямой = "hole-line";
inline constexpr const char* рисунокСетки = "hole-grid";

// The holes of `ряды` rows of `столбцы` each (a line: one row), in the
// order the table lists them, drawn to fit a square of `size` pixels: the
// axes through the first hole, each row's and column's centre line, the
// first hole marked and numbered, and the last, and the end of the first
// row.
QPixmap рядыОтверстий(const std::vector<Центр>& h, int ряды, int столбцы, int size);

}  // namespace geometry::holes
