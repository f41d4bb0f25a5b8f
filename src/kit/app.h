// The program's start: the application made ready (key router, style,
// translations, fonts) and the start-up window shown.
#pragma once

#include <QApplication>
#include <QString>

class QPalette;

namespace kit {

// The program's application: every event of the program's own thread
// passes the windows' dialogues (kit/dialogue.h) on its way, so that what a
// user does is read from the event itself. The program, its tests, runner
// and benchmarks make one.
class CursorRest;

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // What hears of the user's input to let the text cursor rest (none
    // where the program runs under tests).
    void setCursorRest(CursorRest* rest) { m_rest = rest; }

private:
    CursorRest* m_rest = nullptr;
};

// Installs the key router and the program's fonts and style; the number
// locale comes from the system unless a test set one.
// Also: Qt's Russian translations loaded; keys of message boxes, menus and
// drop-down lists stay theirs; F10 and a lone Alt take the menu bar.
// `inputErrorReport` is the program's input-error message, what a failure
// without a text of its own says (kit::Dialogue::setInputErrorReport).
void initApplication(QApplication& app, void (*inputErrorReport)());

// The palette the program's style draws with: one object for each set of
// colours. The style keys the drawings it caches by the palette's identity,
// and every control's palette is an object of its own: a key outlives its
// drawing in the cache, so the keys of controls long gone would pile up
// with every window opened. Drawn with one palette for each set of colours,
// a window opened again finds its drawings under the keys it used before.
QPalette drawingPalette(const QPalette& palette);

// Qt's own Russian texts (qtbase_ru); false where they are not installed.
bool loadQtTranslations(QApplication& app);

// The whole program: the start-up window is loaded and shown, and the
// event loop runs until the last window is unloaded or End is called.
int runProgram(int argc, char** argv, void (*inputErrorReport)());

// Loads and shows the start-up window, as the program's start does.
// False when loading ended the program (another copy running, say).
bool startProgram();

}  // namespace kit
