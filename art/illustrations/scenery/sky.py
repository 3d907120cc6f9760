"""Things that every outdoor picture shares: stars, moon, clouds, skylines, water and the airliner."""

import random

from illustrations.pen import around, box, circle, dots, ellipse, glow, path, sparkle
from toolkit.palette import CREAM, GOLD
from toolkit.svg import clip, group, linear, place, stroke

LAMP = "#ffd57a"


def stars(seed, width, height, count):
    chance = random.Random(seed)

    def one():
        x, y = chance.uniform(0, width), chance.uniform(0, height)
        opacity = chance.uniform(0.4, 1) * (1 - 0.8 * y / height)
        if chance.random() < 0.07:
            return sparkle(x, y, chance.uniform(3, 6), CREAM, opacity=opacity)
        return circle(x, y, chance.uniform(0.5, 1.3), "#e6eeff", fill_opacity=opacity)

    return group(one() for _ in range(count))


def moon(x, y, radius):
    craters = [
        circle(*crater, "#d9b97a", opacity=0.35)
        for crater in ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.25, -0.45, 0.11), (-0.3, 0.45, 0.1))
    ]
    return glow(x, y, radius * 4, "#bcd4ff", 0.4) + place(
        x, y, circle(0, 0, 1, linear("#fffbe8", "#ffe2a0")), craters, scale=radius
    )


def cloud(x, y, scale, colour, opacity, flip=False):
    outline = "M-100 0Q-92-12-72-11C-70-28-46-32-36-22C-30-50 12-52 20-26C32-36 52-30 55-15Q86-20 100 0Z"
    return place(x, y, path(outline, linear((0, colour, opacity), (1, colour, opacity * 0.1))), scale=scale, flip=flip)


def _building(chance, width, height, colour, lit):
    roof = chance.choice(
        (
            "",
            "",
            "",
            f"M{width * 0.2} {-height + 1}v-{width * 0.25}h{width * 0.6}v{width * 0.25}Z",
            f"M0 {-height + 0.5}L{width} {-height - width * 0.22}V{-height + 0.5}Z",
            f"M{width * 0.15} {-height + 1}L{width * 0.47} {-height - width * 0.3}"
            f"l{width * 0.03}-{width * 0.6}l{width * 0.03} {width * 0.6}L{width * 0.85} {-height + 1}Z",
        )
    )
    columns = int((width - 3) // 6)
    left = (width - columns * 6 + 3) / 2
    windows = [
        box(left + 6 * column, y, 3, 4, LAMP, fill_opacity=chance.uniform(0.3, 0.95))
        for column in range(columns)
        for y in range(-int(height) + 6, -6, 9)
        if chance.random() < lit
    ]
    return [box(0, -height, width, height, colour), path(roof, colour) if roof else "", windows]


def skyline(seed, width, ground, heights, widths, colour, lit=0.0):
    """A row of buildings standing on y = `ground`; `lit` is the share of windows that shine."""
    chance = random.Random(seed)
    x, buildings = -8, []
    while x < width:
        span = chance.randint(*widths)
        buildings.append(place(x, ground, _building(chance, span, chance.randint(*heights), colour, lit)))
        x += span - 1
    return group(buildings)


def water(seed, width, top, depth, colours, shore, glint):
    """Still water that mirrors the drawing `shore`, broken by ripples."""
    chance = random.Random(seed)
    surface = box(0, top, width, depth, linear(*colours))
    reflection = group(
        group(shore, transform=f"translate(0 {top * 1.6:g}) scale(1 -.6)"), opacity=0.38, clip_path=clip(surface)
    )

    def ripples(colour, count, thickness, opacity):
        lines = "".join(
            f"M{chance.uniform(-10, width):.1f} {top + chance.uniform(3, depth):.1f}h{chance.uniform(6, 28):.1f}"
            for _ in range(count)
        )
        return stroke(lines, colour, thickness, opacity=opacity)

    area = width * depth
    return group(
        surface, reflection, ripples(colours[-1], area // 130, 1.3, 0.55), ripples(glint, area // 520, 0.9, 0.4)
    )


def firework(x, y, radius, colour):
    burst = around(14, stroke("M0-.35V-.8", colour, 0.05), circle(0, -0.97, 0.045, "#fff6d0"))
    return glow(x, y, radius * 1.5, colour, 0.4) + place(
        x, y, burst, place(0, 0, burst, scale=0.55, rotate=13), scale=radius
    )


def airliner():
    """Two hundred units long about the origin, flying to the right."""
    hull = path(
        "M-98-9Q-70-12-50-12H62C82-12 92-5 100 2C102 9 84 12 66 12H-40C-62 12-84 2-98-5Z",
        linear("#ffffff", "#f3ecdc", "#aebbd6"),
    )
    return group(
        path("M16-10L-16-36H-25L-12-10Z", "#93a5c9"),
        path("M-60-11L-86-46H-99L-90-9Z", linear("#ffd06a", "#f0961e")),
        sparkle(-84, -25, 8, "#1b3554"),
        hull,
        group(path("M-100 0H30Q70 0 102 6V9Q70 3.5 30 3.5H-100Z", GOLD), clip_path=clip(hull)),
        dots([(x, -4.5) for x in range(-48, 62, 8)], 1.9, "#27477a"),
        path("M74-8H83L90-3H74Z", "#27477a"),
        path("M-72-4L-96 10H-104L-91-5Z", "#d5ddee"),
        box(4, 17, 25, 12, linear("#ffd06a", "#e0861a"), 5.5),
        ellipse(27.5, 23, 2.2, 5.4, "#27355f"),
        path("M28 6L-30 46H-42L-10 6Z", linear("#ffffff", "#bcc8e0")),
        glow(-37, 46, 9, "#ff5a5a", 1),
        circle(-37, 46, 1.6, "#ffd0d0"),
    )
