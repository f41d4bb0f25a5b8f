"""Exact values written as the program writes its results, for the
generators of the tests' expected tables: 15 significant digits rounded
once, halves away from zero, trailing zeros dropped, the comma, exponent
form from 1E+15 up and below 0,000001."""
from fractions import Fraction


def rounded_digits(q, significant=15):
    """The digits of q (not zero) rounded to `significant`, and the power of
    ten of the first: q is about 0.d1d2… · 10^(exp + 1)."""
    q = abs(q)
    exp = len(str(q.numerator // q.denominator)) - 1 if q >= 1 else -len(str(q.denominator // q.numerator))
    while True:
        scaled = q * Fraction(10) ** (significant - 1 - exp)
        if scaled >= 10 ** significant:
            exp += 1
        elif scaled < 10 ** (significant - 1):
            exp -= 1
        else:
            break
    n = scaled.numerator // scaled.denominator
    if (scaled - n) * 2 >= 1:
        n += 1
    if n == 10 ** significant:
        n, exp = 10 ** (significant - 1), exp + 1
    return str(n), exp


def program_text(q):
    if q == 0:
        return '0'
    sign = '-' if q < 0 else ''
    digits, exp = rounded_digits(q)
    digits = digits.rstrip('0') or '0'
    if exp >= 15 or exp < -6:
        mantissa = digits[0] + (',' + digits[1:] if len(digits) > 1 else '')
        return '%s%sE%s%02d' % (sign, mantissa, '-' if exp < 0 else '+', abs(exp))
    if exp >= 0:
        whole = digits[:exp + 1].ljust(exp + 1, '0')
        rest = digits[exp + 1:]
        return sign + whole + (',' + rest if rest else '')
    return sign + '0,' + '0' * (-exp - 1) + digits
