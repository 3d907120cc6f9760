"""What lies round each table, seen from above, in screen units about the table's centre."""

import random

from illustrations.pen import (
    GILT,
    around,
    blossom,
    box,
    circle,
    dots,
    ellipse,
    glow,
    mirrored,
    path,
    ring,
    sparkle,
    tiled,
)
from illustrations.scenery.event import lantern
from toolkit.palette import darker, lighter
from toolkit.svg import group, linear, place, star, stroke

#: Places where no common screen cuts an ornament in two. The wings, either side, show on wide phones alone and have
#: room for a radius of 66. The pocket at the lower left shows everywhere and has room for 45.
WING = 640
POCKET = (-445, 245)

LILY_PADS = (
    (-560, 190),
    (-480, 235),
    (-690, 115),
    (-700, 20),
    (-640, 280),
    (-390, 300),
    (-495, -255),
    (-400, -300),
    (-690, -170),
    (-620, -240),
    (-720, -310),
)


def _floor(paint, **attributes):
    return box(-760, -400, 1520, 800, paint, **attributes)


def _opposite(*shapes):
    return around(2, shapes)


def _scattered(seed, count, draw):
    """`draw(chance)` at random places and headings, thickest beside the table's ends."""
    chance = random.Random(seed)
    return group(
        place(
            chance.choice((-1, 1)) * chance.uniform(380, 750),
            chance.uniform(-375, 375),
            draw(chance),
            rotate=chance.randrange(360),
        )
        for _ in range(count)
    )


def _chips(colour):
    chip = group(
        circle(1, 3, 20, "#00000060"),
        circle(0, 0, 20, colour),
        around(6, box(-3.5, -20, 7, 6.5, "#f4ecd8")),
        ring(0, 0, 11, "#f4ecd8", 1.2),
    )
    return group(chip, place(3, -4, chip, rotate=20))


def lounge():
    carpet = tiled(60, 60, stroke("M0 30L30 0L60 30L30 60Z", "#1d3a5e", 1.5), sparkle(30, 30, 7, "#21426a"))
    stacks = group(
        place(10, -24, _chips("#a8303c")), place(-26, 4, _chips("#2a5da8")), place(16, 24, _chips("#23805c"))
    )
    return group(
        _floor("#132946"),
        _floor(carpet),
        place(*POCKET, stacks, scale=0.85),
        place(-WING, -60, stacks, rotate=50),
        place(WING, 110, stacks),
    )


def ship_deck():
    tones = ("#4d3320", "#563a24", "#47301e", "#523620")
    planks = tiled(
        360,
        160,
        [
            group(
                box(0, 40 * row, 360, 40, tone),
                stroke(f"M0 {40 * row + 1}H360M{seam} {40 * row}v40", "#22150b", 2),
                stroke(f"M{seam + 20} {40 * row + 14}h70m-40 13h60", "#3a2616", 1),
                dots([(seam + dx, 40 * row + dy) for dx in (-8, 8) for dy in (11, 30)], 1.6, "#22150b"),
            )
            for row, (tone, seam) in enumerate(zip(tones, (30, 210, 120, 250)))
        ],
    )
    buoy = group(
        ring(3, 6, 46, "#00000060", 30),
        ring(0, 0, 64, "#c9ac72", 3),
        ring(0, 0, 46, "#e9e2d2", 28),
        ring(0, 0, 46, "#cf4034", 28, stroke_dasharray="36.13"),
        ring(0, 0, 48, "#ffffff40", 6),
    )
    coil = [
        ring(0, 0, radius, "#4a3014", 11) + ring(0, 0, radius, "#c9ac72", 8.5, stroke_dasharray="6 1.5")
        for radius in range(14, 60, 10)
    ]
    starfish = star(0, 0, 22, 9, fill="#e08a4a", stroke="#e08a4a", stroke_width=6, stroke_linejoin="round") + around(
        5, dots([(0, -7), (0, -15)], 1.5, "#ffe0b0")
    )
    return group(
        _floor(planks),
        place(*POCKET, buoy, rotate=20, scale=0.68),
        place(-WING, -60, coil),
        place(WING, 110, buoy, scale=0.95),
        place(530, 140, starfish, rotate=15),
        place(-WING, 140, starfish, scale=0.8),
    )


def garden():
    raked = tiled(
        80,
        40,
        box(0, 0, 80, 40, "#27342c"),
        [stroke(f"M0 {y}Q20 {y - 8} 40 {y}T80 {y}", "#334338", 3) for y in (7, 20, 33)],
    )

    def spray(chance):
        tone = chance.choice(("#3f7a35", "#579440", "#2f6230", "#6fa648"))
        leaf = path("M0 0Q26-13 78 0Q26 11 0 0Z", tone) + stroke("M2 0H66", darker(tone, 0.25), 1)
        return [place(0, 0, leaf, rotate=turn) for turn in (-32, 0, 30)]

    stone = ellipse(2, 5, 34, 26, "#00000050") + ellipse(0, 0, 34, 26, linear("#7d8780", "#49534e"))
    cane = box(-9, -480, 18, 960, linear("#46601f", "#9db04a", "#55702a", end=(1, 0))) + stroke(
        "M0-480V480", "#2c3f14", 21, stroke_dasharray="3 105", stroke_linecap="butt"
    )
    return group(
        _floor(raked),
        _opposite(
            place(*POCKET, stone, rotate=30),
            place(-520, 190, stone, scale=0.6),
            place(-650, 0, cane, rotate=7),
            place(-700, 30, cane, rotate=-3),
            place(-560, -330, cane, rotate=42),
        ),
        _scattered(3, 34, spray),
    )


def pond():
    def pad(chance):
        tone = chance.choice(("#22704c", "#2c8456", "#1c6047"))
        leaf = path("M0 0L9-39A40 40 0 1 1-9-39Z", tone, stroke=lighter(tone, 0.15), stroke_width=2)
        veins = [place(0, 0, stroke("M0 0V-32", lighter(tone, 0.12), 1.2), rotate=turn) for turn in range(45, 360, 45)]
        return place(0, 0, circle(2, 5, 41, "#00000038"), leaf, veins, scale=chance.uniform(0.6, 1.25))

    petals = around(
        8,
        path(
            "M0 0C-19-14-12-32 0-42C12-32 19-14 0 0Z", linear("#ee6a9c", "#ffe3ec"), stroke="#c9507f", stroke_width=0.7
        ),
    )
    flower = group(
        petals,
        place(0, 0, petals, rotate=22, scale=0.72),
        circle(0, 0, 9, "#ffd24a"),
        around(6, circle(0, -5, 1.2, "#c98a14")),
    )
    koi = group(
        path("M-8-18L-26-4L-9-6ZM8-18L26-4L9-6ZM4 34L-6 62L8 54L22 58Z", "#f7b98a"),
        path("M0-42C20-36 12 10 6 42C-8 16-20-36 0-42Z", "#f6efe2"),
        path("M0-42C10-39 12-28 11-18Q0-12-10-24C-10-34-6-40 0-42ZM-8 0Q2-8 10 0L8 18Q0 20-8 0Z", "#f0672a"),
    )
    chance = random.Random(11)
    pads = [place(x, y, pad(chance), rotate=chance.randrange(360)) for x, y in LILY_PADS]
    ripples = [ring(x, y, radius, "#17506a", 1.5) for x, y in LILY_PADS[::2] for radius in (62, 78)]
    flowers = [place(x, y, flower, scale=size) for x, y, size in ((*POCKET, 1), (-455, -235, 0.75), (-WING, 90, 0.85))]
    return group(_floor("#0c3548"), _opposite(ripples), _opposite(place(-WING + 15, -60, koi, rotate=25), pads, flowers))


def _lantern(colour):
    return glow(0, 0, 105, colour, 0.5) + lantern(colour, cord=700)


def festival():
    scales = tiled(
        60,
        30,
        [
            circle(x, y, radius, "#2a0d14", stroke="#451820", stroke_width=1.5)
            for x, y in ((30, 15), (0, 30), (60, 30), (30, 45), (0, 60), (60, 60))
            for radius in (30, 22, 14)
        ],
    )
    lanterns = mirrored(
        place(-665, 70, _lantern("#e8402f"), scale=0.9),
        place(-610, 170, _lantern("#f59a23")),
        place(-625, -90, _lantern("#e8407a"), scale=0.8),
        place(-532, -185, _lantern("#e8402f")),
        axis=0,
    )
    return group(
        _floor(scales),
        _scattered(5, 50, lambda chance: blossom(0, 0, chance.uniform(5, 12), "#f0b63a", "#c9481f")),
        lanterns,
    )


def courtyard():
    tiles = tiled(
        80,
        80,
        box(0, 0, 80, 80, "#12344f"),
        star(40, 40, 39, 29, 8, fill="#17496a", stroke="#7d6a40", stroke_width=1.2),
        star(40, 40, 17, 9, 8, fill="#1d6a80"),
        dots([(0, 0), (80, 0), (0, 80), (80, 80)], 6, "#7d6a40"),
    )

    def frond(tone):
        blades = [
            place(x, 0, path("M0 0Q26-22 44-62Q12-38 0 0Z", tone), scale=1.15 - x / 330) for x in range(20, 240, 15)
        ]
        return group(blades, group(blades, transform="scale(1 -1)"), stroke("M0 0H250", lighter(tone, 0.2), 3))

    cushion = group(
        circle(2, 6, 46, "#00000060"),
        around(12, path("M0 0L-12-43Q0-50 12-43Z", "#a82848", stroke="#e9b34a", stroke_width=1.2)),
        circle(0, 0, 8, GILT),
    )
    return group(
        _floor(tiles),
        place(*POCKET, cushion, scale=0.9),
        _opposite(
            place(-WING, 110, cushion),
            place(-770, -250, frond("#1d6a45"), rotate=38),
            place(-720, -370, frond("#2f8a52"), rotate=32),
            place(-790, 330, frond("#25784a"), rotate=-8),
        ),
    )


def arcade():
    grid = tiled(50, 50, stroke("M0 25H50M25 0V50", "#35207a", 1.5))

    def sign(outline, colour):
        return [stroke(outline, colour, width, opacity=0.1) for width in (24, 17, 11)] + [
            stroke(outline, colour, 5),
            stroke(outline, lighter(colour, 0.8), 1.8),
        ]

    return group(
        _floor("#110a2e"),
        _floor(grid),
        place(*POCKET, sign("M0-38L10-12L38-11L16 6L23 33L0 18L-23 33L-16 6L-38-11L-10-12Z", "#ff3fb4"), scale=0.9),
        _opposite(
            place(-WING + 15, -90, sign("M0-40L32 0L0 40L-32 0Z", "#2fe0ff"), rotate=-15),
            place(-WING, 90, sign("M12-50L-24 8H0L-10 50L26-10H2Z", "#ffd23f")),
        ),
    )


def cosmos():
    def twinkle(chance):
        return (
            sparkle(0, 0, chance.uniform(4, 10), "#dfeaff")
            if chance.random() < 0.1
            else circle(0, 0, chance.uniform(0.6, 1.7), "#b9ccf5")
        )

    ringed = group(
        ellipse(0, 0, 78, 17, "none", stroke="#e9cf9a", stroke_width=7),
        circle(0, 0, 44, linear("#ffd9a0", "#d9804a", "#5a2f55", end=(0.6, 1))),
        stroke("M-78 0A78 17 0 0 0 78 0", "#e9cf9a", 7),
    )
    moon = circle(0, 0, 34, linear("#b9ecff", "#3f7fd0", "#1c2560", end=(0.8, 1))) + dots(
        [(-12, -10), (10, 4), (-6, 14)], 5.5, "#1c256040"
    )
    return group(
        _floor("#090c2a"),
        glow(-620, -140, 380, "#7a3fd0"),
        glow(620, 160, 380, "#1f8fc9"),
        _scattered(2, 420, twinkle),
        place(*POCKET, ringed, rotate=35, scale=0.7),
        place(-WING, -60, moon),
        place(WING, 110, moon, scale=0.6),
    )


def treasury():
    quilt = tiled(
        80,
        80,
        box(0, 0, 80, 80, "#4a0c1e"),
        path("M40 0L80 40L40 80L0 40Z", "#5c1026", stroke="#8a5a22", stroke_width=1.2),
        sparkle(40, 40, 10, "#8a5a22"),
        dots([(40, 0), (80, 40), (40, 80), (0, 40)], 3.5, "#c9923a"),
    )
    coin = group(
        circle(0, 0, 18.5, "#5a3406"),
        circle(0, 0, 17, "#f5bd3f"),
        circle(0, 0, 13, "#d99420"),
        star(0, 0, 9, 4, fill="#ffe594"),
    )

    def jewel(chance):
        colour = chance.choice(("#f02846", "#19c48a", "#3d8bff"))
        return (
            star(0, 0, 17, 17, 4, fill=darker(colour, 0.25))
            + around(4, path("M0-17L7-7H-7Z", lighter(colour, 0.4)))
            + box(-7, -7, 14, 14, colour)
        )

    chance = random.Random(4)
    heaps = [
        place(
            x + chance.gauss(0, 62),
            y + chance.gauss(0, 48),
            jewel(chance) if i % 14 == 13 else coin,
            rotate=chance.randrange(72),
        )
        for x, y in ((-630, 205), (-670, -170))
        for i in range(70)
    ]
    return group(
        _floor(quilt), _opposite(heaps), _scattered(6, 16, lambda c: sparkle(0, 0, c.uniform(6, 13), "#fff6d0"))
    )
