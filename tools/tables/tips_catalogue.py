#!/usr/bin/env python3
"""Builds src/materials/tips_data.cpp from the text of the brazed tips window.

Usage: python3 tools/tables/tips_catalogue.py TEXT src/materials/tips_data.cpp

Tables are found by their own captions and headings. Unit masses and
dimension texts are taken wherever the text prints them for a code, then
extended by the catalogue's own pairings (mirror partners ten apart, codes
60000 higher, codes ending in 2); nothing is estimated.
"""
import re
import sys

src = open(sys.argv[1], encoding='utf-8').read()
out = sys.argv[2]


def section(start_marker, end_marker='\n# '):
    i = src.index(start_marker)
    j = src.find(end_marker, i + len(start_marker))
    return src[i:j if j >= 0 else len(src)]


def table_after(heading):
    i = src.index(heading)
    rows = []
    for line in src[i:].splitlines()[2:]:
        if not line.startswith('|'):
            break
        rows.append([c.strip() for c in line.strip().strip('|').split('|')])
    return rows


def unq(s):
    s = s.strip()
    assert s.startswith('"') and s.endswith('"'), s
    return s[1:-1]


# ---- standards: name, purpose, grades, drawing ----
std_rows = table_after('| Standard | Purpose (caption of `Назначение`) | Grades, in list order | Drawing |')
standards = []
for r in std_rows:
    if not r[0].startswith('"ГОСТ'):
        continue
    grades = re.sub(r'\s*\(\d+\)\s*$', '', r[2]).split(', ')
    standards.append({'name': unq(r[0]), 'purpose': unq(r[1]), 'grades': grades,
                      'drawing': r[3].strip('`')})
assert len(standards) == 32
names = [s['name'] for s in standards]
byname = {s['name']: s for s in standards}

# the standard box's items, in their own order
m = re.search(r'The 33 items of `Стандарт`, in this order, never change at run time: (.*?)\. Four', src)
box_items = re.findall(r'"([^"]+)"', m.group(1))
assert box_items == ['Все ГОСТы'] + names

# ---- designation lists ----
lists = {}
for m in re.finditer(r'^- "(ГОСТ [\d-]+)" \((\d+)\): ([\d, ]+)\.$', src, re.M):
    codes = m.group(3).split(', ')
    assert len(codes) == int(m.group(2))
    lists[m.group(1)] = codes
assert list(lists) == names
code_std = {}
for n, codes in lists.items():
    for c in codes:
        assert c not in code_std
        code_std[c] = n
assert len(code_std) == 548
allcodes = set(code_std)

# ---- grade factors ----
grade_factors = []
for r in table_after('| Grade text | Factor |'):
    if r[0].startswith('"'):
        grade_factors.append((unq(r[0]), r[1]))
assert len(grade_factors) == 19

# ---- unit masses and correction factors ----
mass_part = section('Unit masses and correction factors by standard.', '\n**Interfaces**')
factors = {}
masses = {}


def put_mass(code, value):
    assert code in allcodes, code
    if code in masses:
        assert float(masses[code]) == float(value), (code, masses[code], value)
    masses[code] = value


for r in table_after('| Standard | Designations | Unit masses, g | Correction factor | First and last designation |'):
    n = [x for x in names if x == r[0] or x == 'ГОСТ ' + r[0].split(' ', 1)[-1]][0]
    factors[n] = r[3]
    for code, v in re.findall(r'(\d{5}): ([\d.]+)', r[4]):
        put_mass(code, v)
for m in re.finditer(r'^- (ГОСТ [\d-]+), factor ([\d.]+): (.*)\.$', mass_part, re.M):
    assert factors[m.group(1)] == m.group(2)
    for code, v in re.findall(r'(\d{5}): ([\d.]+)', m.group(3)):
        put_mass(code, v)
whole = section('**Data model**\n\nCatalogue columns')
for code, v in re.findall(r'\b(\d{5}): (\d+)\b', re.search(r'e\.g\. ([^)]*)\)', whole).group(1)):
    put_mass(code, v)
for code, v in re.findall(r'(\d{5}) holds ([\d.]+)', whole):
    put_mass(code, v)
for v, code in re.findall(r'(\d+(?:\.\d+)?) \((\d{5})\)', whole):
    put_mass(code, v)
for code, v in re.findall(r'(\d{5}) chosen right after \d{5} gives ([\d.]+)', whole):
    put_mass(code, v)
for code, v in re.findall(r'(?<!after )(\d{5}) gives (?:unit mass |the integer )?(\d+(?:\.\d+)?)\b', whole):
    put_mass(code, v)
for code, v in re.findall(r'(\d{5}), the last designation of [^,]+, the integer (\d+)', whole):
    put_mass(code, v)
printed_masses = dict(masses)

# ---- dimensions and executions ----
dim_part = src[src.index('| Standard | Codes | Dimension text | Execution | Lowest code | Highest code |'):]
dim_part = dim_part[:dim_part.index('**Left to the implementer**')]
# the rule of each standard
rules = {}
for r in table_after('| Standard | Codes | Dimension text | Execution | Lowest code | Highest code |'):
    rules['ГОСТ ' + r[0].split(' ', 1)[1]] = r[3]
assert list(rules) == names
RULES = {'last digit': 'ПоследняяЦифра', 'tens digit, number': 'ДесяткиНомер',
         'tens digit, hand': 'ДесяткиРука', 'last digit and hand': 'ПоследняяЦифраИРука', 'none': 'Нет'}


def execution(code):
    rule = rules[code_std[code]]
    hand = 'Правая' if int(code[3]) % 2 else 'Левая'
    return {'last digit': code[4], 'tens digit, number': '1' if int(code[3]) % 2 else '2',
            'tens digit, hand': hand, 'last digit and hand': code[4] + ' ' + hand, 'none': ''}[rule]


DIM = r'ф?\d+(?:,\d)?(?:x\d+(?:,\d)?){1,2}'
dims = {}


def put_dim(code, text):
    if code in dims:
        assert dims[code] == text, (code, dims[code], text)
    dims[code] = text


# Each quoted dimension text belongs to the codes named since the last one in
# the same clause; a clause ends at a line, a cell, a semicolon or a full stop.
for clause in re.split(r'\n|\||;|\.\s', dim_part):
    pending = []
    last = None
    for m in re.finditer(r'(?<!ГОСТ )(?<!after )(?<!after ")\b(\d{5})\b|"(' + DIM + r')"|the same text as (\d{5})', clause):
        if m.group(3):
            put_dim(m.group(3), last)
        elif m.group(1):
            if m.group(1) in allcodes:
                pending.append(m.group(1))
        else:
            last = m.group(2)
            for c in pending:
                put_dim(c, last)
            pending = []
printed_dims = dict(dims)

# printed executions must follow the rules
for m in re.finditer(r'(\d{5}) "' + DIM + r'" "([^"]+)"', dim_part):
    assert execution(m.group(1)) == m.group(2), m.group(0)


def partner(code):
    """The right-hand (or number 1) partner ten lower of a left (or number 2) code."""
    rule = rules[code_std[code]]
    if rule in ('tens digit, hand', 'last digit and hand', 'tens digit, number') and int(code[3]) % 2 == 0:
        p = '%05d' % (int(code) - 10)
        if p in allcodes:
            return p
    return None


# mirror partners weigh the same
for c in sorted(allcodes):
    p = partner(c)
    if p:
        if c in masses and p in masses:
            assert float(masses[c]) == float(masses[p]), (c, p)
        elif c in masses:
            masses[p] = masses[c]
        elif p in masses:
            masses[c] = masses[p]

changed = True
while changed:
    changed = False
    for c in sorted(allcodes):
        links = []
        if c[0] in '67':
            links.append('%05d' % (int(c) - 60000))
        p = partner(c)
        if p:
            links.append(p)
        if c[4] == '2':
            links.append('%05d' % (int(c) - 1))
        for o in links:
            if o not in allcodes:
                continue
            if c in dims and o in dims:
                assert dims[c] == dims[o], (c, o)
            elif c in dims:
                dims[o] = dims[c]; changed = True
            elif o in dims:
                dims[c] = dims[o]; changed = True

census = {}
for c in allcodes:
    census[execution(c)] = census.get(execution(c), 0) + 1

print('printed masses', len(printed_masses), 'masses', len(masses),
      'printed dims', len(printed_dims), 'dims', len(dims), file=sys.stderr)
print('census', sorted(census.items(), key=lambda x: -x[1]), file=sys.stderr)


def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


L = []
L.append('// generated by tools/tables/tips_catalogue.py — edit the generator, not this file')
L.append('#include "materials/tips_data.h"')
L.append('')
L.append('namespace materials {')
L.append('')
L.append('const std::array<СтандартПластин, 32> СтандартыПластин = {{')
for s in standards:
    g = ', '.join(cstr(x) for x in s['grades'])
    L.append('    {%s, %s, {%s}, %d, %s, Исполнение::%s, %s},' % (
        cstr(s['name']), cstr(s['purpose']), g, len(s['grades']), cstr(s['drawing']),
        RULES[rules[s['name']]], factors[s['name']]))
L.append('}};')
L.append('')
L.append('// code, standard (0-based row), place in its list, unit mass (g, -1 unknown), dimensions ("" unknown)')
L.append('const std::array<ПластинаКаталога, 548> КаталогПластин = {{')
for c in sorted(allcodes):
    n = code_std[c]
    L.append('    {"%s", %d, %d, %s, %s},' % (c, names.index(n), lists[n].index(c), masses.get(c, '-1'),
                                          cstr(dims.get(c, ''))))
L.append('}};')
L.append('')
L.append('const std::array<КоэффициентСплава, 19> КоэффициентыСплавов = {{')
for g, f in grade_factors:
    L.append('    {%s, %s},' % (cstr(g), f))
L.append('}};')
L.append('')
L.append('// printed in the design text (the tests compare against these)')
L.append('const std::array<ПечатнаяМасса, %d> ПечатныеМассы = {{' % len(printed_masses))
for c in sorted(printed_masses):
    L.append('    {"%s", %s},' % (c, printed_masses[c]))
L.append('}};')
L.append('const std::array<ПечатныйГабарит, %d> ПечатныеГабариты = {{' % len(printed_dims))
for c in sorted(printed_dims):
    L.append('    {"%s", %s},' % (c, cstr(printed_dims[c])))
L.append('}};')
L.append('')
L.append('}  // namespace materials')
open(out, 'w', encoding='utf-8').write('\n'.join(L) + '\n')
