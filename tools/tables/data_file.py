"""Reading the data files of the table generators (data/): CSV tables with a
header row, JSON files whose first key `data_for` names the generator they
feed, and the quoting of the texts copied into C++."""
import csv
import json


def csv_table(path):
    """The header and the rows of a CSV file, each a list of its cells."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def csv_rows(path):
    """The rows of a CSV file without its header."""
    return csv_table(path)[1]


def json_data(path):
    """A JSON data file, without its `data_for` key."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    data.pop("data_for", None)
    return data


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'
