"""Contact sheets: labelled pictures side by side, for judging by eye."""

from pathlib import PurePosixPath

from PIL import Image, ImageDraw, ImageFont

from toolkit import palette

WIDTH = 2000
GAP = 16
LABEL_HEIGHT = 22
LARGEST_PICTURE = (960, 640)
BACKGROUNDS = {"navy": palette.PANEL, "felt": palette.FELT}


def _cells(images, font):
    """Yields each picture with its label and corner, in rows that wrap."""
    x, y, row_height = GAP, GAP, 0
    for name, original in images.items():
        image = original.copy()
        image.thumbnail(LARGEST_PICTURE, Image.LANCZOS)
        label = PurePosixPath(name).stem
        width = max(image.width, round(font.getlength(label)))
        if x + width > WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        yield image, label, x, y
        x += width + GAP
        row_height = max(row_height, image.height + LABEL_HEIGHT)


def write(images, folder, title):
    font = ImageFont.truetype("Roboto-Regular.ttf", 15)
    cells = list(_cells(images, font))
    height = max(y + image.height for image, _, _, y in cells) + LABEL_HEIGHT + GAP
    folder.mkdir(parents=True, exist_ok=True)
    for background, colour in BACKGROUNDS.items():
        page = Image.new("RGBA", (WIDTH, height), colour)
        pen = ImageDraw.Draw(page)
        for image, label, x, y in cells:
            pen.text((x, y), label, font=font, fill=palette.CREAM)
            page.alpha_composite(image, (x, y + LABEL_HEIGHT))
        page.convert("RGB").save(folder / f"{title}-{background}.png", compress_level=1)
