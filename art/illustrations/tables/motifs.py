"""What is printed on each felt: an emblem about the origin and a border, in one ink and laid on faintly."""

import random

from illustrations.cards.suits import OUTLINES, pip
from illustrations.pen import around, blossom, circle, dots, mirrored, path, ring, sparkle
from illustrations.tables.outline import along, band
from toolkit.svg import group, place, star, stroke

BORDER = 62


def _tramlines(ink, gap):
    return band(BORDER - gap, ink, 1.5) + band(BORDER + gap, ink, 1.5)


def suits(ink):
    """The suits stand round a space for the deck."""
    corners = ((-76, -38), (76, -38), (-76, 38), (76, 38))
    return group(
        band(BORDER + 20, ink, 2.5),
        [pip(suit, x, y, 34, ink) for suit, (x, y) in zip(OUTLINES, corners)],
        star(0, 0, 46, 13, 4, fill=ink),
        ring(0, 0, 114, ink, 3),
        ring(0, 0, 122, ink, 1.2),
    )


def compass(ink):
    point = path("M0-118L15-15L0 0Z", ink) + stroke("M0-118L-15-15L0 0", ink, 1.5)
    wave = stroke("M-20 5C-8 5-8-7 3-7C9-7 10 0 5 0C8 5 14 5 20 5", ink, 2)
    return group(
        around(4, point),
        place(0, 0, around(4, point), rotate=45, scale=0.65),
        ring(0, 0, 88, ink, 2),
        ring(0, 0, 100, ink, 2),
        around(48, stroke("M0-88V-100", ink, 1.2)),
        along(BORDER, 56, wave),
    )


def grove(ink):
    leaf = path("M0 0Q20-11 52 0Q20 8 0 0Z", ink)
    spray = [place(0, 0, leaf, rotate=turn) for turn in (-35, 0, 38)]
    canes = stroke("M-22 94V-94M8 98V-98", ink, 10, stroke_dasharray="44 4", stroke_linecap="butt")
    return group(
        ring(0, 0, 104, ink, 4),
        ring(0, 0, 113, ink, 1.2),
        canes,
        place(15, -42, spray),
        place(15, 44, spray, scale=0.8),
        place(-29, 0, spray, flip=True),
        band(BORDER, ink, 1.5),
        along(BORDER, 44, place(0, 0, leaf, rotate=-28, scale=0.5) + place(0, 0, leaf, rotate=28, scale=0.5)),
    )


def lotus(ink):
    petal = stroke("M0-44C-26-62-18-94 0-114C18-94 26-62 0-44ZM0-58V-92", ink, 2)
    return group(
        around(12, petal),
        around(8, path("M0-14C-13-24-8-36 0-44C8-36 13-24 0-14Z", ink)),
        circle(0, 0, 9, ink),
        ring(0, 0, 122, ink, 1.2),
        band(BORDER - 8, ink, 1.5),
        along(BORDER - 8, 76, stroke("M-15 0Q0 22 15 0", ink, 1.6)),
    )


def bronze_drum(ink):
    crane = path("M-24-84L-6-87L-12-98L4-88L14-89L30-85L13-84L3-81L-10-72L-6-82Z", ink)
    return group(
        star(0, 0, 44, 16, 14, fill=ink),
        [ring(0, 0, radius, ink, 1.8) for radius in (48, 66, 104, 120)],
        around(22, ring(0, -57, 4.5, ink, 1.5)),
        around(8, crane),
        around(48, path("M-6-106L0-118L6-106Z", ink)),
        _tramlines(ink, 12),
        along(BORDER, 60, blossom(0, 0, 8, ink, "none"), circle(0, 0, 2.4, ink)),
    )


def rosette(ink):
    stars = [star(0, 0, outer, outer * 0.765, 8, fill="none", stroke=ink, stroke_width=2.4) for outer in (122, 110, 58)]
    return group(
        stars,
        around(8, stroke("M0-58L22-76L0-100L-22-76Z", ink, 1.8)),
        star(0, 0, 42, 20, 8, fill=ink),
        _tramlines(ink, 13),
        along(BORDER, 70, star(0, 0, 10, 7, 8, fill=ink), path("M0-4L7 0L0 4L-7 0Z", ink)),
    )


def sunset(ink):
    slats = [
        stroke(f"M{-half} {y}H{half}", ink, width)
        for half, y, width in ((80, 12, 9), (74, 29, 7), (64, 45, 5), (50, 59, 3))
    ]
    return group(
        path("M-86 0A86 86 0 0 1 86 0Z", ink),
        slats,
        stroke("M-150-70H150L0 128Z", ink, 2.5),
        band(BORDER + 10, ink, 2, stroke_dasharray="60 10 6 10"),
    )


def star_chart(ink):
    chance = random.Random(8)
    figures = [
        [(-380, -60), (-335, -95), (-290, -70), (-250, -110), (-205, -85)],
        [(220, 90), (270, 60), (320, 85), (350, 40), (390, 20)],
        [(-330, 90), (-280, 60), (-240, 110), (-300, 135), (-330, 90)],
        [(230, -120), (285, -135), (320, -85), (270, -60)],
    ]
    lines = [
        stroke("M" + "L".join(f"{x} {y}" for x, y in points), ink, 1.2) + dots(points, 3.5, ink) for points in figures
    ]
    dust = dots([(chance.uniform(-470, 470), chance.uniform(-250, 250)) for _ in range(160)], 1.3, ink)
    return group(
        lines,
        dust,
        path("M14-56A58 58 0 1 0 56 14A44 44 0 1 1 14-56Z", ink),
        sparkle(22, -20, 20, ink),
        [ring(0, 0, radius, ink, 1.5) for radius in (80, 112, 118)],
        around(12, sparkle(0, -96, 9, ink)),
        band(BORDER - 10, ink, 1.5),
        along(BORDER - 5, 160, stroke("M0-5V5", ink, 1.2), stroke("M0-5V0", ink, 1.2)),
    )


def crown(ink):
    leaves = path("M0 0Q4-17-6-28Q-12-12 0 0ZM0 0Q16-6 19-22Q3-16 0 0Z", ink)
    laurel = [place(0, 0, place(-112, 0, leaves), rotate=turn) for turn in range(-78, 50, 13)]
    lily = path("M0-13Q7-3 0 10Q-7-3 0-13ZM0 6C-4-8-17-4-11 4Q-7-1 0 6ZM0 6C4-8 17-4 11 4Q7-1 0 6Z", ink)
    return group(
        path("M-56 30L-70-34L-32-4L0-56L32-4L70-34L56 30ZM-56 37H56V50H-56Z", ink),
        dots([(-72, -43), (0, -66), (72, -43)], 7, ink),
        mirrored(laurel, axis=0),
        _tramlines(ink, 17),
        band(BORDER + 22, ink, 0.8),
        along(BORDER, 88, lily, circle(0, 0, 2.4, ink)),
    )
