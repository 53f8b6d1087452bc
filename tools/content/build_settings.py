"""Checks that every settings file is valid JSON, and copies it beside the programs."""
# reads: settings
import json
import shutil
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "content" / "settings"


def main(out):
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    for path in sorted(SOURCE.glob("*.json")):
        try:
            json.loads(path.read_text(encoding="utf-8"))
        except ValueError as error:
            sys.exit(f"{path}: {error}")
        shutil.copy(path, out)


if __name__ == "__main__":
    main(Path(sys.argv[1]) / "settings")
