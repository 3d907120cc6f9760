"""Stand-ins for other games: the icon of an unknown one, and those of the example remote configuration."""

from illustrations.pen import around, box, dots, glow, path, sparkle
from toolkit.assets import ICON_SHEET, Frame, Picture
from toolkit.palette import CARD_RED, CREAM, INK, NIGHT, PANEL, darker, lighter
from toolkit.svg import document, group, linear, place, radial, shadow, stroke, text

ICON_SIZE = 96
NEWS_WIDTH, NEWS_HEIGHT = 480, 320


def gamepad():
    body = path("M-20-18H20C34-18 42 22 30 24C22 25 20 12 12 12H-12C-20 12-22 25-30 24C-42 22-34-18-20-18Z", CREAM)
    return group(body, stroke("M-24-3H-12M-18-9V3", PANEL, 4), dots([(14, 0), (22, -6)], 3.4, PANEL))


def dice():
    def die(spots, colour):
        return group(
            box(-18, -18, 36, 36, linear("#ffffff", "#e9dfc9"), 8), dots(spots, 3.6, colour), filter=shadow(1.5, 1.5)
        )

    return place(-17, -12, die([(-9, -9), (0, 0), (9, 9)], CARD_RED), rotate=-16) + place(
        17, 14, die([(-9, -9), (9, -9), (0, 0), (-9, 9), (9, 9)], INK), rotate=14
    )


def blocks():
    def block(column, row, colour):
        return place(
            column * 21 - 31,
            row * 21 - 31,
            box(0, 0, 20, 20, darker(colour, 0.2), 4),
            box(1.5, 1, 17, 16, linear(lighter(colour, 0.35), colour), 3),
        )

    pieces = {
        "#ffc23d": ((0, 1), (0, 2), (1, 2)),
        "#4ad0f0": ((1, 1), (2, 1), (2, 2)),
        "#ff6f91": ((1, -0.2), (2, -0.2)),
    }
    return group((block(*cell, colour) for colour, cells in pieces.items() for cell in cells), filter=shadow(1.5, 1.5))


GAMES = {"dice": (dice, "#1f9a78"), "blocks": (blocks, "#6a45c4")}


def icon(emblem, colour):
    tile = box(0, 0, ICON_SIZE, ICON_SIZE, linear(lighter(colour, 0.15), darker(colour, 0.25)), 20)
    return document(ICON_SIZE, ICON_SIZE, tile, place(ICON_SIZE / 2, ICON_SIZE / 2, emblem()))


def news(emblem, colour):
    rays = around(14, path("M0 0L-40-340H40Z", "#ffffff", opacity=0.07))
    glints = [sparkle(*glint, CREAM) for glint in ((-150, -60, 14), (160, -30, 18), (-120, 50, 9), (125, -90, 8))]
    return document(
        NEWS_WIDTH,
        NEWS_HEIGHT,
        box(0, 0, NEWS_WIDTH, NEWS_HEIGHT, radial(lighter(colour, 0.1), darker(colour, 0.45), radius=0.8)),
        place(NEWS_WIDTH / 2, 128, rays, glow(0, 0, 170, "#ffffff", 0.4), glints, place(0, 0, emblem(), scale=2.6)),
        box(110, 246, 260, 48, NIGHT, 24, opacity=0.7),
        text("MẪU · SAMPLE", NEWS_WIDTH / 2, 280, 28, fill=CREAM),
    )


def frames():
    yield Frame(ICON_SHEET, "ui/ImageGameIcon/ic_default.png", icon(gamepad, "#33609c"))
    for name, game in GAMES.items():
        yield Frame(ICON_SHEET, f"ui/ImageGameIcon/ic_sample_{name}.png", icon(*game))


def files():
    for name, game in GAMES.items():
        yield Picture(f"samples/icon_{name}.png", icon(*game))
        yield Picture(f"samples/news_{name}.jpg", news(*game))
