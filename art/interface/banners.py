"""The banners of a match's results. They serve both languages, so they speak in cards and numerals."""

import math

from toolkit import palette
from toolkit.palette import INK, WHITE
from toolkit.svg import circle, ellipse, group, linear, path, place, radial, rect, shadow, star, stroke, text

from interface.controls import badge, faceted_star
from interface.effects import rays
from interface.glyphs import glyph, suit
from interface.jackpot import crown
from interface.panels import ribbon
from interface.style import (BLUE, BROWN, GOLD, GREEN, LIFT, PAPER, POLISHED_GOLD, PURPLE, RED, SILVER, halo, lettering,
                             outlined, sheen, sparkle, table_frame)
from interface.treasure import EDGE

RAISED = shadow(3, 2.5, 0.5)
RESTING = shadow(2, 1.6, 0.5)
RED_SUITS = ("heart", "diamond")


def _wing(tone):
    """A right wing that grows from the origin."""
    feathers = ((18, 64), (2, 80), (-14, 96), (-30, 108))
    paint = linear(tone.bottom, tone.top, tone.light, end=(1, 0))
    return [place(0, 0, path(f"M0-7Q{length * 0.6:g}-12 {length}-14Q{length - 4} 9 {length * 0.5:g} 10L0 7Z",
                             fill=paint, **outlined(tone.deep, 1.4)), rotate=turn)
            for turn, length in feathers]


def _wings(x, y, gap, tone, scale=1):
    return [place(x + gap, y, _wing(tone), scale=scale), place(x - gap, y, _wing(tone), scale=scale, flip=True)]


def _won_all_rows():
    stars = [place(x, y, faceted_star(0, 0, radius), rotate=turn)
             for x, y, radius, turn in ((96, 68, 27, -18), (204, 68, 27, 18), (150, 52, 37, 0))]
    return [halo(150, 90, 90, "#ffd76a", 0.8),
            group(_wings(150, 100, 48, GOLD, 0.95), stars, place(30, 92, ribbon(240, GREEN)), filter=RAISED),
            lettering("3 : 0", 150, 138, 50, edge=GREEN.deep), sparkle(52, 28, 9), sparkle(250, 24, 7)]


def _lost_all_rows():
    puffs = [circle(92, 80, 28), circle(126, 54, 34), circle(172, 52, 30), circle(208, 78, 29), rect(92, 60, 116, 48)]
    cloud = [group(puffs, **outlined("#232b38", 2)),
             group(puffs, fill=linear("#a7b3c4", "#566275", start=(0, 20), end=(0, 105), absolute=True))]
    crosses = [badge(x, 70, 18, RED, "close") for x in (108, 150, 192)]
    return [group(cloud, crosses, place(30, 92, ribbon(240, RED)), filter=RAISED),
            lettering("0 : 3", 150, 138, 50, SILVER, RED.deep)]


def _sweep():
    return [halo(160, 100, 100, "#ffd76a", 0.9), rays(160, 100, 100, 16, "#fff0b0"),
            group(_wings(160, 112, 44, GOLD, 1.08), crown(160, 66, 138), place(40, 112, ribbon(240, PURPLE)),
                  filter=RAISED),
            lettering("×2", 160, 159, 56, edge=PURPLE.deep), [faceted_star(x, 143, 12) for x in (102, 218)],
            sparkle(62, 26, 10), sparkle(262, 22, 8)]


def _card(x, y, rank, suit_name, turn=0):
    """A small card whose left half tells what it is, so that it reads in a fan."""
    colour = palette.CARD_RED if suit_name in RED_SUITS else INK
    return place(x, y, rect(-23, -32, 46, 64, 6, fill=PAPER, filter=LIFT, **outlined("#7d6230", 0.8)),
                 text(rank, -8.5, -8, 25, fill=colour), suit(suit_name, -8.5, 7, 18, colour), rotate=turn)


def _fan(hand):
    middle = (len(hand) - 1) / 2
    return [_card(33 * (i - middle), 1.5 * (i - middle) ** 2 - 2, *card, turn=5 * (i - middle))
            for i, card in enumerate(hand)]


def _plaque(tone):
    """Dark and rimmed, which sets its sample cards apart from the real ones that it lies on."""
    outline = "M62 8H318L344 48L318 88H62L36 48Z"
    return [path(outline, fill=BROWN, **outlined(BROWN, 5)),
            path(outline, fill=linear(tone.bottom, tone.deep), stroke=POLISHED_GOLD, stroke_width=6,
                 stroke_linejoin="round"),
            path("M64 12H316L337 45H43Z", fill=sheen(0.2))]


def _counted(count, tone, cards):
    """So many of these: a numeral on a seal, then a sample. A times sign would read as the payout."""
    seal = [star(98, 48, 44, 39, 18, fill=POLISHED_GOLD, filter=LIFT, **outlined(BROWN, 1.6)),
            circle(98, 48, 33, fill=radial(tone.bottom, tone.deep, radius=0.7), **outlined(GOLD.light, 1.4))]
    return [group(_wings(190, 56, 126, GOLD, 0.6), _plaque(tone), filter=RESTING), seal,
            lettering(str(count), 98, 66, 56, edge=tone.deep), place(230, 47, cards, scale=0.86),
            sparkle(130, 14, 9)]


def _six_pairs():
    pairs = [place(x, 0, _card(-14, 0, rank, first, -6), _card(16, 0, rank, second, 6))
             for x, rank, first, second in ((-46, "K", "spade", "heart"), (44, "9", "club", "diamond"))]
    return _counted(6, GREEN, pairs)


def _three_straights():
    return _counted(3, BLUE, _fan(list(zip("56789", ("club", "heart", "spade", "diamond", "club")))))


def _three_flushes():
    return _counted(3, PURPLE, _fan([(rank, "heart") for rank in "369JA"]))


def _dragon_head():
    """Facing left, with the neck at the origin."""
    scales = linear(GOLD.light, GOLD.top, GOLD.bottom)
    mane = "M-8-20L16-26L8-14L28-12L12-3L26 7L8 9L16 22L-10 16Z"
    horn = "M-16-18Q-8-34 14-40Q4-32 2-27L12-29Q0-22-6-14Z"
    skull = ("M6-6Q2-22-16-22Q-26-22-30-14L-44-12Q-46-19-52-17Q-59-14-56-5Q-55-1-48-1L-26 1Q-21 4-27 8L-46 12"
             "Q-48 18-40 19L-14 19Q8 16 6-6Z")
    return [path(mane, fill=GREEN.face, **outlined(GREEN.deep, 1.2)),
            path(horn, fill=palette.CREAM, **outlined(EDGE, 1.2)),
            path("M-34 19L-32 29L-25 21L-20 28L-14 18Z", fill=GREEN.top, **outlined(GREEN.deep, 1)),
            path("M-48-2L-20 0V10L-44 13Z", fill=RED.deep), path(skull, fill=scales, **outlined(EDGE, 1.5)),
            path("M-50 0L-47 7L-44 0ZM-39 1L-37 6L-34 1ZM-43 11L-41 6L-38 10Z", fill=WHITE),
            ellipse(-21, -11, 5.2, 4, fill=WHITE, **outlined(EDGE, 0.7)), circle(-22.5, -11, 2.6, fill=INK),
            stroke("M-29-14L-14-18", EDGE, 2.4), circle(-51, -11, 1.6, fill=EDGE),
            stroke("M-44-6Q-30-2-22 6T-2 10", palette.CREAM, 1.5)]


def _dragon_body():
    """A wave from the neck at the left, tapering to a tuft at the right."""
    def spine(along):
        return 84 + 268 * along, 50 + 28 * math.sin(along * 3.6 * math.pi - 0.35)

    def section(along, *parts):
        (x, y), (next_x, next_y) = spine(along), spine(along + 0.001)
        heading = math.degrees(math.atan2(next_y - y, next_x - x))
        return place(x, y, parts, scale=1.15 - 0.7 * along ** 2, rotate=heading)

    spike = path("M-7-7Q-2-16 7-19Q4-12 7-7Z", fill=GREEN.face, **outlined(GREEN.deep, 1))
    tuft = path("M-4 0Q10-26 42-14Q30-10 28-5L44 0L28 5Q30 10 38 16Q10 24-4 0Z", fill=GREEN.face,
                **outlined(GREEN.deep, 2))
    fine, coarse = [i / 240 for i in range(241)], [i / 30 for i in range(30)]
    return [[section(along, spike) for along in coarse], section(1, tuft),
            [section(along, circle(0, 0, 11.5, fill=EDGE)) for along in fine],
            [section(along, circle(0, 0, 10, fill="#ffbe2e")) for along in fine],
            [section(along, circle(0, 6, 3.8, fill=GOLD.light)) for along in fine],
            [section(i / 56, stroke("M-1-7Q4-3-1 1", "#cf7708", 1.3)) for i in range(56)]]


def _dragon_straight():
    return [group(_plaque(RED), filter=RESTING),
            group(_dragon_body(), place(88, 49, _dragon_head(), scale=1.2), filter=LIFT),
            place(227, 48, _card(-74, 0, "2", "diamond", -7), _card(74, 0, "A", "spade", 7), scale=0.88),
            sparkle(22, 18, 8), glyph("arrow", 212, 66, 30, WHITE, filter=LIFT)]


def frames():
    yield table_frame("thang3", 300, 180, _won_all_rows())
    yield table_frame("thua3", 300, 180, _lost_all_rows())
    yield table_frame("thangtrang", 320, 200, _sweep())
    yield table_frame("6doi", 380, 104, _six_pairs())
    yield table_frame("3sanh", 380, 104, _three_straights())
    yield table_frame("3thung", 380, 104, _three_flushes())
    yield table_frame("sanhrong", 380, 104, _dragon_straight())
