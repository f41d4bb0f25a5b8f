#!/usr/bin/env python3
"""Writes the channel, angle and rail tables of src/sections/ from what the
windows list and print (data/sections: designations, list order, the rows
they print) and the standards' data files (data/gost: every other value).

    python3 tools/tables/section_tables.py data/sections data/gost src/sections
"""
import csv
import json
import re
import sys
from pathlib import Path


def comma(x):
    """A number as the tables write it: shortest form, decimal comma."""
    v = float(x)
    s = repr(v)
    if s.endswith(".0"):
        s = s[:-2]
    return s.replace(".", ",")


def num(text):
    return float(text.replace(",", "."))


def cpp_double(x):
    s = repr(float(x))
    return s[:-2] if s.endswith(".0") else s


# ---- channels ---------------------------------------------------------------

SERIES = [("У", "U"), ("П", "P"), ("Э", "E"), ("Л", "L"), ("С", "S")]


def rows(name):
    with open(name, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def commas(text):
    return text.replace(".", ",")


def channels_printed(sections):
    series = json.loads((sections / "channel_series.json").read_text(encoding="utf-8"))
    lists, p_r = series["series"], series["П r"]
    for letter, _ in SERIES:
        assert lists[letter], letter
    assert len(p_r) == 18
    printed = {}
    for c in rows(sections / "printed_channels.csv"):
        printed[c["designation"]] = dict(h=int(c["h"]), b=int(c["b"]), s=float(c["s"]), t=commas(c["t"]),
                                         R=c["R"], r=c["r"], mass=float(c["mass_kg_m"]))
    assert len(printed) == 13, printed.keys()
    return dict(lists=lists, p_r=p_r, printed=printed)


def channels(window, data):
    lists, p_r, printed = window["lists"], window["p_r"], window["printed"]
    rows_csv = {r["designation"].replace(".", ","): r for r in csv.DictReader(open(data / "gost_8240-97_channels.csv"))}
    out = []
    for letter, ident in SERIES:
        for i, d in enumerate(lists[letter]):
            c = rows_csv[d]
            row = dict(h=int(float(c["h_mm"])), b=int(float(c["b_mm"])), s=float(c["s_mm"]), t=comma(c["t_mm"]),
                       R="R%s max" % comma(c["R_mm"]), mass=float(c["mass_kg_m"]))
            rv = comma(c["r_mm"])
            row["r"] = {"Л": "-", "С": rv + " max"}.get(letter, "R%s max" % rv)
            if letter == "П":
                row["r"] = p_r[i]
            if d == "14Са":
                row["mass"] = 16.72
            if d in printed:
                row.update(printed[d])
            assert row["h"] == 10 * num(re.match(r"[\d,]+", d).group(0)), d
            out.append((d, ident, row))
    assert len(out) == 78
    lines = []
    for d, ident, r in out:
        lines.append('    {"%s", ChannelSeries::%s, %d, %d, %s, "%s", "%s", "%s", %s},' % (
            d, ident, r["h"], r["b"], cpp_double(r["s"]), r["t"], r["R"], r["r"], cpp_double(r["mass"])))
    return lines


# ---- angles -----------------------------------------------------------------

def angles_printed(sections):
    legs = {"equal": [], "unequal": []}
    for a in rows(sections / "angles.csv"):
        legs[a["legs"]].append((a["designation"], commas(a["R"]), commas(a["r"])))
    assert len(legs["equal"]) == 89 and len(legs["unequal"]) == 62
    printed = {a["designation"]: commas(a["mass_kg_m"]) for a in rows(sections / "printed_angle_masses.csv")}
    assert len(printed) == 19
    return dict(equal=legs["equal"], unequal=legs["unequal"], printed=printed)


def angles(window, data):
    equal, unequal, printed = window["equal"], window["unequal"], window["printed"]

    def csv_masses(name, key_fix=lambda d: d):
        return {key_fix(r["designation"].replace(".", ",")): r["mass_kg_m"]
                for r in csv.DictReader(open(data / name))}

    eq_csv = csv_masses("gost_8509_equal_angles.csv")
    # The standard's file writes the 75x50 angles as 75x60 (a typo in b).
    un_csv = csv_masses("gost_8510-86_unequal_angles.csv", lambda d: d.replace("75x60x", "75x50x"))

    def csv_radii(name, key_fix=lambda d: d):
        return {key_fix(r["designation"].replace(".", ",")): (comma(r["R_mm"]), comma(r["r_mm"]))
                for r in csv.DictReader(open(data / name))}

    eq_radii = csv_radii("gost_8509_equal_angles.csv")
    un_radii = csv_radii("gost_8510-86_unequal_angles.csv", lambda d: d.replace("75x60x", "75x50x"))
    # The window's lists give 56x36x4 and 56x36x5 the thickness as R (4 and 5);
    # ГОСТ 8510-86 gives R 6, r 2, and only R 6 yields the area 3,58 cm2
    # that its mass 2,81 kg/m stands for. Every other R and r agrees with the
    # standard's file, which the generator checks.
    RADII_FIXES = {"56x36x4": ("4", "6"), "56x36x5": ("5", "6")}

    def lines_for(rows, masses, radii):
        out = []
        for d, R, r in rows:
            if d in RADII_FIXES:
                assert R == RADII_FIXES[d][0], d
                R = RADII_FIXES[d][1]
            if d in radii:
                assert (R, r) == radii[d], (d, R, r, radii[d])
            mass = printed[d] if d in printed else comma(masses[d])
            out.append('    {"%s", "%s", "%s", "%s"},' % (d, R, r, mass))
        return out

    return lines_for(equal, eq_csv, eq_radii), lines_for(unequal, un_csv, un_radii)


# ---- rails ------------------------------------------------------------------

def rails_printed(sections):
    kinds = {"railway": [], "crane": []}
    for r in rows(sections / "rails.csv"):
        kinds[r["kind"]].append((r["designation"], r["mass_kg_m"]))
    assert len(kinds["railway"]) == 10 and len(kinds["crane"]) == 5
    return kinds


def rails(window):
    railway, crane = window["railway"], window["crane"]
    fmt = lambda rows: ['    {"%s", %s},' % tuple(r) for r in rows]
    return fmt(railway), fmt(crane)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: python3 tools/tables/section_tables.py SECTIONS_DIR DATA_DIR OUT_DIR")
    sections, data, out = (Path(a) for a in sys.argv[1:])
    window = dict(channels=channels_printed(sections), angles=angles_printed(sections), rails=rails_printed(sections))
    head = "// generated by tools/tables/section_tables.py — edit the generator, not this file\n"

    ch = channels(window["channels"], data)
    (out / "channels_data.cpp").write_text(head + """//
// Values of ГОСТ 8240 (the У and П rows of 8240-97 equal those of 8240-89).
// Where the window's own text gives a value it holds over the standard's
// file: 5Э r "R5,5 max" (file 2,5), 6,5Э t "7,5" (file 7,2), 14Л t "5,6"
// (shown only; an area from the dimensions would want about 5).
// 14Са weighs 16,72 kg/m: a second source and A x 0,785 agree, the file's
// 16,27 swaps two digits. 16С keeps 17,53, printed by two sources, although
// A x 0,785 gives 17,23.
#include "sections/channels_calc.h"

namespace sections {

const std::array<ChannelRow, 78> channelTable{{
""" + "\n".join(ch) + "\n}};\n\n}  // namespace sections\n", encoding="utf-8")

    eq, un = angles(window["angles"], data)
    (out / "angles_data.cpp").write_text(head + """//
// Legs, thickness and radii as the window's lists give them, but 56x36 has
// R 6 as in ГОСТ 8510 (the lists give the thickness). The masses the window
// prints hold, also 75x75x9, 100x100x6,5 and 125x80x8 where ГОСТ 8509/8510
// round otherwise, and 40x30x4 2,26 and 40x30x5 2,46, which their areas do
// not bear out. Every other mass is the standard's.
#include "sections/angles_calc.h"

namespace sections {

const std::array<AngleRow, 89> equalAngles{{
""" + "\n".join(eq) + """
}};

const std::array<AngleRow, 62> unequalAngles{{
""" + "\n".join(un) + "\n}};\n\n}  // namespace sections\n", encoding="utf-8")

    rw, cr = rails(window["rails"])
    (out / "rails_data.cpp").write_text(head + """#include "sections/rails_calc.h"

namespace sections {

const std::array<RailRow, 10> railwayRails{{
""" + "\n".join(rw) + """
}};

const std::array<RailRow, 5> craneRails{{
""" + "\n".join(cr) + "\n}};\n\n}  // namespace sections\n", encoding="utf-8")


if __name__ == "__main__":
    main()
