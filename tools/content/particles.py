"""Effect recipes: layers of pieces that are born, move, change and die. docs/art.md is the guide."""
import json

from shapes import rgb

SPRITES = ("glow", "dot", "star", "flare", "puff", "shard", "flame", "leaf", "arrow", "cross", "runes", "solid")

# What every layer may say, and what it is when the layer does not.
DEFAULTS = {
    # Time, in seconds.
    "start": 0.0,     # of the first piece
    "count": 1,
    "over": 0.0,      # the births are spread evenly over this long
    "life": 0.5,      # of each piece; None lasts for ever, with curves that go round every second
    "loop": False,    # born again and again, every `over` seconds (every `life` without one)
    # Place, in the object's own space. The whole layer is turned by `tilt`, then moved to `at`.
    "at": (0, 0, 0),
    "tilt": (0, 0, 0),
    "radius": 0.0,    # pieces start evenly round a circle of this radius,
    "fan": 360.0,     # or only round so many degrees of it, ahead,
    "area": 0.0,      # and anywhere within a disc of this radius,
    "jitter": 0.0,    # and anywhere within a ball of this one,
    "march": (0, 0, 0),  # and each a share of this further on than the one before
    "world": False,   # a piece stays where it was born when the object moves on
    # Motion, in metres and degrees a second.
    "velocity": (0, 0, 0),
    "outward": 0.0,   # away from the layer's axis
    "scatter": 0.0,   # in a random direction
    "gravity": 0.0,
    "drag": 0.0,      # how fast the speeds die away; 4 stops a burst within half a second
    "orbit": 0.0,     # about the layer's axis
    "bob": 0.0,       # up and down by this many metres
    "spin": 0.0,      # about itself
    # Look. A curve is one value, or a list that is spread evenly over the piece's life.
    "size": 1.0,      # curve: a sprite's width, a ring's or a pillar's radius, a ribbon's width
    "colour": "#ffffff",  # curve
    "alpha": [1, 1, 0],   # curve
    "vary": 0.0,      # the share by which size and speed differ between pieces, which also start turned at random
    "nearer": 0.0,    # metres towards the camera, so that a flash shows in front of the body it is in
    "shine": 0.5,     # 0 covers what is behind it like paint, 1 only adds light
}


def _layer(form, options, **own):
    unknown = set(options) - set(DEFAULTS)
    if unknown:
        raise ValueError(f"a {form} has no {sorted(unknown)}")
    layer = {"form": form, **DEFAULTS, **options, **own}
    for curve in ("size", "colour", "alpha"):
        layer[curve] = layer[curve] if isinstance(layer[curve], list) else [layer[curve]]
    layer["colour"] = [rgb(colour) for colour in layer["colour"]]
    layer["life"] = layer["life"] or 0
    if layer["loop"] and not layer["life"]:
        raise ValueError("a layer that loops needs a life")
    return layer


def _picture(name):
    if name not in SPRITES and not name.startswith(("icon/", "text/")):
        raise ValueError(f"there is no sprite {name}")
    return name


def sprite(picture="glow", **options):
    """Faces the camera. The picture is one of SPRITES, "icon/<shape>/<palette>" or "text/<one character>"."""
    return _layer("sprite", options, picture=_picture(picture))


def streak(picture="glow", length=4.0, **options):
    """A sprite whose top points where it flies, `length` times as long as it is wide: sparks, rain, arrows."""
    return _layer("streak", options, picture=_picture(picture), length=length)


def decal(picture="glow", **options):
    """A sprite that lies flat: magic circles, scorches, pools of light."""
    return _layer("decal", options, picture=_picture(picture))


def ring(width=0.3, **options):
    """Lies flat, sharp outside and fading inwards over `width` of its radius: shock waves, markers."""
    return _layer("ring", options, width=width)


def arc(begin=-80.0, end=80.0, width=0.45, **options):
    """A swing's trail: a crescent that sweeps from `begin` to `end` degrees (0 ahead, +90 right)."""
    return _layer("arc", options, begin=begin, end=end, width=width)


def pillar(height=3.0, flare=1.0, **options):
    """A tube of light that fades upwards, where it is `flare` times as wide. Tilted by 90 about X it is a beam."""
    return _layer("pillar", options, length=height, width=flare)


def bolt(to=(0, 8, 0), crook=0.4, **options):
    """Flickering lightning from the piece's place to that place plus `to`."""
    return _layer("bolt", options, to=to, width=crook)


def ribbon(seconds=0.3, **options):
    """The path that the piece took over the last `seconds`, the object's own travel included."""
    return _layer("ribbon", options, length=seconds)


def solid(model, **options):
    """A model of content/models, which faces where it flies and dissolves as its alpha falls: meteors, spikes."""
    return _layer("solid", options, picture=model)


def _flat(layers):
    return [one for layer in layers for one in (_flat(layer) if isinstance(layer, list) else [layer])]


class Effect:
    """Layers are drawn in their order. A list of layers, however nested, may stand for a layer."""

    def __init__(self, name, *layers):
        self.name = name
        self.layers = _flat(layers)

    def write(self, folder):
        (folder / f"{self.name}.json").write_text(json.dumps(self.layers, separators=(",", ":")), encoding="utf-8")
