#!/usr/bin/env python3
"""Captions and messages of the plane figures 20, 22 to 29 and 33 to 41 (the
triangles, the crescent, the waves, the stars, the right trapezoid, the
difference of two circles and the rolled-profile sections), copied from
their text.

    python3 tools/tables/figure_captions_20_41.py FIGURES_TEXT \
        src/geometry/figure_captions_20_41_data.cpp src/geometry/figure_messages_20_41.h
"""
import re
import sys

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")


def part(title):
    # A section is found by its heading's title, whatever its number.
    start = next(i for i, l in enumerate(lines)
                 if l.startswith("# ") and l.split(":", 1)[-1].strip() == title)
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("# "))
    return lines[start:end]


def cstr(s):
    assert ")~\"" not in s
    return 'R"~(' + s + ')~"'


def cells(l):
    return [c.strip() for c in l.strip().strip("|").split(" | ")]


def quoted(cell):
    m = re.search(r'"([^"]*)"', cell)
    return m.group(1) if m else None


def table(sec, header_start):
    """Rows of the table whose header row starts with `header_start`."""
    i = next(i for i, l in enumerate(sec) if l.startswith(header_start))
    rows = []
    for l in sec[i + 2:]:
        if not l.startswith("|"):
            break
        rows.append(cells(l))
    return rows


def letters_table(sec, header_start):
    out = []
    for r in table(sec, header_start):
        out.append((quoted(r[1]), int(r[2]), int(r[3])))
    return out


def red_list(cell):
    cell = cell.strip()
    return [] if cell == "none" else [x.strip() for x in cell.split(",")]


def results_by_option(sec, header_start, options):
    """A table of rows by option: 'label: value' cells, 'same' repeating the first."""
    res = [[] for _ in range(options)]
    for r in table(sec, header_start):
        first = quoted(r[1])
        for o in range(options):
            c = r[1 + o] if 1 + o < len(r) else "same"
            q = quoted(c)
            if q is None:
                assert c in ("same", "the same"), c
                q = first
            res[o].append(q)
    return res


out = []
w = out.append
names = []


def figure(n, comment, inputs_shown, letters, variants):
    """variants: list of (inputs, red letters, results)."""
    names.append("подписи%d" % n)
    w("// " + comment)
    w("const ПодписиФигуры подписи%d{" % n)
    w("    %d," % inputs_shown)
    w("    {" + ", ".join("{%s, %d, %d}" % (cstr(t), l, tp) for t, l, tp in letters) + "},")
    w("    {")
    for ins, red, res in variants:
        w("        {{" + ", ".join(cstr(s) for s in ins) + "},")
        w("         {" + ", ".join(cstr(s) for s in red) + "},")
        w("         {" + ", ".join(cstr(s) for s in res) + "}},")
    w("    }};")
    w("")


body = []

# ---- right triangle (20), isosceles triangle (22), triangle (23) -------------------
for n, title, ninputs, nopts, name in ((20, "Right triangle", 2, 5, "ПРЯМОУГОЛЬНЫЙ ТРЕУГОЛЬНИК"),
                                       (22, "Isosceles triangle", 2, 7, "РАВНОБЕДРЕННЫЙ ТРЕУГОЛЬНИК"),
                                       (23, "Triangle", 3, 3, "ТРЕУГОЛЬНИК")):
    sec = part(title)
    var = table(sec, "| Option | Caption of `Опция1`")
    assert len(var) == nopts
    lets = letters_table(sec, "| `Метка1` | Caption | Left | Top |")
    res = results_by_option(sec, "| Row | Option 0", nopts)
    if n == 23:
        common = [quoted(r[2]) for r in table(sec, "| Row | Page | Label")]
        assert len(common) == 13
        res = [r + common for r in res]
    vs = []
    for o, r in enumerate(var):
        ins = [quoted(c) for c in r[2:2 + ninputs]]
        vs.append((ins, red_list(r[2 + ninputs]), res[o]))
        assert len(res[o]) == (16 if n == 23 else 7)
    figure(n, name, ninputs, lets, vs)

# ---- crescent (24) ------------------------------------------------------------------
sec = part("Crescent")
var = table(sec, "| option | caption | `Текст2`(0)")
lets = letters_table(sec, "| letter | caption | Left | Top |")
res = results_by_option(sec, "| row | variant 0", 4)
figure(24, "МЕСЯЦ", 3, lets,
       [([quoted(c) for c in r[2:5]], red_list(r[5]), res[o]) for o, r in enumerate(var)])

# ---- wave (25) and N-fold wave (27) -------------------------------------------------
sec = part("Wave and N-fold wave")
ins = [quoted(r[2]) for r in table(sec, "| input | meaning | label caption")]
lrows = table(sec, "| letter | caption | figure 25")
res_rows = table(sec, "| quantity | label | row, figure 25")
for n, col in ((25, 2), (27, 3)):
    lets = []
    for r in lrows:
        left, top = (int(x) for x in r[col].split(","))
        lets.append((quoted(r[1]), left, top))
    rows = sorted((int(r[col]), quoted(r[1])) for r in res_rows if r[col] != "(none)")
    assert [k for k, _ in rows] == list(range(len(rows)))
    figure(n, "ВОЛНА" if n == 25 else "N-КРАТНАЯ ВОЛНА", 3, lets,
           [(ins, [t for t, _, _ in lets], [t for _, t in rows])])

# ---- regular N-pointed star (26) and five-pointed star (28) ---------------------------
for n, title, name in ((26, "Regular N-pointed star", "ПРАВИЛЬНАЯ N-КОНЕЧНАЯ ЗВЕЗДА"),
                       (28, "Five-pointed star", "ПЯТИКОНЕЧНАЯ ЗВЕЗДА")):
    sec = part(title)
    text = "\n".join(sec)
    lets = [(t, int(l), int(tp)) for t, l, tp in
            re.findall(r'`Метка1`\(\d\) "(\w)" at Left (\d+), Top (\d+)', text)]
    assert len(lets) == 2
    var = table(sec, "| Option | Caption of `Опция1`")
    res = results_by_option(sec, "| Row | Option 0", 6)
    vs = []
    for o, r in enumerate(var):
        red = [t for t, _, _ in lets] if n == 26 else red_list(r[4])
        vs.append(([quoted(r[2])], red, res[o]))
    if n == 26:
        # Rows 0 to 2, the angles, are the same in every variant.
        angles = re.findall(r'row \d "([^"]*)" shows', text)
        assert len(angles) == 3
        vs = [(i, red, angles + r) for i, red, r in vs]
    figure(n, name, 1, lets, vs)

# ---- saw-tooth star (29) -------------------------------------------------------------
sec = part("Saw-tooth star")
text = "\n".join(sec)
ins = [re.search(r'`Метка2`\(%d\) "([^"]*)" and `Текст2`' % i, text).group(1) for i in (0, 1)]
res = [quoted(r[1]) for r in table(sec, "| Row | Label (`Метка3`)")]
figure(29, "ПИЛООБРАЗНАЯ ЗВЕЗДА", 2, [], [(ins, [], res)])

# ---- right trapezoid (33) --------------------------------------------------------------
sec = part("Right trapezoid")
text = "\n".join(sec)
var = table(sec, "| option | caption of `Опция1`")
head = table(sec, "| option | row 0 | row 1 | row 2 |")
tail = [quoted(r[2]) for r in table(sec, "| row | quantity | label")]
lets = letters_table(sec, "| index | caption | Left | Top |")
reds = re.search(r"The letters of the given elements are red, the others black: (.*)\.", text).group(1)
reds = [red_list(re.sub(r"^option \d ", "", x).replace(" red", "")) for x in reds.split("; ")]
assert len(reds) == 5
figure(33, "ТРАПЕЦИЯ ПРЯМОУГОЛЬНАЯ", 3, lets,
       [([quoted(c) for c in var[o][2:5]], reds[o], [quoted(c) for c in head[o][1:4]] + tail) for o in range(5)])

# ---- difference of two circles (34) ------------------------------------------------------
sec = part("Difference of two circles")
var = table(sec, "| option | `Текст2`(0)")
lrows = table(sec, "| letter | caption | Left | Top | colour |")
lets = [(quoted(r[1]), int(r[2]), int(r[3])) for r in lrows]
rrows = table(sec, "| row | label | value |")
first = re.findall(r'"([^"]*)"', rrows[0][1])
rest = [quoted(r[1]) for r in rrows[1:]]
vs = []
for o in range(2):
    red = [t for (t, _, _), r in zip(lets, lrows) if r[4] == "red" or r[4] == "black in option %d, else red" % (1 - o)]
    vs.append(([quoted(c) for c in var[o][1:4]], red, [first[o]] + rest))
figure(34, "ДВА КРУГА (ВЫЧИТАНИЕ)", 3, lets, vs)

# ---- rolled-profile sections (35 to 41) ---------------------------------------------------
sec = part("Rolled-profile sections")
text = "\n".join(sec)
profile_names = {35: "ДВУТАВР", 36: "ШВЕЛЛЕР", 37: "ШВЕЛЛЕР ГНУТЫЙ", 38: "УГОЛОК РАВНОБОКИЙ",
                 39: "УГОЛОК НЕРАВНОБОКИЙ", 40: "УГОЛОК РАВНОБОКИЙ ГНУТЫЙ", 41: "УГОЛОК НЕРАВНОБОКИЙ ГНУТЫЙ"}
results = [re.search(r'`Метка3`\(%d\) "([^"]*)"' % i, text).group(1) for i in (0, 1)]
for r in table(sec, "| n | `Текст2`(0)"):
    ins = [quoted(c) for c in r[1:5] if quoted(c) is not None]
    for n in (int(x) for x in r[0].split(",")):
        figure(n, profile_names[n], len(ins), [], [(ins, [], results)])

captions = out[:]
out.clear()

# ---- messages --------------------------------------------------------------------------
# Each message is found in its figure's text by a pattern that names
# its look-alike letters by code (А U+0410, В U+0412, С U+0421, а U+0430).
MESSAGES = [
    ("Right triangle", "уголВ90", r"Угол ''\u0412'' должен быть менее 90!"),
    ("Right triangle", "уголА90", r"Угол ''\u0410'' должен быть менее 90!"),
    ("Triangle", "сторонаA", r"сторона ''a'' не может[^\"]*"),
    ("Triangle", "сторонаB", r"сторона ''b'' не может[^\"]*"),
    ("Triangle", "сторонаC", r"сторона ''c'' не может[^\"]*"),
    ("Triangle", "уголС180", r"угол \u0421 должен быть менее 180 !"),
    ("Triangle", "суммаУглов", r"сумма углов [^\"]*"),
    ("Isosceles triangle", "уголLatA180", r"Угол ''A'' должен быть менее 180!"),
    ("Isosceles triangle", "уголLatB90", r"Угол ''B'' должен быть менее 90!"),
    ("Isosceles triangle", "уголА180", r"Угол ''\u0410'' должен быть менее 180!"),
    ("Isosceles triangle", "половинаОснования", r"половина основания[^\"]*"),
    ("Isosceles triangle", "высотаБоковой", r"высота должна быть меньше[^\"]*"),
    ("Right trapezoid", "уголАПревышать90", r"Угол ''\u0410'' не должен превышать 90!"),
    ("Right trapezoid", "основаниеПроизведение", r"Основание ''\u0430'' должно быть более[^\"]*\("),
    ("Right trapezoid", "уголC180", r"Угол ''C'' должен быть менее 180!"),
    ("Right trapezoid", "уголCНеМенее90", r"Угол ''C'' должен быть не менее 90!"),
    ("Right trapezoid", "неравенствоКвадратов", r"должно выполняться неравенство: a\^2[^\"]*"),
    ("Right trapezoid", "уголАНеБолее90", r"Угол ''\u0410'' должен быть не более 90!"),
    ("Rolled-profile sections", "толщинаСтенки", r"толщина стенки[^\"]*"),
    ("Rolled-profile sections", "высотаДвухТолщин", r"высота ''h'' должна быть более[^\"]*"),
    ("Rolled-profile sections", "неравенствоB", r"должно выполняться неравенство: ''b > R \+ t''"),
    ("Rolled-profile sections", "неравенствоH", r"должно выполняться неравенство: ''h/2 > R \+ t''"),
    ("Rolled-profile sections", "ширинаПолки", r"ширина полки ''b'' должна быть[^\"]*"),
    ("Crescent", "хордаДвухРадиусов", r"хорда ''a'' должна быть[^\"]*"),
    ("Crescent", "высотаДвухРадиусов", r"высота ''h'' должна быть[^\"]*"),
    ("Crescent", "толщинаДвухРадиусов", r"толщина ''S'' должна быть[^\"]*"),
    ("Crescent", "толщинаВысоты", r"толщина ''s'' должна быть[^\"]*"),
    ("Difference of two circles", "хордаМенее2r", r"Хорда ''\u0430'' должна быть[^\"]*"),
    ("Difference of two circles", "высотаПриРадиусах", r"высота ''h'' при таких радиусах должна быть менее "),
    ("Saw-tooth star", "диаметрВписанной", r"диаметр вписанной окружности должен быть менее "),
    ("Wave and N-fold wave", "длинаВолны", r"длина ''L'' должна быть более[^\"]*"),
    ("Wave and N-fold wave", "тоЕсть", r"То есть должно выполняться[^\"]*"),
    ("Wave and N-fold wave", "волнаНеравенство", r"для выбранной волны должно выполняться неравенство: ''L > "),
    ("Wave and N-fold wave", "волнаНеравенствоКонец", r"\(h - a\)''"),
]
w("// generated by tools/tables/figure_captions_20_41.py — edit the generator, not this file")
w("// Messages of the compute routines of figures 20 to 41 (the Latin and")
w("// Cyrillic look-alikes matter).")
w("#pragma once")
w("")
w("#include <string_view>")
w("")
w("namespace figury::сообщения_20_41 {")
w("")
for title, name, pattern in MESSAGES:
    text = "\n".join(part(title))
    found = set(re.findall('"(' + pattern + ')"', text))
    assert len(found) == 1, (name, found)
    w("inline constexpr std::string_view %s = %s;" % (name, cstr(found.pop())))
w("")
w("}  // namespace figury::сообщения_20_41")
messages = out[:]

head = ["// generated by tools/tables/figure_captions_20_41.py — edit the generator, not this file",
        '#include "geometry/figure_captions.h"', "", "namespace figury {", "",
        "extern const ПодписиФигуры " + ", ".join(names) + ";", ""]
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(head + captions + ["}  // namespace figury"]) + "\n")
open(sys.argv[3], "w", encoding="utf-8").write("\n".join(messages) + "\n")
