"""Clothes, hats and trinkets for the portrait canvas. Clothes and hats take their main colour."""

from illustrations.pen import GILT, blossom, box, circle, dots, mirrored, path, ring, shade
from toolkit.palette import lighter
from toolkit.svg import clip, group, linear, star, stroke

WHITE = "#fbfaf6"
DARK = "#232a3d"
TORSO = "M12 110C12 88 22 81 41 76Q50 87 59 76C78 81 88 88 88 110Z"
SHIRT_FRONT = path("M41 75L50 82L59 75L61 80L50 106L39 80Z", WHITE)


def _torso(colour, *print_):
    cloth = path(TORSO, linear(lighter(colour, 0.08), shade(colour, 0.16)))
    return group(cloth, group(print_, clip_path=clip(cloth)))


def _collar(colour):
    return mirrored(path("M42 73L50 83L43 89L36.5 78Z", colour, stroke=shade(colour, 0.2), stroke_width=0.6))


def _lapels(colour):
    return mirrored(path("M40 75L50 104L36 90L38 86L33 84Z", shade(colour, 0.25)))


def _high_neck(colour):
    return path("M41.5 71Q50 76 58.5 71L60 80Q50 87 40 80Z", colour)


def _bow(colour):
    return mirrored(path("M50 85L41 80.5V89.5Z", colour)) + circle(50, 85, 2.2, shade(colour, 0.2))


CLOTHES = {
    "tee": lambda c: _torso(c) + stroke("M40.5 77Q50 88 59.5 77", lighter(c, 0.45), 2.6),
    "stripes": lambda c: _torso(WHITE, stroke("M0 83H100M0 90H100M0 97H100", c, 3.2)),
    "shirt": lambda c: _torso(c) + _collar(WHITE) + dots([(50, 90), (50, 96)], 1, WHITE),
    "check": lambda c: _torso(
        c, stroke("M0 85H100M0 95H100M26 70V110M37 70V110M63 70V110M74 70V110", DARK, 3, opacity=0.3)
    )
    + _collar(shade(c, 0.15)),
    "floral": lambda c: _torso(
        c, [blossom(x, y, 5, WHITE) for x, y in ((29, 87), (40, 96), (61, 95), (71, 86), (80, 97))]
    )
    + _collar(lighter(c, 0.25)),
    "suit": lambda c: _torso(c)
    + SHIRT_FRONT
    + path("M50 82L53 85L51.5 88L54 100L50 106L46 100L48.5 88L47 85Z", "#d8384a")
    + _lapels(c),
    "dinner": lambda c: _torso(c) + SHIRT_FRONT + _lapels(c) + _bow("#d8384a"),
    "uniform": lambda c: CLOTHES["suit"](c) + mirrored(stroke("M22 85L33 80", "#ffc23d", 3.2)),
    "hoodie": lambda c: _torso(c)
    + mirrored(
        path("M42 72C30 70 26 80 34 85Q43 90 50 88Q42 82 42 72Z", lighter(c, 0.22)), stroke("M44 88V97", WHITE, 1.3)
    ),
    "polo": lambda c: _torso(c) + _high_neck(lighter(c, 0.16)),
    "silk": lambda c: _torso(c, blossom(68, 91, 5, "#ffe9b8"), blossom(60, 97, 3.4, "#ffe9b8"))
    + _high_neck(c)
    + stroke("M41.5 71.5Q50 76.5 58.5 71.5M50 75V83Q42 88 30 88", "#ffd76a", 1.2),
    "scarf": lambda c: _torso(DARK)
    + path("M54 82H64L66 104H56Z", shade(c, 0.2))
    + path("M38 71Q50 78 62 71Q67 77 64 82Q50 91 36 82Q33 77 38 71Z", c)
    + stroke("M39 78Q50 85 61 78", lighter(c, 0.4), 1.2),
    "overalls": lambda c: _torso(WHITE)
    + mirrored(stroke("M35 79.5L38 94", c, 5))
    + box(35, 91, 30, 16, c, 2)
    + dots([(38.5, 94), (61.5, 94)], 1.5, "#ffd24a"),
    "gown": lambda c: _torso(c)
    + dots([(41, 78), (43, 81.5), (46.2, 84), (50, 85), (53.8, 84), (57, 81.5), (59, 78)], 1.9, WHITE),
    "jacket": lambda c: _torso(c)
    + path("M41 76Q50 87 59 76L58 110H42Z", WHITE)
    + mirrored(path("M41 73L44 92L30 83Z", lighter(c, 0.25))),
}


def _dome(colour):
    return path("M27 36C25 5 75 5 73 36Z", linear(lighter(colour, 0.15), colour))


def _brimmed(colour, crown, brim, band):
    return group(
        path(brim, shade(colour, 0.2)),
        path(crown, linear(lighter(colour, 0.12), colour)),
        path("M31 25Q50 30 69 25L70 31Q50 36 30 31Z", band),
    )


_FLAT_BRIM = "M14 33C20 24 80 24 86 33C80 41 20 41 14 33Z"

HATS = {
    "conical": lambda c: path("M7 36L50 5L93 36Q50 43 7 36Z", linear(lighter(c, 0.4), c, end=(1, 0.4)))
    + stroke("M39 13Q50 16 61 13M28 21Q50 26 72 21M17 29Q50 35 83 29M8 36Q50 43 92 36", shade(c, 0.25), 0.8),
    "captain": lambda c: path("M28 30C12 16 36 9 50 8C64 9 88 16 72 30Z", c)
    + box(28, 26, 44, 8, DARK, 2)
    + path("M27 33H73Q66 41 50 41T27 33Z", "#11151f")
    + stroke("M30 32.5H70", "#ffc23d", 1.5)
    + mirrored(path("M50 18H38Q41 23 50 22Z", GILT))
    + circle(50, 20, 3.6, GILT),
    "beanie": lambda c: circle(50, 10, 5.5, WHITE)
    + _dome(c)
    + path("M26 29Q50 22 74 29V39Q50 32 26 39Z", lighter(c, 0.3))
    + stroke("M33 29v6M41 27.5v6M50 27v6M59 27.5v6M67 29v6", c, 1.1),
    "cap": lambda c: _dome(c)
    + path("M25 38Q28 29 50 29T75 38Q76 42 70 40Q50 33 30 40Q24 42 25 38Z", shade(c, 0.3))
    + star(50, 22, 5, 2.2, fill=WHITE),
    "fedora": lambda c: _brimmed(c, "M30 31L34 12Q42 7 50 12Q58 7 66 12L70 31Z", _FLAT_BRIM, DARK),
    "topper": lambda c: _brimmed(c, "M31 31L29 6Q50 2 71 6L69 31Z", "M20 30Q50 24 80 30C78 41 22 41 20 30Z", "#d8384a"),
    "ranch": lambda c: _brimmed(
        c, "M30 31L35 10Q42 6 50 12Q58 6 65 10L70 31Z", "M10 22Q24 32 50 27Q76 32 90 22C88 46 12 46 10 22Z", "#5a3420"
    ),
    "sun": lambda c: _brimmed(
        c, "M30 31C30 4 70 4 70 31Z", "M8 40C12 20 88 20 92 40Q80 44 70 37Q50 32 30 37Q20 44 8 40Z", "#f0587a"
    )
    + blossom(66, 27, 6, WHITE),
    "beret": lambda c: stroke("M52 12L54 7", c, 2.4)
    + path("M29 33C10 28 26 10 50 11C72 11 84 26 71 31Q50 23 29 33Z", c)
    + stroke("M30 32Q50 23 70 30", shade(c, 0.3), 2.4),
    "chef": lambda c: dots([(32, 17), (44, 13), (56, 13), (68, 17)], 10, c)
    + path("M30 20H70V34Q50 30 30 34Z", c)
    + stroke("M31 26Q50 22 69 26M41 15v6M59 15v6M50 13v7", "#cfd4de", 1.1),
    "turban": lambda c: path("M25 38C16 8 84 8 75 38Q64 32 50 26Q36 32 25 38Z", c)
    + stroke("M26 33Q42 21 66 18M26 27Q38 18 56 16M74 33Q64 26 54 23M74 27Q69 23 63 21", lighter(c, 0.4), 1),
    "aviator": lambda c: path("M26 62C18 22 34 13 50 13S82 22 74 62Q68 60 68 38Q50 31 32 38Q32 60 26 62Z", c)
    + stroke("M26 30Q50 22 74 30", DARK, 4)
    + mirrored(
        box(32, 20, 16, 12, "#aee4f7", 5.5, stroke="#e9b13c", stroke_width=2.2), stroke("M37 28L41 24", WHITE, 1.4)
    ),
    "pillbox": lambda c: path("M36 22L40 8Q56 6 69 15L69 27Q54 18 36 22Z", c)
    + stroke("M37 20Q54 16 68.5 25", "#ffd24a", 1.6)
    + star(55, 13.5, 3, 1.3, fill="#ffd24a"),
    "headphones": lambda c: stroke("M25 46C20 4 80 4 75 46", DARK, 3.6)
    + mirrored(box(21, 40, 10, 19, c, 5), box(28, 41, 3.6, 17, DARK, 1.8)),
    "band": lambda c: path("M28 33Q50 24 72 33V39Q50 30 28 39Z", c) + stroke("M28.5 36Q50 27 71.5 36", WHITE, 1.2),
    "flower": lambda c: path("M70 30Q82 28 83 38Q73 39 70 30Z", "#48a555") + blossom(68, 27, 9, c),
    "ribbon": lambda c: mirrored(path("M50 17C38 2 30 12 35 22Q42 23 50 17Z", c)) + circle(50, 17, 3.6, shade(c, 0.2)),
    "tiara": lambda c: path("M35 24L34 14L42 18L50 8L58 18L66 14L65 24Q50 19 35 24Z", GILT) + circle(50, 16.5, 2.2, c),
    "headscarf": lambda c: path(
        "M50 15C26 15 22 38 24 56Q25 72 32 78Q24 86 30 91Q50 102 70 91Q76 86 68 78Q75 72 76 56"
        "C78 38 74 15 50 15ZM50 29Q66 32 68.5 47Q67 69 50 70.5Q33 69 31.5 47Q34 32 50 29Z",
        c,
        fill_rule="evenodd",
    )
    + stroke("M33 77Q52 87 70 68M34 86Q52 94 67 82", shade(c, 0.22), 1.3),
    "scholar": lambda c: path("M30 20H70V34Q50 27 30 34Z", shade(c, 0.3))
    + path("M50 7L86 18L50 28L14 18Z", c)
    + stroke("M50 17L77 21V34", "#ffc23d", 1.4)
    + box(75, 32, 4, 8, "#ffc23d", 1.5),
}


def _spectacles(lens, frame):
    return mirrored(lens, stroke("M34 47L29.5 46M48 47.5Q49 46.5 50 46.5", frame, 1.4))


TRINKETS = {
    "glasses": _spectacles(circle(41, 48.5, 6.8, "#ffffff30", stroke="#7a4a1e", stroke_width=1.3), "#7a4a1e"),
    "frames": _spectacles(box(34, 43.5, 14, 10.5, "#ffffff30", 3, stroke=DARK, stroke_width=1.7), DARK),
    "shades": _spectacles(path("M33 43.5H48.5Q49 55 40.5 55Q33 55 33 43.5Z", linear("#1b2034", "#4a5590")), DARK)
    + stroke("M37 50L41 46M55 50L59 46", "#ffffff90", 1.2),
    "monocle": circle(58.5, 48.5, 6.4, "#ffffff40", stroke="#e9a526", stroke_width=1.4)
    + stroke("M64.5 51Q72 66 66 82", "#e9a526", 0.8),
    "hoops": mirrored(ring(28.8, 58, 3.8, "#ffc93d", 1.4)),
    "studs": mirrored(circle(29, 55, 1.9, WHITE)),
    "freckles": mirrored(dots([(36, 54.5), (39, 55.5), (37, 57.3), (41.5, 54.3)], 0.6, "#b5653a")),
    "wrinkles": mirrored(stroke("M35.5 49L33.3 48M35.5 51L33.5 52M41.5 57.5Q40 60 41 62", "#a8683f", 0.7, opacity=0.7)),
}
