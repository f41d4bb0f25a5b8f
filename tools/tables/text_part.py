"""What a generator read from the window's text, kept beside the generators
(tools/tables/text_parts/NAME.json), for the generators whose tables come
from the text and from the standards' data files together: run with the
text, such a generator writes its tables and this part; run with the part in
place of the text (a clone holds no window texts), it writes the same tables
from the part and the data files, so that a changed data file can be
regenerated, and checked, anywhere.

The part holds the lists, designations and printed figures the tables take
from the text, as the generated tables hold them too; never the text."""
import json
import sys
from pathlib import Path

FOLDER = Path(__file__).resolve().parent / "text_parts"


def path(generator):
    return FOLDER / (Path(generator).stem + ".json")


def _dump(value, indent):
    """JSON with an object's keys a line each and a list's rows a line each,
    a row (a list or an object of plain values) written on its line."""
    inline = lambda v: json.dumps(v, ensure_ascii=False)
    nested = lambda v: isinstance(v, (list, tuple, dict))
    pad = " " * (indent + 1)
    if isinstance(value, dict) and any(nested(v) for v in value.values()):
        items = [pad + inline(k) + ": " + _dump(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, (list, tuple)) and any(nested(v) for v in value):
        return "[\n" + ",\n".join(pad + inline(v) for v in value) + "\n" + " " * indent + "]"
    return inline(value)


def write(generator, part):
    """Writes the part of `generator` (its __file__); the first line names it."""
    name = "tools/tables/" + Path(generator).name
    body = _dump(dict(generated=f"by {name} from the window's text — edit the generator, not this file", **part), 0)
    FOLDER.mkdir(exist_ok=True)
    path(generator).write_text("{" + body[3:] + "\n", encoding="utf-8")


def source(generator, argument, read_text):
    """The part: read from the window's text at `argument` with `read_text`
    (and written beside the generators), or, with `--part`, from the part
    kept there."""
    if argument == "--part":
        part = json.loads(path(generator).read_text(encoding="utf-8"))
        del part["generated"]
        return part
    part = read_text(Path(argument).read_text(encoding="utf-8"))
    write(generator, part)
    # Read back as the other way reads it, so that both give the same tables.
    return json.loads(json.dumps(part, ensure_ascii=False))


def command_line(generator, read_text, *names):
    """The part (TEXT or --part, the first argument) and the paths named
    after it on the command line."""
    if len(sys.argv) != 2 + len(names):
        sys.exit(f"usage: python3 tools/tables/{Path(generator).name} TEXT|--part {' '.join(names)}")
    return source(generator, sys.argv[1], read_text), [Path(a) for a in sys.argv[2:]]
