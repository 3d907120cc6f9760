"""The twelve court figures, as busts on the portrait canvas."""

from illustrations.cards.suits import pip
from illustrations.pen import GILT, SILVER, blossom, box, circle, dots, ellipse, mirrored, path, shade
from illustrations.people.head import hair_behind, head, neck
from toolkit.palette import lighter
from toolkit.svg import group, linear, stroke

#: The robe and the contrasting panel of each royal house.
LIVERIES = {
    "spades": ("#27458f", "#c9303e"),
    "clubs": ("#177058", "#27355f"),
    "diamonds": ("#e2711f", "#27458f"),
    "hearts": ("#cf2c3f", "#7d1a3c"),
}

#: Skin, jaw, hair, hair colour, eyes, mouth and beard.
FACES = {
    ("J", "spades"): ("light", "oval", "pixie", "black", "open", "smirk", "moustache"),
    ("J", "clubs"): ("tan", "square", "mop", "dark", "open", "smile"),
    ("J", "diamonds"): ("fair", "oval", "pixie", "auburn", "open", "grin"),
    ("J", "hearts"): ("light", "oval", "mop", "blond", "wink", "smirk"),
    ("Q", "spades"): ("fair", "heart", "long", "black", "lash", "lips"),
    ("Q", "clubs"): ("tan", "heart", "braids", "dark", "lash", "lips"),
    ("Q", "diamonds"): ("light", "heart", "wavy", "auburn", "lash", "lips"),
    ("Q", "hearts"): ("fair", "heart", "wavy", "blond", "lash", "lips"),
    ("K", "spades"): ("light", "square", "bob", "grey", "open", "smile", "forked"),
    ("K", "clubs"): ("tan", "square", "bob", "black", "open", "smile", "full"),
    ("K", "diamonds"): ("fair", "square", "bob", "auburn", "open", "smile", "long"),
    ("K", "hearts"): ("light", "square", "bob", "brown", "open", "smile", "forked"),
}

EDGE = dict(stroke="#a8660c", stroke_width=0.8, stroke_linejoin="round")
BODY = "M2 140C2 96 14 82 40 76Q50 90 60 76C86 82 98 96 98 140Z"


def _robe(cloth, panel):
    return group(
        path(BODY, linear(lighter(cloth, 0.1), shade(cloth, 0.25))),
        path("M40 76Q50 90 60 76L68 140H32Z", panel),
        mirrored(
            stroke("M38 78Q37 110 31 140", "#ffc23d", 3),
            stroke("M22 102Q18 118 18 140", "#ffc23d", 1),
            dots([(27, 104), (25, 113), (24, 122), (23, 131)], 1.3, "#ffe08a"),
        ),
    )


def _king(suit, cloth, panel):
    ermine = mirrored(
        path("M42 75C26 76 12 84 8 98Q18 106 28 101Q40 104 50 94Z", "#fffdf6", stroke="#c9bda4", stroke_width=0.8),
        [path(f"M{x} {y}l1.6 5h-3.2Z", "#2a2433") for x, y in ((18, 91), (27, 84), (33, 93))],
    )
    crown = group(
        path("M31 28C28 6 72 6 69 28Z", cloth),
        path("M29 33L23 10L35 20L38 7L44.5 17L50 2L55.5 17L62 7L65 20L77 10L71 33Z", GILT, **EDGE),
        dots([(23, 9), (38, 6), (50, 1), (62, 6), (77, 9)], 2.4, "#ffd766", **EDGE),
        path("M27 28Q50 23 73 28L72 36Q50 31 28 36Z", GILT, **EDGE),
        dots([(36, 30.5), (64, 30.5)], 1.8, panel),
        ellipse(50, 29, 3, 2.4, cloth),
    )
    return ermine + _medal(suit), crown


def _queen(suit, cloth, panel):
    lace = mirrored(
        path(
            "M41 75C32 72 22 72 14 76Q19 79 17 84Q24 84 24 90Q31 88 33 95Q40 92 44 98L50 92Q42 86 41 75Z",
            "#fffdf6",
            stroke="#c9bda4",
            stroke_width=0.8,
        )
    )
    pearls = dots(
        [(43, 77), (45.5, 80), (50, 81.5), (54.5, 80), (57, 77)], 1.7, "#ffffff", stroke="#c9a57a", stroke_width=0.4
    )
    crown = group(
        path(
            "M33 25L27 10Q36 17 39 15L40 7Q45 13 46 11L50 2L54 11Q55 13 60 7L61 15Q64 17 73 10L67 25Q50 19 33 25Z",
            GILT,
            **EDGE,
        ),
        dots([(27, 9), (40, 6), (50, 1), (60, 6), (73, 9)], 2, "#ffffff", **EDGE),
        ellipse(50, 16, 2.4, 3.2, cloth),
        dots([(39, 19.5), (61, 19.5)], 1.4, panel),
        mirrored(ellipse(29, 58, 1.8, 2.8, GILT, **EDGE)),
    )
    return lace + pearls + _medal(suit), crown


def _jack(suit, cloth, panel):
    collar = mirrored(path("M42 73L28 79L36 93L50 85Z", "#fffdf6", stroke="#c9bda4", stroke_width=0.8))
    cap = group(
        path("M58 24C56 6 70-3 86 0C84 4 81 5 83 7C80 11 77 11 78 14C74 20 66 22 58 24Z", "#fff3cf", **EDGE),
        stroke("M60 23Q68 8 81 3", "#d9a23a", 0.9),
        path("M27 34C12 24 30 9 50 10C68 10 82 20 73 31Z", linear(lighter(cloth, 0.15), cloth)),
        path("M27 30Q50 22 73 27L73 34Q50 29 28 37Z", GILT, **EDGE),
        circle(62, 28.5, 3.4, panel, **EDGE),
    )
    return collar + _medal(suit), cap


def _medal(suit):
    return circle(50, 110, 12.5, GILT, **EDGE) + circle(50, 110, 10, "#fffdf6") + pip(suit, 50, 110, 14)


def _hand(x, y):
    return ellipse(x, y, 5.6, 5, "#fffdf6", stroke="#b5a88c", stroke_width=0.8) + stroke(
        f"M{x - 1} {y - 1.6}h5M{x - 1} {y + 1.6}h5", "#b5a88c", 0.7
    )


_SWORD = group(
    path("M83 38L87 46V104H79V46Z", SILVER, stroke="#6f7c92", stroke_width=0.7),
    stroke("M83 47V102", "#8796ab", 0.8),
    box(73, 102, 20, 4.5, GILT, 2, **EDGE),
    circle(83, 120, 3.4, GILT, **EDGE),
    _hand(83, 112),
)
_ROSE = group(
    stroke("M80 124Q84 106 81 90", "#2c7a3f", 2),
    path("M82 105Q71 104 71 97Q80 96 82 105Z", "#48a555"),
    blossom(81, 86, 10, "#f0587a"),
    blossom(81, 86, 6, "#ffb3c2", turn=36),
    _hand(81, 115),
)
_SPEAR = group(
    box(81.5, 56, 3, 90, "#7a4a26"),
    path("M83 36Q91 50 83 60Q75 50 83 36Z", SILVER, stroke="#6f7c92", stroke_width=0.7),
    box(79, 59, 8, 4, GILT, 1.5, **EDGE),
    _hand(83, 112),
)
RANKS = {"J": (_jack, _SPEAR), "Q": (_queen, _ROSE), "K": (_king, _SWORD)}


def figure(rank, suit):
    face = FACES[rank, suit]
    regalia, held = RANKS[rank]
    collar, headgear = regalia(suit, *LIVERIES[suit])
    return group(hair_behind(*face[2:4]), neck(face[0]), _robe(*LIVERIES[suit]), collar, head(*face), headgear, held)
