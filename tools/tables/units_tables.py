#!/usr/bin/env python3
"""Writes src/units/units_tables.cpp from the units' definitions in
data/units (units.csv: each unit of each quantity with its exact factor to
the quantity's base unit and, for temperatures, its offset; prefixes.csv:
the decimal prefixes), tests/unit/units/units_conversions_expected.h,
every conversion at six amounts, exact and rounded once, computed apart,
and src/shell/shared/unit_factors.h, the inch-pound units the other windows
convert by, as exact fractions of the metric ones.

    python3 tools/tables/units_tables.py data/units src/units/units_tables.cpp tests/unit/units/units_conversions_expected.h src/shell/shared/unit_factors.h

A factor is an exact decimal, or a fraction of two ("101325/760"); "π"
may stand for the numerator of an angle's factor ("π/180"). A temperature
is x + offset units above absolute zero, each unit `factor` kelvins."""
import csv
import os
import re
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from exact_text import program_text  # noqa: E402

DATA = sys.argv[1]


def read(name):
    with open(os.path.join(DATA, name), encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f))


def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


DECIMAL = r'\d+(?:\.\d+)?'


def decimal(text):
    if not re.fullmatch(DECIMAL, text):
        raise SystemExit('not an exact decimal: ' + text)
    return Fraction(text)


def factor(text):
    """The factor as an exact fraction and a power of π."""
    m = re.fullmatch(r'(π|%s)(?:/(%s))?' % (DECIMAL, DECIMAL), text)
    if not m:
        raise SystemExit('not a factor: ' + text)
    top, power = (Fraction(1), 1) if m.group(1) == 'π' else (decimal(m.group(1)), 0)
    value = top / decimal(m.group(2)) if m.group(2) else top
    if value <= 0:
        raise SystemExit('a factor is above zero: ' + text)
    return value, power


class Unit:
    def __init__(self, row):
        self.quantity, self.text = row['quantity'], row['unit']
        self.factor, self.pi = factor(row['factor'])
        self.offset = decimal(row['offset']) if row['offset'] else Fraction(0)
        self.name, self.target_name = row['name'], row['target name']
        if not (self.text and self.name):
            raise SystemExit('a unit without its text or name: %r' % row)


units = [Unit(r) for r in read('units.csv')]
quantities = []
for u in units:
    if u.quantity not in quantities:
        quantities.append(u.quantity)
of = {q: [u for u in units if u.quantity == q] for q in quantities}
TEMPERATURE = 'температура'
for q, us in of.items():
    texts = [u.text for u in us]
    assert len(set(texts)) == len(texts), q
    # the rows of a quantity stand together, its base unit among them
    first = [u.quantity for u in units].index(q)
    assert all(u.quantity == q for u in units[first:first + len(us)]), q
    assert any(u.factor == 1 and u.pi == 0 and u.offset == 0 for u in us), q + ' has no base unit'
    assert q == TEMPERATURE or all(u.offset == 0 for u in us), q
    assert all(u.pi == 0 for u in us) or q == 'скорость угловая', q
# A unit in two quantities (the kilogram-force metre, a work and a torque)
# is one size with one name.
by_text = {}
for u in units:
    seen = by_text.setdefault(u.text, u)
    assert (seen.factor, seen.pi, seen.name, seen.target_name) == (u.factor, u.pi, u.name, u.target_name), u.text

# The exact definitions the inch-pound units come from: the international
# inch and foot, the US gallon, the avoirdupois pound under standard
# gravity, the horsepower of 550 foot-pounds-force a second.
size = {u.text: u.factor for u in units}
inch, pound, gravity = Fraction('0.0254'), Fraction('0.45359237'), Fraction('9.80665')
foot, lbf = 12 * inch, pound * gravity
assert size['дюйм'] == inch and size['фут'] == foot
assert size['кв. дюйм'] == inch ** 2 and size['кв. фут'] == foot ** 2
assert size['куб. дюйм'] == inch ** 3 and size['куб. фут'] == foot ** 3 and size['галлон'] == 231 * inch ** 3
assert size['фунт'] == pound and size['фунт-сила'] == lbf and size['psi'] == lbf / inch ** 2
assert size['фунт-сила•фут'] == lbf * foot and size['фунт-сила•дюйм'] == lbf * inch
assert size['hp'] == 550 * foot * lbf == Fraction('745.69987158227022')
assert size['кгс'] == gravity and size['л. с.'] == 75 * gravity and size['кВт'] == 1000
assert size['мм рт. ст.'] * 760 == size['атм'] == 101325

prefixes = read('prefixes.csv')
# The most units a list holds (the capacity of Величина::единицы).
MOST_UNITS = 12


def pi_digits(n):
    """π to n decimals, as a whole number π · 10^n, by Machin's formula."""
    scale = 10 ** (n + 10)

    def arctan_inv(x):
        total, term, k, sign = 0, scale // x, 1, 1
        while term:
            total += sign * (term // k)
            term //= x * x
            k += 2
            sign = -sign
        return total

    return (16 * arctan_inv(5) - 4 * arctan_inv(239)) // 10 ** 10


# π as the fraction nearest to it with terms below 10^19: within 1e-36 of
# it, far below the one rounding of a result to 15 digits.
PI = Fraction(pi_digits(60), 10 ** 60).limit_denominator(10 ** 18)
assert abs(PI - Fraction(pi_digits(60), 10 ** 60)) < Fraction(1, 10 ** 36)


def fraction_text(f):
    return '%d/%d' % (f.numerator, f.denominator) if f.denominator != 1 else str(f.numerator)


out = []
w = out.append
w('// generated by tools/tables/units_tables.py from data/units — edit those, not this file')
w('#include "units/units_tables.h"')
w('')
w('namespace units {')
w('')
w('const std::array<Величина, %d> ЕдиницыВеличин{{' % len(quantities))
for q in quantities:
    assert len(of[q]) <= MOST_UNITS
    w('    {%s, {%s}, %d},' % (cstr(q), ', '.join(cstr(u.text) for u in of[q]), len(of[q])))
w('}};')
w('')
w('const std::array<Приставка, %d> ТаблицаПриставок{{' % len(prefixes))
for p in prefixes:
    w('    {%s, %s, %d, %s},' % (cstr(p['prefix']), cstr(p['shown']), int(p['power']), cstr(p['abbreviation'])))
w('}};')
w('')
w('const std::string_view ПиДробью = "%s";' % fraction_text(PI))
w('')
w('const std::array<Единица, %d> ЕдиницыМер{{' % len(units))
for u in units:
    w('    {%s, %s, "%s", %d, "%s", %s, %s},' % (cstr(u.quantity), cstr(u.text), fraction_text(u.factor), u.pi,
                                            fraction_text(u.offset), cstr(u.name), cstr(u.target_name)))
w('}};')
w('')
w('}  // namespace units')
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(out) + '\n')
print(len(quantities), 'quantities,', len(units), 'units,', len(prefixes), 'prefixes')

# ---- the expected conversions, for the tests -------------------------------


def converted(amount, a, b):
    """The amount in unit a written in unit b: through the base unit."""
    kelvins = (amount + a.offset) * a.factor * PI ** a.pi
    return kelvins / (b.factor * PI ** b.pi) - b.offset


def exact_decimal(f):
    """A fraction whose denominator has no prime but 2 and 5, in all its
    decimals, with the comma."""
    places = 0
    while (f * 10 ** places).denominator != 1:
        places += 1
        assert places < 40, f
    whole = str(f.numerator * 10 ** places // f.denominator).rjust(places + 1, '0')
    return whole[:len(whole) - places] + (',' + whole[len(whole) - places:] if places else '')


def factors_header(path):
    """The inch, the foot, the horsepower and the pound-force foot in the
    metric units the windows compute in, each a fraction in lowest terms,
    for the windows and their formulas alike."""
    names = [('ДюймВМм', 'дюйм', 'мм', 'The inch in millimetres'),
             ('ФутВМ', 'фут', 'м', 'The foot in metres'),
             ('ЛошадинаяСилаВВт', 'hp', 'Вт', 'The horsepower (550 foot-pounds-force a second) in watts'),
             ('ФунтСилаФутВНм', 'фунт-сила•фут', 'Н•м', 'The pound-force foot in newton-metres')]
    h = []
    h.append('// generated by tools/tables/units_tables.py from data/units — edit those, not this file')
    h.append('// The inch-pound units the windows convert by, exactly as the units table')
    h.append('// has them: a fraction of the metric unit in lowest terms. Plain C++.')
    h.append('#pragma once')
    h.append('')
    h.append('#include <cstdint>')
    h.append('')
    h.append('namespace Модуль1 {')
    h.append('')
    h.append('struct Дробь {')
    h.append('    std::int64_t числитель, знаменатель;')
    h.append('};')
    for name, unit, metric, comment in names:
        f = size[unit] / size[metric]
        assert f.numerator < 2 ** 63 and f.denominator < 2 ** 63, unit
        h.append('')
        h.append('// %s, %s.' % (comment, exact_decimal(f)))
        h.append('inline constexpr Дробь %s{%d, %d};' % (name, f.numerator, f.denominator))
    h.append('')
    h.append('}  // namespace Модуль1')
    open(path, 'w', encoding='utf-8').write('\n'.join(h) + '\n')


if len(sys.argv) > 4:
    factors_header(sys.argv[4])

if len(sys.argv) > 3:
    # Amounts of every size a shop types, and the one the text's own example
    # uses; temperatures below the freezing point too.
    AMOUNTS = ['0,1', '0,5', '1', '10', '100', '123456,789']
    TEMPERATURES = ['-40', '-17,5', '0', '36,6', '100', '1000']
    rows = []
    for q in quantities:
        for a in of[q]:
            for b in of[q]:
                if a is b:
                    continue
                for t in TEMPERATURES if q == TEMPERATURE else AMOUNTS:
                    amount = Fraction(t.replace(',', '.'))
                    if amount + a.offset < 0:
                        continue  # below absolute zero
                    rows.append('    {%s, %s, %s, %s, %s},' % (cstr(q), cstr(a.text), cstr(b.text), cstr(t),
                                                           cstr(program_text(converted(amount, a, b)))))
    t = []
    t.append('// generated by tools/tables/units_tables.py from data/units — edit those, not this file')
    t.append('// Every ordered pair of two units of a quantity at six amounts: the exact')
    t.append('// result rounded once, as the window writes it with the comma.')
    t.append('#pragma once')
    t.append('')
    t.append('#include <array>')
    t.append('#include <string_view>')
    t.append('')
    t.append('struct ExpectedConversion {')
    t.append('    std::string_view величина, из, в, amount, result;')
    t.append('};')
    t.append('')
    t.append('inline constexpr std::array<ExpectedConversion, %d> expectedConversions{{' % len(rows))
    t.extend(rows)
    t.append('}};')
    open(sys.argv[3], 'w', encoding='utf-8').write('\n'.join(t) + '\n')
    print(len(rows), 'conversions')
