"""Light: glows, rays, the loading spinner and the two particle bursts."""

from toolkit import palette
from toolkit.assets import File
from toolkit.palette import CREAM, WHITE
from toolkit.sheet import property_list
from toolkit.svg import circle, path, place, polar, radial

from interface.glyphs import glyph
from interface.style import common_frame, halo, sparkle

_BURST = {
    "frame": "ui/ImagesCommon/sparkle.png",
    "additive": True,
    "gravityX": 0,
    "angle": 90,
    "angleVariance": 180,
    "spin": 0,
    "spinVariance": 240,
    "startColor": "#ffe28aff",
    "endColor": "#ff9a1e00",
    "colorVariance": 0.12,
}

BURSTS = {
    # Behind a winning banner or a special hand.
    "test2": _BURST | dict(maxParticles=70, duration=0.3, emissionRate=230, gravityY=-190, spreadX=90, spreadY=18,
                           life=1.1, lifeVariance=0.3, speed=190, speedVariance=90, startSize=38,
                           startSizeVariance=16, endSize=10),
    # Around points, gold or a crown just won.
    "test3": _BURST | dict(maxParticles=30, duration=0.15, emissionRate=200, gravityY=-120, spreadX=24, spreadY=10,
                           life=0.7, lifeVariance=0.2, speed=160, speedVariance=60, startSize=34,
                           startSizeVariance=12, endSize=8),
    # Endless glints over a reward that is waiting.
    "twinkle": _BURST | dict(maxParticles=10, duration=-1, emissionRate=7, gravityY=14, spreadX=80, spreadY=24,
                             life=1.1, lifeVariance=0.3, speed=8, startSize=24, startSizeVariance=8, endSize=4),
}


def rays(x, y, radius, count, colour, opacity=0.85):
    fade = radial((0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0), centre=(x, y), radius=radius,
                  absolute=True)
    step = 360 / count
    wedges = ("M{} {}L{:.2f} {:.2f}L{:.2f} {:.2f}Z".format(x, y, *polar(x, y, radius, step * (i - 0.22)),
                                                           *polar(x, y, radius, step * (i + 0.22)))
              for i in range(count))
    return path("".join(wedges), fill=fade)


def _spinner():
    """A plane that circles clockwise ahead of its fading trail."""
    trail = (circle(*polar(48, 48, 31, -40 - 21 * i), 4.4 - 0.22 * i, fill=palette.GOLD, opacity=1 - i / 13)
             for i in range(13))
    return [trail, glyph("plane", 48, 17, 33, CREAM)]


def frames():
    yield common_frame("glow", 128, 128, halo(64, 64, 64, WHITE))
    yield common_frame("rays", 240, 240, halo(120, 120, 90, "#ffd76a", 0.6), rays(120, 120, 120, 12, "#ffe49a"))
    yield common_frame("rays_fine", 160, 160, rays(80, 80, 80, 20, WHITE, 0.6))
    yield common_frame("sparkle", 40, 40, halo(20, 20, 16, WHITE, 0.7), sparkle(20, 20, 19),
                       place(20, 20, sparkle(0, 0, 9), rotate=45))
    yield common_frame("spinner", 96, 96, _spinner())


def files():
    for name, settings in BURSTS.items():
        yield File(f"particle/{name}.plist", property_list(settings))
