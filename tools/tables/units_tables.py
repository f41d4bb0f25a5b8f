#!/usr/bin/env python3
"""Writes src/units/units_tables.cpp from the text of the units window,
and tests/unit/units/units_conversions_expected.h, the exact results of
the units added to the text's lists.

Usage: python3 tools/tables/units_tables.py TEXT src/units/units_tables.cpp [tests/unit/units/units_conversions_expected.h]
Tables are found by their own headings and captions."""
import math
import re
import sys
from fractions import Fraction

lines = open(sys.argv[1], encoding='utf-8').read().split('\n')


def table_at(i):
    """Rows (lists of cells) of the markdown table starting at line i (header)."""
    rows = []
    while i < len(lines) and lines[i].startswith('|'):
        rows.append([c.strip() for c in lines[i].strip().strip('|').split('|')])
        i += 1
    return rows[0], [r for r in rows[2:]]


def find_header(prefix, start=0):
    for i in range(start, len(lines)):
        if lines[i].startswith(prefix):
            return i
    raise SystemExit('table not found: ' + prefix)


def unq(cell):
    m = re.fullmatch(r'"(.*)"', cell)
    if not m:
        raise SystemExit('not a quoted text: ' + cell)
    return m.group(1)


def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def cdouble(tok):
    return tok if ('.' in tok or 'e' in tok) else tok + '.0'


FACTOR_TOKENS = r'10\^-?\d+|\d+(?:\.\d+)?|[×/()π]'


def factor_tokens(expr):
    toks = re.findall(FACTOR_TOKENS, expr)
    if ''.join(toks) != re.sub(r'\s+', '', expr):
        raise SystemExit('unexpected factor: ' + expr)
    return toks


def factor_cpp(expr):
    out = []
    for tok in factor_tokens(expr):
        if tok.startswith('10^'):
            out.append('1e' + tok[3:])
        elif tok == '×':
            out.append('*')
        elif tok == 'π':
            out.append('std::numbers::pi')
        elif tok in '/()':
            out.append(tok)
        else:
            out.append(cdouble(tok))
    return ' '.join(out)


def factor_exact(expr):
    """The factor as an exact number: a fraction and a power of π."""
    toks, at = factor_tokens(expr), [0]

    def product():
        v = term()
        while at[0] < len(toks) and toks[at[0]] in '×/':
            op = toks[at[0]]
            at[0] += 1
            w = term()
            v = (v[0] * w[0], v[1] + w[1]) if op == '×' else (v[0] / w[0], v[1] - w[1])
        return v

    def term():
        tok = toks[at[0]]
        at[0] += 1
        if tok == '(':
            v = product()
            at[0] += 1
            return v
        if tok == 'π':
            return Fraction(1), 1
        if tok.startswith('10^'):
            return Fraction(10) ** int(tok[3:]), 0
        return Fraction(tok), 0

    return product()


# The size of every unit in SI units, from the units' definitions: 1 kgf =
# 9.80665 N (so the technical atmosphere, the mm of water, the technical unit
# of mass), 1 atm = 101325 Pa and 760 mm of mercury, the international
# calorie 4.1868 J, the metric horsepower 75 kgf·m/s, 1 km/h = 1/3.6 m/s,
# 180° = π rad.
SIZES = {
    'ч': '3600', 'мин': '60', 'с': '1', 'мс': '10^-3',
    'кгс•с/кв.м': '9.80665', 'Па•с': '1', 'П': '0.1',
    'кв.м/с': '1', 'кв.м/ч': '1 / 3600', 'Ст': '10^-4',
    'Па': '1', 'бар': '10^5', 'мм вод. ст.': '9.80665', 'мм рт. ст.': '101325 / 760', 'атм': '101325',
    'кгс/кв. см': '98066.5', 'Н/кв. мм': '10^6',
    'км': '10^3', 'м': '1', 'дм': '10^-1', 'см': '10^-2', 'мм': '10^-3', 'мк': '10^-6',
    'т': '10^3', 'ц': '10^2', 'кг': '1', 'г': '10^-3', 'мг': '10^-6', 'карат': '0.0002', 'т. е. м.': '9.80665',
    'Вт': '1', 'кал/с': '4.1868', 'кгс•м/с': '9.80665', 'л. с.': '75 × 9.80665', 'эрг/с': '10^-7',
    'куб. м': '1', 'куб. дм': '10^-3', 'куб. см': '10^-6', 'куб. мм': '10^-9',
    'кв. км': '10^6', 'га': '10^4', 'а': '10^2', 'кв. м': '1', 'кв. дм': '10^-2', 'кв. см': '10^-4', 'кв. мм': '10^-6',
    'Вт•ч': '3600', 'Дж': '1', 'кал': '4.1868', 'кВт•ч': '3600000', 'кгс•м': '9.80665', 'л•атм': '101.325',
    'л.с.ч.': '75 × 9.80665 × 3600', 'эрг': '10^-7',
    'Н': '1', 'кгс': '9.80665', 'гс': '10^-3 × 9.80665', 'дин': '10^-5', 'сн': '10^3',
    'км/ч': '1 / 3.6', 'м/с': '1', 'см/с': '10^-2',
    'рад/с': '1', 'град/с': 'π / 180', 'об/мин': 'π / 30',
}

# The text writes most factors rounded to five or six digits, and
# builds some from others (10.1968 × 98066.5 for N/mm² to Pa, 101.328 J for
# the litre-atmosphere): each factor that is not the exact ratio of the two
# units' sizes is replaced here by the exact one. The generator stops if a
# factor of the text is inexact and has no replacement, or if a replacement
# is not exact.
EXACT_FACTORS = {
    ('мин', 'ч'): '1 / 60',
    ('с', 'ч'): '1 / 3600',
    ('с', 'мин'): '1 / 60',
    ('мс', 'ч'): '1 / 3600000',
    ('мс', 'мин'): '1 / 60000',
    ('Па•с', 'кгс•с/кв.м'): '1 / 9.80665',
    ('П', 'кгс•с/кв.м'): '0.1 / 9.80665',
    ('Па', 'мм вод. ст.'): '1 / 9.80665',
    ('Па', 'мм рт. ст.'): '760 / 101325',
    ('Па', 'атм'): '1 / 101325',
    ('Па', 'кгс/кв. см'): '1 / 98066.5',
    ('Па', 'Н/кв. мм'): '10^-6',
    ('бар', 'мм вод. ст.'): '10^5 / 9.80665',
    ('бар', 'мм рт. ст.'): '760 / 1.01325',
    ('бар', 'атм'): '1 / 1.01325',
    ('бар', 'кгс/кв. см'): '1 / 0.980665',
    ('бар', 'Н/кв. мм'): '0.1',
    ('мм вод. ст.', 'мм рт. ст.'): '9.80665 × 760 / 101325',
    ('мм вод. ст.', 'атм'): '9.80665 / 101325',
    ('мм вод. ст.', 'Н/кв. мм'): '10^-6 × 9.80665',
    ('мм рт. ст.', 'Па'): '101325 / 760',
    ('мм рт. ст.', 'бар'): '1.01325 / 760',
    ('мм рт. ст.', 'мм вод. ст.'): '101325 / (760 × 9.80665)',
    ('мм рт. ст.', 'атм'): '1 / 760',
    ('мм рт. ст.', 'кгс/кв. см'): '101325 / (760 × 98066.5)',
    ('мм рт. ст.', 'Н/кв. мм'): '0.101325 / 760',
    ('атм', 'мм вод. ст.'): '101325 / 9.80665',
    ('атм', 'кгс/кв. см'): '101325 / 98066.5',
    ('атм', 'Н/кв. мм'): '0.101325',
    ('кгс/кв. см', 'мм рт. ст.'): '98066.5 × 760 / 101325',
    ('кгс/кв. см', 'атм'): '98066.5 / 101325',
    ('кгс/кв. см', 'Н/кв. мм'): '0.0980665',
    ('Н/кв. мм', 'Па'): '10^6',
    ('Н/кв. мм', 'бар'): '10',
    ('Н/кв. мм', 'мм вод. ст.'): '10^6 / 9.80665',
    ('Н/кв. мм', 'мм рт. ст.'): '10^6 × 760 / 101325',
    ('Н/кв. мм', 'атм'): '10^6 / 101325',
    ('Н/кв. мм', 'кгс/кв. см'): '10^6 / 98066.5',
    ('Вт', 'кал/с'): '1 / 4.1868',
    ('Вт', 'кгс•м/с'): '1 / 9.80665',
    ('Вт', 'л. с.'): '1 / 735.49875',
    ('кал/с', 'кгс•м/с'): '4.1868 / 9.80665',
    ('кал/с', 'л. с.'): '4.1868 / 735.49875',
    ('кгс•м/с', 'кал/с'): '9.80665 / 4.1868',
    ('кгс•м/с', 'л. с.'): '1 / 75',
    ('л. с.', 'Вт'): '735.49875',
    ('л. с.', 'кал/с'): '735.49875 / 4.1868',
    ('л. с.', 'эрг/с'): '10^7 × 735.49875',
    ('эрг/с', 'кал/с'): '10^-7 / 4.1868',
    ('эрг/с', 'кгс•м/с'): '10^-7 / 9.80665',
    ('эрг/с', 'л. с.'): '10^-7 / 735.49875',
    ('Вт•ч', 'кгс•м'): '3600 / 9.80665',
    ('Вт•ч', 'л•атм'): '3600 / 101.325',
    ('Вт•ч', 'л.с.ч.'): '1 / 735.49875',
    ('Дж', 'кгс•м'): '1 / 9.80665',
    ('Дж', 'л•атм'): '1 / 101.325',
    ('Дж', 'л.с.ч.'): '1 / 2647795.5',
    ('кал', 'кгс•м'): '4.1868 / 9.80665',
    ('кал', 'л•атм'): '4.1868 / 101.325',
    ('кал', 'л.с.ч.'): '4.1868 / 2647795.5',
    ('кВт•ч', 'кгс•м'): '3600000 / 9.80665',
    ('кВт•ч', 'л•атм'): '3600000 / 101.325',
    ('кВт•ч', 'л.с.ч.'): '1000 / 735.49875',
    ('кгс•м', 'Вт•ч'): '9.80665 / 3600',
    ('кгс•м', 'кВт•ч'): '9.80665 / 3600000',
    ('кгс•м', 'л•атм'): '9.80665 / 101.325',
    ('кгс•м', 'л.с.ч.'): '1 / 270000',
    ('л•атм', 'Вт•ч'): '101.325 / 3600',
    ('л•атм', 'Дж'): '101.325',
    ('л•атм', 'кал'): '101.325 / 4.1868',
    ('л•атм', 'кВт•ч'): '101.325 / 3600000',
    ('л•атм', 'кгс•м'): '101.325 / 9.80665',
    ('л•атм', 'л.с.ч.'): '101.325 / 2647795.5',
    ('л•атм', 'эрг'): '10^9 × 1.01325',
    ('л.с.ч.', 'Вт•ч'): '735.49875',
    ('л.с.ч.', 'Дж'): '2647795.5',
    ('л.с.ч.', 'кал'): '2647795.5 / 4.1868',
    ('л.с.ч.', 'кВт•ч'): '0.73549875',
    ('л.с.ч.', 'л•атм'): '2647795.5 / 101.325',
    ('л.с.ч.', 'эрг'): '10^13 × 2.6477955',
    ('эрг', 'Вт•ч'): '10^-7 / 3600',
    ('эрг', 'кВт•ч'): '10^-7 / 3600000',
    ('эрг', 'кгс•м'): '10^-7 / 9.80665',
    ('эрг', 'л•атм'): '10^-7 / 101.325',
    ('эрг', 'л.с.ч.'): '10^-7 / 2647795.5',
    ('Н', 'кгс'): '1 / 9.80665',
    ('Н', 'гс'): '10^3 / 9.80665',
    ('дин', 'кгс'): '10^-5 / 9.80665',
    ('дин', 'гс'): '10^-2 / 9.80665',
    ('сн', 'кгс'): '10^3 / 9.80665',
    ('сн', 'гс'): '10^6 / 9.80665',
    ('км/ч', 'м/с'): '1 / 3.6',
    ('км/ч', 'см/с'): '100 / 3.6',
    ('рад/с', 'град/с'): '180 / π',
    ('рад/с', 'об/мин'): '30 / π',
    ('град/с', 'рад/с'): 'π / 180',
    ('град/с', 'об/мин'): '1 / 6',
    ('об/мин', 'рад/с'): 'π / 30',
}

# °F to K: the text adds 255.37 (32 °F would give 273.1478 K); 32 °F is the
# ice point, 273.15 K exactly.
EXACT_FORMULAS = {('°F', '°K'): '(x − 32) × (5/9) + 273.15'}

# Inch-pound units, each at the end of its quantity's list, by their exact
# definitions: the international inch 25.4 mm and foot 12 inches, the US
# gallon 231 cubic inches, the avoirdupois pound 0.45359237 kg, the pound-force
# that pound under standard gravity (9.80665 m/s²), psi a pound-force on a
# square inch.
INCH_POUND = [
    ('длина', 'дюйм', '0.0254', 'дюйм'),
    ('длина', 'фут', '0.3048', 'фут'),
    ('площадь', 'кв. дюйм', '0.00064516', 'квадратный дюйм'),
    ('объем', 'куб. дюйм', '0.000016387064', 'кубический дюйм'),
    ('объем', 'галлон', '0.003785411784', 'галлон США'),
    ('масса', 'фунт', '0.45359237', 'фунт'),
    ('сила', 'фунт-сила', '0.45359237 × 9.80665', 'фунт-сила'),
    ('давление', 'psi', '0.45359237 × 9.80665 / 0.00064516', 'фунт-сила на квадратный дюйм'),
]
# The units of the shop after them, each at the end of its list too: the
# pressures of hydraulics and of strength tables, the feeds and cutting
# speeds a minute, the square and cubic foot. Short names as the text
# writes its own ("кв. " and "куб. " with a blank, "/" for per, "•" for a
# product), full names as their neighbours have them.
SHOP = [
    ('давление', 'МПа', '10^6', 'мегапаскаль'),
    ('давление', 'кПа', '10^3', 'килопаскаль'),
    ('давление', 'кгс/кв. мм', '9.80665 × 10^6', 'килограмм (силы) на кв. миллиметр'),
    ('скорость линейная', 'м/мин', '1 / 60', 'метр в минуту'),
    ('скорость линейная', 'мм/мин', '10^-3 / 60', 'миллиметр в минуту'),
    ('скорость линейная', 'фут/мин', '0.3048 / 60', 'фут в минуту'),
    ('скорость линейная', 'дюйм/мин', '0.0254 / 60', 'дюйм в минуту'),
    ('площадь', 'кв. фут', '0.09290304', 'квадратный фут'),
    ('объем', 'куб. фут', '0.028316846592', 'кубический фут'),
]
# A quantity of its own after the text's last: the torque of a wrench, its
# units in newton-metres. The kilogram-force metre is the energy list's unit
# of the same size and name.
TORQUE = 'момент силы'
TORQUE_UNITS = [
    ('Н•м', '1', 'ньютон-метр'),
    ('кгс•м', '9.80665', None),
    ('кгс•см', '9.80665 × 10^-2', 'килограмм-сила-сантиметр'),
    ('фунт-сила•фут', '0.45359237 × 9.80665 × 0.3048', 'фунт-сила-фут'),
    ('фунт-сила•дюйм', '0.45359237 × 9.80665 × 0.0254', 'фунт-сила-дюйм'),
]
ADDED = INCH_POUND + SHOP + [(TORQUE, u, size, name) for u, size, name in TORQUE_UNITS]
for _, unit, size, _ in ADDED:
    assert SIZES.get(unit, size) == size, unit
    SIZES[unit] = size
assert factor_exact(SIZES['галлон']) == (231 * factor_exact(SIZES['куб. дюйм'])[0], 0)
assert factor_exact(SIZES['фут']) == (12 * factor_exact(SIZES['дюйм'])[0], 0)
assert factor_exact(SIZES['кв. фут']) == (factor_exact(SIZES['фут'])[0] ** 2, 0)
assert factor_exact(SIZES['куб. фут']) == (factor_exact(SIZES['фут'])[0] ** 3, 0)
# The most units a list holds (the capacity of Величина::единицы).
MOST_UNITS = 12
# Every factor's fraction is held in two unsigned 64-bit numbers.
LIMIT = 2 ** 64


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


# π as the fraction of 64-bit numbers nearest to it: within 1e-36 of it,
# far below the one rounding of a result to 15 digits.
PI = Fraction(pi_digits(60), 10 ** 60).limit_denominator(10 ** 18)
assert PI.numerator < LIMIT and abs(PI - Fraction(pi_digits(60), 10 ** 60)) < Fraction(1, 10 ** 36)


def decimal_text(f):
    """A fraction as a plain decimal, or None where it does not terminate."""
    d = f.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    if d != 1:
        return None
    k = 0
    while (f * 10 ** k).denominator != 1:
        k += 1
    n = f * 10 ** k
    digits = str(abs(n.numerator)).rjust(k + 1, '0')
    text = digits[:len(digits) - k] + ('.' + digits[len(digits) - k:] if k else '')
    return ('-' if f < 0 else '') + text


def pair_factor(src, dst):
    """The exact factor of a pair the text has no table for: a plain decimal
    where the ratio of the sizes is one, else the ratio of the sizes."""
    a, b = factor_exact(SIZES[src]), factor_exact(SIZES[dst])
    assert a[1] == b[1] == 0
    r = a[0] / b[0]
    text = decimal_text(r)
    if text is None and r.numerator < 10 ** 6 and r.denominator < 10 ** 6:
        text = '%d / %d' % (r.numerator, r.denominator)
    elif text is None:
        paren = lambda e: '(' + e + ')' if re.search(r'[×/]', e) else e
        text = SIZES[src] if SIZES[dst] == '1' else '%s / %s' % (SIZES[src], paren(SIZES[dst]))
    assert factor_exact(text) == (a[0] / b[0], 0)
    return text


def exact_factor(src, dst, written):
    """The written factor, or its exact replacement."""
    a, b = factor_exact(SIZES[src]), factor_exact(SIZES[dst])
    ratio = (a[0] / b[0], a[1] - b[1])
    expr = EXACT_FACTORS.get((src, dst), written)
    if factor_exact(expr) != ratio:
        raise SystemExit('inexact factor %s -> %s: %s' % (src, dst, expr))
    if (src, dst) in EXACT_FACTORS and factor_exact(written) == ratio:
        raise SystemExit('needless replacement %s -> %s' % (src, dst))
    return expr


def formula_cpp(expr):
    toks = re.findall(r'x|\d+(?:\.\d+)?|[×/()+−]', expr)
    if ''.join(toks) != re.sub(r'\s+', '', expr):
        raise SystemExit('unexpected formula: ' + expr)
    m = {'×': '*', '−': '-'}
    return ' '.join(m.get(t, t) if not re.match(r'\d', t) else cdouble(t) for t in toks)


out = []
w = out.append
w('// generated by tools/tables/units_tables.py — edit the generator, not this file')
w('#include "units/units_tables.h"')
w('')
w('namespace units {')
w('')

# quantities and their units
h, rows = table_at(find_header('| Quantity (item of `Список2`)'))
w('const std::array<Величина, %d> ЕдиницыВеличин{{' % (len(rows) + 1))
quantities = []
for q, us in rows:
    units = [unq(u.strip()) for u in re.findall(r'"[^"]*"', us)]
    units += [u for qq, u, _, _ in ADDED if qq == unq(q)]
    quantities.append((unq(q), units))
quantities.append((TORQUE, [u for u, _, _ in TORQUE_UNITS]))
for q, units in quantities:
    assert len(units) <= MOST_UNITS
    w('    {%s, {%s}, %d},' % (cstr(q), ', '.join(cstr(u) for u in units), len(units)))
w('}};')
w('')

# prefixes
h, rows = table_at(find_header('| Item of `Список1`'))
w('const std::array<Приставка, %d> ТаблицаПриставок{{' % len(rows))
for item, shows, abbr, value in rows:
    if shows.startswith('"'):
        caret = unq(shows)
        power = int(re.fullmatch(r'10\^(-?\d+)', value).group(1))
    else:
        caret = ''
        power = int(re.match(r'the number 10\^(-?\d+)', shows).group(1))
    w('    {%s, %s, %d, %s},' % (cstr(unq(item)), cstr(caret), power, cstr(unq(abbr))))
w('}};')
w('')

# factor tables, one per quantity, and the temperature formulas
factors, formulas = [], []
i = 0
while True:
    try:
        i = find_header('| from ↓ to →', i)
    except SystemExit:
        break
    caption = next(lines[j] for j in range(i - 1, 0, -1) if lines[j].strip())
    h, rows = table_at(i)
    cols = [unq(c) for c in h[1:]]
    for r in rows:
        src = unq(r[0])
        for dst, cell in zip(cols, r[1:]):
            if src == dst:
                continue
            if caption.startswith('`ФормулыТемператур`'):
                formulas.append((src, dst, EXACT_FORMULAS.get((src, dst), cell)))
            else:
                factors.append((src, dst, exact_factor(src, dst, cell)))
    i += len(rows) + 2
text_pairs = {(s, d) for s, d, _ in factors}
added_pairs = []
for q, units in quantities:
    if q == 'температура':
        continue  # by formulas
    for src in units:
        for dst in units:
            if src != dst and (src, dst) not in text_pairs:
                factors.append((src, dst, pair_factor(src, dst)))
                added_pairs.append((q, src, dst))
assert set(EXACT_FACTORS) <= {(s, d) for s, d, _ in factors}
assert set(EXACT_FORMULAS) <= {(s, d) for s, d, _ in formulas}
assert len({(s, d) for s, d, _ in factors}) == len(factors)
w('// π as the fraction nearest to it whose terms a factor\'s hold.')
w('const Дробь ПиДробью{%dULL, %dULL};' % (PI.numerator, PI.denominator))
w('')
w('const std::array<Множитель, %d> МножителиПеревода{{' % len(factors))
for s, d, e in factors:
    f, k = factor_exact(e)
    assert f.numerator < LIMIT and f.denominator < LIMIT, (s, d)
    w('    {%s, %s, {%dULL, %dULL}, %d, %s},' % (cstr(s), cstr(d), f.numerator, f.denominator, k, cstr(e)))
w('}};')
w('')
w('const std::array<ФормулаТемпературы, %d> ФормулыТемператур{{' % len(formulas))
for s, d, e in formulas:
    w('    {%s, %s, [](double x) { return %s; }, %s},' % (cstr(s), cstr(d), formula_cpp(e), cstr(e)))
w('}};')
w('')

# full names
h, rows = table_at(find_header('| Unit text | Full name |'))
# each added unit's name after the names of its quantity's other units, as the lists run
names = [(unq(u), unq(n)) for u, n in rows]
for q, u, _, n in ADDED:
    if n is None:
        continue  # named already, in another quantity's list
    if q == TORQUE:
        names.append((u, n))  # the last quantity: its names last
        continue
    units = dict(quantities)[q]
    at = max(i for i, (un, _) in enumerate(names) if un in units)
    names.insert(at + 1, (u, n))
assert len({u for u, _ in names}) == len(names)
assert {u for _, us in quantities for u in us} == {u for u, _ in names}
w('const std::array<ПолноеНазвание, %d> ПолныеНазванияЕдиниц{{' % len(names))
for u, n in names:
    w('    {%s, %s},' % (cstr(u), cstr(n)))
w('}};')
w('')
j = find_header('`Пояснение1` uses the same')
m = re.search(r'for "([^"]+)" it writes "([^"]+)"', lines[j])
w('const ПолноеНазвание ИсключениеЦелевогоНазвания{%s, %s};' % (cstr(m.group(1)), cstr(m.group(2))))
w('')
w('}  // namespace units')
open(sys.argv[2], 'w', encoding='utf-8').write('\n'.join(out) + '\n')
print(len(quantities), 'quantities,', len(factors), 'factors,', len(formulas), 'formulas,', len(names), 'names')

# ---- the expected results of the added units, for the tests -------------


def program_text(q):
    """An exact value as the window writes it: 15 significant digits rounded
    once, halves away from zero, trailing zeros dropped, the comma, exponent
    form from 1E+15 up and below 0,000001."""
    if q == 0:
        return '0'
    sign, q = ('-' if q < 0 else ''), abs(q)
    exp = len(str(q.numerator // q.denominator)) - 1 if q >= 1 else -len(str(q.denominator // q.numerator))
    while True:
        scaled = q * Fraction(10) ** (14 - exp)
        if scaled >= 10 ** 15:
            exp += 1
        elif scaled < 10 ** 14:
            exp -= 1
        else:
            break
    n = scaled.numerator // scaled.denominator
    if (scaled - n) * 2 >= 1:
        n += 1
    if n == 10 ** 15:
        n, exp = 10 ** 14, exp + 1
    return sign + decimal_form(str(n).rstrip('0') or '0', exp)


def decimal_form(digits, exp):
    if exp >= 15 or exp < -6:
        mantissa = digits[0] + (',' + digits[1:] if len(digits) > 1 else '')
        return '%sE%s%02d' % (mantissa, '-' if exp < 0 else '+', abs(exp))
    if exp >= 0:
        whole = digits[:exp + 1].ljust(exp + 1, '0')
        rest = digits[exp + 1:]
        return whole + (',' + rest if rest else '')
    return '0,' + '0' * (-exp - 1) + digits


def double_chain_text(amount, expr):
    """The text the amount read as a double, times the factor evaluated in
    doubles as its expression is written, gives as the window wrote it."""
    v = float(amount) * eval(factor_cpp(expr).replace('std::numbers::pi', 'math.pi'))
    if v == 0:
        return '0'
    m, e = ('%.14e' % abs(v)).split('e')
    return ('-' if v < 0 else '') + decimal_form(m.replace('.', '').rstrip('0') or '0', int(e))


if len(sys.argv) > 3:
    # Amounts of every size a shop types, and the one the text's own example uses.
    AMOUNTS = ['0,1', '0,5', '1', '10', '100', '123456,789']
    expressions = {(s, d): e for s, d, e in factors}
    rows, ties = [], 0
    for q, src, dst in added_pairs:
        f, k = factor_exact(expressions[(src, dst)])
        assert k == 0
        for a in AMOUNTS:
            exact = program_text(Fraction(a.replace(',', '.')) * f)
            tie = double_chain_text(Fraction(a.replace(',', '.')), expressions[(src, dst)]) != exact
            ties += tie
            rows.append('    {%s, %s, %s, %s, %s},' % (cstr(src), cstr(dst), cstr(a), cstr(exact),
                                                      'true' if tie else 'false'))
    t = []
    t.append('// generated by tools/tables/units_tables.py — edit the generator, not this file')
    t.append('// Every pair of the units added to the lists, at six amounts: the exact')
    t.append('// product rounded once, as the window writes it with the comma, and whether')
    t.append('// the product of two doubles (the amount and the factor as written) shows')
    t.append('// another 15th digit.')
    t.append('#pragma once')
    t.append('')
    t.append('#include <array>')
    t.append('#include <string_view>')
    t.append('')
    t.append('struct ExpectedConversion {')
    t.append('    std::string_view из, в, amount, result;')
    t.append('    bool doublesMissIt;')
    t.append('};')
    t.append('')
    t.append('inline constexpr std::array<ExpectedConversion, %d> expectedConversions{{' % len(rows))
    t.extend(rows)
    t.append('}};')
    t.append('inline constexpr int doublesMiss = %d;' % ties)
    open(sys.argv[3], 'w', encoding='utf-8').write('\n'.join(t) + '\n')
    print(len(rows), 'conversions,', ties, 'of them missed by doubles')
