// The main calculator's number work, apart from its window: the pending
// operation and the percent key, the functions of a register, the inverse
// trigonometric keys and angles typed in degrees, minutes and seconds.
// Numbers in, numbers out: the window reads its boxes, calls these and
// writes what they give. Where a key gives no number these raise the kit's
// run-time error, as kit::Pow and kit::Log do: 11 for a division by zero,
// 5 outside a function's domain, 6 for a result that is no finite number.
#pragma once

#include "shell/shared/constants.h"

namespace калькулятор {

// The calculator's pi: fifteen digits, as its pi key and its radians to
// degrees use it.
using Модуль1::Пи;
// The inch key.
using Модуль1::Дюйм;

// ---- operations -------------------------------------------------------------

// The operation waiting for the second operand; the window keeps its code in
// a hidden box. `итог`: a result was just given; `процент`: X per cent of Y
// is waiting.
enum class Операция : int { нет = 0, плюс = 1, минус = 2, делить = 3, умножить = 4, итог = 5, процент = 7 };

// Whether the operation waiting puts a new Y (any other code leaves Y as it
// is), and whether it reads Y for that (`нет` takes X alone).
bool меняетY(Операция о);
bool читаетY(Операция о);

// The new Y when an operation key or the result key meets the operation
// waiting with operand x: X itself when nothing waits, Y + X, Y − X, Y : X,
// Y · X, and X per cent of Y. Any other code gives y back.
double выполнить(Операция о, double y, double x);

// The percent key after an operation with operand x: Y plus or minus X per
// cent of Y, Y as X per cent (Y : X · 100), X per cent of Y. Any other code
// gives y back.
double процент(Операция о, double y, double x);

// ---- functions of a register --------------------------------------------------

enum class Функция { Ln, Lg, Обратная, Квадрат, Куб, Корень, КореньКуб, Sin, Cos, Tg };

// f of v. The logarithms take positive arguments, the square root no negative
// one, the reciprocal no zero; the cube root keeps the sign. sin, cos and tg
// take v in radians or, when `радианы` is false, in degrees: then the angle
// is reduced in degrees first, so that sin 30 is 0,5 and cos 90 is 0
// exactly, and tg of an odd multiple of 90 has no value (error 5).
double функция(Функция f, double v, bool радианы);

// ---- angles ----------------------------------------------------------------------

enum class Обратная { Asin, Acos, Atg };

// The angle whose sine, cosine or tangent is x, in radians or degrees: asin in
// [0, 90] for x >= 0 and in [270, 360) below, acos in [0, 180], atg between
// −90 and 90. asin and acos take −1..1 only. Degrees come to the fifteen
// digits the register shows (arcsin 0,5 is 30 itself).
double обратная(Обратная f, double x, bool радианы);

// An angle in the unit in force as degrees.
double вГрадусах(double угол, bool радианы);

// An angle typed as D,MMSS (whole degrees, two digits of minutes, then
// seconds with their fractions) in degrees; a negative one as the negated
// angle of its size. Minutes and seconds of 60 and more are taken as typed.
double изГГММСС(double x);

}  // namespace калькулятор
