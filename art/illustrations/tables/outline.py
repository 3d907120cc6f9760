"""The table's outline, in screen units about its centre. An inset is a distance inwards from the outer edge."""

import math

from illustrations.pen import box
from toolkit.svg import group, place

RADIUS = 280
HALF_STRAIGHT = 225
RIM = 30


def plate(inset, fill, **attributes):
    radius = RADIUS - inset
    return box(-HALF_STRAIGHT - radius, -radius, 2 * (HALF_STRAIGHT + radius), 2 * radius, fill, radius, **attributes)


def band(inset, paint, width, **attributes):
    return plate(inset, "none", stroke=paint, stroke_width=width, **attributes)


def _station(distance, radius):
    """Position and heading after `distance` clockwise from the middle of the top edge, for up to half a lap."""
    bend = math.pi * radius
    if distance <= HALF_STRAIGHT:
        return distance, -radius, 0
    if distance >= HALF_STRAIGHT + bend:
        return 2 * HALF_STRAIGHT + bend - distance, radius, 180
    angle = (distance - HALF_STRAIGHT) / radius
    return HALF_STRAIGHT + radius * math.sin(angle), -radius * math.cos(angle), math.degrees(angle)


def along(inset, count, *ornaments):
    """An even `count` of ornaments, taken in turn, round the table with their tops outwards."""
    radius = RADIUS - inset
    step = (4 * HALF_STRAIGHT + 2 * math.pi * radius) / count
    half = [_station(i * step, radius) for i in range(count // 2)]
    stations = half + [(-x, -y, heading + 180) for x, y, heading in half]
    return group(
        place(x, y, ornaments[i % len(ornaments)], rotate=heading) for i, (x, y, heading) in enumerate(stations)
    )
