"""Lists every icon shape as a line "name<TAB>SVG path": the icon set from npm, and our own control glyphs."""
# reads: icons
import hashlib
import io
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

PACKAGE = "@iconify-json/game-icons@1.2.4"
SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "hearthline"
GLYPHS = Path(__file__).resolve().parents[2] / "content" / "icons" / "glyphs.json"


def is_genuine(archive):
    return archive.exists() and hashlib.sha256(archive.read_bytes()).hexdigest() == SHA256


def fetch_archive():
    cached = CACHE / f"game-icons-{SHA256[:12]}.tgz"
    if not is_genuine(cached):
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            packed = subprocess.run(["npm", "pack", PACKAGE], cwd=folder, capture_output=True, text=True)
            if packed.returncode:
                sys.exit(f"npm could not fetch {PACKAGE}:\n{packed.stderr}")
            archive = next(Path(folder).glob("*.tgz"))
            if not is_genuine(archive):
                sys.exit(f"{PACKAGE} does not have the expected checksum")
            archive.replace(cached)
    return cached.read_bytes()


def main(out):
    with tarfile.open(fileobj=io.BytesIO(fetch_archive())) as archive:
        icons = json.load(archive.extractfile("package/icons.json"))["icons"]
    shapes = {name: re.search(r' d="([^"]+)"', icon["body"])[1] for name, icon in icons.items()}
    shapes.update(json.loads(GLYPHS.read_text()))
    out.write_text("".join(f"{name}\t{path}\n" for name, path in sorted(shapes.items())))


if __name__ == "__main__":
    main(Path(sys.argv[1]) / "icons.tsv")
