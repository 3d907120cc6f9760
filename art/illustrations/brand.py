"""The logo and the application's icon."""

from illustrations.cards import deck
from illustrations.pen import GILT, box, glow, mirrored, path, sparkle
from illustrations.scenery.sky import stars
from toolkit.assets import ICON_SHEET, Frame, Picture
from toolkit.palette import NIGHT
from toolkit.svg import clip, document, group, linear, place, radial, shadow, text

LOGO_WIDTH, LOGO_HEIGHT = 560, 300
ICON_SIZE = 128


def _fan(cards, spread):
    """Cards turned about a point below them; the middle one stands on the origin."""

    def turned(index, card):
        face = place(-deck.WIDTH / 2, -deck.HEIGHT - 90, deck.face(*card), filter=shadow(1, 3, 0.45))
        return place(0, 90, face, rotate=spread * (index - (len(cards) - 1) / 2))

    return group(turned(*entry) for entry in enumerate(cards))


def _wordmark():
    """The name in raised gold, on a baseline through the origin."""

    def letters(y, fill, outline=None, width=0):
        return text(
            "TRESK", 0, y, 116, fill=fill, stroke=outline, stroke_width=width, stroke_linejoin="round", letter_spacing=3
        )

    face = linear(
        (0, "#fffbe0"), (0.48, "#ffd45c"), (0.52, "#ffb432"), (1, "#ffc94f"), start=(0, -84), end=(0, 0), absolute=True
    )
    return group(
        box(-200, -101, 402, 126, linear("#1f4078", NIGHT), 22, stroke=GILT, stroke_width=4),
        [letters(y, "#a85c0c", "#a85c0c", 4) for y in range(8, 0, -1)],
        letters(0, face, "#fff3c0", 3),
        letters(0, face),
        transform="skewX(-7)",
    )


def logo():
    feathers = [
        path(
            f"M-150 {y}H{-tip}Q{8 - tip} {y + 19} {34 - tip} {y + 19}H-150Z",
            GILT,
            stroke="#8a530a",
            stroke_width=1.5,
            stroke_linejoin="round",
        )
        for tip, y in ((236, -30), (254, -51), (272, -72))
    ]
    straight = [("9", "clubs"), ("10", "diamonds"), ("J", "spades"), ("Q", "diamonds"), ("K", "hearts")]
    return place(
        LOGO_WIDTH / 2,
        258,
        place(0, -80, _fan(straight, 16), scale=1.16),
        group(mirrored(feathers, axis=0), place(-4, 0, _wordmark()), filter=shadow(5, 5, 0.5)),
        sparkle(-160, -84, 15),
        sparkle(150, -4, 10),
    )


def icon():
    tile = box(4, 4, 120, 120, radial("#2f69b8", "#0f2246", centre=(0.5, 0.35), radius=0.75), 27)
    hand = place(64, 88, _fan([("A", "diamonds"), ("K", "spades"), ("Q", "hearts")], 14), scale=0.48)
    return group(
        tile,
        group(stars(2, 128, 60, 24), glow(64, 60, 64, "#ffd98a", 0.5), hand, clip_path=clip(tile)),
        box(5.5, 5.5, 117, 117, "none", 25.5, stroke=GILT, stroke_width=3),
        place(62.8, 105, _wordmark(), scale=0.245),
    )


def frames():
    yield Frame(ICON_SHEET, "ui/ImageGameIcon/ic_tresk.png", document(ICON_SIZE, ICON_SIZE, icon()))


def files():
    yield Picture("background/logo.png", document(LOGO_WIDTH, LOGO_HEIGHT, logo()))
    yield Picture("icon.png", document(ICON_SIZE, ICON_SIZE, icon()))
