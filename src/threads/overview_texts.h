// The overview's samples with their kinds and windows, and its reference
// topics (paragraphs joined by LF CR).
#pragma once

#include <QString>
#include <QStringList>

namespace threads::overview {

struct Образец {
    const char* designation;  // Cyrillic М, К, У and х where they stand
    const char* kind;
    const char* window;  // nullptr: no window of its own
};
extern const Образец образцы[25];

// The four topic names, in list order.
QStringList темы();
// The text of topic i (0..3); empty for another index.
QString текстТемы(int i);
// Upward shift of the text in twips per scroll-bar unit for the chosen
// topic (-1: none chosen).
int шагПрокрутки(int тема);

}  // namespace threads::overview
