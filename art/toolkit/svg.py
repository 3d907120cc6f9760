"""A small SVG toolkit. Elements are strings, in design units with y pointing down.

Keyword arguments become attributes (`stroke_width=2` is `stroke-width="2"`). Gradients, filters,
clips and masks are plain attribute values: `document` adds the definitions that a drawing uses.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

_definitions = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _join(children):
    return "".join(c if isinstance(c, str) else _join(c) for c in children if c)


def element(tag, *children, **attributes):
    """Any element. Children may be strings, nested lists or generators; empty ones are skipped."""
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{_value(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{_join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a definition under a name made from its content, and returns the reference to it."""
    content = _join(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(content, found):
    for name in re.findall(r"url\(#(\w+)\)", content):
        if name in _definitions and name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(width, height, *children):
    content = _join(children)
    definitions = element("defs", _used_definitions(content, {}).values())
    return element("svg", definitions, content, xmlns="http://www.w3.org/2000/svg",
                   width=width, height=height, viewBox=f"0 0 {width} {height}")


# Shapes

def rect(x, y, width, height, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(data, **attributes):
    return element("path", d=data, **attributes)


def stroke(data, colour, width, **attributes):
    """An unfilled path with round ends and corners."""
    defaults = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return path(data, stroke=colour, stroke_width=width, **{**defaults, **attributes})


def polygon(points, **attributes):
    return element("polygon", points=" ".join(f"{_value(x)},{_value(y)}" for x, y in points), **attributes)


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, points=5, **attributes):
    corners = (polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return polygon(corners, **attributes)


def text(words, x, y, size, weight=900, anchor="middle", **attributes):
    """Roboto lettering; `y` is the baseline."""
    return element("text", escape(words), x=x, y=y, font_family="Roboto", font_size=size,
                   font_weight=weight, text_anchor=anchor, **attributes)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Moves the children's origin to (x, y), scaled, turned clockwise and perhaps mirrored about it."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(group(*children, transform=transform), **attributes)


# Paints and effects

def _stops(stops):
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, *opacity = stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom by default. A stop is a colour or (offset, colour[, opacity]).

    Positions are fractions of the painted shape, or design units when `absolute`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def _filter(*steps):
    return define("filter", steps, x="-100%", y="-100%", width="300%", height="300%",
                  color_interpolation_filters="sRGB")


def blur(radius):
    """For `filter=`."""
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(drop=2, softness=2, opacity=0.4, colour="#000000"):
    """For `filter=`: a drop shadow, or a glow with no drop and a light colour.

    Spelled out because rsvg-convert drops elements that use feDropShadow.
    """
    return _filter(
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
        element("feOffset", dy=drop, result="shape"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="shape", operator="in"),
        element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")),
    )


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", shapes)


def mask(*shapes):
    """For `mask=`: white shapes show, black ones cut."""
    return define("mask", shapes, maskUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000, height=4000)


def without(*shapes):
    """For `mask=`: everything but these shapes."""
    return mask(rect(-2000, -2000, 4000, 4000, fill="#ffffff"), group(shapes, fill="#000000"))
