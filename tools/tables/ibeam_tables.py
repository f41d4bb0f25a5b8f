#!/usr/bin/env python3
"""Writes the I-beam tables of src/sections/ (packed row texts) from the
window texts and, for the parallel-flange rows the windows leave to the
standard, from its data file; and the reference areas the unit tests
compare the windows' areas with.

    python3 tools/tables/ibeam_tables.py TEXT data/gost src/sections tests/unit/sections

With --part in place of TEXT it reads what it took from the text from
tools/tables/text_parts/ibeam_tables.json (text_part.py), which a run with
the text writes.
"""
import csv
import re
from pathlib import Path

import text_part


def part(text, title):
    # A section is found by its heading's title, whatever its number.
    start = re.search(r"^# [^\n:]*: " + re.escape(title) + r"\s*$", text, re.M).start()
    end = text.find("\n# ", start + 1)
    return text[start:end if end > 0 else len(text)]


def quoted(s):
    return re.findall(r'"([^"]*)"', s)


def table(section, header):
    """Rows of the markdown table whose header line starts with `header`."""
    lines = section.splitlines()
    i = next(k for k, l in enumerate(lines) if l.startswith(header))
    rows = []
    for l in lines[i + 2:]:
        if not l.startswith("|"):
            break
        rows.append([c.strip() for c in l.strip("|").split("|")])
    return rows


def comma(x):
    s = repr(float(x))
    if s.endswith(".0"):
        s = s[:-2]
    return s.replace(".", ",")


def one_decimal(x):
    return ("%.1f" % float(x.replace(",", "."))).replace(".", ",")


def pack(fields, widths):
    out = ""
    for f, w in zip(fields, widths):
        assert len(f) <= w, (f, w)
        out += f.ljust(w)
    return out


def same_letters(d):
    """The standard's spelling of a designation: the Cyrillic К for a Latin
    K, the digit 3 for the letter З."""
    return d.replace("K", "К").replace("З", "3")


def cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def escaped(s):
    """A designation with its ambiguous letters written as escapes."""
    out = ""
    for ch in s:
        if ch == "K":
            out += "\\u004B"
        elif ch == "К":
            out += "\\u041A"
        elif ch == "З":
            out += "\\u0417"
        elif ch in "СаМ":
            out += "\\u%04X" % ord(ch)
        else:
            out += ch
    return '"' + out + '"'


def from_text(text):
    p110 = part(text, "I-beams window, ГОСТ 8239-89")
    p111 = part(text, "Special I-beams window, ГОСТ 19425-74")
    p112 = part(text, "Parallel-flange I-beams window, ГОСТ 26020-83")

    # ГОСТ 8239-89: h 3, b 3, s 3, t 4, R 4 (the window's 3 do not hold 10,5), r 3.
    rows8239 = [(r[0], pack(r[1:], [3, 3, 3, 4, 4, 3])) for r in table(p110, "| Number | h |")]
    order8239 = quoted(p110[p110.index("The designations, which are also"):].split("\n")[0])
    assert [r[0] for r in rows8239] == order8239 and len(rows8239) == 17

    # ГОСТ 19425-74: h 3, b 3, s 4, t 4, R 4, r 3.
    rows19425 = [(r[0], pack(r[1:], [3, 3, 4, 4, 4, 3])) for r in table(p111, "| Designation | h | b | s | t | R | r |")]
    assert len(rows19425) == 12
    assert rows19425[0][1] == "14080 5,5 9,1 7,5 3,8"
    seriesM = quoted(p111[p111.index("- series М:"):].split("\n")[0])
    seriesC = quoted(p111[p111.index("- series С:"):].split("\n")[0])

    # ГОСТ 26020-83: h 5, b 5, s 4, t 4, r 2; s and t with one decimal.
    # The window text writes 60ШЗ and 70ШЗ with the letter З and eleven names
    # of series К with a Latin K; ГОСТ 26020-83 writes the digit 3 and the
    # Cyrillic К (20К1, 60Ш3), and so does its data file. The names are
    # shown as the standard writes them.
    series26020 = {}
    for key in ("Б", "Ш", "К", "Д"):
        line = p112[p112.index("- series %s," % key):].split("\n")[0]
        series26020[key] = [same_letters(d) for d in quoted(line)]
    assert [len(series26020[k]) for k in "БШКД"] == [37, 26, 18, 10]
    assert sum(d != same_letters(d) for d in quoted(p112[p112.index("- series Ш,"):p112.index("- series Д,")])) == 13
    given = {same_letters(r[0]): r[1:] for r in table(p112, "| Designation | h | b | s | t | r |")}
    assert len(given) == 19
    return dict(rows8239=rows8239, rows19425=rows19425, seriesM=seriesM, seriesC=seriesC, series26020=series26020,
                given=given)


def main():
    window, (data, src_out, test_out) = text_part.command_line(__file__, from_text, "DATA_DIR", "SRC_DIR", "TEST_DIR")
    rows8239, rows19425 = window["rows8239"], window["rows19425"]
    seriesM, seriesC, series26020, given = window["seriesM"], window["seriesC"], window["series26020"], window["given"]
    with open(data / "gost_26020-83_ibeams.csv", encoding="utf-8") as f:
        csvrows = {r["designation"]: r for r in csv.DictReader(f)}
    rows26020 = []
    reference26020 = []
    for key in "БШКД":
        for d in series26020[key]:
            src = csvrows[d]
            if d in given:
                h, b, s, t, r = given[d]
            else:
                h, b, s, t, r = (comma(src[k]) for k in ("h_mm", "b_mm", "s_mm", "t_mm", "r_mm"))
            rows26020.append((d, pack([h, b, one_decimal(s), one_decimal(t), r], [5, 5, 4, 4, 2])))
            reference26020.append((src["designation"], src["A_cm2"]))
    assert len(rows26020) == 91

    def reference(name, key=None):
        with open(data / name, encoding="utf-8") as f:
            out = []
            for r in csv.DictReader(f):
                if key and r["shape"] != key:
                    continue
                out.append((r["designation"], [r[k] for k in ("h_mm", "b_mm", "s_mm", "t_mm", "R_mm", "r_mm")]))
            return out

    ref8239 = reference("gost_8239-89_ibeams.csv")
    ref19425 = reference("gost_19425-74_ibeams_channels.csv", "I-beam")

    def array(name, rows):
        body = "\n".join("    IBeamRow{%s, %s}," % (escaped(d), cpp(t)) for d, t in rows)
        return "const std::array<IBeamRow, %d> %s{{\n%s\n}};\n" % (len(rows), name, body)

    def names(name, items):
        return "const std::array<std::string_view, %d> %s{%s};\n" % (len(items), name, ", ".join(escaped(d) for d in items))

    out = ["// generated by tools/tables/ibeam_tables.py — edit the generator, not this file",
           "#include \"sections/ibeams_calc.h\"", "", "namespace sections {", "",
           array("ibeams8239", rows8239), array("ibeams19425", rows19425), array("ibeams26020", rows26020),
           names("ibeamSeriesM", seriesM), names("ibeamSeriesC", seriesC)]
    for key, name in zip("БШКД", ("ibeamSeriesB", "ibeamSeriesSh", "ibeamSeriesK", "ibeamSeriesD")):
        out.append(names(name, series26020[key]))
    out.append("}  // namespace sections\n")
    (src_out / "ibeams_data.cpp").write_text("\n".join(out), encoding="utf-8")

    def ref_rows(rows, fields):
        lines = []
        for d, vals in rows:
            lines.append("    {%s, {%s}}," % (escaped(d), ", ".join(v for v in vals)) if fields
                         else "    {%s, %s}," % (escaped(d), vals))
        return "\n".join(lines)

    test = ["// generated by tools/tables/ibeam_tables.py — edit the generator, not this file",
            "// Taken from the standards' data",
            "// files: the dimensions of ГОСТ 8239-89 and 19425-74 (h, b, s, t, R, r, mm)",
            "// and the tabulated areas of ГОСТ 26020-83 (cm2, designations with К and 3).",
            "struct ReferenceDims { const char* designation; double v[6]; };",
            "struct ReferenceArea { const char* designation; double area; };",
            "inline const ReferenceDims reference8239[] = {", ref_rows(ref8239, True), "};",
            "inline const ReferenceDims reference19425[] = {", ref_rows(ref19425, True), "};",
            "inline const ReferenceArea reference26020[] = {", ref_rows(reference26020, False), "};", ""]
    (test_out / "ibeams_reference.inc").write_text("\n".join(test), encoding="utf-8")


main()
