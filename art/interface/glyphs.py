"""One-colour symbols on a grid of 48 by 48."""

from toolkit.svg import circle, ellipse, group, path, place, rect, star, stroke, text, without

INK = "currentColor"
CUT = "#000000"


def _line(data, width=5):
    return stroke(data, INK, width)


def _soft(data, rounding=3):
    return path(data, stroke=INK, stroke_width=rounding, stroke_linejoin="round")


def _cut(shape, *holes):
    return group(shape, mask=without(holes))


def _around(count, shape):
    return [place(24, 24, shape, rotate=360 * i / count) for i in range(count)]


_HEART = "M0 9C-5 5-10 1.5-10-3.5C-10-9.5-2-11 0-4.5C2-11 10-9.5 10-3.5C10 1.5 5 5 0 9Z"

SUITS = {
    "heart": path(_HEART),
    "diamond": path("M0-10Q3-4.5 8 0Q3 4.5 0 10Q-3 4.5-8 0Q-3-4.5 0-10Z"),
    "spade": path("M0-10C4-5 9.5-2.5 9.5 2.5C9.5 7 3.5 8.5 1 4.5Q1.3 8 3.5 10H-3.5"
                  "Q-1.3 8-1 4.5C-3.5 8.5-9.5 7-9.5 2.5C-9.5-2.5-4-5 0-10Z"),
    "club": group(circle(0, -5, 4.6), circle(-5, 2.2, 4.6), circle(5, 2.2, 4.6),
                  path("M-1.5-2H1.5Q.5 7 3.5 10H-3.5Q-.5 7-1.5-2Z")),
}

PLANE = ("M45 24Q45 21 39 21H30L19 5H14.5L20 21H11L7 15.5H3.5L6 24L3.5 32.5H7L11 27H20L14.5 43H19"
         "L30 27H39Q45 27 45 24Z")

GLYPHS = {
    "back": _line("M29 10L15 24L29 38", 6.5),
    "next": _line("M19 10L33 24L19 38", 6.5),
    "close": _line("M13 13L35 35M35 13L13 35", 6.5),
    "check": _line("M10 25L20 35L38 14", 7),
    "arrow": _line("M8 24H39M27 11L40 24L27 37", 6),
    "help": [_line("M16 16.5C16 6 32 6 32 16C32 23 24 22 24 29", 6), circle(24, 39, 3.8)],
    "info": [_line("M24 22V39", 7), circle(24, 10, 4.3)],
    "alert": [_line("M24 9V27", 7), circle(24, 38.5, 4.3)],
    "settings": _cut([circle(24, 24, 14.5), _around(8, _soft("M-3.4-12L-2.4-18.5H2.4L3.4-12Z", 2.5))],
                     circle(24, 24, 6.5)),
    "mail": _cut(rect(5, 10, 38, 28, 5), stroke("M5 13.5L24 27.5L43 13.5", CUT, 3)),
    "rewards": [_cut([rect(6, 16, 36, 9, 2.5), rect(9, 27, 30, 16, 3)], rect(22, 16, 4, 28)),
                _line("M24 15C20 3 10 6 14 12Q17 15 24 15C28 3 38 6 34 12Q31 15 24 15", 3.2)],
    "video": _cut(rect(4, 9, 40, 30, 8), path("M20 17.5L31 24L20 30.5Z", stroke=CUT, stroke_width=2.5,
                                              stroke_linejoin="round")),
    "play": _soft("M16 10L38 24L16 38Z", 5),
    "speed": _soft("M8 13L23 24L8 35ZM26 13L41 24L26 35Z", 4),
    "trophy": [_soft("M14 7H34V19C34 32 14 32 14 19ZM22.5 29H25.5V37H22.5ZM15 39H33V41H15Z"),
               _line("M13 11H6.5C6 20 10 23 15 24M35 11H41.5C42 20 38 23 33 24", 3)],
    "share": [_line("M35 11L12 24L35 37", 3.5), circle(35, 11, 6.5), circle(12, 24, 6.5), circle(35, 37, 6.5)],
    "privacy": _cut(_soft("M24 5.5Q31 10 39.5 10.5C41 27 35 38 24 42.5C13 38 7 27 8.5 10.5Q17 10 24 5.5Z"),
                    stroke("M17 24L22.5 29.5L31.5 18.5", CUT, 4)),
    "sound": [_soft("M6 19H13L23 10V38L13 29H6Z"), _line("M30.5 18Q35 24 30.5 30M36.5 12Q46 24 36.5 36", 3.6)],
    "music": [_line("M18.5 35V12M38.5 31V8", 3.6), _soft("M18 11L39 6.5V13L18 17.5Z", 2.6),
              ellipse(13.5, 36, 6.8, 5.6), ellipse(33.5, 32, 6.8, 5.6)],
    "plane": _soft(PLANE, 1.5),
    "exit": _line("M24 8H12Q8 8 8 12V36Q8 40 12 40H24M20 24H41M33 15.5L41.5 24L33 32.5", 4.6),
    "edit": place(24, 24, _soft("M-4-11H4V12L0 20L-4 12ZM-4-20H4V-16.5H-4Z"), rotate=45),
    "star": star(24, 25.5, 19, 9.2, stroke=INK, stroke_width=3, stroke_linejoin="round"),
    "lock": [_cut(rect(9, 20, 30, 23, 5), circle(24, 29, 3.5), rect(22.4, 30, 3.2, 7.5, 1.5)),
             _line("M16 21V15C16 4.5 32 4.5 32 15V21", 4.5)],
    "games": _cut(path("M14 12H34C42 12 44 21 45.5 32C46.5 40 39 41 35 35L33 32H15L13 35C9 41 1.5 40 2.5 32"
                       "C4 21 6 12 14 12Z"),
                  stroke("M15 17.5V26.5M10.5 22H19.5", CUT, 3), circle(31, 24.5, 2.4), circle(36, 19.5, 2.4)),
    "bet": _cut(circle(24, 24, 20), circle(24, 24, 12, fill="none", stroke=CUT, stroke_width=2.2),
                _around(6, rect(-2.6, -21, 5.2, 6, 1)), text("$", 24, 30, 17)),
    "language": [circle(24, 24, 17.5, fill="none", stroke=INK, stroke_width=3.4),
                 _line("M24 6.5C12 15 12 33 24 41.5C36 33 36 15 24 6.5M9 18H39M9 30H39", 2.8)],
    "cards": [_cut(place(17, 24, rect(-10, -15, 20, 30, 3.5), rotate=-14),
                   place(30, 25, rect(-13.5, -18.5, 27, 37, 5), rotate=10)),
              _cut(place(30, 25, rect(-11, -16, 22, 32, 3.5), rotate=10),
                   place(30, 25, SUITS["spade"], scale=0.7, rotate=10))],
}


def glyph(name, x, y, size, colour, **attributes):
    """The symbol centred on (x, y)."""
    drawing = group(GLYPHS[name], fill=colour, color=colour)
    return place(x - size / 2, y - size / 2, drawing, scale=size / 48, **attributes)


def suit(name, x, y, size, colour, **attributes):
    return place(x, y, SUITS[name], scale=size / 20, fill=colour, **attributes)
