"""Recipes of the short sounds: name -> (peak level, function that makes the samples)."""

from synth import BRASS, HOLLOW, SOFT, bell, echo, fade, flutter, gain, horn, marimba, mix, noise, pluck, tone

QUIET, SOFTLY, NORMAL, LOUD = 0.16, 0.32, 0.5, 0.7


def run(instrument, notes, step, seconds=0.5):
    """The notes one after another, `step` seconds apart."""
    return mix(*((i * step, instrument(note, seconds)) for i, note in enumerate(notes)))


def fanfare(lead_in, chord, step):
    held = (len(lead_in) * step, gain(run(horn, chord, 0, 1.1), 0.6))
    return echo(mix(run(horn, lead_in, step, step * 1.3), held))


def blip(pitch, to, seconds=0.07):
    return fade(tone(seconds, pitch, to, SOFT), 0.002, 4)


def whoosh(seconds, pitch, to, seed=0):
    return fade(noise(seconds, pitch, to, 2.5, seed), seconds * 0.4, 3)


def thump(seconds, pitch):
    return fade(tone(seconds, pitch, pitch * 0.35), 0.002, 4)


def crack(seconds, pitch, seed=0):
    return fade(noise(seconds, pitch, pitch * 0.4, 1.2, seed), 0.001, 6)


def ring(seconds, pitch):
    """Struck metal, whose overtones are not in tune with each other."""
    partials = ((1, 1), (1.51, 0.6), (2.76, 0.4), (3.9, 0.2))
    return mix(*(gain(fade(tone(seconds, pitch * ratio), 0.001, 5 + ratio), level) for ratio, level in partials))


def boom(seconds, pitch=500):
    return mix(fade(noise(seconds, pitch, 70, 1.2), 0.004, 4), thump(seconds * 0.6, 110), gain(crack(0.1, 2500), 0.5))


def blade_hit(pitch, seed):
    return mix(crack(0.13, pitch * 2, seed), thump(0.12, 190), gain(ring(0.16, pitch), 0.2))


def twang():
    return mix(fade(tone(0.14, 330, 190, BRASS), 0.001, 6), (0.02, gain(whoosh(0.15, 3000, 1500), 0.5)))


def bubbles(pitches, step):
    return mix(*((i * step, blip(pitch, pitch * 1.9, 0.09)) for i, pitch in enumerate(pitches)))


def volley(make, count, step):
    return mix(*((i * step, make(i)) for i in range(count)))


def growl(seconds, pitch):
    voice = mix(tone(seconds, pitch, pitch * 0.6, BRASS), gain(noise(seconds, pitch * 5, pitch * 2), 0.9))
    return flutter(fade(voice, 0.1, 1.5), 27, 0.5)


def shimmer(seconds, pitch, to):
    return flutter(fade(mix(tone(seconds, pitch, to), tone(seconds, pitch * 1.5, to * 1.5)), seconds / 3, 2), 16)


INTERFACE = {
    "ui_click": (SOFTLY, lambda: marimba(84, 0.08)),
    "ui_tab": (SOFTLY, lambda: marimba(79, 0.1)),
    "ui_open": (SOFTLY, lambda: run(marimba, (72, 79), 0.05, 0.16)),
    "ui_close": (SOFTLY, lambda: run(marimba, (76, 69), 0.05, 0.14)),
    "ui_refuse": (SOFTLY, lambda: volley(lambda i: fade(tone(0.11, 200 - 30 * i, wave=HOLLOW), decay=2), 2, 0.11)),
    "ui_notice": (SOFTLY, lambda: run(bell, (81, 88), 0.09)),
    "ui_equip": (NORMAL, lambda: mix(crack(0.07, 1500), (0.05, gain(ring(0.25, 900), 0.5)))),
    "ui_coin": (SOFTLY, lambda: run(bell, (95, 100), 0.07, 0.35)),
    "ui_reward": (NORMAL, lambda: echo(run(bell, (79, 84, 88, 91), 0.06))),
    "ui_power_on": (SOFTLY, lambda: blip(300, 900, 0.3)),
    "ui_power_off": (SOFTLY, lambda: blip(900, 260, 0.3)),
    "countdown": (NORMAL, lambda: bell(76, 0.3)),
    "countdown_go": (NORMAL, lambda: run(bell, (76, 83, 88), 0, 0.9)),
    "warning": (NORMAL, lambda: volley(lambda i: run(horn, (50, 56), 0, 0.45), 3, 0.5)),
}

COMBAT = {
    "swing_light": (SOFTLY, lambda: whoosh(0.15, 1200, 3200)),
    "swing_heavy": (SOFTLY, lambda: whoosh(0.26, 400, 1500)),
    "bow_shot": (SOFTLY, twang),
    "magic_bolt": (SOFTLY, lambda: mix(blip(1300, 380, 0.22), gain(whoosh(0.2, 2500, 900), 0.5))),
    "hit_blade_1": (NORMAL, lambda: blade_hit(1150, 1)),
    "hit_blade_2": (NORMAL, lambda: blade_hit(1400, 2)),
    "hit_blade_3": (NORMAL, lambda: blade_hit(950, 3)),
    "hit_blunt": (NORMAL, lambda: mix(thump(0.18, 160), gain(crack(0.09, 800), 0.7))),
    "hit_arrow": (NORMAL, lambda: mix(crack(0.06, 2200), thump(0.09, 320))),
    "hit_magic": (NORMAL, lambda: mix(crack(0.16, 1700), thump(0.14, 240), gain(bell(88, 0.22), 0.35))),
    "hit_critical": (LOUD, lambda: mix(boom(0.3, 1200), gain(ring(0.4, 1600), 0.5))),
    "hurt": (SOFTLY, lambda: mix(thump(0.15, 220), gain(crack(0.1, 600), 0.6))),
    "dash": (SOFTLY, lambda: whoosh(0.3, 1800, 500)),
    "enemy_death": (SOFTLY, lambda: mix(blip(520, 110, 0.28), (0.08, gain(whoosh(0.3, 1600, 400), 0.6)))),
    "boss_roar": (LOUD, lambda: echo(growl(1.3, 85))),
    "player_death": (NORMAL, lambda: mix(thump(0.4, 130), (0.1, run(pluck, (64, 60, 57, 52), 0.2, 0.9)))),
    "revive": (NORMAL, lambda: mix(gain(shimmer(0.9, 330, 660), 0.4), (0.4, run(bell, (76, 81, 85, 88), 0.09)))),
    "potion": (SOFTLY, lambda: bubbles((300, 380, 470), 0.08)),
    "portal": (NORMAL, lambda: echo(mix(gain(shimmer(0.6, 260, 1040), 0.5), whoosh(0.6, 400, 3000)))),
    **{
        f"step_{n}": (QUIET, lambda n=n: mix(crack(0.07, 500 + 110 * n, n), gain(thump(0.06, 120), 0.6)))
        for n in range(1, 5)
    },
}

SKILLS = {
    "skill_slash": (NORMAL, lambda: mix(whoosh(0.25, 600, 3200), (0.14, blade_hit(1300, 4)))),
    "skill_flurry": (NORMAL, lambda: volley(lambda i: blade_hit(1100 + 130 * i, i), 5, 0.08)),
    "skill_whirl": (NORMAL, lambda: flutter(whoosh(0.9, 500, 1700), 7, 0.9)),
    "skill_slam": (LOUD, lambda: boom(0.7, 400)),
    "skill_charge": (NORMAL, lambda: mix(whoosh(0.45, 250, 1800), (0.32, thump(0.25, 150)))),
    "skill_roar": (NORMAL, lambda: growl(0.7, 140)),
    "skill_shadow": (NORMAL, lambda: echo(mix(whoosh(0.45, 2200, 250), gain(shimmer(0.45, 220, 110), 0.4)))),
    "skill_poison": (NORMAL, lambda: mix(bubbles((180, 260, 150, 310, 210, 240), 0.09), gain(whoosh(0.7, 3000, 2000), 0.3))),
    "skill_fire": (NORMAL, lambda: flutter(fade(noise(0.8, 300, 1100, 1.2), 0.12, 3), 23, 0.4)),
    "skill_explosion": (LOUD, lambda: boom(1.0, 1100)),
    "skill_meteor": (LOUD, lambda: mix(gain(whoosh(0.6, 2600, 400), 0.6), (0.45, boom(1.1, 800)))),
    "skill_ice": (NORMAL, lambda: mix(crack(0.3, 3400), gain(run(bell, (100, 95, 103, 98, 93), 0.045, 0.35), 0.5))),
    "skill_lightning": (LOUD, lambda: mix(flutter(crack(0.4, 3400), 55, 0.9), (0.06, gain(boom(0.8, 350), 0.5)))),
    "skill_wind": (NORMAL, lambda: fade(noise(1.0, 450, 1500, 6), 0.35, 2.5)),
    "skill_arrows": (NORMAL, lambda: volley(lambda i: twang(), 5, 0.085)),
    "skill_beam": (NORMAL, lambda: flutter(fade(tone(0.7, 900, 220, BRASS), 0.03, 2), 40, 0.5)),
    "skill_holy": (NORMAL, lambda: echo(run(bell, (72, 79, 84, 88), 0.02, 1.0))),
    "skill_heal": (SOFTLY, lambda: echo(run(bell, (76, 80, 83, 88), 0.1))),
    "skill_buff": (NORMAL, lambda: echo(shimmer(0.6, 260, 620))),
    "skill_shield": (NORMAL, lambda: mix(ring(0.8, 420), gain(whoosh(0.3, 500, 1500), 0.5))),
}

RESULTS = {
    "level_up": (LOUD, lambda: mix(fanfare((67, 72, 76), (72, 76, 79), 0.1), (0.3, run(bell, (84, 88, 91, 96), 0.07)))),
    "success": (NORMAL, lambda: echo(run(bell, (72, 76, 79, 84), 0.08, 0.7))),
    "great_success": (LOUD, lambda: mix(fanfare((72, 74, 76, 79), (76, 79, 84), 0.09), (0.4, bell(96)))),
    "failure": (NORMAL, lambda: mix(crack(0.15, 1500), run(pluck, (63, 60, 54), 0.16, 0.6))),
    "victory": (LOUD, lambda: fanfare((67, 67, 67, 72, 76, 74), (60, 72, 76, 79), 0.15)),
    "defeat": (NORMAL, lambda: fanfare((67, 65, 63), (48, 55, 60, 63), 0.33)),
    "quest_accept": (NORMAL, lambda: echo(run(pluck, (67, 74, 79), 0.09))),
    "quest_clear": (NORMAL, lambda: fanfare((67, 71), (67, 74, 79), 0.12)),
    "drop": (SOFTLY, lambda: mix(blip(420, 840), (0.05, gain(bell(91, 0.25), 0.6)))),
    "drop_rare": (NORMAL, lambda: echo(run(bell, (84, 88, 91, 95, 100), 0.055))),
    "box_open": (NORMAL, lambda: mix(crack(0.1, 700), thump(0.1, 200), (0.12, run(bell, (79, 84, 91), 0.06)))),
    "hatch": (NORMAL, lambda: mix(volley(lambda i: crack(0.05, 2400, i), 3, 0.13), (0.42, bubbles((700, 900), 0.1)))),
    "anvil": (NORMAL, lambda: mix(ring(0.7, 1050), crack(0.04, 3000))),
}

EFFECTS = INTERFACE | COMBAT | SKILLS | RESULTS
