"""Heads for the avatars and the court cards, on a 100 x 100 canvas with the eyes at y = 48."""

from illustrations.pen import circle, dots, ellipse, mirrored, path, shade
from toolkit.palette import darker, lighter
from toolkit.svg import stroke

INK = "#2a1c24"
LIP = "#9c3040"

SKINS = {
    "fair": "#ffdfc6",
    "light": "#fbcfa6",
    "tan": "#eab282",
    "olive": "#d99c68",
    "brown": "#b0714a",
    "deep": "#8a5436",
}
HAIR_COLOURS = {
    "black": "#241f2e",
    "dark": "#40291f",
    "brown": "#70402a",
    "auburn": "#a8442a",
    "ginger": "#e0762e",
    "blond": "#efc25a",
    "grey": "#9aa0ad",
    "white": "#f0f0f4",
    "pink": "#f06ba5",
    "blue": "#3f7fe0",
    "violet": "#7b4fc9",
}

JAWS = {
    "oval": "M30 44C30 28 38 21 50 21S70 28 70 44C70 60 61 71 50 71S30 60 30 44Z",
    "round": "M29 47C29 29 38 21 50 21S71 29 71 47C71 62 62 70.5 50 70.5S29 62 29 47Z",
    "square": "M30 42C30 27 38 21 50 21S70 27 70 42V53C70 65 60 72 50 72S30 65 30 53Z",
    "heart": "M30 44C30 28 38 21 50 21S70 28 70 44C70 59 58 70.5 50 70.5S30 59 30 44Z",
}


def _curls(*balls):
    """An outline made of overlapping circles, each given as (x, y, radius)."""
    return "".join(f"M{x - r} {y}a{r} {r} 0 1 1 {2 * r} 0a{r} {r} 0 1 1 {-2 * r} 0" for x, y, r in balls)


_PARTED = "M28 50C24 26 36 16 50 16S76 26 72 50C69 41 57 38 50 27C43 38 31 41 28 50Z"
_SWEPT = "M28 52C22 26 36 15 51 15C67 15 77 27 72 52C70 44 65 38 61 29C54 38 38 38 31 43Z"
_BANGS = "M27 52C23 26 35 15 50 15S77 26 73 52L68 39Q63 39 60 38.5L58.5 33L57 38.3Q44 37.5 32 39Z"
_SHINE = "M35 26Q41 19.5 51 19.5"

# Each style: what hangs behind the shoulders, what lies over the forehead, and the strands that catch the light.
HAIR = {
    "bald": ("", "", ""),
    "sides": (
        _curls((30, 40, 6), (70, 40, 6)),
        "M29 47Q27 35 34 29Q34 40 31.5 47ZM71 47Q73 35 66 29Q66 40 68.5 47Z",
        "",
    ),
    "buzz": ("", "M29.5 46C27 27 37 19 50 19S73 27 70.5 46L68 45L66 34Q50 27 34 34L32 45Z", "M39 24Q45 21.5 52 22"),
    "side": (
        "",
        "M29 48C23 32 28 22 36 20C44 11 66 14 70 23C76 28 74 38 71 48L68 46L66 35C58 38 45 36 39 30"
        "C36 35 33 38 32 46Z",
        "M42 23Q54 18 65 25M45 28Q54 31 63 30",
    ),
    "quiff": (
        "",
        "M29 48C25 36 27 27 31 22C30 13 42 9 52 11C60 12 66 10 69 8C73 13 72 19 70 23C74 30 73 39 71 48L68 46"
        "L66 32Q50 36 35 31L32 46Z",
        "M37 22Q42 14 56 17M46 26Q58 26 65 18",
    ),
    "spiky": (
        "",
        "M29 48L24 33L28 32L24 22L32 22L33 13L41 17L47 8L53 15L62 9L64 18L74 18L71 26L77 30L71 48L67 36L62 38"
        "L58 31L51 37L47 31L40 37L38 32L33 38Z",
        "M38 24L42 27M48 17L50 24M61 19L58 25",
    ),
    "mop": ("", "M28 50C20 28 33 14 50 14S80 27 72 50L67 38L63 40L59 32Q52 41 42 40L45 33Q39 40 33 40Z", _SHINE),
    "curly": (
        "",
        _curls(
            (30, 37, 5),
            (31, 28, 7),
            (39, 22, 8),
            (50, 19, 8),
            (61, 22, 8),
            (69, 28, 7),
            (70, 37, 5),
            (43, 28, 6),
            (52, 28, 6),
            (61, 29, 5),
        ),
        "M35 21q3-4 7-3M47 16q4-3 7 0M59 20q4-1 6 2M46 27q3-3 6-1",
    ),
    "afro": (
        _curls(
            (50, 34, 25),
            (27, 46, 10),
            (24, 33, 10),
            (31, 20, 10),
            (43, 14, 10),
            (57, 14, 10),
            (69, 20, 10),
            (76, 33, 10),
            (73, 46, 10),
        ),
        "M29 46C26 24 38 18 50 18S74 24 71 46Q67 31 50 30Q33 31 29 46Z",
        "M25 28q1-4 5-5M36 15q3-3 7-3M57 12q4 0 7 3M71 24q4 2 4 6",
    ),
    "pixie": ("M27 40Q24 54 30 60H70Q76 54 73 40Z", _SWEPT, _SHINE),
    "bob": ("M26 38C20 58 22 71 34 72H66C78 71 80 58 74 38Z", _BANGS, _SHINE),
    "lob": ("M26 38C22 54 25 64 19 72Q30 79 42 74H58Q70 79 81 72C75 64 78 54 74 38Z", _SWEPT, _SHINE),
    "long": ("M27 36C21 56 24 72 20 92H80C76 72 79 56 73 36Z", _PARTED, "M33 31Q37 22 46 21M67 31Q63 22 54 21"),
    "fringe": ("M26 36C22 56 24 72 22 92H78C76 72 78 56 74 36Z", _BANGS, _SHINE),
    "wavy": ("M28 32C17 44 26 52 19 62C12 73 22 77 19 88H81C78 77 88 73 81 62C74 52 83 44 72 32Z", _SWEPT, _SHINE),
    "bun": (_curls((50, 14, 9.5)), _PARTED, "M33 31Q37 22 46 21M45 11q4-4 9-1"),
    "buns": (_curls((28, 20, 9.5), (72, 20, 9.5)), _BANGS, _SHINE + "M23 18q2-4 7-4M70 14q5 0 7 4"),
    "pony": ("M60 20C72 6 88 18 84 38C82 52 88 60 84 72C72 66 72 52 70 40Z", _SWEPT, _SHINE),
    "braids": (
        _curls(*[(50 + side * (22 + i), 56 + i * 7, 6 - i * 0.5) for side in (-1, 1) for i in range(5)]),
        _PARTED,
        "M33 31Q37 22 46 21M67 31Q63 22 54 21",
    ),
}


def _open_eye(iris):
    return (
        ellipse(41.5, 48.5, 3.9, 3.7, "#fff")
        + circle(41.9, 48.5, 2.9, iris)
        + circle(41.9, 48.5, 1.6, INK)
        + stroke("M37.4 48.3Q38 44.7 41.5 44.7T45.5 48", INK, 1.1)
    )


def _eyes(kind, iris):
    smiling = stroke("M38 49.5Q41.5 44.5 45 49.5", INK, 1.6)
    glint = dots([(42.9, 47.3), (59.1, 47.3)], 0.95, "#fff")
    return {
        "dot": mirrored(ellipse(41.8, 48.4, 2.4, 3, INK)) + glint,
        "open": mirrored(_open_eye(iris)) + glint,
        "lash": mirrored(_open_eye(iris) + stroke("M35.8 45.8Q36.8 47 38 46.6Q41.5 43 45.2 47", INK, 1.4)) + glint,
        "happy": mirrored(smiling),
        "wink": _open_eye(iris) + circle(42.9, 47.3, 0.95, "#fff") + stroke("M55 49Q58.5 45.5 62.3 48.6", INK, 1.6),
    }[kind]


MOUTHS = {
    "smile": stroke("M44 60.5Q50 66 56 60.5", "#7c2f33", 1.5),
    "smirk": stroke("M45 62Q52 65 57 59.5", "#7c2f33", 1.5),
    "grin": path(
        "M42.5 59.5Q50 61.5 57.5 59.5Q56 66 50 66T42.5 59.5Z",
        "#fff",
        stroke="#7c2f33",
        stroke_width=0.9,
        stroke_linejoin="round",
    ),
    "laugh": path("M43 59.3Q50 60.5 57 59.3Q56.5 67.3 50 67.3T43 59.3Z", "#6b1f2c")
    + path("M44 59.8Q50 61 56 59.8L55.4 62H44.6Z", "#fff")
    + ellipse(50, 65.5, 3.3, 1.7, "#f2777f"),
    "lips": path("M44 60.5Q48 59.5 50 60.5Q52 59.5 56 60.5Q54 65.5 50 65.5T44 60.5Z", "#d63a52")
    + path("M45.3 61Q50 62 54.7 61Q50 64.6 45.3 61Z", "#fff"),
}

_MOUSTACHE = "M50 57.5C46 55 42 57 40 61C44 62 48 61 50 59.5C52 61 56 62 60 61C58 57 54 55 50 57.5Z"
_CURLED = "M50 57C45 54 42 60 36.5 56C37 63 46 63 50 59.5C54 63 63 63 63.5 56C58 60 55 54 50 57Z"
_CHEEKS = "M30 48Q33 58 40 58H60Q67 58 70 48"
# Each beard: what lies under the mouth and what lies over it.
BEARDS = {
    "": ("", ""),
    "moustache": ("", _MOUSTACHE),
    "curled": ("", _CURLED),
    "goatee": ("M45 67Q50 69 55 67Q54 75 50 77Q46 75 45 67Z", _MOUSTACHE),
    "full": (_CHEEKS + "C72 68 61 77 50 77S28 68 30 48Z", _MOUSTACHE),
    "long": (_CHEEKS + "C73 68 62 80 50 87C38 80 27 68 30 48Z", _CURLED),
    "forked": (_CHEEKS + "C73 66 66 78 57 85L50 79L43 85C34 78 27 66 30 48Z", _CURLED),
}


def hair_behind(style, colour):
    return path(HAIR[style][0], shade(HAIR_COLOURS[colour], 0.16)) if HAIR[style][0] else ""


def neck(skin):
    tone = SKINS[skin]
    return path("M42.5 62V76L38 80L50 94L62 80L57.5 76V62Z", tone) + path(
        "M42.5 62V72Q50 78 57.5 73V62Z", shade(tone, 0.18)
    )


def head(skin, jaw, hair, colour, eyes, mouth, beard="", iris="#5a3622"):
    """The face with its ears, features, beard and the front of the hair."""
    tone, hair_tone = SKINS[skin], HAIR_COLOURS[colour]
    _, fringe, strands = HAIR[hair]
    chin, moustache = BEARDS[beard]
    brow = 1.2 if eyes == "lash" else 1.9
    layers = [
        mirrored(ellipse(29.3, 50, 3.8, 4.8, tone) + ellipse(29, 50, 1.8, 2.7, shade(tone, 0.16))),
        path(JAWS[jaw], tone),
        path("M66 30C72 42 71 62 55 69.8C65 60 68 46 66 30Z", shade(tone, 0.09)),
        mirrored(ellipse(37, 56, 4.2, 2.7, "#ff5a64", opacity=0.24)),
        mirrored(stroke("M37.3 42Q41 39.4 45.2 41.2", darker(hair_tone, 0.25), brow)),
        _eyes(eyes, iris),
    ]
    if chin:
        layers.append(path(chin, hair_tone))
    if beard in ("full", "long", "forked"):
        layers.append(ellipse(50, 62.5, 7.4, 4.8, tone))
    layers += [
        MOUTHS[mouth],
        path(moustache, darker(hair_tone, 0.08)) if moustache else "",
        stroke("M47.6 54.6Q50 57 52.4 54.6", shade(tone, 0.3), 1.2),
    ]
    if fringe:
        layers += [path(fringe, hair_tone), stroke(strands, lighter(hair_tone, 0.24), 1.5) if strands else ""]
    return "".join(layers)
