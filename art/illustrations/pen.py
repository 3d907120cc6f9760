"""Shorthand for figurative drawing, where nearly every shape is an outline and one paint."""

from toolkit import svg
from toolkit.palette import mix
from toolkit.svg import group, place, radial

#: Polished metals, as gradients that suit any shape.
GILT = svg.linear("#fff0b0", "#ffc23d", "#d98a14")
SILVER = svg.linear("#ffffff", "#c5d0de", "#8796ab")


def path(data, fill, **attributes):
    return svg.path(data, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return svg.circle(x, y, radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return svg.ellipse(x, y, radius_x, radius_y, fill=fill, **attributes)


def box(x, y, width, height, fill, radius=0, **attributes):
    return svg.rect(x, y, width, height, radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def dots(points, radius, fill, **attributes):
    return group((svg.circle(x, y, radius) for x, y in points), fill=fill, **attributes)


def mirrored(*shapes, axis=50):
    """The shapes and their reflection in an upright line; the default is the middle of a portrait."""
    return group(shapes, place(2 * axis, 0, shapes, flip=True))


def around(count, *shapes):
    """The shapes repeated evenly about the origin."""
    return group(place(0, 0, shapes, rotate=360 * i / count) for i in range(count))


def tiled(width, height, *shapes):
    """A paint that repeats the shapes."""
    return svg.define("pattern", shapes, width=width, height=height, patternUnits="userSpaceOnUse")


def shade(colour, amount):
    """A shadow tone. Leaning to plum rather than black keeps skin and cloth from turning muddy."""
    return mix(colour, "#4a1228", amount)


def glow(x, y, radius, colour, opacity=0.6):
    return circle(x, y, radius, radial((0, colour, opacity), (0.4, colour, opacity * 0.35), (1, colour, 0)))


def sparkle(x, y, size, fill="#ffffff", **attributes):
    return place(x, y, path("M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1Z", fill), scale=size, **attributes)


def blossom(x, y, radius, petal, heart="#ffd24a", turn=0):
    return place(
        x, y, around(5, ellipse(0, -0.55, 0.38, 0.46, petal)), circle(0, 0, 0.24, heart), scale=radius, rotate=turn
    )
