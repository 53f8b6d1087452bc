"""Copies the interface skins and their palettes beside the programs."""
# reads: skins
import shutil
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "content" / "skins"

if __name__ == "__main__":
    out = Path(sys.argv[1]) / "skins"
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(SOURCE, out)
