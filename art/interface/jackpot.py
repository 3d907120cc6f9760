"""The jackpot's marquee with its running lights, and the crowns of a winning streak."""

from toolkit.palette import WHITE
from toolkit.svg import circle, clip, ellipse, group, linear, path, place, radial, rect, shadow, stroke

from interface.controls import bead
from interface.effects import rays
from interface.panels import border
from interface.style import BLUE, BROWN, GOLD, GREEN, POLISHED_GOLD, PURPLE, RED, common_frame, halo, outlined, sparkle
from interface.treasure import EDGE

WIDTH, HEIGHT = 224, 136
_CROWN = "M16 62L7 24L28 40L48 12L68 40L89 24L80 62Z"
_POINTS = ((7, 22), (48, 10), (89, 22))


def crown(x, y, width):
    """Centred on (x, y)."""
    facets = path("M48 12L68 40L62 62H48ZM89 24L80 62H70L68 40ZM7 24L28 40L26 62H22Z", fill="#c9740a", opacity=0.3)
    drawing = [path("M17 40C20 14 76 14 79 40L74 60H22Z", fill=RED.face, **outlined(RED.deep, 1.5)),
               path(_CROWN, fill=linear(GOLD.light, GOLD.top, GOLD.bottom), **outlined(EDGE, 2)), facets,
               [circle(*point, 5.2, fill=GOLD.face, **outlined(EDGE, 1.6)) for point in _POINTS],
               rect(13, 58, 70, 13, 5, fill=POLISHED_GOLD, **outlined(EDGE, 1.8)),
               path("M48 35L56 45L48 55L40 45Z", fill=RED.face, **outlined(RED.deep, 1)), sparkle(46, 42, 3.5),
               bead(28, 64, 3.8, BLUE), bead(48, 64, 3.8, GREEN), bead(68, 64, 3.8, BLUE)]
    return place(x, y, place(-48, -38, drawing), scale=width / 100)


def _empty_crown(x, y, width):
    shape = [path(_CROWN), [circle(*point, 5.2) for point in _POINTS], rect(13, 58, 70, 13, 5)]
    drawing = [group(shape, **outlined("#a583d1", 3)), group(shape, fill="#24104a"),
               stroke("M17 58H79", "#a583d1", 2.5)]
    return place(x, y, place(-48, -38, drawing), scale=width / 100)


def _bulb_places():
    """Clockwise around the rim, an even number of them so that the lights alternate all the way."""
    across = [22 + i * (WIDTH - 44) / 9 for i in range(10)]
    down = [22 + i * (HEIGHT - 44) / 4 for i in range(5)]
    return ([(x, 8) for x in across] + [(WIDTH - 8, y) for y in down] + [(x, HEIGHT - 8) for x in reversed(across)]
            + [(8, y) for y in reversed(down)])


def _bulb(x, y, lit):
    if lit:
        return [halo(x, y, 8, "#fff6c0"), circle(x, y, 3.3, fill=radial(WHITE, WHITE, "#ffe98a"))]
    return [circle(x, y, 3.2, fill="#5e2a10"), circle(x, y - 0.3, 2.4, fill=linear("#f0b860", "#b06a1e"))]


def _marquee(lit_parity):
    face = rect(14, 14, WIDTH - 28, HEIGHT - 28, 10)
    return [rect(0, 0, WIDTH, HEIGHT, 22, fill=BROWN), rect(1, 1, WIDTH - 2, HEIGHT - 2, 21, fill=POLISHED_GOLD),
            rect(3, 3, WIDTH - 6, HEIGHT - 6, 19, fill=linear("#c42a3a", "#85142a")),
            group(face, fill=radial("#6a2cb0", PURPLE.deep, centre=(0.5, 0.3), radius=0.8)),
            group(rays(WIDTH / 2, 40, 150, 18, WHITE, 0.13), clip_path=clip(face)),
            border(WIDTH, HEIGHT, 23, POLISHED_GOLD, 1.8, inset=12.8),
            [_bulb(x, y, index % 2 == lit_parity) for index, (x, y) in enumerate(_bulb_places())]]


def _round_band():
    def fading(colour, opacity):
        return linear((0, colour, 0), (0.22, colour, opacity), (0.78, colour, opacity), (1, colour, 0), end=(1, 0))

    glow = radial((0, PURPLE.top, 0.7), (1, PURPLE.top, 0))
    return [rect(0, 6, 480, 84, fill=fading(PURPLE.bottom, 0.96)), ellipse(240, 48, 200, 40, fill=glow),
            [rect(0, y, 480, 3, fill=fading(GOLD.top, 1)) for y in (5, 88)], sparkle(130, 7, 7), sparkle(356, 89, 7)]


def frames():
    for name, lit_parity in (("jackpot_bg", None), ("jackpot_bg1", 0), ("jackpot_bg2", 1)):
        yield common_frame(name, WIDTH, HEIGHT, _marquee(lit_parity))
    yield common_frame("round_banner", 480, 96, _round_band())
    yield common_frame("crown", 48, 40, crown(24, 20, 46))
    yield common_frame("crown_empty", 48, 40, _empty_crown(24, 20, 46))
    yield common_frame("crown_large", 120, 100, group(crown(60, 48, 112), filter=shadow(2, 1.6, 0.4)))
