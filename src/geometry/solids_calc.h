// The solids of the solids window as plain procedures: for a solid number,
// the captions of its input and result rows by variant, and its calculation
// from the variant, the given values and the window's lists, giving the rows
// to show and the volume, or a refusal with its message and the box to focus.
// A solid is one entry of the table `solidProcedures`; solids are added there.
#pragma once

#include "shell/shared/constants.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace geometry::solids {

// The program's constants, as fifteen-digit decimals.
using Модуль1::Пи;
using Модуль1::ДваПи;
using Модуль1::ЧетыреПи;

// A result row: a length, area or volume rounded by the window, or an angle
// in radians that the window writes through Ugol.
struct Row {
    double value = 0;
    bool angle = false;
};

// A message: texts and numbers in turn (numbers are written by the window
// in the user's locale).
struct Piece {
    std::string text;
    bool isNumber = false;
    double number = 0;
};
using Message = std::vector<Piece>;

// What the calculation reads of the window.
struct Inputs {
    int n = 0;                  // НомерТела (107 and 119 for "Вариант Б")
    int variant = 0;            // row of Список1
    std::array<double, 6> g{};  // the numbers of Текст1(0)..Текст1(5)
    double count = 0;           // the number shown in Комбо1 (sides, teeth)
    int section = 0;            // the row selected in Комбо1
    double faces = 0;           // the number shown in Комбо4
    // A box's text reads as no number: a list pick recomputes with the
    // inputs unchecked, and the run then ends in the solid's error handling.
    bool unreadable = false;
    int unreadableBox = -1;  // the first given value that does not read, if any
};

enum class Status {
    Done,     // rows and volume are set
    Refused,  // a message to show; nothing written
    Failed,   // a run-time error: nothing written, no message
};

struct Outcome {
    Status status = Status::Failed;
    std::vector<Row> rows;  // Текст2(0), Текст2(1), ...
    double volume = 0;      // ОбъемТела
    Message message;        // Refused
    int focus = -1;         // Refused: the input box to focus, −1 none
    // Input boxes the calculation rewrote (box, number), in order; they are
    // rewritten also when the run then refuses or fails.
    std::vector<std::pair<int, double>> rewrites;
};

struct Captions {
    std::vector<std::string_view> inputs;   // Метка1(0), Метка1(1), ...
    std::vector<std::string_view> results;  // Метка2(0), Метка2(1), ...
};

struct SolidProcedures {
    std::vector<int> numbers;  // the solid numbers served
    Captions (*captions)(int variant, int section);
    void (*compute)(const Inputs& in, Outcome& out);  // may raise a run-time error
    // The solid's own error handling: it tells of a run-time error (a refusal
    // with its message, the input left to the dispatch); nullptr: the run
    // ends silently.
    void (*onError)(Outcome& out) = nullptr;
};

// The procedures of solid n (107 and 119 included), or nullptr for a solid
// whose procedures are not in the table.
const SolidProcedures* solidProcedures(int n);

// Runs the calculation of in.n: a run-time error, unreadable inputs included,
// goes to the solid's error handling, or else gives Status::Failed with the
// rewrites made before it. A solid without procedures fails.
Outcome compute(const Inputs& in);

}  // namespace geometry::solids
