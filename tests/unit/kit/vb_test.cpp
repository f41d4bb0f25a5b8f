/*
 * Holds the kit's number conversions, checked arithmetic, string slicing and key codes to fixed
 * expected results. Where a call has to fail, it runs in a lambda passed to errorOf, whose result
 * is compared with the expected error code. The key event test builds its QKeyEvent objects by
 * hand and passes them straight to the functions, so it needs no window, focus or real keyboard
 * layout. The tests share no state and may run in any order.
 */
#include "kit/vb.h"
#include "kit/keys.h"

#include "error_of.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <cmath>

namespace {

TEST(Numeric, FixAndInt)
{
    EXPECT_EQ(kit::Fix(2.7), 2);
    EXPECT_EQ(kit::Fix(-2.7), -2);
    EXPECT_EQ(kit::Int(2.7), 2);
    EXPECT_EQ(kit::Int(-2.7), -3);
    // A whole negative number must stay put: rounding down by truncating and subtracting 1 would
    // give -3 here.
    EXPECT_EQ(kit::Int(-2.0), -2);
}

TEST(Numeric, WholeNumbersRoundHalfToEvenWithOverflow)
{
    // Ties go to the even neighbour, so 0.5 and 2.5 go down while 1.5 goes up; the last two values
    // show that only an exact half is a tie.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},   {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (auto [x, want] : cases) {
        EXPECT_EQ(kit::CInt(x), want) << x;
        EXPECT_EQ(kit::CLng(x), want) << x;
    }
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5 is a
    // tie that goes to the even 32768, one past the 16-bit limit.
    EXPECT_EQ(kit::CInt(32767.4), 32767);
    EXPECT_EQ(errorOf([] { kit::CInt(32767.5); }), kit::ErrOverflow);
    EXPECT_EQ(errorOf([] { kit::CInt(-32768.6); }), kit::ErrOverflow);
    EXPECT_EQ(errorOf([] { kit::CLng(2147483647.5); }), kit::ErrOverflow);
    EXPECT_EQ(kit::CByte(254.5), 254);
    EXPECT_EQ(errorOf([] { kit::CByte(-1); }), kit::ErrOverflow);
    // NaN compares false with both limits, so a plain "below or above" range test would let it
    // through.
    EXPECT_EQ(errorOf([] { kit::CLng(std::nan("")); }), kit::ErrOverflow);
}

TEST(Numeric, CheckedArithmeticRaisesTheLanguagesErrors)
{
    EXPECT_EQ(errorOf([] { kit::Div(1, 0); }), kit::ErrDivByZero);
    EXPECT_EQ(errorOf([] { kit::Div(0, 0); }), kit::ErrDivByZero);
    // The quotient, about 1e616, exceeds what a double holds, so infinity must come out as an
    // error.
    EXPECT_EQ(errorOf([] { kit::Div(1e308, 1e-308); }), kit::ErrOverflow);
    EXPECT_EQ(errorOf([] { kit::Sqr(-1); }), kit::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { kit::Log(0); }), kit::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { kit::Log(-3); }), kit::ErrInvalidCall);
    // A negative base needs a whole exponent: the cube root of -8 is refused, though -2 cubed
    // below gives -8.
    EXPECT_EQ(errorOf([] { kit::Pow(-8, 1.0 / 3); }), kit::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { kit::Pow(0, -1); }), kit::ErrDivByZero);
    EXPECT_EQ(errorOf([] { kit::Pow(10, 400); }), kit::ErrOverflow);
    EXPECT_EQ(errorOf([] { kit::Exp(1000); }), kit::ErrOverflow);
    EXPECT_DOUBLE_EQ(kit::Pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(kit::Sqr(0), 0);
    EXPECT_EQ(errorOf([] { kit::Mod(5, 0); }), kit::ErrDivByZero);
    // In C++ the lowest int % -1 is undefined and can trap, so this pair needs its own path;
    // IntDiv overflows on it because 2147483648 does not fit.
    EXPECT_EQ(kit::Mod(-2147483648.0, -1), 0);
    EXPECT_EQ(kit::Mod(7.5, 2), 0);  // 7.5 rounds to 8 first
    EXPECT_EQ(kit::Mod(-7, 3), -1);
    EXPECT_EQ(errorOf([] { kit::IntDiv(-2147483648.0, -1); }), kit::ErrOverflow);
}

TEST(Text, SlicingIsOneBasedAndClamped)
{
    const QString s = QStringLiteral("Сталь 45");
    EXPECT_EQ(kit::Mid(s, 1, 5), QStringLiteral("Сталь"));
    EXPECT_EQ(kit::Mid(s, 7), QStringLiteral("45"));
    // A start past the end gives empty text, but a start of 0 is an error, not clamped to 1.
    EXPECT_EQ(kit::Mid(s, 20, 3), QString());
    EXPECT_EQ(kit::Mid(s, 7, 100), QStringLiteral("45"));
    EXPECT_EQ(kit::Left(s, 100), s);
    EXPECT_EQ(kit::Right(s, 2), QStringLiteral("45"));
    EXPECT_EQ(errorOf([&] { kit::Mid(s, 0, 1); }), kit::ErrInvalidCall);
    EXPECT_EQ(kit::InStr(s, QStringLiteral("45")), 7);
    EXPECT_EQ(kit::InStr(s, QStringLiteral("x")), 0);
}

TEST(Keys, CyrillicCodePageRoundTrips)
{
    EXPECT_EQ(kit::toAnsi(QChar(u'А')), 192);
    EXPECT_EQ(kit::toAnsi(QChar(u'я')), 255);
    EXPECT_EQ(kit::toAnsi(QChar(u'Ё')), 168);
    EXPECT_EQ(kit::toAnsi(QChar(u'ё')), 184);
    EXPECT_EQ(kit::toAnsi(QChar(u'°')), 176);
    EXPECT_EQ(kit::toAnsi(QChar(u'№')), 185);
    EXPECT_EQ(kit::toAnsi(QChar(u'中')), '?');
    // Going from code to character and back also proves that no two codes share a character. Code
    // 152 is left out because windows-1251 assigns it none.
    for (int c = 32; c < 256; ++c)
        if (c != 152) {
            EXPECT_EQ(kit::toAnsi(kit::fromAnsi(c)), c) << c;
        }
}

// A key is known by its place on the keyboard when its layout has no Latin
// letter for it: the native key code an X server reports (the kernel's code
// raised by 8) gives the Latin key there, whatever Cyrillic letter the
// layout puts on it. A key Qt already reports as Latin (a keymap with a
// Latin layout) is left as it is.
TEST(Keys, ALetterOfAnotherAlphabetCountsAsTheLatinKeyAtItsPlace)
{
    struct Case {
        const char* layout;
        char16_t letter;  // what the layout puts on the key
        quint32 place;    // the key's native code
        Qt::KeyboardModifiers mods;
        int shortcut;  // the key a shortcut matches
        int keyDown;
        // With Ctrl this is the letter's number in the alphabet (C is 3); typed plainly it is the
        // code page's value, 192 + 17 = 209 for С.
        int keyPress;
    };
    // The same С at places 54 and 39 must give C and S, so a table keyed by letter would fail.
    const Case cases[] = {
        {"ru: Ctrl+С on the key of C", u'С', 54, Qt::ControlModifier, Qt::Key_C, 'C', 3},
        {"ru: Ctrl+Ф on the key of A", u'Ф', 38, Qt::ControlModifier, Qt::Key_A, 'A', 1},
        {"ru: Ctrl+М on the key of V", u'М', 55, Qt::ControlModifier, Qt::Key_V, 'V', 22},
        {"ru: Ctrl+Shift+Я on the key of Z", u'Я', 52, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, 'Z', 26},
        {"ru: Alt+Б on the comma key", u'Б', 59, Qt::AltModifier, Qt::Key_Comma, 188, 0},
        {"ru(phonetic): Ctrl+С on the key of S", u'С', 39, Qt::ControlModifier, Qt::Key_S, 'S', 19},
        {"ru(phonetic): Ctrl+Ц on the key of C", u'Ц', 54, Qt::ControlModifier, Qt::Key_C, 'C', 3},
        {"ru(phonetic): Ctrl+В on the key of V (W in ЙЦУКЕН)", u'В', 55, Qt::ControlModifier, Qt::Key_V, 'V', 22},
        {"ru(phonetic): Ctrl+Я on the key of Q", u'Я', 24, Qt::ControlModifier, Qt::Key_Q, 'Q', 17},
        {"us,ru: Ctrl+A reported Latin stays", u'A', 38, Qt::ControlModifier, Qt::Key_A, 'A', 1},
        {"no place known: Ctrl+С stays as it is", u'С', 0, Qt::ControlModifier, 0x0421, 0, 0},
        {"a place with no Latin letter: Ctrl+С on F5", u'С', 71, Qt::ControlModifier, 0x0421, 0, 0},
        {"no modifier: С types itself, with its place's code", u'С', 54, Qt::NoModifier, 0x0421, 'C', 209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QChar letter(c.letter);
        const QString text = c.mods & Qt::ControlModifier ? QString(QChar(c.keyPress))
            : c.mods & Qt::AltModifier                    ? QString()
                                                          : QString(letter);
        // The place goes in as the native scan code; the native virtual key and modifiers stay 0,
        // so no answer can come from them.
        const QKeyEvent e(QEvent::KeyPress, letter.unicode(), c.mods, c.place, 0, 0, text);
        EXPECT_EQ(kit::shortcutKey(&e), QKeyCombination(c.mods, Qt::Key(c.shortcut)));
        EXPECT_EQ(kit::keyDownCode(&e), c.keyDown);
        EXPECT_EQ(kit::keyPressCode(&e), c.keyPress);
    }
}

}  // namespace
