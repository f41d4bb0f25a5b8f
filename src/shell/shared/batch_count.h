// The count of pieces a window reads, and the refusals of the length-by-mass
// mode of the windows that give the mass of a length or the length of a
// mass: a batch of none has no length, and the count box gets the message,
// also when the user's switch to that mode meets it.
#pragma once

#include "kit/controls.h"
#include "kit/results.h"

#include <QString>

namespace shared {

inline const QString уточнитеКоличество = QStringLiteral("Уточните количество");

// The count a box holds, read inside a run's body. An emptied box and a
// number that is no count of pieces (a fraction, below zero) stop the run
// with the count's message (the window's own where it has one), the focus
// in the box; a text that is no number raises the run-time error, which
// the window answers as it answers any other.
double количество(kit::Control& box, const QString& уточнить = уточнитеКоличество);
// The same for a window that reads its inputs as typed (kit::typedNumber): a
// text that is no number is the input error with the focus in the box.
double набранноеКоличество(kit::Control& box);

class РежимДлины {
public:
    explicit РежимДлины(kit::TextBox& K) : m_K(K) {}
    РежимДлины(const РежимДлины&) = delete;
    РежимДлины& operator=(const РежимДлины&) = delete;

    // Inside a run's body: a count of 0 stops it with the count's message.
    void нуженСчёт(double k) const;

private:
    kit::TextBox& m_K;
};

}  // namespace shared
