// The program's icon, drawn in one place for the windows and for the icon
// files an installation puts into the desktop's icon theme.
#pragma once

class QPainter;

namespace shell {

// The icon's own grid, in pixels: a painter scaled by size / ProgramIconGrid
// draws it at any size.
constexpr int ProgramIconGrid = 32;

// Draws the icon (a desk calculator with its display and keys) on a
// transparent ground of ProgramIconGrid x ProgramIconGrid.
void paintProgramIcon(QPainter& p);

}  // namespace shell
