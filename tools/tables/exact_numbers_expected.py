#!/usr/bin/env python3
"""Writes tests/unit/kit/exact_numbers_expected.h: exact numbers worked out
with Python's exact fractions, for the kit's own: typed amounts read exactly
and written rounded once, values rounded to so many digits, the nearest
double, and what is left of a value over whole turns. The cases come from a
fixed seed; ties, the halfway points between doubles, the subnormal ones and
the edge of overflow are placed on purpose.

    python3 tools/tables/exact_numbers_expected.py tests/unit/kit/exact_numbers_expected.h
"""
import math
import random
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from exact_text import program_text, rounded_digits  # noqa: E402

rng = random.Random(20260115)


def cstr(s):
    return '"' + s + '"'


def frac_text(q):
    return str(q.numerator) if q.denominator == 1 else '%d/%d' % (q.numerator, q.denominator)


def whole(max_digits):
    return rng.randrange(1, 10 ** rng.randint(1, max_digits))


# ---- typed amounts: the text with the comma, its exact value, its written form
def typed():
    kind = rng.choice(['decimal', 'decimal', 'exponent', 'fraction', 'mixed', 'mixed-dash'])
    minus = rng.random() < 0.3
    sign = '-' if minus else ''
    if kind in ('decimal', 'exponent'):
        int_part = str(rng.randrange(0, 10 ** rng.randint(1, 18))).rjust(rng.choice([1, 1, 3]), '0')
        frac_part = ''.join(rng.choice('0123456789') for _ in range(rng.randint(0, 22)))
        text = int_part + (',' + frac_part if frac_part or rng.random() < 0.2 else '')
        value = Fraction(int_part + '.' + (frac_part or '0'))
        if kind == 'exponent':
            e = rng.randint(-290, 290)
            text += rng.choice('Ee') + ('+' if e >= 0 and rng.random() < 0.5 else '') + str(e)
            value *= Fraction(10) ** e
    else:
        d = rng.randrange(1, 10 ** rng.randint(1, 20))
        n = rng.randrange(0, d) if kind != 'fraction' else rng.randrange(0, 10 ** rng.randint(1, 20))
        w = rng.randrange(0, 10 ** rng.randint(1, 12))
        value = Fraction(n, d) + (w if kind != 'fraction' else 0)
        joint = ' ' if kind == 'mixed' else '-'
        text = ('%d%s' % (w, joint) if kind != 'fraction' else '') + '%d/%d' % (n, d)
    return sign + text, -value if minus else value


reads = []
while len(reads) < 300:
    text, value = typed()
    if value != 0 and not (Fraction(10) ** -300 < abs(value) < Fraction(10) ** 300):
        continue
    reads.append((text, frac_text(value), program_text(value)))
# exact ties of the 15th digit, away from zero, and a hair above them
for digits in ['1234567890123455', '9999999999999995', '1000000000000005', '7777777777777775']:
    for places in (20, 3, 0):
        s = digits.rjust(places + 1, '0')
        text = s[:len(s) - places] + (',' + s[len(s) - places:] if places else '')
        for t in (text, text + ('1' if places else ',1'), '-' + text):
            v = Fraction(t.replace(',', '.'))
            reads.append((t, frac_text(v), program_text(v)))

# ---- rounding to so many digits, halves away from zero
rounded = []
for _ in range(200):
    q = Fraction(whole(60), whole(60)) * (-1 if rng.random() < 0.3 else 1)
    sig = rng.choice([1, 2, 3, 15, 15, 17, 40])
    digits, exp = rounded_digits(q, sig)
    rounded.append((frac_text(q), sig, digits, exp))
for sig in (1, 3, 15):
    for lead in ('25', '35', '95', '9' * sig + '5'):
        tie = Fraction(int((lead * sig)[:sig] + '5'), 10 ** rng.randint(0, 30))
        for q in (tie, -tie, tie + Fraction(1, 10 ** 60), tie - Fraction(1, 10 ** 60)):
            digits, exp = rounded_digits(q, sig)
            rounded.append((frac_text(q), sig, digits, exp))
huge = Fraction(10 ** 400, 3)
for q in (Fraction(1, 10 ** 400), huge, -huge):
    digits, exp = rounded_digits(q, 15)
    rounded.append((frac_text(q), 15, digits, exp))

# ---- the nearest double, halves to even; beyond the largest, infinity
LARGEST_PLUS_HALF = 2 ** 1024 - 2 ** 970


def nearest(q):
    try:
        return float(q).hex()
    except OverflowError:
        return '-inf' if q < 0 else 'inf'


doubles = []


def scale():
    """A power of two: mostly of a shop's sizes, a few at the ends of the range."""
    return Fraction(2) ** (rng.randint(-200, 200) if rng.random() < 0.8 else rng.choice([-1090, -1060, -1030, 1010]))


for _ in range(150):
    q = Fraction(whole(30), whole(30)) * scale()
    doubles.append(-q if rng.random() < 0.3 else q)
for _ in range(50):
    # the point halfway between two doubles, and a hair either side
    q = Fraction(whole(17), whole(17)) * scale()
    x = float(q) if q < LARGEST_PLUS_HALF else math.inf
    up = math.nextafter(x, math.inf)
    if x == 0 or up == math.inf:
        continue
    mid = (Fraction(x) + Fraction(up)) / 2
    doubles += [mid, mid + mid / 2 ** 80, mid - mid / 2 ** 80]
tiny = Fraction(1, 2 ** 1074)
doubles += [tiny / 2, tiny * Fraction(3, 4), tiny * Fraction(3, 2), tiny * Fraction(5, 2), tiny / 3,
            Fraction(1, 2 ** 1022) - tiny / 2, Fraction(LARGEST_PLUS_HALF), Fraction(LARGEST_PLUS_HALF) - tiny,
            -Fraction(LARGEST_PLUS_HALF), Fraction(2 ** 1100), Fraction(1, 10)]

# ---- a value less its whole turns
turns = []
for _ in range(80):
    q = Fraction(whole(40), whole(20)) * (-1 if rng.random() < 0.4 else 1)
    turn = rng.choice([360, 360, 400, 1, 7])
    turns.append((frac_text(q), turn, frac_text(q % turn)))


def table(comment, struct, fields, name, rows):
    """A struct of `fields` (C++ declarations) and the array `name` of its rows (C++ literals)."""
    return (['// ' + comment, 'struct %s {' % struct] + ['    %s;' % f for f in fields] + ['};'] +
            ['inline constexpr std::array<%s, %d> %s{{' % (struct, len(rows), name)] +
            ['    {%s},' % ', '.join(r) for r in rows] + ['}};', ''])


t = ['// generated by tools/tables/exact_numbers_expected.py — edit the generator, not this file',
     '// Exact numbers worked out with exact fractions apart from the program.',
     '#pragma once', '', '#include <array>', '#include <limits>', '#include <string_view>', '',
     'namespace expected {', '', 'inline constexpr double inf = std::numeric_limits<double>::infinity();', '']
t += table('A typed text (the comma), its exact value ("n/d") and how it is written.', 'Read',
           ['std::string_view text, value, written'], 'reads',
           [(cstr(text), cstr(value), cstr(written)) for text, value, written in reads])
t += table('A value, the digits it keeps and the power of ten of the first.', 'Rounded',
           ['std::string_view value', 'int significant', 'std::string_view digits', 'int exp'], 'rounded',
           [(cstr(value), str(sig), cstr(digits), str(exp)) for value, sig, digits, exp in rounded])
t += table('A value and the double nearest to it.', 'Nearest', ['std::string_view value', 'double nearest'],
           'nearest', [(cstr(frac_text(q)), nearest(q)) for q in doubles])
t += table('A value, a turn, and what is left of the value over whole turns.', 'Turn',
           ['std::string_view value', 'unsigned turn', 'std::string_view rest'], 'turns',
           [(cstr(value), str(turn), cstr(rest)) for value, turn, rest in turns])
t.append('}  // namespace expected')
open(sys.argv[1], 'w', encoding='utf-8').write('\n'.join(t) + '\n')
print(len(reads), 'reads,', len(rounded), 'roundings,', len(doubles), 'doubles,', len(turns), 'turns')
