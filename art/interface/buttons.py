"""Glossy buttons that sink onto their base when pressed."""

from dataclasses import astuple

from toolkit.palette import BLACK, CREAM, WHITE, mix
from toolkit.svg import blur, circle, ellipse, rect, shadow

from interface.glyphs import glyph
from interface.style import BROWN, GOLD, GREEN, GREY, NAVY, RED, Tone, common_frame, sheen

TONES = {"green": GREEN, "gold": GOLD, "navy": NAVY, "red": RED}

#: Round buttons that come with their symbol: its glyph and the button's tone.
SYMBOL_BUTTONS = {
    "close": ("close", RED),
    "clear": ("close", NAVY),
    "back": ("back", NAVY),
    "next": ("next", NAVY),
    "leaving": ("exit", RED),
    "help": ("help", NAVY),
    "info": ("info", NAVY),
    "settings": ("settings", NAVY),
    "mail": ("mail", NAVY),
    "leaderboard": ("trophy", NAVY),
    "rating": ("star", NAVY),
}

#: How far a pressed face sinks.
TRAVEL = 2.5


def _shaded(tone):
    return Tone(*(mix(colour, tone.deep, 0.3) for colour in astuple(tone)))


def _slab(tone, pressed=False):
    tone, top = (_shaded(tone), 1 + TRAVEL) if pressed else (tone, 1)
    return [
        rect(2.5, 8, 155, 54, 16, fill=BLACK, opacity=0.4, filter=blur(0.8)),
        rect(1, top - 1, 158, 62.5 - top, 17, fill=tone.deep),
        rect(2, top, 156, 56, 16, fill=tone.rim),
        rect(3.5, top + 1.5, 153, 53, 14.5, fill=tone.face),
        rect(6, top + 3.5, 148, 24, 12, fill=sheen(0.1 if pressed else 0.3)),
    ]


def _disc(tone, symbol, pressed=False):
    ink = {GOLD: BROWN, NAVY: CREAM}.get(tone, WHITE)
    tone, y = (_shaded(tone), 30 + TRAVEL) if pressed else (tone, 30)
    return [
        circle(32, 33.5, 28.5, fill=BLACK, opacity=0.4, filter=blur(0.8)),
        circle(32, 32.5, 29.5, fill=tone.deep),
        circle(32, y, 29.5, fill=tone.deep),
        circle(32, y, 28.5, fill=tone.rim),
        circle(32, y, 26.7, fill=tone.face),
        ellipse(32, y - 12, 19, 12.5, fill=sheen(0.08 if pressed else 0.24)),
        glyph(symbol, 32, y, 37, ink, filter=None if ink == BROWN else shadow(1.2, 0.5, 0.5, tone.deep)),
    ]


def _stretchable(name, tone, pressed=False):
    return common_frame(name, 160, 64, _slab(tone, pressed), stretch=(22, 20, 22, 22))


def frames():
    for name, tone in TONES.items():
        yield _stretchable(f"button_{name}", tone)
        yield _stretchable(f"button_{name}_pressed", tone, pressed=True)
    yield _stretchable("button_disabled", GREY)

    for name, (symbol, tone) in SYMBOL_BUTTONS.items():
        yield common_frame(f"round_{name}", 64, 64, _disc(tone, symbol))
        yield common_frame(f"round_{name}_pressed", 64, 64, _disc(tone, symbol, pressed=True))
    # It marks a picture that can be changed, and is never pressed itself.
    yield common_frame("round_edit", 64, 64, _disc(GOLD, "edit"))

    # The list of other games picks its status buttons by number.
    for number, tone in ((2, GOLD), (3, GREEN)):
        yield _stretchable(f"button_{number}", tone)
        yield _stretchable(f"button_{number}_click", tone, pressed=True)
    yield _stretchable("button_4", GREY)
