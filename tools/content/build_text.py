"""Merges the texts that are needed before the sheets are downloaded into the built-in text sheet."""
# reads: text
import sys
from pathlib import Path

from sheetkit import CONTENT, TEXT_COLUMNS, Texts, write_sheet


def main(out):
    out.mkdir(parents=True, exist_ok=True)
    texts = Texts()
    texts.add_folder(CONTENT / "text" / "login")
    write_sheet(out / "login.csv", list(texts.rows.values()), TEXT_COLUMNS)


if __name__ == "__main__":
    main(Path(sys.argv[1]) / "text")
