"""The rim of each table."""

from illustrations.pen import GILT, box, circle, path, sparkle
from illustrations.tables.outline import RIM, along, band
from toolkit.palette import darker, lighter, mix
from toolkit.svg import group, linear, stroke

MIDDLE = RIM / 2
BRASS = linear("#ffe9a0", "#d9982a", "#fff0b8", "#b97a18", "#f5c75a", end=(1, 1))


def _rounded(dark, light):
    """A bolster: nested bands from the dark edges up to the lit crest."""
    steps = 8
    return group(
        band(MIDDLE - i * 0.25, mix(dark, light, (i / (steps - 1)) ** 0.8), RIM * (1 - i / steps)) for i in range(steps)
    )


def _edged(paint, width=3):
    return band(1, paint, width) + band(RIM, paint, width)


def _gem(colour, size):
    facets = (
        path("M0-1L1 0L0 1L-1 0Z", darker(colour, 0.25))
        + path("M0-1L1 0H-1Z", colour)
        + path("M0-1L0 0H-1Z", lighter(colour, 0.55))
    )
    return group(facets, transform=f"scale({size * 1.3:g} {size:g})")


def walnut():
    grain = [
        band(inset, "#2e170a", 0.8, opacity=0.3, stroke_dasharray=dashes)
        for inset, dashes in ((7, "190 40 60 25"), (12, "80 50 240 30"), (18, "300 70 40 20"), (23, "120 35"))
    ]
    return group(_rounded("#3d2010", "#8a5630"), grain, band(RIM, "#d9a23f", 2.5))


def rope():
    strand = path("M-9 8C-3 8-3-8 5-8H9C3-8 3 8-5 8Z", linear("#f5e2b3", "#b08c50"), stroke="#6f5226", stroke_width=0.8)
    return group(
        _rounded("#4a2a12", "#a86c34"), band(MIDDLE, "#4a3014", 15), along(MIDDLE, 330, strand), _edged(BRASS, 2.5)
    )


def bamboo():
    joint = box(-3, -15.5, 6, 31, "#d9d27a", 3) + stroke("M0-15V15", "#55531c", 1.6)
    lashing = group(
        box(x, -16.5, 4.4, 33, "#6b3a1c", 2, stroke="#351a0a", stroke_width=0.7) for x in (-9, -4.5, 0, 4.5)
    )
    return group(
        _rounded("#5e5d1e", "#cfc465"), band(10, "#f5efb0", 1.2, opacity=0.5), along(MIDDLE, 30, joint, lashing, joint)
    )


def marble():
    petal = path("M0-8Q6 0 0 8Q-6 0 0-8ZM0 8Q-11 6-12-3Q-4-1 0 8ZM0 8Q11 6 12-3Q4-1 0 8Z", "#e0709a")
    return group(
        _rounded("#93a3ab", "#fbf8f2"), along(MIDDLE, 64, petal, circle(0, 0, 2.6, "#3aa392")), _edged("#d9b46a", 2)
    )


def lacquer():
    key = stroke("M-13 7V-7H8V3H-3V-2H2M-13 7H13", "#e9b34a", 1.7, stroke_linejoin="miter", stroke_linecap="square")
    return group(_rounded("#0d0709", "#35181c"), along(MIDDLE, 98, key), _edged(BRASS))


def mosaic():
    def tile(colour, eye):
        return path("M0-12L12 0L0 12L-12 0Z", colour) + sparkle(0, 0, 8, eye)

    return group(
        _rounded("#b39662", "#f7e8c4"),
        along(MIDDLE, 104, tile("#1b4f9e", "#ffe9b0"), tile("#17a2a6", "#ffffff")),
        _edged(BRASS, 4),
    )


def _tube(inset, colour):
    halo = [band(inset, colour, width, opacity=0.06) for width in (40, 32, 25, 19, 14, 10)]
    return group(halo, band(inset, colour, 5), band(inset, lighter(colour, 0.8), 2))


def neon():
    return group(
        _rounded("#080716", "#221d45"),
        _tube(1, "#ff3fb4"),
        _tube(RIM, "#2fe0ff"),
        along(MIDDLE, 120, box(-5, -1.5, 10, 3, "#b79bff", 1.5), circle(0, 0, 1.5, "#6f5bd0")),
    )


def silver():
    setting = path("M0-13L18 0L0 13L-18 0Z", "#f2f7ff", stroke="#55648a", stroke_width=1) + _gem("#3d8bff", 10)
    bead, glint = circle(0, 0, 2, "#4a5a85"), sparkle(0, 0, 8, "#4a5a85")
    return group(_rounded("#4c5a7d", "#e8f0fc"), along(MIDDLE, 112, setting, bead, glint, bead), _edged("#dfeaff", 2))


def jewelled():
    def setting(colour):
        return circle(0, 0, 16, GILT, stroke="#7d4a08", stroke_width=1.2) + _gem(colour, 10.5)

    scroll = stroke("M-13 2C-13-8-2-8 0 0S13 8 13-2C13-6 7-6 7-2M-13 2C-13 6-7 6-7 2", "#8a530a", 1.7)
    bead = circle(0, 0, 3, "#fff0b8", stroke="#94600e", stroke_width=0.8)
    return group(
        band(-3, "#6b3f06", 8),
        _rounded("#94590a", "#ffdf7d"),
        along(-3, 330, bead),
        band(RIM, "#fff0b8", 2.5),
        along(MIDDLE, 80, setting("#f02846"), *[scroll] * 3, setting("#19c48a"), *[scroll] * 3),
    )
