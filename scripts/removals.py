#!/usr/bin/env python3
"""Each decision of the code held by a case: every edit of the removal tables
is made alone, what its case needs is built and the case run; it must fail.

    python3 scripts/removals.py [--build DIR] [TABLE.tsv | TABLE.tsv:LINE | NAME ...]

A table (default: every scripts/*-removals.tsv) holds one edit a line, five
columns apart by tabs:

    file  function  case  old  new

`old` (one line of the file's text, found in it exactly once) is replaced by
`new`; `function` names the function the text is in (checked). `case` is
what must fail: `gtest:TARGET:FILTER` (the test binary TARGET, its cases
FILTER, in the comma locale) or `ctest:REGEX` (the build's tests REGEX
names). Lines starting with `#` and empty lines are comments.

Arguments name tables, a table's line (TABLE.tsv:LINE), or a case's last
name (`say` is every edit whose case ends in `/say`, `.say` or `:say`);
given no table, every table is read and only the named edits are made.

One line an edit: its place, its case, "ok" (the case failed) or "HOLDS"
(it passed), and for a gtest case the cases that failed. The sources are
restored and built again however the check stops. It fails when an edit
holds or does not build, when a table is wrong (an `old` found other than
once, a function that is not the text's), or when a case fails unedited.
"""
import argparse
import glob
import os
import re
import signal
import subprocess
import sys
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


@dataclass
class Edit:
    table: str
    line: int
    file: str
    function: str
    case: str
    old: str
    new: str

    @property
    def place(self):
        return f"{os.path.relpath(self.table, ROOT)}:{self.line}"


def read_table(path, errors):
    edits = []
    with open(path, encoding="utf-8") as f:
        for n, text in enumerate(f.read().split("\n"), 1):
            if not text.strip() or text.startswith("#"):
                continue
            cols = text.split("\t")
            if len(cols) != 5:
                errors.append(f"{os.path.relpath(path, ROOT)}:{n}: {len(cols)} columns, not 5")
                continue
            e = Edit(path, n, *cols)
            if not re.fullmatch(r"gtest:[\w.+-]+:\S+|ctest:\S+", e.case):
                errors.append(f"{e.place}: the case `{e.case}` is neither gtest:TARGET:FILTER nor ctest:REGEX")
            elif not e.old:
                errors.append(f"{e.place}: nothing to remove")
            else:
                edits.append(e)
    return edits


def code_only(text):
    """The text with comments and literals blanked, every offset kept."""
    blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def constructor_of(code, brace):
    """The constructor whose body the brace at `brace` opens, when its member
    initialisers hold braces of their own (then the head before the brace
    alone does not read as a function's): the last `X::X(` before it whose
    parameters and initialisers run to the brace, with no statement between."""
    for m in reversed(list(re.finditer(r"([\w:]*?\b(\w+))::~?\2\s*\(", code[:brace]))):
        depth, i = 0, m.end() - 1
        while i < brace:
            c = code[i]
            if c in "({":
                if c == "{" and depth == 0 and code[:i].rstrip()[-1:] in ")}":
                    break  # a body before this brace
                depth += 1
            elif c in ")}":
                depth -= 1
            elif c == ";" and depth == 0:
                break
            i += 1
        else:
            if depth == 0 and code[:brace].rstrip()[-1:] in ")}":
                return m.group(0)[:-1].strip()
        return None
    return None


def open_braces(code):
    """The braces still open at the end of `code`, innermost first, each with
    where its head starts (after the last ';', '{' or '}' before it)."""
    opens = []
    for m in re.finditer(r"[{}]", code):
        if m.group(0) == "{":
            opens.append(m.start())
        elif opens:
            opens.pop()
    for brace in reversed(opens):
        yield brace, max(code.rfind(c, 0, brace) for c in ";{}") + 1


def enclosing_function(text, at):
    """The name of the function whose body holds the offset `at`: the
    innermost brace open there whose head reads as a function's (a lambda's,
    a block's, a class's are passed over)."""
    code = code_only(text[:at])
    for brace, start in open_braces(code):
        head = " ".join(code[start:brace].split())
        if head.count("(") != head.count(")"):
            constructor = constructor_of(code, brace)
            if constructor:
                return constructor
            continue  # a lambda or a block within a call
        # A constructor's member initialisers follow its parameters.
        m = re.match(r"(?:template\s*<[^>]*>\s*)?[\w\s:<>,*&~]*?([\w:~]+)\s*\(", head)
        if m and m.group(1).split("::")[-1] not in ("if", "for", "while", "switch", "catch", "return"):
            return m.group(1)
    return None


def enclosing_scope(text, at):
    """The innermost namespace, struct or class whose braces hold the
    offset `at`, for a text in no function (a table of constants)."""
    code = code_only(text[:at])
    for brace, start in open_braces(code):
        m = re.search(r"\b(?:namespace|struct|class)\s+([\w:]+)[^(]*$", code[start:brace])
        if m:
            return m.group(1)
    return None


def same_function(named, found):
    if not found:
        return False
    return named == found or found.endswith("::" + named) or named.endswith("::" + found)


def check(edits, errors):
    texts = {}
    for e in edits:
        path = os.path.join(ROOT, e.file)
        if e.file not in texts:
            if not os.path.isfile(path):
                errors.append(f"{e.place}: no file {e.file}")
                continue
            with open(path, encoding="utf-8") as f:
                texts[e.file] = f.read()
        text = texts[e.file]
        count = text.count(e.old)
        if count != 1:
            errors.append(f"{e.place}: `{e.old}` is found {count} times in {e.file}, not once")
            continue
        # The text's first character inside its function (it may open a body).
        at = text.index(e.old) + len(e.old) - len(e.old.lstrip("{ "))
        found = enclosing_function(text, at)
        # A text in no function (a table of constants) is named by its scope.
        if not found and same_function(e.function, enclosing_scope(text, at)):
            continue
        if not same_function(e.function, found):
            errors.append(f"{e.place}: `{e.old}` is in {found or 'no function'}, not in {e.function}")
    return texts


def run(cmd, **kw):
    return subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


class Build:
    def __init__(self, folder, jobs):
        self.folder = folder
        self.jobs = jobs
        self.binaries = {}

    def target(self, case):
        return case.split(":")[1] if case.startswith("gtest:") else "all"

    def make(self, targets):
        return run(["cmake", "--build", self.folder, "-j", str(self.jobs), "--target", *sorted(targets)])

    def binary(self, target):
        if target not in self.binaries:
            self.binaries[target] = next(
                (os.path.join(d, target) for d, _, files in self.own_folders()
                 if target in files and os.access(os.path.join(d, target), os.X_OK)), None)
        if not self.binaries[target]:
            raise SystemExit(f"no test binary {target} in {self.folder}")
        return self.binaries[target]

    def own_folders(self):
        """The build's folders, not those of another build inside it (the
        coverage build of scripts/untaken.sh is build/coverage)."""
        for d, dirs, files in os.walk(self.folder):
            dirs[:] = [x for x in dirs if not os.path.isfile(os.path.join(d, x, "CMakeCache.txt"))]
            yield d, dirs, files

    def failing(self, case):
        """Runs the case: None when it passes, else what failed; a case
        that runs no test is an error."""
        if case.startswith("gtest:"):
            _, target, flt = case.split(":", 2)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="ru_RU.UTF-8", TORVIN_EXPECT_SIGN=",")
            try:
                r = run([self.binary(target), f"--gtest_filter={flt}"], env=env, timeout=300)
                out, rc = r.stdout, r.returncode
            except subprocess.TimeoutExpired as t:
                out = t.stdout.decode(errors="replace") if isinstance(t.stdout, bytes) else (t.stdout or "")
                rc = -1
            if rc == 0:
                if re.search(r"^\[==========\] 0 tests", out, re.M):
                    raise ValueError("runs no test")
                return None
            failed = sorted(set(re.findall(r"^\[  FAILED  \] ([A-Za-z][^ ,\n]*\.[^ ,\n]*)", out, re.M)))
            if not failed:
                # Died (a crash, a hang): the case that started last.
                started = re.findall(r"^\[ RUN      \] (\S+)", out, re.M)
                failed = [(started[-1] if started else target) + " (died)"]
            return failed
        regex = case.split(":", 1)[1]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        r = run(["ctest", "--test-dir", self.folder, "-R", regex, "-j", str(self.jobs), "--no-tests=error"], env=env)
        if r.returncode == 0:
            return None
        failed = re.findall(r"^\s*\d+ - (\S+) \(", r.stdout, re.M)
        if not failed and "No tests were found" in r.stdout:
            raise ValueError("runs no test")
        return failed or ["(ctest failed)"]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default="build", help="a configured build with TORVIN_TESTS=ON (default: build)")
    p.add_argument("-j", type=int, default=4, dest="jobs")
    p.add_argument("names", nargs="*", help="tables, TABLE.tsv:LINE, or cases' last names")
    a = p.parse_args()
    build = Build(os.path.abspath(os.path.join(ROOT, a.build)) if not os.path.isabs(a.build) else a.build, a.jobs)

    tables, lines, names = [], set(), set()
    for n in a.names:
        m = re.fullmatch(r"(.*\.tsv)(?::(\d+))?", n)
        if m:
            path = os.path.abspath(m.group(1))
            if path not in tables:
                tables.append(path)
            if m.group(2):
                lines.add((path, int(m.group(2))))
        else:
            names.add(n)
    if not tables:
        tables = sorted(glob.glob(os.path.join(ROOT, "scripts", "*-removals.tsv")))
    errors = []
    edits = [e for t in tables for e in read_table(t, errors)]
    texts = check(edits, errors)
    # A table named without a line is chosen whole, unless names choose in it.
    whole = {t for t in tables if not any(t == l for l, _ in lines)}

    def chosen(e):
        if not lines and not names:
            return True
        return ((e.table, e.line) in lines or (e.table in whole and not names)
                or any(e.case == n or re.search(r"[/.:]" + re.escape(n) + "$", e.case) for n in names))

    selected = [e for e in edits if chosen(e)]
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    if not selected:
        print("no edit chosen", file=sys.stderr)
        return 1

    files = sorted({e.file for e in selected})
    targets = {build.target(e.case) for e in selected}

    def restore():
        for f in files:
            with open(os.path.join(ROOT, f), "w", encoding="utf-8") as out:
                out.write(texts[f])
        build.make(targets)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))
    status = 0
    try:
        r = build.make(targets)
        if r.returncode:
            print(f"the unedited sources do not build:\n{r.stdout[-3000:]}", file=sys.stderr)
            return 1
        for case in sorted({e.case for e in selected}):
            try:
                failed = build.failing(case)
            except ValueError as why:
                print(f"{case}: {why}", file=sys.stderr)
                return 1
            if failed:
                print(f"{case} fails unedited: {' '.join(failed)}", file=sys.stderr)
                return 1
        held = broken = 0
        for e in selected:
            path = os.path.join(ROOT, e.file)
            with open(path, "w", encoding="utf-8") as out:
                out.write(texts[e.file].replace(e.old, e.new, 1))
            where = f"{e.place} {e.file} ({e.function}) `{e.old}` → `{e.new}`"
            r = build.make({build.target(e.case)})
            if r.returncode:
                err = next((l for l in r.stdout.split("\n") if "error:" in l), "")
                print(f"{where}: does not build: {err.strip()}", flush=True)
                broken += 1
                status = 1
            else:
                failed = build.failing(e.case)
                verdict = "ok" if failed else "HOLDS"
                if not failed:
                    held += 1
                    status = 1
                print(f"{where}: {e.case}: {' '.join(failed or ['none failed'])} {verdict}", flush=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(texts[e.file])
        print(f"{len(selected)} edits: {len(selected) - held - broken} ok, {held} hold, {broken} do not build")
    except KeyboardInterrupt:
        status = 130
    finally:
        restore()
    return status


if __name__ == "__main__":
    sys.exit(main())
