// The fonts the windows set on their controls, the commonest first, then
// those only their pictures draw with: made ready while the program waits
// after start-up (kit::FontsAhead). A test opens every window, draws every
// picture and holds this list to the fonts they use.
#include "kit/app.h"

namespace {

constexpr kit::FontUse kWindowFonts[] = {
    {"MS Sans Serif", 8.25, true},   {"MS Sans Serif", 9.75, true},  {"MS Sans Serif", 8.25},
    {"MS Sans Serif", 12, true},     {"MS Sans Serif", 9.75},        {"MS Sans Serif", 13.5, true},
    {"MS Sans Serif", 18, true},     {"MS Sans Serif", 15.75, true}, {"Times New Roman", 15.75, true},
    {"MS Sans Serif", 9, true},
    // Pictures: small print of dimensions and fits, and italic letters.
    {.family = "MS Sans Serif", .points = 6, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 6.75, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 6.75, .bold = true, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 7.5, .bold = true, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 5.25, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 8.25, .italic = true, .figuresOnly = true},
    {.family = "MS Sans Serif", .points = 12, .figuresOnly = true},
};

const kit::FontsAhead windowFonts(kWindowFonts);

}  // namespace
