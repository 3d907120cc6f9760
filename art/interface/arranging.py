"""The table's furniture: card slots, row frames and the strips that name a row."""

from toolkit import palette
from toolkit.palette import WHITE
from toolkit.svg import blur, circle, group, place, rect

from interface.panels import border
from interface.style import ABYSS, GREEN, RED, sheen, table_frame


def _lit_row(colour):
    """A glowing outline; the line itself runs 6 inside the frame."""
    return place(6, 6, group(border(68, 68, 14, colour, 4), filter=blur(2.4)),
                 rect(0, 0, 68, 68, 14, fill=colour, opacity=0.13),
                 border(68, 68, 14, palette.lighter(colour, 0.2), 2.5))


def _row_label(tone):
    return [rect(0, 0, 96, 46, 23, fill=tone.deep), rect(1.5, 1.5, 93, 43, 21.5, fill=tone.bottom),
            rect(1.5, 1.5, 93, 43, 21.5, fill=sheen(0.16)), border(96, 46, 23, tone.top, 1.5, inset=1)]


def frames():
    yield table_frame("slot", 102, 142, rect(1, 1, 100, 140, 9, fill=ABYSS, opacity=0.3),
                      border(102, 142, 10, WHITE, 1.6, 0.38, inset=1, stroke_dasharray="7 5.9", stroke_linecap="round"))
    yield table_frame("row_plain", 80, 80, place(6, 6, rect(0, 0, 68, 68, 14, fill=WHITE, opacity=0.07),
                                                 border(68, 68, 14, WHITE, 1.2, 0.16)), stretch=26)
    for name, colour in (("selected", palette.GOLD), ("right", GREEN.top), ("wrong", RED.top)):
        yield table_frame(f"row_{name}", 80, 80, _lit_row(colour), stretch=26)
    for name, tone in (("right", GREEN), ("wrong", RED)):
        yield table_frame(f"label_{name}", 96, 46, _row_label(tone), stretch=(23, 22, 23, 22))
    yield table_frame("BG_text_white", 32, 20, rect(0, 0, 32, 20, 6, fill=WHITE), stretch=7)
    yield table_frame("thinking_bubble", 64, 32, rect(0, 0, 64, 32, 16, fill=ABYSS, opacity=0.85),
                      border(64, 32, 16, palette.GOLD, 1.2, 0.7), stretch=(16, 15, 16, 15))
    yield table_frame("thinking_dot", 12, 12, circle(6, 6, 5, fill=palette.CREAM))
