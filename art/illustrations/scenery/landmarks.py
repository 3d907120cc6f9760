"""Landmarks, each standing on the origin. They take their colours, so they serve by day and by night."""

from illustrations.cards.suits import OUTLINES, pip
from illustrations.pen import around, box, circle, dots, glow, mirrored, path, ring, shade
from illustrations.scenery.sky import LAMP
from toolkit.palette import lighter
from toolkit.svg import group, linear, place, polar, stroke


def _arch(x, foot, width, height, fill):
    return path(f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}Z", fill)


def pagoda(wall, roof, opening):
    """Five storeys under swept eaves, 150 high."""
    storeys, foot = [box(-40, -6, 80, 6, shade(wall, 0.25))], -6
    for half, height in ((28, 30), (23.5, 26), (19, 24), (15, 22), (11, 20)):
        top, eave = foot - height, half + 14
        storeys += [
            box(-half, top, 2 * half, height, wall),
            box(half * 0.62, top, half * 0.38, height, shade(wall, 0.16)),
            box(-half, top, 2 * half, 11, shade(wall, 0.3)),
            [
                _arch(x * half, foot - 1, half * 0.34, height - 14, opening)
                for x in ((-0.58, 0, 0.58) if half > 16 else (0,))
            ],
            path(
                f"M{-eave} {top + 1}Q{-half - 2} {top + 6} {5 - half} {top - 2}H{half - 5}"
                f"Q{half + 2} {top + 6} {eave} {top + 1}"
                f"Q{eave - 2} {top + 9} {half} {top + 9}H{-half}Q{2 - eave} {top + 9} {-eave} {top + 1}Z",
                linear(lighter(roof, 0.15), roof),
            ),
            mirrored(circle(eave - 3, top + 10.5, 1.8, LAMP), axis=0),
        ]
        foot = top
    return group(
        storeys,
        path(f"M-8 {foot}Q-1 {foot - 5} 0 {foot - 22}Q1 {foot - 5} 8 {foot}Z", roof),
        circle(0, foot - 11, 2.6, LAMP),
    )


def iron_tower(iron):
    """A lattice tower, 180 high."""
    outline = path(
        "M-46 0Q-12-52-3-150H3Q12-52 46 0H29Q22-27 0-27T-29 0ZM-13-42H13L6-72H-6Z",
        linear(lighter(iron, 0.08), iron, end=(1, 0)),
        fill_rule="evenodd",
    )
    lattice = mirrored(
        stroke(
            "M-42-2L-27-11L-33-18L-19-25L-25-32M-21-43L-11-52L-16-60L-7-69M-9-82L7-93L-6-104L5-115L-4-126L3-136L-3-146",
            LAMP,
            0.8,
            opacity=0.85,
        ),
        axis=0,
    )
    decks = [
        box(-half, y, 2 * half, 6, shade(iron, 0.3), 1) + dots([(x, y + 3) for x in range(3 - half, half, 5)], 1, LAMP)
        for half, y in ((28, -40), (15, -79), (8, -154))
    ]
    return group(
        outline,
        lattice,
        decks,
        path("M-4-154Q-4-162-1-163L0-180L1-163Q4-162 4-154Z", iron),
        glow(0, -163, 16, LAMP, 0.9),
    )


def big_wheel(steel):
    """A fairground wheel, 125 high."""
    colours = ("#ff5f8f", LAMP, "#5fe0ff")
    cabins = [
        place(*polar(0, 0, 54, 30 * i), box(-4.5, -1, 9, 9, colours[i % 3], 3), box(-3, 1, 6, 3, "#ffffffb0", 1))
        for i in range(12)
    ]
    wheel = group(
        around(12, stroke("M0 0V-54", steel, 1)),
        ring(0, 0, 54, steel, 2),
        ring(0, 0, 42, steel, 1),
        around(24, circle(0, -42, 1.2, LAMP)),
        cabins,
    )
    return group(
        place(0, -68, glow(0, 0, 80, "#ff6fb0", 0.25), wheel),
        stroke("M-24 0L0-68L24 0M-15-24H15", steel, 3.5),
        circle(0, -68, 5, LAMP),
    )


def casino(wall, trim, opening):
    """A stepped tower under a crown, with a marquee of the four suits; 130 wide and 150 high."""

    def tier(half, height, tone):
        strips = "".join(f"M{x} {9 - height}V-4" for x in range(6 - half, half - 5, 8))
        return [
            box(-half, -height, 2 * half, height, tone),
            box(-half - 1.5, -height, 2 * half + 3, 3.5, trim, 1),
            stroke(strips, opening, 3.4, stroke_dasharray="6 2.5", stroke_linecap="butt"),
        ]

    crown = path("M-13-127L-17-145L-7-137L0-150L7-137L17-145L13-127Z", trim)
    bulbs = box(
        -42,
        -47,
        84,
        22,
        "none",
        6,
        stroke="#fffbe2",
        stroke_width=2.2,
        stroke_dasharray="0.1 4.4",
        stroke_linecap="round",
    )
    signs = [pip(suit, x, -36, 12, trim) for suit, x in zip(OUTLINES, (-27, -9, 9, 27))]
    return group(
        tier(62, 56, shade(wall, 0.4)),
        tier(46, 82, shade(wall, 0.26)),
        tier(30, 106, shade(wall, 0.12)),
        tier(18, 126, wall),
        glow(0, -138, 34, LAMP, 0.7),
        crown,
        box(-34, -24, 68, 24, shade(wall, 0.45)),
        [_arch(x, 0, 13, 19, opening) for x in (-20, 0, 20)],
        box(-45, -50, 90, 28, shade(wall, 0.7), 8, stroke=trim, stroke_width=1.5),
        bulbs,
        signs,
    )


def suspension_bridge(steel):
    """Three hundred wide and 90 high."""
    hangers = "".join(f"M{x} -20V{-28 - 56 * (x / 70) ** 2:.1f}" for x in range(-60, 1, 10))
    lamps = dots(
        [(x, -28 - 56 * (x / 70) ** 2) for x in range(-70, 1, 10)] + [(x, -22) for x in range(-145, 0, 10)], 1.3, LAMP
    )
    return mirrored(
        stroke(hangers, steel, 0.8),
        stroke("M-150-20Q-100-34-70-84Q-35-28 0-28", steel, 1.8),
        box(-150, -21, 151, 5, steel),
        stroke("M-74 0V-88M-66 0V-88M-74-78h8M-74-60h8M-74-42h8", steel, 3),
        lamps,
        axis=0,
    )


def needle(concrete):
    """A television tower, 230 high."""
    return group(
        path("M-13 0Q-4-60-3-170L0-230L3-170Q4-60 13 0Z", concrete),
        path("M-20-152H20L10-136H-10ZM-20-156Q0-174 20-156Z", concrete),
        box(-19, -156, 38, 4, LAMP, 2),
        glow(0, -228, 10, "#ff5a5a", 1),
    )


def tree(x, y, radius, leaves):
    crown = dots([(-0.6, -0.55), (0.6, -0.5), (0, -0.95), (0, -0.5)], 0.58, leaves)
    return place(x, y, crown, dots([(-0.15, -1.1), (-0.7, -0.68)], 0.34, lighter(leaves, 0.14)), scale=radius)


def palm(x, y, scale, colour, flip=False):
    fronds = [
        place(6, -52, path("M0 0Q14-13 30 2Q14-5 0 0Z", colour), rotate=turn, flip=side)
        for side in (False, True)
        for turn in (-42, -6, 30)
    ]
    return place(x, y, path("M-2 0Q-2-30 5-52H7Q2-30 2 0Z", colour), fronds, scale=scale, flip=flip)
