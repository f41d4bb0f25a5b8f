// What a window has to say and has said: its reports not said yet, the word
// each of its computations said last, and the text input the user was in
// last. Each window keeps its own (Form::dialogue()), so closing the window
// or a fresh program clears it with the window; kit/results.cpp alone reads
// and writes it.
#pragma once

#include "kit/results.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace kit {

class Dialogue {
public:
    // A report not said yet: the last failure of its computation.
    struct Report {
        const Results* from;
        Failed failed;
        QStringList inputs;         // the window's inputs when it was found
        QPointer<QWidget> waitsIn;  // the box it waits in: said once the user has been in it and left
        QPointer<QWidget> typedIn;  // the box typed in, when the failure concerns it: where the user mends
        bool entered = false;       // the user has been in waitsIn since
    };
    // A computation's last word and the window's inputs it was said over.
    struct Said {
        const Results* from;
        Failed failed;
        QStringList inputs;
    };

    std::vector<Report> pending;
    std::vector<Said> said;
    QPointer<QWidget> lastInput;
    // The window is being loaded or shown: what its texts hold is no one's
    // typing, and waits for the user.
    bool opening = false;

    // Everything of one computation (it is gone).
    void forget(const Results* from);
    // All of it: the window closed.
    void clear();
};

}  // namespace kit
