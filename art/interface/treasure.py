"""Gold in growing amounts, and the gift box."""

from toolkit.palette import BLACK, WHITE
from toolkit.svg import blur, circle, clip, ellipse, group, linear, path, place, radial, rect, stroke, text

from interface.style import BROWN, GOLD, POLISHED_GOLD, RED, common_frame, halo, outlined, sheen, sparkle

EDGE = "#8a4b06"
WOOD = linear("#a65c28", "#62300f")


def coin(x, y, radius, turn=0):
    """A coin seen from the front."""
    face = [circle(0, 1.6, 20, fill=EDGE), circle(0, 0, 20, fill=EDGE),
            circle(0, 0, 19, fill=linear("#fff5b5", "#ffc63a", "#ee9410")),
            circle(0, 0, 14.6, fill=linear("#d97f0a", "#ffe27a")),
            circle(0, 0, 13.4, fill=linear("#ffb522", "#ffd451")),
            text("$", 0, 8.9, 22, fill="#fff2b0"), text("$", 0, 7.8, 22, fill="#a85c05"),
            stroke("M-15.2-7A16.7 16.7 0 0 1-5-16", WHITE, 1.6, opacity=0.85)]
    return place(x, y, face, scale=radius / 20, rotate=turn)


def _flat_coin(x, y):
    side = linear((0, "#d9820c"), (0.28, "#ffdc6a"), (0.6, "#f2a11a"), (1, "#b96806"), end=(1, 0))
    milling = "".join(f"M{dx} {7.5 * (1 - (dx / 18) ** 2) ** 0.5 + 1.2:.1f}v3.2" for dx in range(-15, 16, 5))
    return place(x, y, path("M-18 0V5.5A18 7.5 0 0 0 18 5.5V0A18 7.5 0 0 0-18 0Z", fill=side, **outlined(EDGE, 0.9)),
                 stroke(milling, EDGE, 0.8, opacity=0.45), ellipse(0, 0, 18, 7.5, fill=linear("#fff3ac", "#ffcd45")),
                 ellipse(0, 0, 12.5, 4.8, fill=linear("#eda019", "#ffdc66")))


def stack(x, y, count):
    """Coins lying on one another, the lowest at (x, y)."""
    return [_flat_coin(x + (0, 1.2, -0.8, 0.6)[i % 4], y - 6.2 * i) for i in range(count)]


def _ground(x, y, radius):
    return ellipse(x, y, radius, radius * 0.15, fill=BLACK, opacity=0.35, filter=blur(radius * 0.05))


def few_coins():
    """Like the other heaps, on a grid of 120 by 120."""
    return [_ground(60, 99, 42), place(48, 88, stack(0, 0, 4), scale=1.35), coin(78, 80, 21, 12), sparkle(88, 50, 8)]


def coin_stacks():
    return [_ground(60, 101, 52), place(0, 0, stack(52, 72, 8), stack(25, 79, 5), stack(79, 80, 4), stack(44, 87, 2),
                                        scale=1.14),
            coin(82, 90, 17, 14), sparkle(93, 42, 9), sparkle(24, 38, 6)]


def money_bag():
    cloth = radial("#f0c585", "#cf9046", "#94581f", centre=(0.38, 0.35), radius=0.75)
    return [_ground(60, 106, 50),
            path("M48 38L37 16Q44 10 51 16Q59 7 68 16Q76 10 83 16L72 38Z", fill=cloth, **outlined(BROWN, 1.3)),
            stroke("M53 21L56 34M67 21L64 34", BROWN, 1.3, opacity=0.45),
            path("M48 37C28 50 17 69 19 86C21 103 38 105 60 105S99 103 101 86C103 69 92 50 72 37Z", fill=cloth,
                 **outlined(BROWN, 1.3)),
            stroke("M42 50Q30 61 27 76", WHITE, 3, opacity=0.35),
            rect(44, 33, 32, 8, 4, fill=RED.face, **outlined(RED.deep, 1)),
            stroke("M71 39Q82 42 84 52M70 40Q74 47 72 53", RED.bottom, 3),
            coin(60, 74, 18), place(95, 102, stack(0, 0, 3), scale=0.9), place(24, 104, stack(0, 0, 1), scale=0.9),
            sparkle(99, 36, 9), sparkle(20, 42, 6)]


def chest():
    heap = ((30, 60, -20), (90, 60, 25), (44, 52, 10), (76, 51, -15), (60, 46, 0), (52, 63, -25), (70, 63, 15))
    straps = [rect(x, 66, 9, 39, 1.5, fill=POLISHED_GOLD, **outlined(EDGE, 0.8)) for x in (17, 94)]
    return [_ground(60, 106, 54),
            path("M22 64L17 26Q17 13 32 13H88Q103 13 103 26L98 64Z", fill=POLISHED_GOLD, **outlined(BROWN, 1.3)),
            path("M28 64L24 28Q24 20 34 20H86Q96 20 96 28L92 64Z", fill=linear("#4a220a", "#8a4718")),
            halo(60, 52, 46, "#ffe27a", 0.95), [coin(x, y, 12, turn) for x, y, turn in heap],
            rect(18, 66, 84, 38, 4, fill=WOOD, **outlined(BROWN, 1.3)),
            stroke("M20 83H100M20 94H100", BROWN, 1.2, opacity=0.6), straps,
            rect(14, 64, 92, 9, 3, fill=POLISHED_GOLD, **outlined(EDGE, 1)),
            path("M50 68H70V83Q70 91 60 94Q50 91 50 83Z", fill=GOLD.face, **outlined(EDGE, 1)),
            circle(60, 78, 3.2, fill=BROWN), rect(58.6, 79, 2.8, 8, 1, fill=BROWN),
            sparkle(84, 34, 9), sparkle(36, 36, 6), sparkle(110, 52, 6)]


def _ribbon_paint():
    return linear("#f0a018", "#ffe58a", "#f0a018", end=(1, 0))


def _gift_base():
    """Like the lid, on a grid of 200 by 200."""
    body = rect(42, 98, 116, 84, 9)
    shading = linear((0, BLACK, 0.35), (0.3, BLACK, 0), (0.8, BLACK, 0), (1, BLACK, 0.2))
    dots = [circle(50 + 17 * column + 8.5 * (row % 2), 110 + 15 * row, 2.6) for row in range(5) for column in range(7)]
    return [group(body, fill=linear("#d92f3f", "#f0524f", "#b01c30", end=(1, 0)), **outlined(RED.deep, 2)),
            group(group(dots, fill=WHITE, opacity=0.2), rect(87, 98, 26, 84, fill=_ribbon_paint()),
                  rect(42, 98, 116, 84, fill=shading), clip_path=clip(body))]


def _gift_lid():
    loop = [path("M0 0C-8-24-34-48-48-34C-60-20-42 2 0 0Z", fill=linear(GOLD.light, GOLD.top, GOLD.bottom),
                 **outlined(EDGE, 1.8)),
            path("M-4-2C-14-14-30-24-36-19C-40-13-26-3-4-2Z", fill="#c4730b"),
            stroke("M-45-27Q-40-37-28-31", WHITE, 2.4, opacity=0.8)]
    return [place(100, 72, loop), place(100, 72, loop, flip=True),
            rect(32, 72, 136, 32, 8, fill=RED.face, **outlined(RED.deep, 2)),
            rect(36, 74.5, 128, 12, 5, fill=sheen(0.4)),
            rect(85, 72, 30, 32, fill=_ribbon_paint()), rect(88, 56, 24, 21, 9, fill=GOLD.face, **outlined(EDGE, 1.8))]


def gift_box():
    return [_ground(100, 184, 70), _gift_base(), _gift_lid(), sparkle(172, 52, 11), sparkle(24, 124, 8)]


def _open_gift_box():
    heap = ((58, 96, -20), (142, 96, 20), (80, 88, 15), (122, 87, -10), (101, 92, 5))
    flying = ((38, 56, 11, -25), (70, 50, 13, 15), (52, 22, 8, 30))
    return [_ground(100, 184, 70), halo(100, 84, 82, "#ffe27a"), [coin(x, y, 16, turn) for x, y, turn in heap],
            _gift_base(), rect(39, 96, 122, 8, 4, fill=RED.face, **outlined(RED.deep, 1.5)),
            [coin(*flight) for flight in flying], place(143, 53, place(-100, -84, _gift_lid()), scale=0.66, rotate=24),
            sparkle(86, 20, 10), sparkle(22, 92, 8), sparkle(180, 108, 8)]


def _hoard():
    stacks = ((100, 72, 9), (68, 78, 6), (132, 78, 7), (38, 88, 4), (162, 88, 4), (84, 92, 3), (118, 94, 2))
    return [_ground(120, 124, 104), place(0, 4, [stack(*pile) for pile in stacks], scale=1.2), coin(68, 112, 18, -14),
            coin(174, 114, 16, 16), sparkle(176, 26, 11), sparkle(58, 34, 8), sparkle(218, 70, 6)]


def frames():
    yield common_frame("coin", 48, 48, coin(24, 23, 22))
    yield common_frame("coin_pile", 240, 150, _hoard())
    for step, drawing in enumerate((few_coins, coin_stacks, money_bag, chest), start=1):
        yield common_frame(f"timebonus_{step}", 120, 120, drawing())
    yield common_frame("gift_box", 200, 200, gift_box())
    yield common_frame("gift_box_open", 200, 200, _open_gift_box())
    yield common_frame("gift_box_small", 72, 72, place(-4, -8, gift_box(), scale=0.4))
