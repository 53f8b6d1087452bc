"""Paints the looping clip of the check-in pop-up, embers over a flickering glow, as an uncompressed AVI file."""
import math
import random
import struct
import sys
from pathlib import Path

SIDE, FRAMES, RATE = 120, 36, 12
NIGHT, GLOW, EMBER = (14, 13, 28), (214, 104, 38), (255, 224, 140)
EMBERS = 14


def mix(a, b, share):
    """As the file stores a pixel: blue first."""
    return bytes(round(a[i] + (b[i] - a[i]) * share) for i in (2, 1, 0))


def frames():
    """Rows run from the bottom up. Everything is periodic in `turn`, so that the loop has no seam."""
    dice = random.Random(1)
    embers = [(dice.uniform(0.2, 0.8), dice.random(), dice.uniform(0, math.tau)) for _ in range(EMBERS)]
    distances = [round(math.hypot(x - SIDE / 2, y - SIDE * 0.35)) for y in range(SIDE) for x in range(SIDE)]
    for frame in range(FRAMES):
        turn = frame / FRAMES
        reach = SIDE * (0.36 + 0.02 * math.sin(5 * math.tau * turn) + 0.015 * math.sin(8 * math.tau * turn))
        shades = [mix(NIGHT, GLOW, math.exp(-(distance / reach) ** 2)) for distance in range(SIDE)]
        pixels = [shades[distance] for distance in distances]
        for across, start, sway in embers:
            age = (start + turn) % 1
            x = round(SIDE * (across + 0.05 * math.sin(sway + math.tau * age)))
            y = round((SIDE - 2) * (0.3 + 0.7 * age))
            for at in (y * SIDE + x, y * SIDE + x + 1, (y + 1) * SIDE + x, (y + 1) * SIDE + x + 1):
                pixels[at] = mix(pixels[at][::-1], EMBER, math.sin(math.pi * age))
        yield b"".join(pixels)


def chunk(tag, body):
    return tag + struct.pack("<I", len(body)) + body


def words(*values):
    return struct.pack(f"<{len(values)}I", *values)


def avi(pictures):
    size = SIDE * SIDE * 3
    has_index = key_frame = 0x10
    header = chunk(b"avih", words(1_000_000 // RATE, 0, 0, has_index, FRAMES, 0, 1, size, SIDE, SIDE, 0, 0, 0, 0))
    stream = chunk(b"strh", b"vidsDIB " + words(0, 0, 0, 1, RATE, 0, FRAMES, size, 0, 0, 0, 0))
    stream += chunk(b"strf", words(40, SIDE, SIDE, 24 << 16 | 1, 0, size, 0, 0, 0, 0))
    movie = b"".join(chunk(b"00db", picture) for picture in pictures)
    index = b"".join(b"00db" + words(key_frame, 4 + i * (8 + size), size) for i in range(FRAMES))
    return chunk(b"RIFF", b"AVI " + chunk(b"LIST", b"hdrl" + header + chunk(b"LIST", b"strl" + stream))
                 + chunk(b"LIST", b"movi" + movie) + chunk(b"idx1", index))


if __name__ == "__main__":
    out = Path(sys.argv[1]) / "videos"
    out.mkdir(exist_ok=True)
    (out / "hearth.avi").write_bytes(avi(frames()))
