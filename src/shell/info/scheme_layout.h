// The designation scheme of bolts, screws, studs and nuts: the row of twelve
// field boxes, their separators, field names and leader lines (twips), the
// notes and the two worked examples. Texts are UTF-8.
#pragma once

namespace info {

struct SchemeSeparator {
    int index;  // element of the separator labels, -1 when the box has none
    const char* text;
    int left, top, height;
    bool large;  // 13.5 pt instead of the window's font
    bool hidden;
};

struct SchemeCaption {
    int index;  // element of the field-name labels
    const char* text;
    int left, top, width;
    bool below;  // under the row of boxes, else above it
};

struct SchemeLine {
    int number;  // the line's name is "Строка" and this number
    int x1, y1, x2, y2;
};

struct SchemeField {
    int box;
    SchemeSeparator separator;
    SchemeCaption caption;
    SchemeLine toCaption;  // from the box's edge to the caption's level
    SchemeLine alongFoot;  // along the caption's foot
};

constexpr int kSchemeFieldCount = 12;
extern const SchemeField kSchemeFields[kSchemeFieldCount];

// The notes under the scheme, every line ended by CR LF.
extern const char* const kSchemeNotes;

struct SchemeExample {
    const char* designation;
    const char* explanation;
};
extern const SchemeExample kSchemeExamples[2];

}  // namespace info
