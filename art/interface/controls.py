"""Sliders, bars, check boxes, stars, badges and the avatar's frame."""

from toolkit.palette import CREAM, WHITE
from toolkit.svg import circle, ellipse, linear, path, place, polar, rect, star, without

from interface.glyphs import glyph
from interface.panels import border, well
from interface.style import (BROWN, GOLD, GREEN, GREY, LIFT, NAVY, POLISHED_GOLD, RED, SILVER, common_frame, outlined,
                             sheen)


def bead(x, y, radius, tone, rim=None):
    return [circle(x, y, radius, fill=rim or tone.rim, filter=LIFT), circle(x, y, radius * 0.86, fill=tone.face),
            ellipse(x, y - radius * 0.38, radius * 0.6, radius * 0.4, fill=sheen(0.35))]


def badge(x, y, radius, tone, symbol):
    return [bead(x, y, radius, tone, WHITE), glyph(symbol, x, y, radius * 1.25, WHITE)]


def faceted_star(x, y, radius, tone=GOLD):
    inner = radius * 0.52
    facets = (path("M{} {}L{} {}L{} {}Z".format(x, y, *polar(x, y, radius, turn), *polar(x, y, inner, turn + 36)),
                   fill="#ee8a08", opacity=0.4) for turn in range(0, 360, 72))
    return [star(x, y, radius, inner, fill=tone.deep, **outlined(tone.deep, radius * 0.13)),
            star(x, y, radius, inner, fill=linear(tone.light, tone.top, tone.bottom),
                 **outlined(tone.top, radius * 0.06)), facets]


def _bar(name, height, track, tone):
    """A track and its fill, of one size so that they lie exactly over each other."""
    radius, margins = height / 2, (height / 2, height / 2 - 1) * 2
    yield common_frame(f"{name}_track", 64, height, well(64, height, radius, track, 1), stretch=margins)
    yield common_frame(f"{name}_fill", 64, height, rect(1.5, 1.5, 61, height - 3, radius - 1.5, fill=tone.face),
                       rect(4, 2.5, 56, radius - 2.5, radius / 3, fill=sheen(0.55)), stretch=margins)


def _sliders():
    yield from _bar("slider", 18, "#0f2038", GOLD)
    yield from _bar("level", 14, "#16392f", GREEN)
    yield common_frame("slider_thumb", 60, 60, bead(30, 29, 26, NAVY, POLISHED_GOLD), glyph("plane", 30, 29, 32, CREAM))
    yield common_frame("slider_point", 24, 24, circle(12, 12, 10, fill=NAVY.deep), bead(12, 12, 7.5, SILVER))
    yield common_frame("slider_point_locked", 36, 36, bead(18, 17, 15, GREY), glyph("lock", 18, 16.5, 19, WHITE))
    bubble = "M15 2H89Q102 2 102 15V31Q102 44 89 44H61L52 53L43 44H15Q2 44 2 31V15Q2 2 15 2Z"
    yield common_frame("slider_bubble", 104, 58, path(bubble, fill=GOLD.face, filter=LIFT, **outlined(GOLD.deep, 1.2)),
                       rect(5, 4, 94, 19, 10, fill=sheen(0.5)))


def _switch(tone, knob_x, mark):
    return [place(2, 4, well(84, 40, 20, tone.bottom, 1, 0.45)), mark, bead(knob_x, 23.5, 19, SILVER, WHITE)]


def _choices():
    empty = [place(4, 4, well(40, 40, 10, opacity=0.8), border(40, 40, 10, NAVY.light, 2, 0.75))]
    yield common_frame("checkbox_off", 48, 48, empty)
    yield common_frame("checkbox_on", 48, 48, rect(4, 4, 40, 40, 10, fill=GREEN.face, filter=LIFT),
                       place(4, 4, border(40, 40, 10, GREEN.rim, 2)), glyph("check", 24, 24, 33, WHITE, filter=LIFT))
    socket = place(4, 4, well(40, 40, 20, opacity=0.8), border(40, 40, 20, NAVY.light, 2, 0.75))
    yield common_frame("radio_off", 48, 48, socket)
    yield common_frame("radio_on", 48, 48, socket, circle(24, 24, 19, fill="none", stroke=GOLD.face, stroke_width=2.4),
                       bead(24, 24, 12, GOLD))
    yield common_frame("switch_off", 88, 48, _switch(GREY, 23, glyph("close", 63, 24, 20, GREY.light)))
    yield common_frame("switch_on", 88, 48, _switch(GREEN, 65, glyph("check", 26, 24, 23, WHITE)))
    yield common_frame("text_field", 64, 56, well(64, 56, 12, "#fffaf0", 1, 0.3), border(64, 56, 12, GOLD.bottom, 2),
                       stretch=16)
    yield common_frame("page_dot", 16, 16, circle(8, 8, 6, fill=WHITE))


def _marks():
    yield common_frame("star_empty", 72, 72, star(36, 38.5, 31, 16, fill="#0e1e35", **outlined("#5479a6", 2.4)))
    # The rating prompt rests its lit stars at a scale of 1.37.
    yield common_frame("star_fill", 53, 53, place(0, 0, faceted_star(36, 38.5, 31), scale=53 / 72))
    yield common_frame("badge_notify", 36, 36, badge(18, 17, 15.5, RED, "alert"))
    yield common_frame("badge_tick", 44, 44, badge(22, 21, 19, GREEN, "check"))
    yield common_frame("badge_new", 48, 48, star(24, 23, 21, 17, 12, fill=RED.face, filter=LIFT,
                                                 **outlined(WHITE, 1.2)),
                       glyph("star", 24, 22.5, 24, "#ffe58a"))
    yield common_frame("step_arrow", 32, 40, path("M8 7L25 19L8 31Z", fill=GOLD.face, filter=LIFT,
                                                  **outlined(GOLD.bottom, 2)))


def _avatar():
    # The picture shows where the mask is fully transparent.
    yield common_frame("avatar_alpha", 128, 128, rect(0, 0, 128, 128, fill=WHITE, mask=without(circle(64, 64, 64))))
    for name, paint, edge in (("avatar_ring", POLISHED_GOLD, BROWN), ("avatar_ring_silver", SILVER.face, SILVER.deep)):
        yield common_frame(name, 112, 112, circle(56, 56, 51.5, fill="none", stroke=edge, stroke_width=8),
                           circle(56, 56, 51.5, fill="none", stroke=paint, stroke_width=5.6),
                           circle(56, 56, 52.8, fill="none", stroke=sheen(0.7), stroke_width=1))


def frames():
    yield from _sliders()
    yield from _choices()
    yield from _marks()
    yield from _avatar()
