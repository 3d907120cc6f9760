"""The full-screen pictures of the night flight. They are centred and cropped, so what matters lies in the middle."""

import random

from illustrations.pen import box, glow, path
from illustrations.scenery import landmarks
from illustrations.scenery.sky import LAMP, airliner, cloud, moon, skyline, stars, water
from toolkit.assets import Picture
from toolkit.palette import GOLD, NIGHT, lighter, mix
from toolkit.svg import document, group, linear, place, stroke

WIDTH, HEIGHT = 1500, 640
SHORE = 548
HAZE = "#8fb0e8"


def _night(horizon):
    return group(
        box(
            0,
            0,
            WIDTH,
            horizon + 1,
            linear((0, "#09142a"), (0.4, "#15305a"), (0.72, "#2f4c86"), (0.9, "#6a5c9c"), (1, "#c9809a")),
        ),
        stars(1, WIDTH, horizon - 100, 420),
    )


def _route(outline):
    return stroke(outline, GOLD, 2.6, stroke_dasharray="0.1 11", opacity=0.75)


def lobby():
    near = "#14254a"
    shore = group(
        skyline(3, WIDTH, SHORE, (50, 125), (26, 44), "#2a3c73", 0.14),
        place(300, SHORE, landmarks.iron_tower("#0f1b40"), scale=1.55),
        place(1120, SHORE, landmarks.needle("#13214a"), scale=1.15),
        place(1232, SHORE - 14, landmarks.big_wheel("#8296d4"), scale=1.3),
        place(1410, SHORE - 8, landmarks.casino("#2c3a78", "#c9a05a", "#b8955a"), scale=1.15),
        place(120, SHORE - 8, landmarks.pagoda("#2c3a78", near, LAMP), scale=1.3),
        skyline(8, WIDTH, SHORE, (14, 46), (24, 46), near, 0.3),
        place(750, SHORE + 4, landmarks.suspension_bridge("#0f1d3d"), scale=1.35),
    )
    clouds = [
        cloud(*placing)
        for placing in (
            (330, 232, 1.15, HAZE, 0.4),
            (90, 300, 1.4, HAZE, 0.25, True),
            (1290, 290, 1.3, HAZE, 0.28),
            (760, 150, 1.5, HAZE, 0.14, True),
            (1430, 150, 1, HAZE, 0.2),
            (620, 370, 1.8, HAZE, 0.2),
            (980, 340, 1.3, HAZE, 0.2, True),
        )
    ]
    return group(
        _night(SHORE),
        moon(278, 178, 40),
        clouds,
        _route("M330 330Q720 130 1172 202"),
        place(1246, 190, airliner(), scale=0.58, rotate=-11),
        water(2, WIDTH, SHORE, HEIGHT - SHORE, ("#33406f", NIGHT), shore, LAMP),
        shore,
        box(0, SHORE, WIDTH, HEIGHT - SHORE, linear((0, NIGHT, 0), (1, NIGHT, 0.75))),
    )


def _cloud_bank(seed, top, size, lit, dark):
    """A wall of cloud that rises towards the picture's sides, with a moonlit edge."""
    chance = random.Random(seed)
    x, outline = -60, f"M-60 {HEIGHT}V{top - 70}"
    while x < WIDTH:
        span = size * chance.choice((0.8, 1.2, 1.8, 2.8))
        x += span
        y = top - 70 * (2 * x / WIDTH - 1) ** 2 + chance.uniform(-0.2, 0.2) * span
        outline += f"A{span * 0.6:.1f} {span * 0.54:.1f} 0 0 1 {x:.1f} {y:.1f}"
    outline += f"V{HEIGHT}Z"
    body = linear(lit, dark, start=(0, top - 90), end=(0, top + 50), absolute=True)
    return path(outline, lighter(lit, 0.12)) + place(-1.5, 3, path(outline, body))


def splash():
    horizon = 540
    towers = group(
        skyline(4, WIDTH, horizon + 10, (40, 105), (22, 38), "#46508f", 0.2),
        place(400, horizon, landmarks.iron_tower("#16224f"), scale=1.15),
        place(1100, horizon - 10, landmarks.big_wheel("#9aa6e0"), scale=1.05),
        place(1250, horizon, landmarks.needle("#1c2a5c")),
        place(240, horizon - 20, landmarks.pagoda("#36427f", "#1f2b5c", LAMP), scale=1.1),
    )
    banks = [
        _cloud_bank(
            i, horizon + 4 + 34 * i, 28 + 8 * i, mix("#b79ccf", "#2c4685", i / 3), mix("#5f66a8", "#0f1e40", i / 3)
        )
        for i in range(4)
    ]
    return group(
        _night(horizon + 20),
        glow(750, 270, 420, "#4f86e0", 0.5),
        moon(430, 118, 50),
        cloud(1240, 250, 1.4, HAZE, 0.3),
        cloud(350, 176, 1.3, HAZE, 0.4, True),
        _route("M408 352Q520 200 760 190Q880 182 968 150"),
        place(1062, 122, airliner(), scale=0.9, rotate=-16),
        towers,
        banks,
    )


def files():
    yield Picture("background/lobby.jpg", document(WIDTH, HEIGHT, lobby()), jpeg_quality=92)
    yield Picture("background/splash.jpg", document(WIDTH, HEIGHT, splash()), jpeg_quality=92)
