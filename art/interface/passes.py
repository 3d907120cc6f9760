"""Boarding passes: the lobby's city panels and the ticket board."""

import random

from toolkit import palette
from toolkit.svg import circle, clip, group, linear, place, rect, stroke, without

from interface.glyphs import glyph
from interface.panels import border
from interface.style import NAVY, PAPER, PAPER_LINE, lobby_frame

RADIUS = 18
NOTCH = 10
BAND = 64
GILDED_PAPER = linear("#fff8dc", "#ffe09a")


def _perforation(length):
    return [circle(x, 0, 1.5, fill=PAPER_LINE) for x in range(4, length, 8)]


def _city_pass(paper):
    """220 by 360: a window for the city, a line for its name, and a stub for the button."""
    tear = 282
    sheet = group(rect(0, 0, 220, 360, RADIUS, fill=paper), rect(0, tear, 220, 78, fill=PAPER_LINE, opacity=0.16),
                  border(220, 360, RADIUS, palette.WHITE, 1.2, 0.8), clip_path=clip(rect(0, 0, 220, 360, RADIUS)))
    return [group(sheet, mask=without(circle(0, tear, NOTCH), circle(220, tear, NOTCH))),
            place(14, tear, _perforation(192))]


def _ticket_half(paper):
    """The half left of the tear: a navy band on top, round corners outside, notched ones at the tear."""
    outline = rect(0, 0, 120 + RADIUS, 160, RADIUS)
    sheet = group(rect(0, 0, 120, 160, fill=paper), rect(0, 0, 120, BAND, fill=NAVY.face),
                  rect(0, BAND - 3, 120, 3, fill=palette.GOLD), rect(0, 150, 120, 10, fill=NAVY.bottom),
                  border(120 + 2 * RADIUS, 160, RADIUS, palette.WHITE, 1.2, 0.35), clip_path=clip(outline))
    return group(sheet, mask=without(circle(120, 0, NOTCH + 4), circle(120, 160, NOTCH + 4)))


def _barcode(width, height):
    chance, x = random.Random(13), 0
    while x < width - 4:
        bar = chance.choice((1, 1, 1.5, 2, 3.5))
        yield rect(x, 0, bar, height, fill=palette.INK)
        x += bar + chance.choice((1, 1.5, 2.5))


def _route():
    ends = [circle(x, 16, 4.5, fill="none", stroke=palette.WHITE, stroke_width=2.5) for x in (7, 193)]
    return [ends, stroke("M19 16H78M122 16H181", palette.WHITE, 2.5, stroke_dasharray="1 7.2"),
            glyph("plane", 100, 16, 32, palette.WHITE)]


def _stamp():
    ink = palette.WHITE
    rings = group(circle(0, 0, 45, stroke_width=3), circle(0, 0, 28, stroke_width=1.5), fill="none", stroke=ink)
    stars = [place(0, 0, glyph("star", 0, -36, 9, ink), rotate=turn) for turn in range(0, 360, 30)]
    return place(48, 48, rings, stars, glyph("plane", 0, 0, 40, ink), rotate=-25)


def frames():
    yield lobby_frame("city_pass", 220, 360, _city_pass(PAPER))
    yield lobby_frame("city_pass_gold", 220, 360, _city_pass(GILDED_PAPER))
    yield lobby_frame("ticket_body", 120, 160, _ticket_half(PAPER), stretch=(24, BAND + 2, 24, 24))
    yield lobby_frame("ticket_stub", 120, 160, place(120, 0, _ticket_half(linear("#f9efd6", "#eedcb4")), flip=True),
                      stretch=(24, BAND + 2, 24, 24))
    yield lobby_frame("perforation_vertical", 6, 360, place(3, 0, _perforation(360), rotate=90))
    yield lobby_frame("barcode", 160, 40, _barcode(160, 40))
    yield lobby_frame("route", 200, 32, _route())
    yield lobby_frame("stamp", 96, 96, _stamp())
