"""The type styles that labels choose from."""

import json

from toolkit.assets import File
from toolkit.palette import NIGHT

FONTS = {
    "fonts/body": {"font": "Roboto-Medium.ttf", "size": 24},
    "fonts/bold": {"font": "Roboto-Bold.ttf", "size": 26},
    "fonts/title": {"font": "Roboto-Black.ttf", "size": 32},
    "fonts/outlined": {"font": "Roboto-Black.ttf", "size": 28, "outline": 2, "outlineColor": NIGHT},
    # The row strips show it at a scale of 0.6, which must stay readable.
    "ui/fonts/font_normal": {"font": "Roboto-Bold.ttf", "size": 32, "outline": 1.5, "outlineColor": NIGHT},
}


def files():
    for name, font in FONTS.items():
        yield File(f"{name}.fnt", json.dumps(font) + "\n")
