"""Glyphs as white frames for the layouts to tint, and the flags of the two languages."""

from toolkit.palette import WHITE
from toolkit.svg import clip, group, rect, star, stroke

from interface.glyphs import glyph
from interface.style import common_frame, sheen

ICONS = ("bet", "cards", "edit", "exit", "games", "language", "lock", "mail", "music", "plane", "privacy", "rewards",
         "share", "sound", "speed", "star", "video")


def _flag(*design):
    cloth = rect(1, 1, 52, 36, 6)
    return [group(design, rect(0, 0, 54, 38, fill=sheen(0.22)), clip_path=clip(cloth)),
            rect(1, 1, 52, 36, 6, fill="none", stroke=WHITE, stroke_width=1.5, stroke_opacity=0.85)]


def _union_flag():
    saltire, cross, red = "M0 0L54 38M54 0L0 38", "M27 0V38M0 19H54", "#cf1f36"
    return _flag(rect(0, 0, 54, 38, fill="#1c3a8c"), stroke(saltire, WHITE, 7), stroke(saltire, red, 2.6),
                 stroke(cross, WHITE, 12), stroke(cross, red, 7))


def frames():
    for name in ICONS:
        yield common_frame(f"icon_{name}", 48, 48, glyph(name, 24, 24, 48, WHITE))
    yield common_frame("flag_vi", 54, 38, _flag(rect(0, 0, 54, 38, fill="#da251d"),
                                                star(27, 20, 12, 4.6, fill="#ffe833")))
    yield common_frame("flag_en", 54, 38, _union_flag())
