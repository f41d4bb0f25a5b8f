"""Reading the window's text for the table generators: the text itself, its
sections by heading title, the markdown tables after a caption, and the
quoting of the texts copied into C++."""
import re
import sys
from pathlib import Path


def read(path=None):
    """The text named on the command line (or at `path`)."""
    return Path(path if path is not None else sys.argv[1]).read_text(encoding="utf-8")


def section(text, title):
    # A section is found by its heading's title, whatever its number.
    m = re.search(r"^# [^\n:]*: " + re.escape(title) + r"\s*$", text, re.M)
    start = m.start()
    end = text.find("\n# ", start + 3)
    return text[start:end if end > 0 else len(text)]


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def raw_cells(line):
    # Cells with their inner blanks kept (the packed rows hold blanks).
    return [c[1:-1] if c.startswith(" ") and c.endswith(" ") else c for c in line.strip()[1:-1].split("|")]


def table_after(sec, caption, raw=False):
    """The rows (cell lists) of the first table after `caption` in `sec`, without its header."""
    i = sec.index(caption)
    rows = []
    started = False
    for line in sec[i:].splitlines():
        if line.startswith("|"):
            started = True
            c = cells(line)
            if set("".join(c)) <= set("-: "):
                continue
            rows.append(raw_cells(line) if raw else c)
        elif started:
            break
    return rows[1:]


def unq(s):
    s = s.strip()
    assert s.startswith('"') and s.endswith('"'), s
    return s[1:-1]


def quoted(s):
    # Every "..." text of a cell, in order.
    return re.findall(r'"([^"]*)"', s)


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def table_below(lines, lead):
    """The header and the data rows of the first table at or after the line starting with `lead`."""
    i = next(k for k, l in enumerate(lines) if l.startswith(lead))
    while not lines[i].startswith("|"):
        i += 1
    rows = []
    while i < len(lines) and lines[i].startswith("|"):
        rows.append(cells(lines[i]))
        i += 1
    return rows[0], rows[2:]
