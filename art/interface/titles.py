"""The daily bonus's title, lettered once for each language."""

from toolkit.svg import group, place, shadow

from interface.controls import faceted_star
from interface.panels import ribbon
from interface.style import RED, common_frame, lettering, sparkle
from interface.treasure import coin

#: The ending of the frame's name, the words and their size.
TITLES = (("E", "DAILY BONUS", 56), ("V", "QUÀ MỖI NGÀY", 50))


def _title(words, size):
    crest = [coin(196, 46, 17, -20), coin(364, 46, 17, 20), place(234, 38, faceted_star(0, 0, 19), rotate=-16),
             place(326, 38, faceted_star(0, 0, 19), rotate=16), faceted_star(280, 32, 27)]
    return [group(crest, place(6, 44, ribbon(378, RED), scale=1.45), filter=shadow(3, 2.5, 0.45)),
            lettering(words, 280, 108, size, edge=RED.deep), sparkle(96, 30, 10), sparkle(470, 26, 8)]


def frames():
    for language, words, size in TITLES:
        yield common_frame(f"daily_bonus_title_{language}", 560, 156, _title(words, size))
