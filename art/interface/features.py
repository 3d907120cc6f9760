"""Coloured emblems, 96 by 96, for the lobby's buttons and the heads of popups."""

from toolkit import palette
from toolkit.palette import CREAM, INK, WHITE
from toolkit.svg import circle, clip, group, linear, path, place, polygon, radial, rect, shadow, stroke

from interface.controls import bead, faceted_star
from interface.glyphs import SUITS, glyph, suit
from interface.style import (BLUE, BROWN, GOLD, GREEN, NAVY, PAPER, POLISHED_GOLD, PURPLE, RED, SILVER, common_frame,
                             outlined, sheen, sparkle)
from interface.treasure import EDGE, WOOD, coin


def _mail():
    return place(48, 49, rect(-38, -26, 76, 52, 7, fill=PAPER, **outlined("#7d6230", 1.5)),
                 stroke("M-35 23L-9-1M35 23L9-1", "#cdb88a", 1.8),
                 path("M-36-24Q-34-26-31-26H31Q34-26 36-24L4 6Q0 9-4 6Z", fill=linear(WHITE, "#fbeecd"),
                      **outlined("#b79c62", 0.9)),
                 bead(0, 5, 11, RED), glyph("plane", 0, 5, 14, CREAM), rotate=-7)


def _video():
    def slate(y):
        board = rect(0, y, 68, 13, 3)
        stripes = [path(f"M{x} {y + 13}l8-13h9l-8 13Z", fill=WHITE) for x in range(-4, 68, 18)]
        return [group(board, fill=NAVY.deep, **outlined(NAVY.deep, 1.5)), group(stripes, clip_path=clip(board))]

    return [rect(11, 38, 68, 44, 7, fill=PURPLE.face, **outlined(PURPLE.deep, 1.5)), place(11, 34, slate(0)),
            place(10, 33, slate(-13), rotate=-11), glyph("play", 43, 64, 30, WHITE), coin(76, 72, 15, 12)]


def _hourly():
    bell = place(0, -35, path("M-13 3A13 12 0 0 1 13 3Z", fill=GOLD.face, **outlined(EDGE, 1.4)),
                 circle(0, -10, 2.4, fill=EDGE))
    ticks = [place(0, 0, rect(-1, -22.5, 2, 4.5 if hour % 3 == 0 else 2.4, 1, fill=NAVY.bottom), rotate=30 * hour)
             for hour in range(12)]
    return place(48, 51, stroke("M-17 24L-24 35M17 24L24 35", EDGE, 6), [group(bell, transform=f"rotate({turn})")
                                                                         for turn in (-38, 38)],
                 circle(0, 0, 31, fill=RED.face, **outlined(RED.deep, 1.5)), circle(0, 0, 26.5, fill=POLISHED_GOLD),
                 circle(0, 0, 24, fill=linear("#f3e4c0", WHITE)), ticks, stroke("M0-15V0L10 7", INK, 3.6),
                 circle(0, 0, 3.2, fill=RED.bottom))


def _tables():
    def card(x, turn, name, colour):
        return place(x, 36, rect(-13, -19, 26, 38, 4, fill=PAPER, **outlined("#7d6230", 1)),
                     suit(name, 0, 0, 17, colour), rotate=turn)

    return [rect(4, 42, 88, 44, 22, fill="#47220b", **outlined("#2e1505", 1.3)), rect(4, 38, 88, 43, 21.5, fill=WOOD),
            rect(11, 43.5, 74, 31, 15.5, fill=radial("#35bd98", palette.FELT, radius=0.7), stroke=GOLD.top,
                 stroke_width=1.5),
            card(37, -15, "spade", INK), card(58, 13, "heart", palette.CARD_RED)]


def _games():
    pad = "M28 26H68C83 26 87 44 90 63C92 78 78 80 70 68L66 62H30L26 68C18 80 4 78 6 63C9 44 13 26 28 26Z"
    keys = ((67, 37, GOLD), (75, 45, RED), (67, 53, GREEN), (59, 45, BLUE))
    return [path(pad, fill=SILVER.face, **outlined(NAVY.deep, 1.6)), stroke("M19 34Q23 30 30 30H66", WHITE, 2.4),
            stroke("M29 37V53M21 45H37", NAVY.bottom, 6.5), [bead(x, y, 5, tone) for x, y, tone in keys]]


def _lucky():
    leaf = place(0, -19, group(SUITS["heart"], fill=linear("#9bea5a", "#2f9e22"), **outlined(GREEN.deep, 0.75)),
                 stroke("M0 7V-2", GREEN.deep, 0.7, opacity=0.45),
                 stroke("M-7.5-3.5Q-7-7-4-6.5", WHITE, 1, opacity=0.7), scale=1.95)
    stem = "M48 46Q46 74 57 87"
    return [stroke(stem, GREEN.deep, 7), stroke(stem, GREEN.top, 4),
            [place(48, 44, leaf, rotate=45 + 90 * i) for i in range(4)], sparkle(84, 14, 8)]


def _update():
    fin = path("M13 2Q27 10 25 28L11 20Z", fill=RED.face, **outlined(RED.deep, 1.3))
    hull = "M0-44C17-29 19 2 11 22H-11C-19 2-17-29 0-44Z"
    return place(48, 48, path("M-9 22Q-10 37 0 50Q10 37 9 22Z", fill=linear("#fff3b0", "#ff7a1a")), fin,
                 place(0, 0, fin, flip=True),
                 path(hull, fill=linear(WHITE, "#eef3fa", "#a9bbd1", end=(1, 0)), **outlined(NAVY.deep, 1.4)),
                 rect(-20, -46, 40, 20, fill=RED.face, clip_path=clip(path(hull))), bead(0, -9, 8.5, BLUE, NAVY.bottom),
                 rotate=42)


def _thanks():
    return [place(48, 51, group(SUITS["heart"], fill=RED.face, **outlined(RED.deep, 0.45)),
                  stroke("M-7.6-3Q-7.6-6.8-4-6.6", WHITE, 1.1, opacity=0.7), scale=3.7), sparkle(84, 74, 8),
            sparkle(14, 70, 5)]


def _diamond():
    facets = (
        ([(25, 20), (39, 20), (30, 40), (8, 40)], "#9fe2ff"),
        ([(39, 20), (57, 20), (66, 40), (30, 40)], "#e6f9ff"),
        ([(57, 20), (71, 20), (88, 40), (66, 40)], "#6cc8fa"),
        ([(8, 40), (30, 40), (48, 84)], "#47aef0"),
        ([(30, 40), (66, 40), (48, 84)], "#8fdcff"),
        ([(66, 40), (88, 40), (48, 84)], "#2382d6"),
        ([(48, 20), (66, 40), (30, 40)], "#bfeeff"),
    )
    return [path("M25 20H71L88 40L48 84L8 40Z", fill=BLUE.deep, **outlined(BLUE.deep, 1.6)),
            [polygon(corners, fill=colour) for corners, colour in facets], sparkle(72, 21, 11), sparkle(20, 66, 6)]


def _medal():
    band = [path("M22 6H40L56 40H38Z", fill=BLUE.face, **outlined(BLUE.deep, 1.3)),
            path("M29 6H33L49 40H45Z", fill=WHITE)]
    return [band, place(96, 0, band, flip=True), circle(48, 60, 27, fill=POLISHED_GOLD, **outlined(EDGE, 1.5)),
            circle(48, 60, 21, fill=linear("#c9740a", "#ffc94a")), faceted_star(48, 61, 16)]


def _lock():
    shackle = "M32 44V30C32 8 64 8 64 30V44"
    return [stroke(shackle, SILVER.deep, 12), stroke(shackle, SILVER.top, 8.5),
            rect(19, 40, 58, 46, 10, fill=GOLD.face, **outlined(EDGE, 1.6)), rect(22, 42.5, 52, 18, 8, fill=sheen(0.5)),
            circle(48, 58, 6.5, fill=BROWN), path("M45 60H51L53 74H43Z", fill=BROWN)]


def _empty_wallet():
    return [path("M14 34L62 14Q67 12 69 17L76 34Z", fill="#6b3512", **outlined(BROWN, 1.4)),
            rect(10, 30, 72, 52, 10, fill=linear("#c9793a", "#8a4519"), **outlined(BROWN, 1.5)),
            rect(15, 35, 62, 42, 6, fill="none", stroke="#f3cf9a", stroke_width=1.3, stroke_dasharray="4 3"),
            path("M88 46H67A10 10 0 0 0 67 66H88Z", fill=WOOD, **outlined(BROWN, 1.4)), bead(68, 56, 5, GOLD)]


EMBLEMS = {
    "mail": _mail,
    "video": _video,
    "hourly": _hourly,
    "tables": _tables,
    "games": _games,
    "lucky": _lucky,
    "update": _update,
    "thanks": _thanks,
    "diamond": _diamond,
    "medal": _medal,
    "lock": _lock,
    "wallet": _empty_wallet,
}


def frames():
    for name, drawing in EMBLEMS.items():
        yield common_frame(f"feature_{name}", 96, 96, group(drawing(), filter=shadow(2, 1.4, 0.35)))
