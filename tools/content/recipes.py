"""Runs the Python recipes of a content folder. They may import each other, and those of content/world."""
import importlib
import shutil
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


def gather(kind, function):
    """Everything that the `function()` of the files in content/<kind> yields, by name."""
    sys.path += [str(CONTENT / kind), str(CONTENT / "world")]
    found = {}
    for path in sorted((CONTENT / kind).glob("*.py")):
        for made in getattr(importlib.import_module(path.stem), function, list)():
            if found.setdefault(made.name, made) is not made:
                sys.exit(f"{path}: {made.name} is made twice")
    return found


def build(kind, function):
    """Writes them all into the folder <first argument>/<kind>."""
    out = Path(sys.argv[1]) / kind
    made = gather(kind, function)
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    for item in made.values():
        item.write(out)
