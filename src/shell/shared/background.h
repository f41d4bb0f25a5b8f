// The tiled background of a window: its paint handler covers it with copies
// of a tile (bitmap 101, 103, 104 or 105, or a picture of its own).
#pragma once

#include "kit/form.h"
#include "kit/picture.h"

class QPainter;

// Rows and columns of the tile from the top left corner, at the tile's own
// size, while a copy starts inside the window's outer width and height; the
// client area cuts off the last row and column. Call it from Form_Paint:
//   void Form_Paint(QPainter& p) override { ФонПлиткой(p, *this, Picture1.picture()); }
void ФонПлиткой(QPainter& p, const kit::Form& окно, const kit::Picture& плитка);
