/*
 * Translates between Qt's key events and characters and the numeric codes handlers receive. A
 * press is read in two ways: keyDownCode() names the key itself, while keyPressCode() names the
 * character it types, and either gives 0 when there is nothing to report. Keys Qt reports by a
 * non-Latin character, or by none, are resolved through latinKeyAt(), which goes by the native
 * scan code; shortcutKey() does this for Ctrl and Alt combinations, and keyPressCode() relies on
 * it for Ctrl with a letter. The last part is a single flag by which a window's handler tells the
 * key routing that it acted on a key.
 */
#include "kit/keys.h"

#include <linux/input-event-codes.h>
#include <QKeyEvent>
#include <utility>

namespace kit {

namespace {
// Upper half of the Cyrillic code page, 128..255.
const char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// Whether Qt reports the key by a character no Latin keyboard has (a
// Cyrillic letter), or by none: such a key is known by its place.
bool needsPlace(int key) { return key == 0 || (key > 0x7F && key < Qt::Key_Escape); }

// The virtual key code of a Latin key a place gives.
int placeCode(Qt::Key key)
{
    // Qt's values for A to Z are the ASCII capitals, 65 to 90, which are the virtual key codes
    // too.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    switch (key) {
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    // Also taken for the Qt::Key(0) that latinKeyAt() gives for an unknown place, so keyDownCode()
    // then reports no key.
    default: return 0;
    }
}
}  // namespace

// ASCII passes unchanged; the rest is searched for in kHigh, where index i stands for code 128 +
// i. A character not in the table becomes '?' (63), which the caller cannot tell from a typed
// question mark.
int toAnsi(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128) return u;
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == u) return 128 + i;
    return '?';
}

QChar fromAnsi(int code)
{
    // Only the low byte counts, so 321 gives 65 ('A') and -1 gives 255. This also keeps the index
    // into kHigh within 0..127 for whatever number a handler put in.
    code &= 0xFF;
    if (code < 128) return QChar(char16_t(code));
    return QChar(kHigh[code - 128]);
}

int keyPressCode(const QKeyEvent* e)
{
    const int key = e->key();
    const auto mods = e->modifiers();
    // These keys are settled before the modifiers are looked at, so Ctrl+Backspace is still 8 and
    // Alt+Enter still 13.
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // With Ctrl held the code comes from the key, not from the event's text. Ctrl+Alt is left out
    // here and ends as 0 at the Alt test below.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        const int latin = shortcutKey(e).key();
        // Ctrl+C gives 67 - 65 + 1 = 3. Ctrl+H and Ctrl+M give 8 and 13, the same codes as
        // Backspace and Enter.
        if (latin >= Qt::Key_A && latin <= Qt::Key_Z) return latin - Qt::Key_A + 1;
        return 0;
    }
    if (mods & Qt::AltModifier) return 0;
    const QString t = e->text();
    // An empty text, or one of several UTF-16 units, has no single code to hand over.
    if (t.size() != 1) return 0;
    const QChar c = t[0];
    // Control characters are dropped: Tab (9) and Delete (127) type nothing for a KeyPress
    // handler.
    if (c.unicode() < 32 || c.unicode() == 127) return 0;
    return toAnsi(c);
}

int keyDownCode(const QKeyEvent* e)
{
    const int key = e->key();
    // Digits on the keypad have codes of their own: 5 there is 96 + 5 = 101, while 5 in the main
    // row is 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return 96 + (key - Qt::Key_0);
        return key;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // F5 gives 112 + 4 = 116. Keys above F24 match nothing below and end as 0.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    // Off the keypad a sign reports the key it is taken to sit on: '*' the key of 8 (56), '+' the
    // key of '=' (187).
    case Qt::Key_Asterisk: return pad ? vbKeyMultiply : 56;
    case Qt::Key_Plus: return pad ? vbKeyAdd : 187;
    case Qt::Key_Minus: return pad ? vbKeySubtract : 189;
    case Qt::Key_Slash: return pad ? vbKeyDivide : 191;
    case Qt::Key_Period: return pad ? vbKeyDecimal : 190;
    // The keypad's decimal key may type a comma or a period, depending on the layout; both count
    // as the same key.
    case Qt::Key_Comma: return pad ? vbKeyDecimal : 188;
    case Qt::Key_Equal: return 187;
    default: break;
    }
    // A letter of another alphabet has the code of its key's place.
    return needsPlace(key) ? placeCode(latinKeyAt(e->nativeScanCode())) : 0;
}

Qt::Key latinKeyAt(quint32 nativeScanCode)
{
    // The places by the kernel's key codes, which X and Wayland servers
    // report raised by 8.
    struct Place {
        int code;
        Qt::Key key;
    };
    static constexpr Place places[] = {
        {KEY_Q, Qt::Key_Q},
        {KEY_W, Qt::Key_W},
        {KEY_E, Qt::Key_E},
        {KEY_R, Qt::Key_R},
        {KEY_T, Qt::Key_T},
        {KEY_Y, Qt::Key_Y},
        {KEY_U, Qt::Key_U},
        {KEY_I, Qt::Key_I},
        {KEY_O, Qt::Key_O},
        {KEY_P, Qt::Key_P},
        {KEY_LEFTBRACE, Qt::Key_BracketLeft},
        {KEY_RIGHTBRACE, Qt::Key_BracketRight},
        {KEY_A, Qt::Key_A},
        {KEY_S, Qt::Key_S},
        {KEY_D, Qt::Key_D},
        {KEY_F, Qt::Key_F},
        {KEY_G, Qt::Key_G},
        {KEY_H, Qt::Key_H},
        {KEY_J, Qt::Key_J},
        {KEY_K, Qt::Key_K},
        {KEY_L, Qt::Key_L},
        {KEY_SEMICOLON, Qt::Key_Semicolon},
        {KEY_APOSTROPHE, Qt::Key_Apostrophe},
        {KEY_GRAVE, Qt::Key_QuoteLeft},
        {KEY_BACKSLASH, Qt::Key_Backslash},
        {KEY_Z, Qt::Key_Z},
        {KEY_X, Qt::Key_X},
        {KEY_C, Qt::Key_C},
        {KEY_V, Qt::Key_V},
        {KEY_B, Qt::Key_B},
        {KEY_N, Qt::Key_N},
        {KEY_M, Qt::Key_M},
        {KEY_COMMA, Qt::Key_Comma},
        {KEY_DOT, Qt::Key_Period},
        {KEY_SLASH, Qt::Key_Slash},
        {KEY_MINUS, Qt::Key_Minus},
        {KEY_EQUAL, Qt::Key_Equal},
    };
    // KEY_Q is 16, so scan code 24 finds Q. An event made by the program without native codes has
    // scan code 0 and matches no place, since each entry is above 8 once raised.
    for (const Place& p : places)
        if (quint32(p.code + 8) == nativeScanCode) return p.key;
    return Qt::Key(0);
}

int shiftMask(const QKeyEvent* e) { return modifierMask(e->modifiers()); }

QKeyCombination shortcutKey(const QKeyEvent* e)
{
    const QKeyCombination k = e->keyCombination();
    // Shift alone does not count: without Ctrl or Alt the key is typing text and must keep its own
    // letter.
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !needsPlace(e->key())) return k;
    // A keymap with a Latin layout has its key reported already; with none
    // (a Cyrillic layout alone), the key's place tells it.
    const Qt::Key latin = latinKeyAt(e->nativeScanCode());
    // The modifiers are carried over whole, so Ctrl+Shift stays Ctrl+Shift. A place not in the
    // table leaves the combination as Qt reported it.
    return latin ? QKeyCombination(e->modifiers(), latin) : k;
}

int modifierMask(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift with Ctrl gives 1 + 2 = 3. Other modifiers, such as the keypad's, are
    // left out.
    int m = 0;
    if (modifiers & Qt::ShiftModifier) m |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) m |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) m |= vbAltMask;
    return m;
}

int buttonMask(Qt::MouseButtons buttons)
{
    int m = 0;
    if (buttons & Qt::LeftButton) m |= 1;
    if (buttons & Qt::RightButton) m |= 2;
    if (buttons & Qt::MiddleButton) m |= 4;
    return m;
}

namespace {
// One flag for the whole program, not one for each window, so it has to be taken right after the
// handler it is meant for.
bool g_keyHandled = false;
}

void keyHandled() { g_keyHandled = true; }

// Reading clears the flag. The routing therefore calls this once before Form_KeyPress to drop an
// old mark, and again after it to get the answer for this key.
bool takeKeyHandled() { return std::exchange(g_keyHandled, false); }

}  // namespace kit
