// Geometry in twips, colours and the program's fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace kit {

// 1 px = 15 twips whatever the screen's DPI, so stored sizes round-trip.
constexpr int TwipsPerPixel = 15;
inline int px(double twips) { return int(twips >= 0 ? twips / TwipsPerPixel + 0.5 : twips / TwipsPerPixel - 0.5); }
inline int tw(int pixels) { return pixels * TwipsPerPixel; }

// A rectangle in twips: left, top, width, height.
struct Tw {
    int left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const { return QRect(px(left), px(top), px(width), px(height)); }
};

inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }
// A colour number as the program writes colours (255 is red, 123456 a green):
// red + 256·green + 65536·blue, and back.
inline QColor colorFromNumber(long n) { return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF)); }
inline long colorNumber(const QColor& c) { return long(c.red()) + 256L * c.green() + 65536L * c.blue(); }
QColor buttonFace();   // the system's button-face colour
QColor windowColor();  // the system's window colour
QColor windowText();

// A font by the family name a window's layout gives. "MS Sans Serif" and
// "Arial" map to the metric twin installed with the program, so that texts
// fit the places laid out for them; sizes are points at 96 dpi.
// Every font of the program is made here, the one way: one family, size and
// style is then one font to the font system's cache, drawn by one engine.
QFont font(const QString& family, double points, bool bold = false, bool italic = false, bool underline = false);
// The same font by its size in pixels (a picture drawn on a pixel grid).
QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false, bool underline = false);
QFont defaultFont();  // MS Sans Serif 8.25

}  // namespace kit
