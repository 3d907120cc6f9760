"""What generators yield."""

from dataclasses import dataclass

COMMON_SHEET = "ui/SpriteSheetCommon"
LOBBY_SHEET = "ui/SpriteSheetLobbyScene"
TABLE_SHEET = "ui/SpritesheetTRGameplayScene"
CARD_SHEET = "plist/SpriteSheetCard"
ICON_SHEET = "ui/SpriteSheetGameIcon"


@dataclass(frozen=True)
class Frame:
    """A picture in a sprite sheet."""

    sheet: str
    name: str
    svg: str
    #: Left, top, right and bottom margins that do not stretch, in design units.
    slice: tuple | None = None


@dataclass(frozen=True)
class Picture:
    """A loose PNG or JPEG file, by the ending of its path under resources/."""

    path: str
    svg: str
    #: Reduces a PNG to 256 colours: a third of the size, and unnoticeable in flat artwork.
    indexed: bool = False
    jpeg_quality: int = 90


@dataclass(frozen=True)
class File:
    """Any other file under resources/."""

    path: str
    content: bytes | str
