"""The nine tables of the shop, from the plainest to the richest, and their miniatures."""

from collections import namedtuple

from illustrations.pen import box
from illustrations.tables import motifs, rims, rooms
from illustrations.tables.outline import RIM, band, plate
from toolkit.assets import ICON_SHEET, Frame, Picture
from toolkit.svg import clip, document, group, place, radial

Table = namedtuple("Table", "lit_felt dark_felt ink ink_opacity motif rim room")

TABLES = [
    Table("#1f8a70", "#0b4a43", "#d9ffe9", 0.12, motifs.suits, rims.walnut, rooms.lounge),
    Table("#2477b5", "#0f3a6b", "#dff2ff", 0.15, motifs.compass, rims.rope, rooms.ship_deck),
    Table("#5a8a38", "#27491f", "#f2ffc9", 0.16, motifs.grove, rims.bamboo, rooms.garden),
    Table("#17929c", "#094c5c", "#e0fffa", 0.18, motifs.lotus, rims.marble, rooms.pond),
    Table("#9e2233", "#4f0d1c", "#ffc95c", 0.24, motifs.bronze_drum, rims.lacquer, rooms.festival),
    Table("#b0642c", "#612a17", "#ffe6b0", 0.22, motifs.rosette, rims.mosaic, rooms.courtyard),
    Table("#35297d", "#140f3a", "#ff7ad0", 0.22, motifs.sunset, rims.neon, rooms.arcade),
    Table("#1f4496", "#0b1747", "#cfe2ff", 0.26, motifs.star_chart, rims.silver, rooms.cosmos),
    Table("#6b2a94", "#2c0d4a", "#ffcf5c", 0.32, motifs.crown, rims.jewelled, rooms.treasury),
]

#: The table scene enlarges the picture by ZOOM, which makes it 1500 x 750: enough for any screen up to 21:9.
ZOOM = 1.2
WIDTH, HEIGHT = 1250, 625
#: The table's centre lies this far below the screen's.
DROP = 10
MINI_WIDTH, MINI_HEIGHT = 240, 136
#: A miniature shows what a 16:9 screen shows.
MINI_SCALE = MINI_WIDTH / 1138


def _felt(table):
    rim_shadow = [band(RIM, "#000000", width, opacity=0.06) for width in range(6, 40, 7)]
    return group(
        plate(RIM, radial((0, table.lit_felt), (1, table.dark_felt), radius=0.62)),
        group(table.motif(table.ink), opacity=table.ink_opacity, clip_path=clip(plate(RIM, "#000"))),
        rim_shadow,
    )


def scene(table):
    dusk = box(-760, -400, 1520, 800, radial((0.55, "#050a16", 0.1), (1, "#050a16", 0.6), radius=0.68))
    cast_shadow = place(0, 12, (plate(-spread, "#000000", opacity=0.08) for spread in range(0, 28, 4)))
    return group(table.room(), dusk, cast_shadow, _felt(table), table.rim())


def files():
    for number, table in enumerate(TABLES, 1):
        drawing = place(WIDTH / 2, HEIGHT / 2 + DROP / ZOOM, scene(table), scale=1 / ZOOM)
        yield Picture(f"background/table/table_{number}.png", document(WIDTH, HEIGHT, drawing), indexed=True)


def frames():
    for number, table in enumerate(TABLES, 1):
        drawing = place(
            MINI_WIDTH / 2,
            MINI_HEIGHT / 2,
            scene(table),
            scale=MINI_SCALE,
            clip_path=clip(box(0, 0, MINI_WIDTH, MINI_HEIGHT, "#000", 12)),
        )
        yield Frame(
            ICON_SHEET, f"ui/ImageLobbyScene/image_mini_table_{number}.png", document(MINI_WIDTH, MINI_HEIGHT, drawing)
        )
