// Number text: one number locale for the whole program (the decimal sign
// of the user's system, or the one a test sets), reading what a user typed,
// reading the program's own table texts, and writing results.
#pragma once

#include "kit/rational.h"

#include <QChar>
#include <QString>
#include <optional>
#include <utility>

namespace kit {

// The decimal sign of the number locale: ',' or '.'.
QChar decimalSign();
void setDecimalSign(QChar sign);
bool commaLocale();  // true when the decimal sign is ','
// The sign the user's environment asks for: LC_ALL, else LC_NUMERIC, else
// LANG (the first one set), as the C library would pick it; '.' if none.
QChar decimalSignOfEnvironment();
void setDecimalSignFromSystem();  // setDecimalSign(decimalSignOfEnvironment())

// Makes NAME (e.g. "ru_RU.UTF-8") the whole process's locale as a user's
// session would: LC_ALL in the environment, the C library's locale and the
// program's decimal sign. False when the C library lacks that locale (the
// sign is still set).
bool setSystemLocale(const QString& name);

// A user's text as a number: the locale's decimal sign only, optional
// leading minus, blanks around ignored, exponent form accepted, no group
// separators. Anything else raises run-time error 13.
double parseNumber(const QString& text);
bool tryParseNumber(const QString& text, double* value);
// A number as spreadsheets, web pages and this program's own grouped
// results write it, in the form typed here: the blank, no-break space or
// narrow no-break space between groups of three digits of the whole part
// left out ("12 000" is "12000"), and the typographic minus U+2212 read as
// "-". Any other character stays as it is.
QString numberAsTyped(const QString& text);

// The same texts read exactly: the number the digits write, not the
// double nearest to it (a text that reads as zero above is zero here too).
Rational parseExactNumber(const QString& text);

// An amount of a measure, exactly: what parseExactNumber reads, a number
// grouped by blanks as other programs write it ("1 000"), a fraction
// ("3/8") or a mixed number ("1 3/8", "1-3/8"), each with an optional
// leading minus. A fraction is of whole numbers, its denominator not 0, and
// in a mixed number less than one ("1 9/8" is no mixed number). Anything
// else ("3//8", "3/0", "1 3") raises run-time error 13.
Rational parseAmount(const QString& text);

// The text the last failed read above (or of a table text) was given, once;
// nullopt when none failed since the last call.
std::optional<QString> takeUnreadText();

// Whether a number text has an exponent part (1E+16, 1,5e-7): a digit
// appended to it would go into the exponent.
bool hasExponent(const QString& text);

// What a number entry shows once a digit is typed onto it: TYPED as
// formatNumber writes the number it reads as, except a number below
// 0,000001 typed plainly with at most 15 significant digits, which keeps its
// typed form (0,00000015, never 1,5E-07, so that a further digit can follow).
// A text that is no number raises run-time error 13.
QString enteredNumberText(const QString& typed);

// The program's own table texts: always written with a comma.
double parseTableNumber(const QString& text);

// The same read for a table text that may name no number (a row without
// bounds): nullopt instead of the run-time error.
std::optional<double> tableNumberIn(const QString& text);

// A result as text: at most 15 significant digits, the locale's decimal
// sign, no trailing zeros, "0" for zero, exponent form (1,5E+15, 1E-07)
// from 1E+15 up and below 0,000001. A non-finite value raises error 6.
QString formatNumber(double value);

// An exact value as formatNumber writes a double: its 15 significant
// digits (or fewer, 1 to 15) rounded once, halves away from zero. A value
// beyond a double's range raises error 6 (the text could not be read
// back); one below the least double is written 0, as its text would read.
QString formatExact(const Rational& value, int significant = 15);

// Two figures a message sets side by side, each rounded to `decimals`
// places, or to as many more as it takes to tell them apart and to show a
// figure that is not nought as such: two different figures never show as
// one.
std::pair<QString, QString> formatApart(double a, double b, int decimals = 2);

// The same, always with a comma (for table texts built from numbers).
QString formatNumberComma(double value);

// A result by a picture of digits: '0' shows a digit or a zero, '#' a digit
// or nothing, the first '.' the locale's decimal sign (always shown), any
// other character itself ("# ##0" gives " 14" and "1 234", "#" gives "" for
// 0,4, "#0.###" gives "3," for 3). Rounded half away from zero on the value's
// 15 significant digits; digits beyond the picture go to its first place.
// A non-finite value raises error 6.
QString formatPicture(double value, const QString& picture);

// The value's 15 significant digits, as formatNumber writes them, read back
// as the nearest double: the number the written text stands for
// (30,000000000000004 gives 30). A non-finite value raises error 6.
double asWritten(double value);

// A text typed with either sign, with the other one turned into the
// locale's (for the places that accept both signs by design).
QString toLocaleSign(QString text);

}  // namespace kit
