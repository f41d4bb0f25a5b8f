#!/usr/bin/env python3
"""Extracts the nut and washer tables from the nuts-and-washers text and writes
them as C++ data.

Usage: python3 tools/tables/nuts_washers_tables.py TEXT
Writes src/fasteners/nuts_tables.cpp, src/fasteners/washers_tables.cpp and
tests/unit/fasteners/nuts_washers_printed_rows.h (every record as the text
prints it, for the table tests). Two records are mended on the way (see
MENDED); the printed rows keep them as printed."""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import read, cells, cstr  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
text = read(sys.argv[1])
lines = text.split("\n")

# Records whose printed mass is impossible: (standard, record) -> record stored.
MENDED = {
    # An M42 nut of S60 x 34 weighs about 483 kg per 1000, not 754,7.
    ("2524-70", "S 60H 34M754,7"): "S 60H 34M483,1",
    ("15521-70", "S 60H 34M754,7"): "S 60H 34M483,1",
    # One nut S24 x 24 with an M16 bore weighs 0,068 kg, not 0,68.
    ("8918-69", "D16S24H24M0,68"): "D16S24H24M0,068",
}


def quoted(cell):
    """The text between the first and the last double quote of a cell."""
    a, b = cell.find('"'), cell.rfind('"')
    return cell[a + 1:b] if 0 <= a < b else None


def table_after(i):
    """The data rows of the markdown table that starts at or after line i."""
    while not lines[i].startswith("|"):
        i += 1
    header = cells(lines[i])
    rows = []
    i += 2
    while i < len(lines) and lines[i].startswith("|"):
        rows.append(cells(lines[i]))
        i += 1
    return header, rows


def table_with_header(*names):
    for i, l in enumerate(lines):
        if l.startswith("|") and cells(l)[:len(names)] == list(names):
            return table_after(i)[1]
    raise SystemExit("no table with header %r" % (names,))


# ---- hex nuts ------------------------------------------------------------------

# The standards in the list's order, with their tooltips.
tooltips = {quoted(r[0]): quoted(r[1]) for r in table_with_header("standard", "tooltip")}
four_char = []
for l in lines:
    if l.startswith("| H of 4 characters |"):
        four_char = re.findall(r'"([0-9]+-70)"', cells(l)[1])
assert len(four_char) == 7, four_char

list_line = next(l for l in lines if l.startswith("| `Комбо1` | combo box |"))
standard_list = re.findall(r'"([0-9]+-70)"', list_line)
assert len(standard_list) == 13 and set(standard_list) == set(tooltips), standard_list

heading = re.compile(r'^(?:"([0-9]+-70)"|ГОСТ ([0-9]+-70))(?::| \()[^\n]*rows')
hex_lines = []   # (standard, coarse, fine, record, fine record)
printed_hex = []  # (standard, size, record) in table order
order = []
for i, l in enumerate(lines):
    m = heading.match(l)
    if not m:
        continue
    std = m.group(1) or m.group(2)
    _, rows = table_after(i + 1)
    order.append(std)
    coarse_rows, fine_rows = [], []
    for r in rows:
        # Every quoted text of the line: sizes begin with "М", records with
        # "S"; a second record ("with the record ...") is the fine size's own.
        qs = [t for c in r for t in re.findall(r'"([^"]*)"', c)]
        sizes = [s for s in qs if s.startswith("М")]
        records = [s for s in qs if s.startswith("S")]
        coarse = sizes[0]
        fine = next((s for s in sizes[1:] if "х" in s), "")
        rec = records[0]
        fine_rec = records[1] if len(records) > 1 else ""
        hex_lines.append((std, coarse, fine, MENDED.get((std, rec), rec), MENDED.get((std, fine_rec), fine_rec)))
        coarse_rows.append((coarse, rec))
        if fine:
            fine_rows.append((fine, fine_rec or rec))
    for s, rec in coarse_rows + fine_rows:
        printed_hex.append((std, s, rec))
assert order == ["2524-70", "2526-70", "5915-70", "5916-70", "5927-70", "5929-70", "5931-70", "15521-70",
                 "15522-70", "15523-70", "15524-70", "15525-70", "15526-70"], order
assert len(printed_hex) == 402, len(printed_hex)

corrections = [(quoted(r[0]), quoted(r[1])) for r in table_with_header("size", "c")]
assert len(corrections) == 17

# ---- special nuts ------------------------------------------------------------------

special_heading = re.compile(r"^ГОСТ ([0-9]+-[0-9]+) \(([0-9]+) records\):")
special = []  # (standard, key, record)
special_order = []
for i, l in enumerate(lines):
    m = special_heading.match(l)
    if not m:
        continue
    std = m.group(1)
    special_order.append(std)
    _, rows = table_after(i + 1)
    assert len(rows) == int(m.group(2)), std
    for r in rows:
        special.append((std, quoted(r[0]), quoted(r[1])))
assert special_order == ["3032-76", "6393-73", "8918-69", "11860-85", "11871-88"], special_order
assert len(special) == 97

special_tips = {}
for r in table_with_header("option", "place", "picture", "ГОСТ label (caption)", "tooltip"):
    special_tips[re.search(r'"([0-9]+-[0-9]+)"', r[3]).group(1)] = quoted(r[4])
assert list(special_tips) == ["3032-76", "6393-73", "8918-69", "11860-85", "11871-88"]

# ---- washers ---------------------------------------------------------------------------

block_heading = re.compile(r"^Block ([0-9]+): ГОСТ ([0-9-]+), [^(]*\(`ВидШайбы` ([0-9]), position ([0-9]) of `Комбо1`\); ([0-9]+) records of ([0-9]+) characters")
washers = []  # (kind, position, key, record)
for i, l in enumerate(lines):
    m = block_heading.match(l)
    if not m:
        continue
    _, rows = table_after(i + 1)
    assert len(rows) == int(m.group(5)), l
    for r in rows:
        rec = quoted(r[1])
        assert len(rec) == int(m.group(6)), (l, rec)
        washers.append((int(m.group(3)), int(m.group(4)), quoted(r[0]), rec))
assert len(washers) == 225, len(washers)
kinds = []  # (number, tooltip, list items)
for r in table_with_header("`ВидШайбы`", "caption of `М1`"):
    kinds.append((quoted(r[1]), quoted(r[2]), re.findall(r'"([^"]*)"', r[4])))
assert len(kinds) == 4, kinds
fallback = re.search(r'The fallback record "([0-9]+)"', text).group(1)

# ---- output ------------------------------------------------------------------------------

out = []
w = out.append
w("// generated by tools/tables/nuts_washers_tables.py — edit the generator, not this file")
w('#include "fasteners/nuts_tables.h"')
w("")
w("namespace fasteners {")
w("")
w("const std::array<СтандартГайки, 13> стандартыГаек{{")
for s in standard_list:
    w("    {%s, %s, %s}," % (cstr(s), cstr(tooltips[s]), "true" if s in four_char else "false"))
w("}};")
w("")
w("const std::array<СтрокаГаек, %d> строкиГаек{{" % len(hex_lines))
for std, c, f, rec, frec in hex_lines:
    w("    {%s, %s, %s, %s, %s}," % (cstr(std), cstr(c), cstr(f), cstr(rec), cstr(frec)))
w("}};")
w("")
w("const std::array<ПоправкаШага, %d> поправкиШага{{" % len(corrections))
for s, c in corrections:
    w("    {%s, %s}," % (cstr(s), cstr(c)))
w("}};")
w("")
w("const std::array<СтандартСпецГаек, 5> стандартыСпецГаек{{")
for s in special_order:
    w("    {%s, %s}," % (cstr(s), cstr(special_tips[s])))
w("}};")
w("")
w("const std::array<СпецГайка, %d> спецГайки{{" % len(special))
for std, k, rec in special:
    w("    {%d, %s, %s}," % (special_order.index(std), cstr(k), cstr(MENDED.get((std, rec), rec))))
w("}};")
w("")
w("}  // namespace fasteners")
(ROOT / "src/fasteners/nuts_tables.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")

out = []
w = out.append
w("// generated by tools/tables/nuts_washers_tables.py — edit the generator, not this file")
w('#include "fasteners/washers_tables.h"')
w("")
w("namespace fasteners {")
w("")
w("const std::array<ЗаписьТаблицыШайб, %d> записиШайб{{" % len(washers))
for k, p, key, rec in washers:
    w("    {%d, %d, %s, %s}," % (k, p, cstr(key), cstr(rec)))
w("}};")
w("")
w("const std::string_view записьШайбыНет = %s;" % cstr(fallback))
w("")
w("const std::array<СтандартШайб, 4> стандартыШайб{{")
for number, tip, items in kinds:
    w("    {%s, %s, {%s}}," % (cstr(number), cstr(tip), ", ".join(cstr(i) for i in items)))
w("}};")
w("")
w("}  // namespace fasteners")
(ROOT / "src/fasteners/washers_tables.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")

out = []
w = out.append
w("// generated by tools/tables/nuts_washers_tables.py — edit the generator, not this file")
w("// Every record as the nut and washer tables print it.")
w("#pragma once")
w("")
w("#include <string_view>")
w("")
w("struct PrintedNutRow { std::string_view standard, size, record; };")
w("inline constexpr PrintedNutRow printedHexNutRows[] = {")
for std, s, rec in printed_hex:
    w("    {%s, %s, %s}," % (cstr(std), cstr(s), cstr(rec)))
w("};")
w("inline constexpr PrintedNutRow printedSpecialNutRows[] = {")
for std, k, rec in special:
    w("    {%s, %s, %s}," % (cstr(std), cstr(k), cstr(rec)))
w("};")
w("struct PrintedFineCorrection { std::string_view size, c; };")
w("inline constexpr PrintedFineCorrection printedFineCorrections[] = {")
for s, c in corrections:
    w("    {%s, %s}," % (cstr(s), cstr(c)))
w("};")
w("struct PrintedWasherRow { int kind, position; std::string_view diameter, record; };")
w("inline constexpr PrintedWasherRow printedWasherRows[] = {")
for k, p, key, rec in washers:
    w("    {%d, %d, %s, %s}," % (k, p, cstr(key), cstr(rec)))
w("};")
(ROOT / "tests/unit/fasteners/nuts_washers_printed_rows.h").write_text("\n".join(out) + "\n", encoding="utf-8")
print("hex lines %d (rows %d), corrections %d, special %d, washers %d" %
      (len(hex_lines), len(printed_hex), len(corrections), len(special), len(washers)))
