"""What the sheet sources and their builders share.

A source content/sheets/<feature>.py defines `sheets()`, which returns {sheet name: rows}. A row is a dict from
column header to cell: a whole number, a decimal, a text, or a bool for a flag column. A source without `sheets()`
only serves the others. Sources may import each other and the modules of content/world.
"""
import csv
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
NONE = "없음"
TEXT_COLUMNS = ["slug", "kr", "zh"]
NUMBER = re.compile(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*")


def fail(place, message):
    sys.exit(f"{place}: error: {message}")


def place_of(path, line):
    return f"{Path(path).resolve().relative_to(ROOT)}:{line}"


def entries(items):
    """The cell of a list column: [("골드", 5), ("나뭇잎", 2)] gives "골드_5/나뭇잎_2"."""
    return "/".join("_".join(map(str, parts)) for parts in items) or NONE


def written(cell, place):
    """A cell as the game's reader needs it. That reader knows no escapes, so what it would mangle is refused."""
    if isinstance(cell, bool):
        return "O" if cell else "X"
    if isinstance(cell, int):
        if not -2**31 <= cell < 2**31:
            return f"{cell:.6e}"  # The reader keeps seven digits of such a number.
        return str(cell)
    if isinstance(cell, float):
        return repr(cell)
    if not isinstance(cell, str):
        fail(place, f"{cell!r} is neither a number nor a text")
    if re.search(r'["\\\r\n]', cell):
        fail(place, f"{cell!r} holds a straight double quote, a backslash or a line break; use “ ” or {{NewLine}}")
    return f'"{cell}"' if "," in cell else cell


def write_sheet(path, rows, columns=None):
    columns = columns or list(rows[0])
    lines = [",".join(columns)]
    for index, row in enumerate(rows):
        place = f"{path.stem}, row {index}"
        if row.keys() != set(columns):
            fail(place, f"its columns differ from the first row's: {sorted(row.keys() ^ set(columns))}")
        if row[columns[0]] == "":
            fail(place, "a row whose first cell is empty would be skipped")
        lines.append(",".join(written(row[column], f"{place}, column {column}") for column in columns))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


class Texts:
    """Korean and Chinese texts by slug, each remembering where it was written."""

    def __init__(self):
        self.rows = {}
        self.places = {}

    def add(self, slug, kr, zh, place):
        if slug in self.rows:
            fail(place, f"the slug {slug} is already defined at {self.places[slug]}")
        row = dict(zip(TEXT_COLUMNS, (cell.replace("\n", "{NewLine}") for cell in (slug, kr, zh))))
        for column, cell in row.items():
            if not cell or NUMBER.fullmatch(cell):
                fail(place, f"the {column} cell of {slug} must be a text that does not read as a number")
            written(cell, place)
        self.rows[slug] = row
        self.places[slug] = place

    def add_folder(self, folder):
        for path in sorted(folder.glob("*.csv")):
            with path.open(encoding="utf-8", newline="") as file:
                reader = csv.reader(file)
                if next(reader, None) != TEXT_COLUMNS:
                    fail(place_of(path, 1), "the first line must be slug,kr,zh")
                for cells in filter(None, reader):
                    place = place_of(path, reader.line_num)
                    if len(cells) != len(TEXT_COLUMNS):
                        fail(place, f"{len(cells)} cells in place of 3; enclose a text with a comma in quotes")
                    self.add(*cells, place)


TEXTS = Texts()


def text(slug, kr, zh):
    """Adds a text to the downloaded text sheet and returns its slug, to stand in a row's cell."""
    caller = sys._getframe(1)
    TEXTS.add(slug, kr, zh, f"{Path(caller.f_code.co_filename).name}:{caller.f_lineno}")
    return slug
