// Keys as the program's handlers see them: character codes of the 8-bit
// Cyrillic code page for KeyPress, virtual key codes for KeyDown/KeyUp.
#pragma once

#include <QChar>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace kit {

// Character <-> code of the Cyrillic 8-bit code page (unmappable -> '?').
int toAnsi(QChar c);
QChar fromAnsi(int code);
inline int Asc(const QString& s) { return s.isEmpty() ? 0 : toAnsi(s[0]); }
inline QString Chr(int code) { return QString(fromAnsi(code)); }

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
};
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The KeyPress code of a key event, or 0 when the key types no character
// (Delete, arrows, function keys). Backspace 8, Enter 13, Escape 27,
// Ctrl+letter 1..26.
int keyPressCode(const QKeyEvent* e);
// The virtual key code and shift mask of a key event; a letter of another
// alphabet has the code of the Latin key at its place.
int keyDownCode(const QKeyEvent* e);
int shiftMask(const QKeyEvent* e);
// The key combination a shortcut matches: with Ctrl or Alt held, a letter of
// another alphabet counts as the Latin key at its place on the keyboard,
// whatever the layout puts there (Ctrl+Ф on the key of A is Ctrl+A under
// the usual Russian layout, Ctrl+С on the key of S Ctrl+S under a phonetic
// one), as on a desktop whose shortcuts follow the keys, not the layout.
QKeyCombination shortcutKey(const QKeyEvent* e);
// The Latin key at a place on the keyboard, by the native key code an X or
// Wayland server reports for it; 0 for a place with no Latin letter or sign.
Qt::Key latinKeyAt(quint32 nativeScanCode);
// Called by a window's Form_KeyPress for a key it acted on: the key still
// goes on to the focused control, but presses no button there.
void keyHandled();
// The key routing's side: whether keyHandled() was called since last asked.
bool takeKeyHandled();

// Masks of mouse events: buttons (1 left, 2 right, 4 middle) and shift keys.
int buttonMask(Qt::MouseButtons buttons);
int modifierMask(Qt::KeyboardModifiers modifiers);

}  // namespace kit
