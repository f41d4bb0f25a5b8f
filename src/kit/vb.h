// Numeric and text semantics of the language the program's rules are written
// in: run-time errors with numbers, Fix/Int, banker's rounding to whole
// numbers with overflow, checked arithmetic and 1-based string slicing.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace kit {

// Run-time error numbers the program raises and catches.
enum ErrorNumber : int {
    ErrInvalidCall = 5,    // invalid procedure call or argument
    ErrOverflow = 6,       // overflow (also any non-finite result)
    ErrSubscript = 9,      // subscript out of range
    ErrDivByZero = 11,     // division by zero
    ErrTypeMismatch = 13,  // type mismatch (a text that is no number)
    ErrOutOfStack = 28,    // out of stack space (too deep nesting)
};

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, const QString& description);
    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

[[noreturn]] void raise(int number);
QString errorDescription(int number);

// Toward zero / floor, as the language's Fix and Int.
double Fix(double x);
double Int(double x);

// Conversion to a whole number: half to even, error 6 outside the type's range.
int16_t CInt(double x);
int32_t CLng(double x);
uint8_t CByte(double x);
double roundHalfEven(double x);

// Checked arithmetic: each raises the language's error instead of giving
// inf or nan.
double checked(double x);             // error 6 when not finite
double Div(double a, double b);       // error 11 when b == 0
double Sqr(double x);                 // error 5 when x < 0
double Log(double x);                 // error 5 when x <= 0
double Pow(double base, double exp);  // error 5 for a negative base to a fractional power
double Exp(double x);                 // error 6 on overflow
double IntDiv(double a, double b);    // the \ operator: both rounded to Long first
double Mod(double a, double b);       // the Mod operator: both rounded to Long first

// 1-based, clamped slicing on characters.
QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
int InStr(const QString& s, const QString& what, int start = 1);  // 0 when absent

}  // namespace kit
