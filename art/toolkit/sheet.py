"""Packs frames into one texture and describes it in a property list."""

import plistlib

import numpy
from PIL import Image

from toolkit.render import SCALE

#: Edge pixels are repeated this far around a frame, so that filtering never reads a neighbour.
PADDING = 2
LARGEST_SIDE = 4096


def _arrange(sizes, width):
    """Drops each box, tallest first, at the lowest place of a skyline. Returns corners and height."""
    skyline = numpy.zeros(width, dtype=int)
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1)]
        y, x = min((int(skyline[x:x + w].max()), int(x)) for x in steps if x + w <= width)
        skyline[x:x + w] = y + h
        corners[name] = (x, y)
    return corners, int(skyline.max())


def _smallest_arrangement(sizes):
    widest = max(w for w, _ in sizes.values())
    tries = [(width, *_arrange(sizes, width)) for width in range(256, LARGEST_SIDE + 1, 256) if width >= widest]
    fitting = [(width, corners, height) for width, corners, height in tries if height <= LARGEST_SIDE]
    if not fitting:
        raise ValueError(f"the frames do not fit in a sheet of {LARGEST_SIDE} pixels square")
    return min(fitting, key=lambda found: max(found[0], found[2]) * found[0] * found[2])


def _describe(frame, corner, image):
    x, y = (side + PADDING for side in corner)
    entry = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, *image.size)}
    if frame.slice:
        left, top, right, bottom = (round(margin * SCALE) for margin in frame.slice)
        if left + right >= image.width or top + bottom >= image.height:
            raise ValueError(f"the margins of {frame.name} leave nothing to stretch")
        entry["slice"] = "{%d,%d,%d,%d}" % (left, top, right, bottom)
    return entry


def pack(frames, images, texture_name):
    """Returns the texture and the property list of `frames`, whose pixels are `images[name]`."""
    sizes = {name: (image.width + 2 * PADDING, image.height + 2 * PADDING) for name, image in images.items()}
    width, corners, height = _smallest_arrangement(sizes)
    texture = Image.new("RGBA", (width, height))
    for name, image in images.items():
        padded = numpy.pad(numpy.asarray(image), ((PADDING,), (PADDING,), (0,)), mode="edge")
        texture.paste(Image.fromarray(padded), corners[name])
    entries = {frame.name: _describe(frame, corners[frame.name], images[frame.name]) for frame in frames}
    return texture, property_list({"frames": entries, "metadata": {"textureFileName": texture_name}})


def property_list(root):
    """XML text of a dictionary, without the document type that readers have no use for."""
    lines = plistlib.dumps(root).decode().splitlines(keepends=True)
    return "".join(line for line in lines if not line.startswith("<!DOCTYPE"))
