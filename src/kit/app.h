// The program's start and the key routing every window relies on.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <span>

class QApplication;

namespace kit {

// What must be settled before the application object exists: the font
// configuration is read on a thread of its own meanwhile.
void preparePlatform();

// Installs the key router and the program's fonts and style; the number
// locale comes from the system unless a test set one.
// Also: Qt's Russian translations loaded; keys of message boxes, menus and
// drop-down lists stay theirs; F10 and a lone Alt take the menu bar.
void initApplication(QApplication& app);

// Qt's own Russian texts (qtbase_ru); false where they are not installed.
bool loadQtTranslations(QApplication& app);

// The whole program: the start-up window is loaded and shown, and the
// event loop runs until the last window is unloaded or End is called.
int runProgram(int argc, char** argv);

// Loads and shows the start-up window, as the program's start does.
// False when loading ended the program (another copy running, say).
// Once the window has painted, the windows' fonts are made ready.
bool startProgram();

// A font as a window asks `font` for it. Underlining is drawn over the
// letters, so an underlined font needs none of its own.
struct FontUse {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
    // Only pictures' figures and signs: its Russian letters are not drawn ahead.
    bool figuresOnly = false;
};

// Names the fonts the program's windows use (one list in the program).
// Matching a font and drawing its letters for the first time is most of
// what a window's first paint costs beyond the start-up window's fonts:
// once the start-up window has painted, each time the event loop is about
// to wait with every window on screen, one more of these fonts is made
// ready, its letters drawn off screen, until all are.
class FontsAhead {
public:
    explicit FontsAhead(std::span<const FontUse> fonts);
};
std::span<const FontUse> fontsAhead();
// Starts making them ready (once); `then` runs when they are. startProgram
// does it.
void loadFontsAhead(std::function<void()> then = {});
// Every named font ready (or none named).
bool fontsAheadLoaded();

}  // namespace kit
