"""A contact sheet of built models, without building the game.

usage: preview.py OUT.png PATTERN... [--state NAME] [--frames N] [--yaw D] [--pitch D] [--size PX] [--look X Z R]
"""
import argparse
import json
import math
import struct
import zlib
from pathlib import Path

from shapes import dot, normal_of, rotation, unit

BUILT = Path(__file__).resolve().parents[2] / "build" / "default" / "content"
LIGHT = unit((0.45, 0.8, 0.4))
BACKGROUND = bytes((74, 88, 104))


def apply(rows, point, offset=(0, 0, 0)):
    return tuple(dot(row, point) + shift for row, shift in zip(rows, offset))


def sample(keys, time):
    for before, after in zip(keys, keys[1:]):
        if time < after[0]:
            t = (time - before[0]) / (after[0] - before[0])
            t = (t * t * (3 - 2 * t), t, t * t, t * (2 - t))[after[4]]
            return [a + (b - a) * t for a, b in zip(before[1:4], after[1:4])]
    return keys[-1][1:4]


def pose(outline, tracks, time):
    joints = []
    for joint in outline["joints"]:
        value = {"turn": [0, 0, 0], "move": [0, 0, 0], "size": [1, 1, 1]}
        for track in tracks:
            if track["joint"] == joint["name"]:
                pairs = zip(value[track["channel"]], sample(track["keys"], time))
                value[track["channel"]] = [a * b if track["channel"] == "size" else a + b for a, b in pairs]
        rows = [[v * s for v, s in zip(row, value["size"])] for row in rotation(*value["turn"])]
        offset = [a + m - r for a, m, r in zip(joint["at"], value["move"], apply(rows, joint["at"]))]
        if joint["parent"] >= 0:
            above, shift = joints[joint["parent"]]
            rows, offset = [[dot(row, column) for column in zip(*rows)] for row in above], apply(above, offset, shift)
        joints.append((rows, offset))
    return joints


def triangles(path, outline, joints, shown):
    data = path.with_suffix(".mesh").read_bytes()
    shapes, at = [], 8
    for _ in range(struct.unpack_from("<I", data)[0]):
        end = at + 4 + 48 * struct.unpack_from("<I", data, at)[0]
        shapes.append(list(struct.iter_unpack("<9f12B", data[at + 4:end])))
        at = end
    tints, parts = [(1, 1, 1), *outline["slots"].values()], list(outline["parts"].items())
    for shape, joint, part, x, y, z, yaw, scale in struct.iter_unpack("<3I5f", data[at:]):
        name, visible = parts[part]
        if name in shown or (visible and not any("/" in s and s.split("/")[0] == name.split("/")[0] for s in shown)):
            rows = [[v * scale for v in row] for row in rotation(0, yaw, 0)]
            for t in shapes[shape]:
                corners = [apply(joints[joint][0], apply(rows, t[i:i + 3], (x, y, z)), joints[joint][1]) for i in (0, 3, 6)]
                normal = unit(normal_of(corners))
                light = 0.55 + 0.1 * normal[1] + 0.5 * max(0, dot(normal, LIGHT))
                light += (1.1 - light) * t[18] / 255
                yield corners, bytes(min(255, int(sum(t[9 + c:18:3]) / 3 * tints[t[19]][c] * light)) for c in range(3))


def draw(faces, options, size):
    back = list(zip(*rotation(options.pitch, options.yaw + 180, 0)))
    faces = [([apply(back, p) for p in corners], colour) for corners, colour in faces]
    xs, ys, _ = zip(*(p for corners, _ in faces for p in corners))
    middle, reach = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2), max(max(xs) - min(xs), max(ys) - min(ys)) * 0.55
    if options.look:
        middle, reach = apply(back, (options.look[0], 0, options.look[1])), options.look[2]
    zoom = size / 2 / reach
    pixels, depths = [BACKGROUND] * size * size, [math.inf] * size * size
    for corners, colour in faces:
        points = [(size / 2 + (x - middle[0]) * zoom, size / 2 - (y - middle[1]) * zoom, z) for x, y, z in corners]
        nx, ny, nz = normal_of(points)
        if nz < 1e-9:
            continue
        a, b, c = sorted(points, key=lambda p: p[1])
        for y in range(max(0, math.ceil(a[1])), min(size, math.ceil(c[1]))):
            left, right = sorted(p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]) for p, q in ((a, c), (a, b) if y < b[1] else (b, c)))
            for x in range(max(0, math.ceil(left)), min(size, math.ceil(right))):
                depth = a[2] - (nx * (x - a[0]) + ny * (y - a[1])) / nz
                if depth < depths[y * size + x]:
                    depths[y * size + x], pixels[y * size + x] = depth, colour
    return [b"".join(pixels[y * size:(y + 1) * size]) for y in range(size)]


def save(path, cells, size, columns):
    cells += [[BACKGROUND * size] * size] * (-len(cells) % columns)
    rows = [b"\0" + b"".join(cell[y] for cell in cells[i:i + columns]) for i in range(0, len(cells), columns) for y in range(size)]
    chunks = [b"IHDR" + struct.pack(">2I5B", size * columns, len(rows), 8, 2, 0, 0, 0), b"IDAT" + zlib.compress(b"".join(rows)), b"IEND"]
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(struct.pack(">I", len(c) - 4) + c + struct.pack(">I", zlib.crc32(c)) for c in chunks))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("patterns", nargs="+", help='model names, such as "Enemy_1?" or maps/Field_3')
    parser.add_argument("--content", type=Path, default=BUILT)
    parser.add_argument("--state", help="a state of each model's controller")
    parser.add_argument("--frames", type=int, default=1)
    parser.add_argument("--show", nargs="*", default=[], help="parts to switch on")
    parser.add_argument("--yaw", type=float, default=30, help="where the camera stands: 0 in front, 90 at +X")
    parser.add_argument("--pitch", type=float, default=25)
    parser.add_argument("--size", type=int, default=240)
    parser.add_argument("--look", type=float, nargs=3, metavar=("X", "Z", "RADIUS"))
    options = parser.parse_args()
    cells = []
    for pattern in options.patterns:
        paths = options.content.glob(("" if "/" in pattern else "models/") + pattern + ".model")
        for path in sorted(paths, key=lambda p: (len(p.stem), p.stem)):
            outline, tracks = json.loads(path.read_text()), []
            if options.state and outline["animator"]:
                states = json.loads((options.content / "clips" / f"{outline['animator']}.json").read_text())["states"]
                tracks = next(state["tracks"] for state in states if state["name"] == options.state)
            for frame in range(options.frames):
                faces = list(triangles(path, outline, pose(outline, tracks, frame / options.frames), options.show))
                cells.append(draw(faces, options, options.size))
            print(f"{path.stem}: {len(faces)} triangles, {outline['height']:.1f} m")
    save(options.out, cells, options.size, options.frames if options.frames > 1 else min(len(cells), max(1, 1920 // options.size)))


if __name__ == "__main__":
    main()
