"""The festive decoration: strings of lights, lanterns and a branch in blossom."""

import random

from illustrations.pen import GILT, blossom, box, circle, ellipse, glow, path
from toolkit.assets import ICON_SHEET, Frame
from toolkit.palette import darker, lighter
from toolkit.svg import document, group, place, radial, stroke

SWAG = 190
SWAGS = 2
COLOURS = ("#f0483c", "#ffc23d", "#3fc48a", "#4aa8f0")


def lantern(colour, cord):
    """A paper lantern about the origin, under a cord of that length."""
    return group(
        stroke(f"M0 {-30 - cord}V-30", "#c9923a", 1.5),
        stroke("M-3 36V62M0 36V66M3 36V62", "#f0b040", 1.6),
        ellipse(0, 0, 38, 31, radial("#ffe9a0", colour, darker(colour, 0.2), radius=0.6)),
        [
            ellipse(0, 0, width, 31, "none", stroke=darker(colour, 0.35), stroke_width=1, opacity=0.6)
            for width in (10, 26)
        ],
        box(-14, -36, 28, 8, GILT, 2),
        box(-14, 28, 28, 8, GILT, 2),
    )


def _on_string(slots, ornament):
    """`ornament(slot)` at these sixteenths of each swag, hanging square to the string."""
    shares = [(slot, slot / 16) for slot in slots]
    return [
        place(SWAG * (swag + t), 3 + 72 * t * (1 - t), ornament(slot), rotate=20 * (1 - 2 * t))
        for swag in range(SWAGS)
        for slot, t in shares
    ]


def garland():
    def flag(slot):
        return path("M-12 0H12L0 27Z", COLOURS[slot // 4]) + blossom(0, 8.5, 4.5, "#fff6dc")

    string = stroke("M0 3" + f"q{SWAG / 2} 36 {SWAG} 0" * SWAGS, "#d9a23f", 1.8)
    return group(
        _on_string((2, 6, 10, 14), flag),
        _on_string((4, 8, 12), lambda _: box(-2, 0, 4, 5, "#8a6a2a") + circle(0, 8, 4, "#e9c56a")),
        string,
    )


def garland_lights():
    return group(_on_string((4, 8, 12), lambda _: glow(0, 8, 19, "#ffd76a", 1) + circle(0, 8, 4.2, "#fffbe2")))


def branch():
    chance = random.Random(3)
    twigs = stroke("M0 14Q50 16 84 40T176 58", "#5a3420", 6) + stroke(
        "M46 21Q62 60 48 98M96 47Q116 72 128 96M104 51Q130 24 160 22M16 15Q24 40 14 66", "#5a3420", 3
    )
    spots = (
        (22, 18),
        (46, 26),
        (56, 56),
        (50, 92),
        (16, 60),
        (80, 36),
        (104, 52),
        (118, 78),
        (130, 98),
        (128, 32),
        (158, 22),
        (146, 60),
        (176, 58),
    )
    buds = [circle(x + chance.uniform(-17, 17), y + chance.uniform(9, 15), 3, "#f0709a") for x, y in spots]
    flowers = [
        blossom(x, y, chance.uniform(9, 14), lighter("#ff8fb4", chance.uniform(0, 0.55)), turn=chance.randrange(72))
        for x, y in spots
    ]
    return group(twigs, buds, flowers)


def frames():
    drawings = {
        "garland": document(SWAG * SWAGS, 52, garland()),
        "garland_lights": document(SWAG * SWAGS, 52, garland_lights()),
        "lantern_red": document(60, 120, place(30, 70, lantern("#e8402f", 70), scale=0.72)),
        "lantern_gold": document(60, 120, place(30, 70, lantern("#f59a23", 70), scale=0.72)),
        "branch": document(196, 120, branch()),
    }
    for name, drawing in drawings.items():
        yield Frame(ICON_SHEET, f"ui/ImageEvent/{name}.png", drawing)
