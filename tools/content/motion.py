"""Clips, and the controllers (state machines) that play them. docs/art.md is the guide."""
import json
import math

EASES = ("smooth", "linear", "in", "out")
ANY = "*"


class Clip:
    """Moves joints by name; a joint that a model lacks is skipped. Times are fractions of the clip, 0 to 1.

    A key is (time, x, y, z), or (time, x, y, z, ease) to say how it is reached: "smooth" (the default),
    "linear", "in" (speeding up, as a blow does) or "out" (slowing down). A track without a key at 0 starts at
    rest. After its last key it holds, or in a loop returns to its first.
    """

    def __init__(self, seconds, loop=False):
        if seconds <= 0:
            raise ValueError("a clip needs a length")
        self.seconds, self.loop = seconds, loop
        self.tracks, self.events = [], []

    def _track(self, joint, channel, rest, keys):
        keys = sorted(([*key[:4], EASES.index(key[4]) if len(key) > 4 else 0] for key in keys), key=lambda k: k[0])
        if keys[0][0] > 0:
            keys.insert(0, [0, rest, rest, rest, 0])
        if self.loop and keys[-1][0] < 1:
            keys.append([1, *keys[0][1:]])
        self.tracks.append({"joint": joint, "channel": channel, "keys": [[round(v, 4) for v in k] for k in keys]})
        return self

    def turn(self, joint, *keys):
        """Degrees, as `Shape.turn`: +x swings a hanging limb backwards. Tracks of one joint add up."""
        return self._track(joint, "turn", 0, keys)

    def move(self, joint, *keys):
        return self._track(joint, "move", 0, keys)

    def size(self, joint, *keys):
        return self._track(joint, "size", 1, keys)

    def sway(self, joint, x=0, y=0, z=0, phase=0.0, times=1, channel="turn"):
        """A sine wave about the rest pose, `times` a clip; `phase` is a fraction of one wave."""
        steps, rest = 12 * times, 1 if channel == "size" else 0
        waves = ((i / steps, math.sin(2 * math.pi * (i / steps * times + phase))) for i in range(steps + 1))
        return self._track(joint, channel, rest,
                           [(time, rest + x * w, rest + y * w, rest + z * w, "linear") for time, w in waves])

    def event(self, time, name, argument=None):
        """Fires once each time the clip passes `time`. The argument is a whole number, a float or a text."""
        if not 0 <= time <= 1:
            raise ValueError(f"the event {name} lies outside its clip")
        self.events.append({"at": time, "name": name, "argument": argument})
        return self


class Controller:
    """The first state added is the one it starts in. `parameters` are start values; all others start at 0."""

    def __init__(self, name, **parameters):
        self.name, self.parameters = name, parameters
        self.states, self.transitions = {}, []

    def state(self, name, clip, speed=""):
        """`speed` names a float parameter that multiplies the clip's rate."""
        self.states[name] = {"name": name, "seconds": clip.seconds, "loop": clip.loop, "speed": speed,
                             "events": sorted(clip.events, key=lambda event: event["at"]), "tracks": clip.tracks}
        return self

    def transition(self, sources, target, after=0.0, fade=0.1, **conditions):
        """From a state, a list of states or ANY other, when each named parameter has the given value.

        With `after` it is taken only as the clip passes that fraction (1 is its end; a loop passes it every
        time round, and a finished clip stays past it). Transitions are tried in the order they were added.
        `fade` is the seconds over which the picture blends; the logic switches at once.
        """
        for source in [sources] if isinstance(sources, str) else sources:
            self.transitions.append({"from": source, "to": target, "after": after, "fade": fade,
                                     "when": {name: float(value) for name, value in conditions.items()}})
        return self

    def write(self, folder):
        unknown = {t[end] for t in self.transitions for end in ("from", "to")} - {ANY, *self.states}
        if unknown:
            raise ValueError(f"{self.name}: transitions name the unknown states {sorted(unknown)}")
        data = {"parameters": {name: float(value) for name, value in self.parameters.items()},
                "states": list(self.states.values()), "transitions": self.transitions}
        (folder / f"{self.name}.json").write_text(json.dumps(data, separators=(",", ":")), encoding="utf-8")
