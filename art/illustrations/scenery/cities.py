"""The picture on each city's boarding pass: a lake at morning, a capital at sunset and a resort at night."""

from illustrations.pen import box, circle, dots, ellipse, glow, path
from illustrations.scenery import landmarks
from illustrations.scenery.landmarks import palm, tree
from illustrations.scenery.sky import LAMP, airliner, cloud, firework, skyline, stars, water
from toolkit.assets import ICON_SHEET, Frame
from toolkit.svg import clip, document, group, linear, place, stroke

WIDTH, HEIGHT = 204, 224
SHORE = 184


def _sky(*colours):
    return box(0, 0, WIDTH, SHORE + 1, linear(*colours))


def _water(colours, shore, glint):
    return water(1, WIDTH, SHORE, HEIGHT - SHORE, colours, shore, glint)


def _birds(colour, *places):
    return [place(x, y, stroke("M-5-2Q-2-3 0 0Q2-3 5-2", colour, 1)) for x, y in places]


def lake():
    peaks = path(
        "M0 185V120Q10 92 22 112Q30 130 40 122Q54 84 68 124"
        "L120 150Q134 96 150 118Q158 134 166 112Q180 74 194 110L204 122V185Z",
        linear("#7fb8c9", "#d3e6d0"),
    ) + path(
        "M0 185V146Q14 120 28 150L128 170Q146 132 160 152Q170 164 180 148Q194 124 204 146V185Z",
        linear("#4f9c9c", "#a5d1b4"),
    )
    shore = group(
        tree(26, 182, 22, "#2c7d52"),
        tree(126, 182, 17, "#2c7d52"),
        place(76, 181, landmarks.pagoda("#ffe9c0", "#c9402f", "#7a2f24"), scale=1.04),
        tree(8, 186, 17, "#f08fae"),
        tree(38, 186, 10, "#4aa35c"),
        tree(116, 186, 10, "#f08fae"),
        path("M-4 186V180Q70 176 136 181L146 186Z", "#3f8f4f"),
    )
    junk = place(
        168,
        204,
        path("M-2-5V-42Q16-34 17-7ZM-5-6V-30Q-17-22-18-7Z", "#e2622f"),
        stroke("M-2-32L10-31M-2-23L14-22M-2-14L16-14M-5-21H-13M-5-13H-16", "#8f3418", 0.7),
        path("M-24-6Q0-1 24-7L17 3H-17Z", "#54301c"),
        ellipse(0, 5, 20, 1.5, "#1c6a8a"),
    )
    return group(
        _sky("#2f8fd9", "#8fd3ee", "#fff0c4"),
        glow(156, 74, 76, "#fff6c9", 0.9),
        circle(156, 74, 21, "#fffbe2"),
        cloud(176, 98, 0.48, "#ffffff", 0.95),
        cloud(20, 58, 0.42, "#ffffff", 0.9, True),
        _birds("#27577a", (134, 32), (148, 24), (158, 36)),
        peaks,
        _water(("#8fd6dc", "#2a8cb5"), shore, "#ffffff"),
        shore,
        junk,
    )


def capital():
    def house(x, width, height):
        windows = [
            box(x + dx, SHORE - dy, 2.6, 4.5, LAMP) for dx in range(4, width - 3, 6) for dy in range(10, height, 9)
        ]
        return [
            box(x, SHORE - height, width, height, "#6a2f62"),
            path(f"M{x - 1} {SHORE - height}l4-8h{width - 6}l4 8Z", "#3d1f52"),
            box(x + 5, SHORE - height - 12, 3, 5, "#3d1f52"),
            windows,
        ]

    balloon = place(
        36,
        58,
        path("M0 20C-26-2-14-20 0-20S26-2 0 20Z", "#ffe9c0"),
        path("M0 20C-12-2-7-20 0-20S12-2 0 20Z", "#e8405a"),
        stroke("M-3 17V24M3 17V24", "#3d1f52", 0.7),
        box(-3.5, 23, 7, 5, "#3d1f52", 1),
    )
    shore = group(
        [house(*plot) for plot in ((-2, 23, 36), (22, 23, 28), (160, 23, 30), (184, 23, 40))],
        place(106, SHORE, landmarks.iron_tower("#3d1f52"), scale=0.98),
        [tree(x, SHORE, radius, "#4a2457") for x, radius in ((52, 11), (154, 10), (96, 6), (116, 6))],
        box(0, SHORE - 3, WIDTH, 4, "#2c1745"),
    )
    boat = place(
        58,
        208,
        box(-15, -7, 28, 7, "#ffe9c0", 2),
        dots([(x, -3.6) for x in range(-11, 12, 5)], 1.4, "#a8457a"),
        path("M-22-1H24L18 5H-19Z", "#2c1745"),
    )
    return group(
        _sky("#3d2f8a", "#b04f9a", "#ff8a6a", "#ffd384"),
        stars(4, WIDTH, 60, 20),
        glow(142, 130, 90, "#ffe9a8", 0.9),
        circle(142, 130, 29, "#fff2c0"),
        cloud(172, 70, 0.5, "#ffc0b4", 0.7),
        cloud(30, 118, 0.52, "#ffdcb4", 0.75, True),
        balloon,
        place(166, 30, airliner(), scale=0.17, rotate=-12),
        skyline(5, WIDTH, SHORE, (22, 52), (12, 20), "#d46a7c"),
        _water(("#f59a7a", "#5a2f7d"), shore, "#ffe9b8"),
        shore,
        boat,
    )


def resort():
    beams = [
        place(102, 170, path("M-3 0L-20-190H20L3 0Z", linear((0, "#ffe9a8", 0), (1, "#ffe9a8", 0.4))), rotate=turn)
        for turn in (-28, 4, 32)
    ]
    shore = group(
        place(166, SHORE - 16, landmarks.big_wheel("#e59ad9"), scale=0.88),
        glow(92, 150, 100, "#ffb432", 0.55),
        place(92, SHORE - 3, landmarks.casino("#d9366f", "#ffc23d", "#ffe9a8"), scale=1.04),
        box(0, SHORE - 4, WIDTH, 5, "#3a1245"),
        dots([(x, SHORE - 2) for x in range(4, WIDTH, 8)], 1, LAMP),
    )
    return group(
        _sky("#150c3a", "#451566", "#b82a7a"),
        stars(6, WIDTH, 130, 50),
        beams,
        firework(34, 50, 25, "#ffc23d"),
        firework(170, 30, 20, "#5fe0ff"),
        firework(134, 56, 11, "#ff6fb0"),
        skyline(9, WIDTH, SHORE, (50, 92), (16, 24), "#3a145c", 0.3),
        _water(("#7a1f66", "#1c0c3d"), shore, LAMP),
        shore,
        palm(8, 226, 1.1, "#12082a"),
        palm(198, 228, 0.95, "#12082a", True),
    )


#: By city id. The three-player city is not offered in the lobby.
CITIES = {1: lake, 3: capital, 4: resort}


def frames():
    for number, city in CITIES.items():
        drawing = group(city(), clip_path=clip(box(0, 0, WIDTH, HEIGHT, "#000", 14)))
        yield Frame(ICON_SHEET, f"ui/ImageLobbyScene/city_{number}.png", document(WIDTH, HEIGHT, drawing))
