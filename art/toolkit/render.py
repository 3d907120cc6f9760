"""From SVG to pixels, and from pixels to file contents."""

import io
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

#: Pixels to a design unit.
SCALE = 2


def rasterise(svg):
    png = subprocess.run(["rsvg-convert", "--zoom", str(SCALE)], input=svg.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def encode_png(image, indexed=False):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "picture.png"
        image.save(file)
        if indexed:
            subprocess.run(["pngquant", "--force", "--strip", "--output", file, file], check=True)
        subprocess.run(["optipng", "-quiet", "-o1", "-nx", file], check=True)
        return file.read_bytes()


def encode_jpeg(image, quality):
    content = io.BytesIO()
    image.convert("RGB").save(content, "JPEG", quality=quality, subsampling=0, optimize=True)
    return content.getvalue()
