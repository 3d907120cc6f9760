"""The deck. A face is the blank card under three overlays, each of which starts at the card's left edge."""

import json

from illustrations.cards import courts
from illustrations.cards.suits import COLOURS, OUTLINES, pip
from illustrations.pen import GILT, around, box, circle, path, ring, sparkle, tiled
from toolkit.assets import CARD_SHEET, File, Frame
from toolkit.palette import CARD_RED, GOLD, INK, mix
from toolkit.svg import clip, document, group, linear, place, radial, stroke, text

WIDTH, HEIGHT = 102, 142
INDEX_WIDTH = 56
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
INKS = {INK: "black", CARD_RED: "red"}


def _plate(inset, fill, **attributes):
    return box(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, fill, max(9.5 - inset, 3), **attributes)


def blank():
    return _plate(0, "#5a6274") + _plate(1.25, linear("#ffffff", "#fffcf3", "#f4ead3"))


def highlighted():
    return _plate(0, "#b9740c") + _plate(1, GOLD) + _plate(3, linear("#fffbe0", "#ffe596"))


def back():
    lattice = tiled(12, 12, stroke("M0 6L6 0L12 6L6 12Z", "#ffc95c", 0.6, opacity=0.45), circle(6, 6, 0.9, "#ffd98a"))
    needle = path("M0-21L4-4L0 0Z", "#d98a14") + path("M0-21L-4-4L0 0Z", "#ffe9a6")
    compass = group(
        circle(0, 0, 28, "#14294a"),
        ring(0, 0, 27, GILT, 2),
        ring(0, 0, 23, GOLD, 0.6),
        place(0, 0, around(4, needle), scale=0.7, rotate=45),
        around(4, needle),
        circle(0, 0, 2.6, CARD_RED),
    )
    return group(
        blank(),
        _plate(5, radial("#2f5fa6", "#142a52", radius=0.75)),
        place(3, 5, box(6, 4, 84, 124, lattice, 3)),
        _plate(9, "none", stroke=GOLD, stroke_width=1.3),
        place(WIDTH / 2, HEIGHT / 2, compass),
    )


def rank_index(rank, colour):
    if rank == "10":
        return group(
            text("10", 4.5, 41, 42, anchor="start", fill=colour, letter_spacing=-3.5), transform="scale(.98 1)"
        )
    return text(rank, 22, 41, 42, fill=colour)


def suit_index(suit):
    return pip(suit, 22, 63, 28)


def _glossy(suit):
    colour = COLOURS[suit]
    return linear(mix(colour, "#56648c" if colour == INK else "#ff6a62", 0.6), colour, start=(0.2, 0), end=(0.6, 0.8))


def large_pip(suit):
    return pip(suit, 66, 104, 56, _glossy(suit))


def ace(suit):
    rays = around(16, path("M0-34.5L2.6-30H-2.6Z", "#e9a526"))
    return place(
        63,
        102,
        rays,
        circle(0, 0, 30, "#fff6da"),
        ring(0, 0, 29.5, GILT, 2.4),
        ring(0, 0, 26.3, "#e9a526", 0.6),
        pip(suit, 0, 1 if suit == "hearts" else -1, 41, _glossy(suit)),
        sparkle(0, -1, 7, "#ffe08a"),
    )


def court(rank, suit):
    return group(place(25, 31, courts.figure(rank, suit), scale=0.8), clip_path=clip(_plate(3.5, "#000")))


def centrepiece(rank, suit):
    """The name and the drawing of the picture that fills the card's lower right."""
    if rank in courts.RANKS:
        return f"{rank.lower()}_{suit}", court(rank, suit)
    return (f"a_{suit}", ace(suit)) if rank == "A" else (f"pip_{suit}", large_pip(suit))


def overlays(rank, suit):
    """Name, width and drawing of each layer of a face, bottom first."""
    name, drawing = centrepiece(rank, suit)
    return [
        (name, WIDTH, drawing),
        (f"suit_{suit}", INDEX_WIDTH, suit_index(suit)),
        (f"rank_{rank.lower()}_{INKS[COLOURS[suit]]}", INDEX_WIDTH, rank_index(rank, COLOURS[suit])),
    ]


def face(rank, suit):
    """A whole card, for pictures that show one."""
    return group(blank(), (drawing for _, _, drawing in overlays(rank, suit)))


def _frame_name(name):
    return f"plist/ImageCard/{name}.png"


def _cards():
    return [(rank, suit) for rank in RANKS for suit in OUTLINES]


def frames():
    layers = [("front", WIDTH, blank()), ("front_special", WIDTH, highlighted()), ("back1", WIDTH, back())]
    layers += [layer for card in _cards() for layer in overlays(*card)]
    for name, width, drawing in dict.fromkeys(layers):
        yield Frame(CARD_SHEET, _frame_name(name), document(width, HEIGHT, drawing))


def files():
    lines = (
        f'  "{rank}_{suit}": '
        + json.dumps({"index": index, "skin_1": [_frame_name(o[0]) for o in overlays(rank, suit)]})
        for index, (rank, suit) in enumerate(_cards())
    )
    yield File("data/card_define.json", "{\n" + ",\n".join(lines) + "\n}\n")
