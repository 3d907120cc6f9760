"""The four suit signs."""

from illustrations.pen import path
from toolkit.palette import CARD_RED, INK
from toolkit.svg import place

#: In the order of the card ids, each 100 units high about the origin.
OUTLINES = {
    "spades": "M0-50C10-32 45-16 45 10C45 33 17 38 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21C-17 38-45 33-45 10"
    "C-45-16-10-32 0-50Z",
    "clubs": "M-12-7A23 23 0 1 1 12-7A23 23 0 1 1 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21A23 23 0 1 1-12-7Z",
    "diamonds": "M0-51Q17-22 41 0Q17 22 0 51Q-17 22-41 0Q-17-22 0-51Z",
    "hearts": "M0 48C-12 27-48 8-48-20C-48-50-9-55 0-25C9-55 48-50 48-20C48 8 12 27 0 48Z",
}
COLOURS = {"spades": INK, "clubs": INK, "diamonds": CARD_RED, "hearts": CARD_RED}


def pip(suit, x, y, size, fill=None, **attributes):
    return place(x, y, path(OUTLINES[suit], fill or COLOURS[suit], **attributes), scale=size / 100)
