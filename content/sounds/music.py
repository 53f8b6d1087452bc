"""The music loops. Each is sixteen bars, A A' B A', with a written tune over broken chords, a bass and a pad."""

from dataclasses import dataclass
from functools import cache

import synth
from synth import add_into, bell, fade, flute, gain, horn, marimba, pluck, reed

MAJOR = (0, 2, 4, 5, 7, 9, 11)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MINOR = (0, 2, 3, 5, 7, 8, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)
HIJAZ = (0, 1, 4, 5, 7, 8, 10)

PEAK = 0.42
OCTAVE = 7  # Steps of a scale.
LONGEST_NOTE = 4  # Eighths.


@dataclass(frozen=True)
class Piece:
    key: int  # The MIDI note of the scale's first step.
    scale: tuple
    tempo: int  # Quarter notes a minute.
    lead: object
    backing: object
    # Nine bars: four of the verse, its closing bar and four of the bridge. A chord is the step it stands on.
    chords: str
    # A character is an eighth: a step of the scale (1 to 9), "-" holds the note and "." rests.
    tune: str
    # The broken chord of every bar, in steps from the chord's root.
    figure: str = "1585358."
    drums: str = ""


PIECES = {
    "meadow": Piece(67, MAJOR, 96, flute, pluck, "1465 1 4155",
                    "3-5-5-65 4-6-8--- 8-6-5-3- 2--35--- 3-2-1--- 6-8-8-98 5-3-5--- 2-357-65 5---...."),
    "forest": Piece(62, DORIAN, 84, flute, marimba, "1734 1 3741",
                    "5--45-8- 7--54--- 3-5-7-5- 6--54--- 3-2-1--- 7-8-9-7- 9--87--- 8-6-4-6- 5---...."),
    "coast": Piece(72, MAJOR, 104, marimba, pluck, "1415 1 4525",
                   "5.35.3.5 6.46.8.6 5.3.1.35 2..5..2. 3.21..1. 8.68.6.4 7.57.9.7 6.4.2.46 5..7..9.",
                   "1..5.35.", "x..s.xs."),
    "desert": Piece(62, HIJAZ, 88, reed, pluck, "1217 1 4721",
                    "1-345-65 6-542--- 3-454-32 4-2-.... 3-2-1--- 8-7-6-78 7-6-4--- 6-54324- 3-1-....",
                    "1.15.15.", "x..sx.s."),
    "swamp": Piece(57, MINOR, 72, reed, marimba, "1614 1 6745",
                   "5-.35-.. 6-8-6--- 5-.31-3- 4---.... 3-2-1--- 8-.68-.. 9-7-4--- 6-4-6-8- 7-5-....", "1..5..8."),
    "snow": Piece(76, MAJOR, 76, bell, pluck, "1364 1 4625",
                  "5-3-8--- 7-5-3--- 6-8-3-5- 4---6--- 5-3-1--- 6-5-4-8- 8-7-6--- 4-6-9-8- 7---5---", "1.5.8.5."),
    "cavern": Piece(73, MINOR, 70, bell, marimba, "1637 1 4615",
                    "1-5-..8- 8-6-..3- 5-7-..5- 4-2-.... 3-2-1--- 4-8-..6- 6-8-..3- 5-3-8-5- 7---....", "15.8.5.3"),
    "volcano": Piece(57, PHRYGIAN, 92, horn, pluck, "1217 1 6721",
                     "1--35--- 6--54-2- 3--45-8- 7---4--- 3-2-1--- 6--78--- 7--89--- 9-8-6-4- 5---....",
                     "1.151.85", "x...x.s."),
    "sky": Piece(72, LYDIAN, 80, flute, bell, "1216 1 5325",
                 "3-5-8--- 9-6-4--- 5-8-7-5- 6---3--- 3-2-1--- 5-7-9--- 7-5-3-5- 6-4-6-9- 7---....", "13585853"),
    "abyss": Piece(69, PHRYGIAN, 64, bell, pluck, "1624 1 4621",
                   "5---3--- 6---8--- 9---6--- 4---.... 3-2-1--- 8---6--- 3---6--- 4-6-2--- 1---....", "1...5.8."),
    "intro": Piece(65, MAJOR, 80, flute, pluck, "1564 1 6415",
                   "1-3-5--- 5-7-9--- 8-7-6-3- 4-6-5--- 3-2-1--- 6--78--- 8-6-4-6- 5--38--- 9-7-5---", "15835853"),
    "mode": Piece(62, MINOR, 126, horn, pluck, "1671 1 4675",
                  "1-.15-43 3-.68-6- 7-.42-47 5---.... 3-2-1--- 4-.68-64 6-.88-6- 7-.79-87 5-7-9---",
                  "11518151", "x.s.xxs."),
    "shop": Piece(72, MIXOLYDIAN, 112, marimba, pluck, "1471 1 4127",
                  "1.35.53. 4.68.64. 7.42.47. 5.3.5... 3.2.1... 6.68.86. 5.58.53. 4.46.96. 7.4.2...", "1.5.3.5."),
}

_BAR_ORDER = (0, 1, 2, 3, 0, 1, 2, 4, 5, 6, 7, 8, 0, 1, 2, 4)
_EIGHTHS = 8


def _notes(bar):
    """(start, step, length) of each note of a written bar, in eighths."""
    for start, mark in enumerate(bar):
        if mark.isdigit():
            rest = bar[start + 1 :]
            yield start, int(mark) - 1, min(1 + len(rest) - len(rest.lstrip("-")), LONGEST_NOTE)


def _drum(mark):
    if mark == "x":
        return gain(fade(synth.tone(0.2, 120, 50), 0.002, 4), 0.5)
    return gain(fade(synth.noise(0.08, 3000), 0.004, 5), 0.12)


def render(piece):
    eighth = 30 / piece.tempo
    bar_seconds = _EIGHTHS * eighth
    chords = [int(mark) - 1 for mark in piece.chords if mark.isdigit()]
    tune = piece.tune.split()
    # The backing stays round middle C, whatever the register of the tune.
    backing_shift = -OCTAVE if piece.key >= 62 else 0

    def pitch(step):
        return piece.key + 12 * (step // OCTAVE) + piece.scale[step % OCTAVE]

    @cache
    def note(instrument, step, eighths, level):
        return gain(instrument(pitch(step), eighths * eighth), level)

    @cache
    def backing(chord):
        root = backing_shift + (chord if chord < 4 else chord - OCTAVE)
        bass, third = (synth.tone(bar_seconds * 1.1, synth.hertz(pitch(step))) for step in (root - OCTAVE, root + 2))
        track = synth.mix(gain(fade(bass, 0.03, 1.5), 0.3), gain(fade(third, bar_seconds * 0.45, 0.5), 0.1))
        for start, step, _ in _notes(piece.figure):
            add_into(track, note(piece.backing, root + step, 2.5, 0.2), start * eighth)
        for start, mark in enumerate(piece.drums):
            if mark != ".":
                add_into(track, _drum(mark), start * eighth)
        return track

    @cache
    def bar(index):
        track = list(backing(chords[index]))
        for start, step, length in _notes(tune[index]):
            add_into(track, note(piece.lead, step, length + 0.7, 0.36), start * eighth)
            add_into(track, note(piece.lead, step, length + 0.7, 0.08), (start + 1.5) * eighth)
        return track

    loop = []
    for position, index in enumerate(_BAR_ORDER):
        add_into(loop, bar(index), position * bar_seconds)
    # What rings on past the last bar sounds over the first, so the loop has no seam.
    length = synth.samples(len(_BAR_ORDER) * bar_seconds)
    add_into(loop, loop[length:], 0)
    return loop[:length]
