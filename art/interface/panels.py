"""Stretchable backgrounds: popups, wells, rows, pills and white boxes to tint."""

from toolkit import palette
from toolkit.palette import BLACK, WHITE
from toolkit.svg import blur, circle, clip, group, linear, path, place, rect, without

from interface.style import ABYSS, GOLD, PAPER, PAPER_LINE, POLISHED_GOLD, RED, common_frame, sheen


def border(width, height, radius, colour, thickness, opacity=1.0, inset=0, **attributes):
    """A line that runs just inside a rounded frame of this size."""
    edge = inset + thickness / 2
    return rect(edge, edge, width - 2 * edge, height - 2 * edge, max(radius - edge, 0), fill="none", stroke=colour,
                stroke_width=thickness, stroke_opacity=opacity, **attributes)


def well(width, height, radius, colour=ABYSS, opacity=0.6, depth=0.5):
    """A hollow, shaded under its upper edge and lit along its lower one."""
    hollow = rect(0, 0, width, height, radius)
    overhang = rect(-10, -10, width + 20, height + 20, mask=without(place(0, 2, hollow)))
    lip = linear((0, BLACK, 0.3), (0.7, WHITE, 0.04), (1, WHITE, 0.2))
    return [group(hollow, fill=colour, opacity=opacity),
            group(group(overhang, filter=blur(1.6)), opacity=depth, clip_path=clip(hollow)),
            border(width, height, radius, lip, 1)]


def _popup():
    return [
        rect(0, 0, 160, 200, 26, fill="#3d2506"),
        rect(1, 1, 158, 198, 25, fill=linear("#ffe9a3", "#e9a431", "#b9741a")),
        rect(4, 4, 152, 192, 22, fill=ABYSS),
        rect(5, 5, 150, 190, 21, fill=linear((0, "#2d5688"), (0.18, "#234671"), (0.82, "#172f4f"), (1, "#12253f"))),
        border(160, 200, 26, sheen(0.3), 1, inset=5),
        border(160, 200, 26, palette.GOLD, 1, 0.16, inset=11),
    ]


def ribbon(width, tone):
    """A band 72 high with folded, notched tails."""
    tail = [path("M44 18H2L15 43L2 68H58V54Z", fill=linear(tone.bottom, palette.darker(tone.bottom, 0.28)),
                 stroke=tone.deep, stroke_width=1.5, stroke_linejoin="round"),
            path("M32 56L58 68V54Z", fill=tone.deep)]
    return [tail, place(width, 0, tail, flip=True),
            rect(31, 2, width - 62, 56, 7, fill=tone.face, stroke=tone.deep, stroke_width=1.5),
            rect(33, 3.5, width - 66, 25, 5.5, fill=sheen(0.22)),
            rect(32, 7, width - 64, 1.6, fill="#ffe08a"), rect(32, 51.5, width - 64, 1.6, fill="#ffc24a")]


def _raised(rim, face, rim_width):
    return [rect(0, 3, 96, 93, 16, fill=ABYSS, opacity=0.55), rect(0, 0, 96, 93, 16, fill=face),
            border(96, 93, 16, rim, rim_width)]


def frames():
    yield common_frame("panel", 160, 200, _popup(), stretch=36)
    yield common_frame("panel_paper", 96, 96, rect(0, 0, 96, 96, 16, fill=PAPER),
                       border(96, 96, 16, PAPER_LINE, 1, 0.7), stretch=20)
    yield common_frame("ribbon", 240, 72, ribbon(240, RED), stretch=(66, 0, 66, 0))

    yield common_frame("well", 64, 64, well(64, 64, 14), stretch=18)
    yield common_frame("well_paper", 64, 64, well(64, 64, 14, PAPER_LINE, 0.28, 0.18), stretch=18)
    yield common_frame("list_row", 96, 96, _raised(sheen(0.3), linear("#335d90", "#254873"), 1.2), stretch=20)
    yield common_frame("list_row_selected", 96, 96, _raised(GOLD.face, linear("#4172ad", "#2a5285"), 3), stretch=20)

    yield common_frame("pill", 96, 44, rect(0, 0, 96, 44, 22, fill=ABYSS, opacity=0.92),
                       border(96, 44, 22, WHITE, 1, 0.12), stretch=(22, 21, 22, 21))
    yield common_frame("pill_gold", 112, 56, well(112, 56, 28, opacity=0.95), border(112, 56, 28, POLISHED_GOLD, 2),
                       stretch=(28, 27, 28, 27))
    yield common_frame("plate", 48, 48, rect(0, 0, 48, 48, 12, fill=ABYSS, opacity=0.88),
                       border(48, 48, 12, WHITE, 1, 0.14), stretch=14)

    yield common_frame("white_box", 32, 32, rect(0, 0, 32, 32, 10, fill=WHITE), stretch=11)
    yield common_frame("white_pill", 64, 32, rect(0, 0, 64, 32, 16, fill=WHITE), stretch=(16, 15, 16, 15))
    yield common_frame("white_circle", 64, 64, circle(32, 32, 31.5, fill=WHITE))
    yield common_frame("white_outline", 48, 48, border(48, 48, 14, WHITE, 3), stretch=16)
    yield common_frame("white_tile", 64, 52, rect(0, 0, 64, 52, 14, fill="#9a9a9a"),
                       rect(0, 0, 64, 49, 14, fill=linear(WHITE, "#dcdcdc")), border(64, 49, 14, WHITE, 1.5),
                       stretch=(16, 15, 16, 18))
    yield common_frame("shadow", 80, 80, rect(12, 12, 56, 56, 14, fill=BLACK, opacity=0.55, filter=blur(4.5)),
                       stretch=34)
    dusk = linear((0, ABYSS, 0), (0.5, ABYSS, 0.5), (1, ABYSS, 0.85))
    yield common_frame("shade", 8, 96, rect(0, 0, 8, 96, fill=dusk))
