"""Builds the sheets that the game downloads: the game tables, and the text sheet Text_DB."""
# reads: sheets text world settings
import importlib
import shutil
import sys
from pathlib import Path

from sheetkit import CONTENT, TEXT_COLUMNS, TEXTS, fail, write_sheet

SOURCE = CONTENT / "sheets"
TEXT_SHEET = "Text_DB"


def main(out):
    sys.path[1:1] = [str(SOURCE), str(CONTENT / "world")]
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)

    # The built-in texts are read only so that a slug defined on both sides is found here, not by a player.
    TEXTS.add_folder(CONTENT / "text" / "login")
    built_in = set(TEXTS.rows)
    TEXTS.add_folder(CONTENT / "text")

    sources = {TEXT_SHEET: "content/text"}

    def target(name, source):
        if name in sources:
            fail(source.name, f"the sheet {name} is already made by {sources[name]}")
        sources[name] = source.name
        return out / f"{name}.csv"

    for source in sorted(SOURCE.glob("*.csv")):
        shutil.copy(source, target(source.stem, source))
    for source in sorted(SOURCE.glob("*.py")):
        module = importlib.import_module(source.stem)
        for name, rows in getattr(module, "sheets", dict)().items():
            write_sheet(target(name, source), rows)

    rows = [row for slug, row in TEXTS.rows.items() if slug not in built_in]
    write_sheet(out / f"{TEXT_SHEET}.csv", rows, TEXT_COLUMNS)


if __name__ == "__main__":
    main(Path(sys.argv[1]) / "sheets")
