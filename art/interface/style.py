"""What makes the interface one family: its paints, its lettering and where its frames go."""

from dataclasses import dataclass

from toolkit.assets import COMMON_SHEET, LOBBY_SHEET, TABLE_SHEET, Frame
from toolkit.palette import WHITE
from toolkit.svg import circle, document, group, linear, path, place, radial, shadow, text


@dataclass(frozen=True)
class Tone:
    """The shades of one glossy material, from its lit edge to its underside."""

    light: str
    top: str
    bottom: str
    deep: str

    @property
    def face(self):
        return linear(self.top, self.bottom)

    @property
    def rim(self):
        return linear(self.light, self.bottom)


GREEN = Tone("#c2f58a", "#6ccb3a", "#2f921c", "#1b5a12")
GOLD = Tone("#fff6c8", "#ffd75e", "#f59b14", "#9c5608")
NAVY = Tone("#8fb9e6", "#3d6ba1", "#22436d", "#10233d")
RED = Tone("#ffb0a6", "#f2594f", "#c22433", "#73121f")
GREY = Tone("#aab4c2", "#7c8797", "#5b6575", "#363e4b")
BLUE = Tone("#c4ebff", "#5cbcf7", "#2479d0", "#134478")
PURPLE = Tone("#e0bcff", "#9a55e0", "#5a23a0", "#2e0f5c")
SILVER = Tone("#ffffff", "#e3eaf3", "#9aa9bd", "#4a566a")

BROWN = "#5c3205"
ABYSS = "#07101d"
PAPER = linear("#fffdf6", "#f6e8c8")
PAPER_LINE = "#b9a67e"
POLISHED_GOLD = linear((0, "#fff3b8"), (0.3, "#ffcb4a"), (0.7, "#e68d12"), (1, "#ffc851"))
LIFT = shadow(drop=1.5, softness=1.2, opacity=0.4)


def _frames_of(sheet, folder):
    def frame(name, width, height, *children, stretch=None):
        """`stretch` is the fixed margin: one number for all sides, or left, top, right and bottom."""
        margins = (stretch,) * 4 if isinstance(stretch, (int, float)) else stretch
        return Frame(sheet, f"{folder}/{name}.png", document(width, height, children), margins)

    return frame


common_frame = _frames_of(COMMON_SHEET, "ui/ImagesCommon")
lobby_frame = _frames_of(LOBBY_SHEET, "ui/ImageLobbyScene")
table_frame = _frames_of(TABLE_SHEET, "ui/ImageGPTresk")


def sheen(opacity):
    """A paint for the light that falls on the top of a glossy shape."""
    return linear((0, WHITE, opacity), (1, WHITE, opacity * 0.1))


def halo(x, y, radius, colour, opacity=1.0):
    fade = radial((0, colour, opacity), (0.35, colour, opacity * 0.55), (0.7, colour, opacity * 0.14), (1, colour, 0))
    return circle(x, y, radius, fill=fade)


def sparkle(x, y, radius, colour=WHITE):
    glint = path("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", fill=colour)
    return place(x, y, glint, scale=radius / 10)


def outlined(colour, width):
    """Attributes for a round-cornered outline that lies behind the fill."""
    return dict(stroke=colour, stroke_width=2 * width, stroke_linejoin="round", paint_order="stroke")


def lettering(words, x, y, size, tone=GOLD, edge=BROWN, **attributes):
    """Chunky display letters with an outline and some depth; `y` is the baseline."""
    depth, outline = size * 0.08, size * 0.075
    paint = linear((0, WHITE), (0.25, tone.light), (0.55, tone.top), (1, tone.bottom),
                   start=(0, y - size * 0.8), end=(0, y), absolute=True)
    body = (text(words, x, y + depth * step / 3, size, fill=edge, **outlined(edge, outline)) for step in range(4))
    return group(body, text(words, x, y + depth * 0.4, size, fill=tone.deep), text(words, x, y, size, fill=paint),
                 **attributes)
