#!/usr/bin/env python3
"""Extracts the screw and stud tables from the screws-and-studs text and writes them as C++ data.

Usage: python3 tools/tables/screws_studs_tables.py TEXT
Writes src/fasteners/screw_tables.cpp, src/fasteners/stud_tables.cpp and
tests/unit/fasteners/screws_printed_rows.h (the rows and examples the text prints)."""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import read, section, cells, table_after, quoted, cstr  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
text = read(sys.argv[1])


def series(sec, lead, count):
    m = re.search(re.escape(lead) + r"[^:]*: ([0-9, ]+?)\.", sec)
    vals = [v.strip() for v in re.split(r", (?=\d)", m.group(1).strip())]
    assert len(vals) == count, (lead, len(vals))
    return vals


# ============================== screws ==============================
window = section(text, "Screws window")
sizes_sec = section(text, "Screw sizes, lengths and designation")
records = section(text, "Screw dimension records")

# Titles: standard, option, thumbnail, label, drawing, title.
titles = []
for c in table_after(window, "| Standard | Option | Thumbnail"):
    std = c[0]
    t = c[5]
    if std == "1488":
        opt, thumb = quoted(t)[0], quoted(t)[1]
    elif std == "11738":
        # The title holds the words под ключ in double quotes.
        m = re.match(r'^"(.*)" \(the words', t)
        opt = thumb = m.group(1)
    else:
        opt = thumb = quoted(t)[0]
    titles.append((std, opt, thumb))
assert len(titles) == 12

suffixes = {c[0]: quoted(c[1])[0] for c in table_after(sizes_sec, "| Standard | Suffix |")}
assert len(suffixes) == 12

size_lists = []  # (standards, pitch, sizes)
for c in table_after(sizes_sec, "Size lists (`DD`)"):
    stds = [s.strip() for s in c[0].split(",")]
    size_lists.append((stds, c[1], quoted(re.sub(r"\([^)]*\)", "", c[2]))))

screw_series = series(sizes_sec, "Length series. Lengths are in millimetres, 52 values", 52)
exclusions = []
for c in table_after(sizes_sec, "| Length | Not offered for |"):
    lens = [v.strip() for v in c[0].split(", ")]
    stds = re.findall(r"\d+", c[1])
    for l in lens:
        exclusions.append((l, stds))

# Plain rows of every printed table, by caption.
printed = {}
for m in re.finditer(r"^Rows of (ГОСТ [^\n]*?), layout (\d)(, normal kind)?:\s*$", records, re.M):
    caption = m.group(1)
    rows = []
    for line in records[m.end():].splitlines()[1:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        c = cells(line)
        if c[0].startswith('"М'):
            rows.append((c[0].strip('"'), c[1][1:-1]))
    printed[caption] = (int(m.group(2)), rows)
assert len(printed) == 10, printed.keys()

# Extended thread lengths.
ext_b = {}
for c in table_after(records, "| size | `b`, layouts 1 and 2"):
    ext_b[c[0].strip('"')] = (c[1].strip('"') if c[1] != "—" else None, c[2].strip('"') if c[2] != "—" else None)

fine_sizes = ["М8x1", "М10x1,25", "М12x1,25", "М14x1,5", "М16x1,5", "М18x1,5", "М20x1,5"]


def fine_pitch(size, layout):
    p = size.split("x")[1]
    if layout in (1, 2):
        return p.rjust(4)
    return p if "," in p else p + ",00"


def with_fine(rows, layout, fines):
    out = list(rows)
    plain = dict(rows)
    for f in fines:
        base = f.split("x")[0]
        out.append((f, fine_pitch(f, layout) + plain[base][4:]))
    return out


B_POS = {1: (16, 4), 2: (21, 4), 3: (17, 2)}


def extended(rows, layout):
    out = []
    start, width = B_POS[layout]
    for size, row in rows:
        base = size.split("x")[0]
        b12, b3 = ext_b[base] if base in ext_b else (None, None)
        new_b = b12 if layout in (1, 2) else b3
        r = row
        if new_b is not None:
            assert len(new_b) == width, (size, new_b)
            r = r[:start - 1] + new_b + r[start - 1 + width:]
        if layout == 3:
            r = r[:15] + "L" + r[16:]
        out.append((size, r))
    return out


tables = []  # (enum name, rows)
l, r = printed["ГОСТ 1491-80"]
t1491 = with_fine(r, l, fine_sizes)
tables += [("Г1491", t1491), ("Г1491У", extended(t1491, l))]
l, r = printed["ГОСТ 17473-80"]
tables += [("Г17473", with_fine(r, l, fine_sizes))]
l, r = printed["ГОСТ 17474-80"]
t = with_fine(r, l, fine_sizes)
tables += [("Г17474", t), ("Г17474У", extended(t, l))]
l, r = printed["ГОСТ 17475-80"]
t = with_fine(r, l, fine_sizes)
tables += [("Г17475", t), ("Г17475У", extended(t, l))]
l, r = printed["ГОСТ 11644-75"]
t = with_fine(r, l, ["М8x1", "М10x1,25"])
tables += [("Г11644", t), ("Г11644У", extended(t, l))]
tables += [("Г1476", printed["ГОСТ 1476-93 and ГОСТ 1477-93"][1])]
tables += [("Г1478", printed["ГОСТ 1478-93"][1])]
tables += [("Г11738", printed["ГОСТ 11738-84"][1])]
tables += [("Г1482", printed["ГОСТ 1482-75 and ГОСТ 1485-75"][1])]
tables += [("Г1488", printed["ГОСТ 1488-75"][1])]
assert sum(len(t[1]) for t in tables) == 241

out = []
w = out.append
w("// generated by tools/tables/screws_studs_tables.py — edit the generator, not this file")
w('#include "fasteners/screw_tables.h"')
w("")
w("namespace fasteners {")
w("")
w("const std::array<СтандартВинтаИнфо, 12> стандартыВинтов{{")
for std, opt, thumb in titles:
    w("    {%s, %s, %s, %s}," % (cstr(std), cstr(opt), cstr(thumb), cstr(suffixes[std])))
w("}};")
w("")
w("const std::array<СписокРазмеровВинтов, %d> спискиРазмеровВинтов{{" % len(size_lists))
for stds, pitch, sizes in size_lists:
    kind = {"\"Крупный\"": "Шаг::Крупный", "\"Мелкий\"": "Шаг::Мелкий", "either": "Шаг::Любой"}[pitch]
    w("    {{%s}, %s, {%s}}," % (", ".join(cstr(s) for s in stds), kind, ", ".join(cstr(s) for s in sizes)))
w("}};")
w("")
w("const std::array<ДлинаРяда, 52> рядДлинВинтов{{%s}};" % ", ".join("{%s, %s}" % (cstr(v), v.replace(",", ".")) for v in screw_series))
w("")
w("const std::array<ИсключениеДлины, %d> исключенияДлинВинтов{{" % len(exclusions))
for l, stds in exclusions:
    w("    {%s, {%s}}," % (cstr(l), ", ".join(cstr(s) for s in stds)))
w("}};")
w("")
for name, rows in tables:
    w("static const СтрокаВинта т%s[] = {" % name)
    for size, row in rows:
        w("    {%s, %s}," % (cstr(size), cstr(row)))
    w("};")
w("")
w("const std::array<std::span<const СтрокаВинта>, 14> таблицыВинтов{{")
for name, _ in tables:
    w("    т%s," % name)
w("}};")
w("")
w("}  // namespace fasteners")
(ROOT / "src/fasteners/screw_tables.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")

# Printed rows and examples for the tests.
pr = []
p = pr.append
p("// generated by tools/tables/screws_studs_tables.py — edit the generator, not this file")
p("// The rows and examples the screw and stud text prints.")
p("#pragma once")
p("")
p("#include <string_view>")
p("")
p("struct PrintedScrewRow { std::string_view table, size, row; };")
p("inline constexpr PrintedScrewRow printedScrewRows[] = {")
for caption, (layout, rows) in printed.items():
    for size, row in rows:
        p("    {%s, %s, %s}," % (cstr(caption), cstr(size), cstr(row)))
p("};")
p("")
# Examples of the records part: option, kind, size: row.
p("struct PrintedScrewExample { std::string_view standard; bool extended; std::string_view size, row; };")
p("inline constexpr PrintedScrewExample printedScrewExamples[] = {")
ex = 0
for m in re.finditer(r"^- `О(\d+)`(?: with `Опция(\d)`)? and \"([^\"]+)\": \"([^\"]+)\"", records, re.M):
    p("    {%s, %s, %s, %s}," % (cstr(m.group(1)), "true" if m.group(2) == "4" else "false", cstr(m.group(3)),
                                cstr(m.group(4))))
    ex += 1
m = re.search(r"^- `О(\d+)` with `Опция(\d)` and \"([^\"]+)\": `Параметры` holds \"([^\"]+)\"", records, re.M)
p("    {%s, %s, %s, %s}," % (cstr(m.group(1)), "true" if m.group(2) == "4" else "false", cstr(m.group(3)),
                            cstr(m.group(4))))
p("};")
assert ex >= 4, ex

# The index of the tables: every plain size with its shortest and longest length.
p("")
p("struct PrintedScrewRange { std::string_view standard, size, lmin, lmax; };")
p("inline constexpr PrintedScrewRange printedScrewRanges[] = {")
n = 0
for c in table_after(records, "| table | chosen by |"):
    std = re.search(r"ГОСТ (\d+)", c[0]).group(1)
    for item in c[2].split(";")[0].split(", "):
        size, rng = item.split(" ")
        lo, hi = rng.split("–")
        p("    {%s, %s, %s, %s}," % (cstr(std), cstr(size), cstr(lo), cstr(hi)))
        n += 1
p("};")
assert n == 18 * 4 + 9 + 9 + 5 + 17 + 6 + 7, n

# ============================== studs ==============================
studs_win = section(text, "Studs window")
studs_rec = section(text, "Stud dimension records")
studs_aa = section(text, "Stud mass, screw-in end and designation")

stud_titles = [(c[0].strip('"'), c[1][1:-1]) for c in table_after(studs_win, "| standard | tooltip |")]
assert len(stud_titles) == 12
m = re.search(r"coarse pitch, 20 sizes: (.*?);\n", studs_win)
coarse = quoted(m.group(1))
assert len(coarse) == 20
# The length series of `LL` is the stud series of the module Метиз (metiz_tables.py):
# the text repeats it, the program holds it once.
stud_series = series(studs_win, "Length series of `LL`: 54 values", 54)
m = re.search(r"- Stud length series, 54 values[^:]*: ([0-9, ]+?)\.", text)
assert m and [v.strip() for v in m.group(1).split(",")] == stud_series, "the two stud series differ"

stud_rows = []
for c in table_after(studs_rec, "| size | through row"):
    stud_rows.append((c[0].strip('"'), c[1][1:-1], c[2][1:-1]))
assert len(stud_rows) == 34
for s, t, h in stud_rows:
    assert len(t) == 35 and len(h) == 39, s

screw_in = []
for c in table_after(studs_aa, "| d | 1d:"):
    screw_in.append(c)
assert len(screw_in) == 20

reduced = []
for c in table_after(studs_aa, "| coarse size | diameter |"):
    for i in range(0, 8, 2):
        if c[i]:
            reduced.append((c[i].strip('"'), c[i + 1]))
assert len(reduced) == 34

out = []
w = out.append
w("// generated by tools/tables/screws_studs_tables.py — edit the generator, not this file")
w('#include "fasteners/stud_tables.h"')
w("")
w("namespace fasteners {")
w("")
w("const std::array<СтандартШпильки, 12> стандартыШпилек{{")
for s, t in stud_titles:
    w("    {%s, %s}," % (cstr(s), cstr(t)))
w("}};")
w("")
w("const std::array<std::string_view, 20> размерыШпилекКрупные{%s};" % ", ".join(cstr(s) for s in coarse))
w("")
w("const std::array<СтрокаШпильки, 34> строкиШпилек{{")
for s, t, h in stud_rows:
    w("    {%s, %s, %s}," % (cstr(s), cstr(t), cstr(h)))
w("}};")
w("")
w("// d, then the screw-in end for 1d, 1,25d, 1,6d, 2d and 2,5d.")
w("const std::array<ВвинчиваемыйКонец, 20> ввинчиваемыеКонцы{{")
for c in screw_in:
    w("    {%s, {%s}}," % (c[0].replace(",", "."), ", ".join(v.replace(",", ".") for v in c[1:])))
w("}};")
w("")
w("const std::array<УменьшенныйСтержень, 34> уменьшенныеСтержни{{")
for s, d in reduced:
    w("    {%s, %s}," % (cstr(s), d.replace(",", ".")))
w("}};")
w("")
w("}  // namespace fasteners")
(ROOT / "src/fasteners/stud_tables.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")

# Stud examples for the tests.
p("")
p("struct PrintedStudExample { std::string_view standard, size, row, lmin, lmax; };")
p("inline constexpr PrintedStudExample printedStudExamples[] = {")
for m in re.finditer(r"^- Standard \"([^\"]+)\", size \"([^\"]+)\": `Параметры` becomes \"([^\"]+)\", `Lmin` \"(\d+)\", `Lmax` \"(\d+)\"",
                     studs_rec, re.M):
    p("    {%s, %s, %s, %s, %s}," % tuple(cstr(g) for g in m.groups()))
p("};")
(ROOT / "tests/unit/fasteners/screws_printed_rows.h").write_text("\n".join(pr) + "\n", encoding="utf-8")
print("ok", sum(len(t[1]) for t in tables), "screw rows,", len(stud_rows) * 2, "stud rows")
