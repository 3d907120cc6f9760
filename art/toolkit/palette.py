"""The game's colours: a night flight between cities."""

NIGHT = "#0d1b2e"
PANEL = "#1b3554"
GOLD = "#ffb432"
CREAM = "#ffefd0"
INK = "#1c2333"
CARD_RED = "#d2303c"
FELT = "#1f8a70"
GREEN = "#4caf28"
WHITE = "#ffffff"
BLACK = "#000000"


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    return mix(colour, BLACK, amount)
