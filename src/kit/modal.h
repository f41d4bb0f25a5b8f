// A modal window of the whole program (a message box, a file dialog): it
// holds every window of the program, so it is never left out of sight.
#pragma once

class QDialog;
class QWidget;

namespace kit {

// Runs `dialog` modal to the whole program and returns what its exec()
// returns: with no parent window, which the window manager keeps above
// every window of the program (one brought forward through the task bar
// included), above those kept on top too; placed over the window of `over`
// (else the active one); shown again when minimised, brought forward when
// another window of the program is activated or clicked, and to the
// desktop the user is on. The handlers its events run are outermost; the
// focus goes back where it was when it closes.
int runModal(QDialog& dialog, QWidget* over);

}  // namespace kit
