"""The sound effects. The tuned ones keep to C major's pentatonic scale, so they agree when they overlap."""

import random

import numpy as np

from sound.dsp import clock, fade, glide, hiss, mix, reverb
from sound.instruments import chime, coin, harp, horn, marimba, pad, woodblock
from sound.mastering import effect_file
from sound.notation import hertz, pitches


def run(instrument, notes, step, seconds):
    """The notes one after another, `step` seconds apart; a step of 0 makes a chord."""
    return mix(*((index * step, instrument(pitch, seconds)) for index, pitch in enumerate(pitches(notes))))


def room(*cues):
    return reverb(mix(*cues), 0.6, 0.22)


def flick(seed):
    """The edge of a card snapping free."""
    return fade(hiss(0.07, 1100, 4500, seed) * np.exp(-clock(0.07) / 0.016), 0.004, 0.02)


def slide(seconds, seed):
    """A card sliding over felt."""
    return fade(hiss(seconds, 800, 3400, seed), seconds * 0.45, seconds * 0.55)


def thud(pitch):
    t = clock(0.14)
    return fade(glide(pitch * (1 + 0.6 * np.exp(-t / 0.012))) * np.exp(-t / 0.028), 0.002, 0.04)


def pop(low, high):
    t = clock(0.11)
    return fade(glide(high + (low - high) * np.exp(-t / 0.018)) * np.exp(-t / 0.04), 0.006, 0.04)


def whoosh(seconds, low, high):
    """Air rushing past, rising from one frequency to another."""
    centres = np.geomspace(low, high, 8)
    progress = clock(seconds) / seconds
    air = sum(
        hiss(seconds, centre / 1.2, centre * 1.2, index) * np.exp(-((progress * 7 - index) ** 2) / 2)
        for index, centre in enumerate(centres)
    )
    return fade(air, seconds * 0.35, seconds * 0.6)


def coins(count, seconds):
    chance = random.Random(count)
    tones = pitches("A6 C7 D7 E7 G7")
    starts = [(index + 0.6 * chance.random() * (index > 0)) / count for index in range(count)]
    return mix(*((start * seconds, coin(chance.choice(tones), 0.15) * (1 - 0.6 * start)) for start in starts))


def button_click():
    return mix((0, woodblock(hertz("A5"), 0.06)), (0, 0.4 * woodblock(hertz("A4"), 0.06)))


def card_moved():
    return mix((0, 0.6 * slide(0.09, 1)), (0.06, 0.7 * thud(260)), (0.06, 0.3 * flick(2)))


def card_dealt():
    return mix((0, flick(3)), (0.008, 0.35 * woodblock(420, 0.04)))


def cards_laid_down():
    riffle = ((0.032 * index, (0.3 + 0.06 * index) * flick(10 + index)) for index in range(5))
    return mix(*riffle, (0.16, 1.2 * thud(190)), (0.16, 0.5 * flick(4)))


def row_revealed():
    return mix((0, 0.35 * slide(0.08, 5)), (0.03, pop(hertz("C4"), hertz("G4"))))


def row_won(notes):
    return room((0, run(marimba, notes, 0.07, 0.3)), (0, 0.4 * run(chime, notes, 0.07, 0.35)))


def row_lost():
    return room((0, 0.85 * marimba(hertz("E4"), 0.15)), (0.11, marimba(hertz("C4"), 0.35)))


def seat_done():
    return mix((0, 0.8 * woodblock(hertz("D5"), 0.08)), (0.085, woodblock(hertz("G5"), 0.08)))


def cabin_chime():
    return room((0, run(chime, "E5 C5", 0.2, 0.6)))


def take_off():
    t = clock(0.85)
    engine = fade(glide(hertz("C4") * 2 ** (t / 0.6)), 0.3, 0.5)
    return mix((0, whoosh(0.85, 250, 2600)), (0, 0.3 * engine))


def gold_counted():
    return room((0, coins(9, 0.42)), (0, 0.5 * chime(hertz("C6"), 0.4)))


def gold_offered():
    return room(
        (0, 0.8 * chime(hertz("G5"), 0.15)),
        (0.08, run(chime, "C6 E6", 0.01, 0.55)),
        (0.08, 0.4 * coins(2, 0.1)),
    )


def match_won():
    return room(
        (0, run(marimba, "G4 C5 E5 G5", 0.085, 0.3)),
        (0.36, 0.6 * run(chime, "E5 G5 C6", 0.012, 0.9)),
        (0.36, 0.25 * run(horn, "C4 G4", 0, 0.5)),
    )


def banner():
    return room((0, run(harp, "C4 G4 C5 E5 A5", 0.028, 0.5)), (0.15, 0.7 * run(chime, "D6 G6", 0.09, 0.7)))


def gift_opened():
    return room(
        (0, 2 * pop(180, 620)),
        (0.08, 0.6 * run(harp, "C5 D5 E5 G5 A5 C6 D6 E6", 0.045, 0.3)),
        (0.46, 0.6 * run(chime, "G6 C7 E6", 0.1, 0.7)),
    )


def lucky_match():
    return room((0, 0.25 * whoosh(0.3, 700, 3500)), (0.12, run(chime, "A5 D6 A5 D6 E6", 0.07, 0.35)))


def round_called():
    return room((0, run(horn, "D4 G4", 0, 0.08)), (0.17, run(horn, "E4 G4 C5", 0, 0.45)))


def crown_lands():
    return room((0, thud(220)), (0, 0.7 * run(chime, "C6 D6 E6 G6 A6", 0.045, 0.45)))


def jackpot_swell():
    """The chord under `jackpot_won`: the two always start together."""
    return room((0, 1.5 * thud(130)), (0, 0.7 * run(harp, "C3 G3", 0.03, 0.8)), (0, run(pad, "C4 E4 G4 D5", 0, 1.2)))


def jackpot_won():
    return room(
        (0, 0.7 * run(horn, "G4 C5 E5", 0.13, 0.08)),
        (0.39, 0.5 * run(horn, "C5 E5 G5", 0, 0.7)),
        (0.39, 0.5 * run(chime, "C6 E6 G6 C7", 0.09, 0.8)),
        (0.5, 0.45 * coins(20, 1.2)),
    )


def files():
    # The last column, in dB, holds back what is heard all the time or together with something else.
    for name, sound, trim in [
        ("button_click2", button_click(), -3),
        ("wexo_card_move", card_moved(), -3),
        ("wexo_deal_card", card_dealt(), -4),
        ("wexo_drop_card", cards_laid_down(), -1),
        ("wexo_open_tier", row_revealed(), -2),
        ("wexo_higher_point_1_comp", row_won("C5 E5"), 0),
        ("wexo_higher_point_2_comp", row_won("E5 G5"), 0),
        ("wexo_higher_point_3_comp", row_won("E5 G5 C6"), 0),
        ("wexo_lower_point_comp", row_lost(), 0),
        ("wexo_turn", seat_done(), -2),
        ("wexo_user_join_room", cabin_chime(), -2),
        ("wexo_take_off", take_off(), -1),
        ("wexo_score_box", gold_counted(), 0),
        ("wexo_score", gold_offered(), 0),
        ("win_comp", match_won(), 0),
        ("wexo_complete", banner(), 0),
        ("special_hand", gift_opened(), 0),
        ("wexo_fight", lucky_match(), 0),
        ("wexo_ready", round_called(), 0),
        ("straight", crown_lands(), 0),
        ("flush", jackpot_swell(), -2),
        ("jackpot", jackpot_won(), 0),
    ]:
        yield effect_file(name, sound, trim)
