"""Lets a slow builder skip its work when the build runs it for a change to a module that it does not use."""

import hashlib
import sys
from pathlib import Path

_ROOT = Path(__file__).resolve().parents[2]


def build_if_changed(folder, build):
    """Empties `folder` and calls `build(folder)`, unless the folder was built from the modules now loaded."""
    files = {getattr(module, "__file__", None) for module in list(sys.modules.values())} - {None}
    sources = sorted(path for path in (Path(file).resolve() for file in files) if _ROOT in path.parents)
    fingerprint = hashlib.sha256(b"".join(path.read_bytes() for path in sources)).hexdigest()
    stamp = folder.with_suffix(".fingerprint")
    if folder.exists() and stamp.exists() and stamp.read_text() == fingerprint:
        return
    stamp.unlink(missing_ok=True)
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.iterdir():
        stale.unlink()
    build(folder)
    stamp.write_text(fingerprint)
