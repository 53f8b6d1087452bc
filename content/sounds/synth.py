"""A small synthesiser. A sound is a list of samples; the functions here make, shape and mix such lists."""

import math
import operator
import random
from functools import cache
from itertools import accumulate, cycle

RATE = 22050
_TABLE_SIZE = 2048


def _wave(*harmonics):
    return [
        sum(level * math.sin(math.tau * order * i / _TABLE_SIZE) for order, level in enumerate(harmonics, 1))
        for i in range(_TABLE_SIZE)
    ]


SINE = _wave(1)
SOFT = _wave(0.85, 0.2, 0.08)
HOLLOW = _wave(0.8, 0, 0.22, 0, 0.08)
STRING = _wave(0.65, 0.35, 0.18, 0.1, 0.05)
BRASS = _wave(0.55, 0.35, 0.25, 0.17, 0.11, 0.07, 0.04)


def samples(seconds):
    return int(seconds * RATE)


def hertz(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def _glide(start, end, count):
    return list(accumulate([(end / start) ** (1 / count)] * (count - 1), operator.mul, initial=start))


def tone(seconds, pitch, to=None, wave=SINE):
    """A wave that glides from `pitch` to `to` (in hertz)."""
    step, count = _TABLE_SIZE / RATE, samples(seconds)
    if to:
        return [wave[int(phase) % _TABLE_SIZE] for phase in accumulate(_glide(pitch * step, to * step, count))]
    # A steady tone repeats, so only a stretch of whole cycles is worked out.
    cycles = math.ceil(pitch / 20)
    length = round(cycles * RATE / pitch)
    stretch = [wave[i * cycles * _TABLE_SIZE // length % _TABLE_SIZE] for i in range(length)]
    return (stretch * (count // length + 1))[:count]


def noise(seconds, pitch, to=None, focus=1.5, seed=0):
    """Noise through a band-pass filter whose centre glides from `pitch` to `to`; `focus` narrows the band."""
    roll = random.Random(seed).random
    low = band = 0.0
    out = []
    for centre in _glide(pitch, to or pitch, samples(seconds)):
        # The filter is only stable well below the sample rate.
        tuning = min(math.tau * centre / RATE, 1.0)
        low += tuning * band
        band += tuning * (roll() - 0.5 - low - band / focus)
        out.append(band)
    return normalised(out, 1.0)


@cache
def _envelope(count, attack, decay):
    rise = max(1, min(samples(attack), count - 2))
    floor = math.exp(-decay)
    return [i / rise for i in range(rise)] + [level - floor for level in _glide(1 + floor, floor, count - rise)]


def fade(sound, attack=0.004, decay=5.0):
    """Rises for `attack` seconds, then falls by `decay` time constants and ends in silence."""
    return list(map(operator.mul, sound, _envelope(len(sound), attack, decay)))


def flutter(sound, rate, depth=0.7):
    """Pulses the loudness `rate` times a second."""
    period = samples(1 / rate)
    levels = [1 - depth * (0.5 + 0.5 * math.cos(math.tau * i / period)) for i in range(period)]
    return list(map(operator.mul, sound, cycle(levels)))


def gain(sound, level):
    return [sample * level for sample in sound]


def normalised(sound, peak):
    return gain(sound, peak / max(max(sound), -min(sound)))


def add_into(track, sound, seconds):
    """Mixes `sound` into `track` from `seconds` on, lengthening the track as needed."""
    start = samples(seconds)
    track.extend([0.0] * (start - len(track)))
    overlap = track[start : start + len(sound)]
    track[start : start + len(overlap)] = map(operator.add, overlap, sound)
    track.extend(sound[len(overlap) :])


def mix(*layers):
    """Each layer is a sound, or a pair of its start in seconds and a sound."""
    track = []
    for layer in layers:
        start, sound = layer if isinstance(layer, tuple) else (0, layer)
        add_into(track, sound, start)
    return track


def echo(sound, delay=0.11, level=0.3):
    return mix(sound, (delay, gain(sound, level)), (2 * delay, gain(sound, level * level)))


def pluck(note, seconds=0.7):
    return fade(tone(seconds, hertz(note), wave=STRING), 0.003, 6)


def bell(note, seconds=0.9):
    overtone = fade(tone(seconds / 3, hertz(note) * 3.01), 0.001, 6)
    return mix(fade(tone(seconds, hertz(note)), 0.002, 5), gain(overtone, 0.22))


def marimba(note, seconds=0.45):
    knock = fade(tone(0.06, hertz(note) * 4), 0.001, 5)
    return mix(fade(tone(seconds, hertz(note)), 0.002, 5), gain(knock, 0.3))


def flute(note, seconds=0.8):
    return flutter(fade(tone(seconds, hertz(note), wave=SOFT), 0.05, 1.2), 5, 0.18)


def reed(note, seconds=0.8):
    return flutter(fade(tone(seconds, hertz(note), wave=HOLLOW), 0.04, 1.4), 5.5, 0.2)


def horn(note, seconds=0.5):
    return fade(tone(seconds, hertz(note), wave=BRASS), 0.03, 1.5)
