"""Green felt: a gentle waltz in G major for flute and two guitars."""

from sound.arranging import Player, Strain, Track
from sound.instruments import flute, guitar, marimba, upright_bass
from sound.mastering import music_file

CHORDS = {
    "G": "G2 D3 G3 B3 D4",
    "D/F#": "F#2 D3 A3 D4 F#4",
    "Em": "E2 E3 G3 B3 E4",
    "Bm": "B2 F#3 B3 D4 F#4",
    "C": "C3 E3 G3 C4 E4",
    "G/B": "B2 D3 G3 D4 G4",
    "Am7": "A2 E3 G3 C4 E4",
    "A7": "A2 E3 G3 C#4 E4",
    "D": "D2 D3 A3 D4 F#4",
    "D7": "D2 D3 A3 C4 F#4",
}

OPENING = "B4 D5 G5 | F#5:2 D5 | E5:1.5 F#5:.5 G5 | D5:3 |"

INTRO = Strain("G C Am7 D7")
QUESTION = Strain("G D/F# Em Bm C G/B Am7 D", OPENING + "E5 G5 E5 | D5:1.5 B4:.5 G4 | A4 C5 E5 | D5:2 -")
ANSWER = Strain("G D/F# Em Bm C D7 G G", OPENING + "E5 G5 C6 | A5:1.5 G5:.5 F#5 | G5:3 | -:3")
TRIO = Strain(
    "Em Bm C G Am7 Em A7 D7",
    """G4:.5 A4:.5 B4 E5 | D5:2 B4 | G4:.5 A4:.5 C5 E5 | D5:2 B4 |
       C5:.5 D5:.5 E5 A5 | G5:2 E5 | C#5 E5 G5         | F#5 D5 C5""",
)
CADENCE = Strain("C D7", "E5:2 C5 | A4:2 F#4")
ENDING = Strain("G", "G4:3")

PICKING = tuple((step / 2, [voice], 1.2, 0.75 if step % 2 else 1) for step, voice in enumerate([1, 2, 3, 4, 3, 2]))

FLUTE = Player(flute, -5, 0.15)
LEAD_GUITAR = Player(guitar, 0, 0.3)
MARIMBA = Player(marimba, -10, 0.6)
WALTZ = Player(guitar, -12, -0.4, ((1, [2, 3, 4], 0.8, 1), (2, [2, 3, 4], 0.8, 0.75)))
PICKED = Player(guitar, -8, -0.4, PICKING)
STRUMMED = Player(guitar, -11, -0.4, ((0, [1, 2, 3, 4], 5, 1),))
BASS = Player(upright_bass, -4, 0, ((0, [0], 2.7, 1),))


def files():
    track = Track(tempo=108, beats_a_bar=3, chords=CHORDS)
    track.play(INTRO, [PICKED, BASS], level=-1)
    track.play(QUESTION, [WALTZ, BASS], [LEAD_GUITAR])
    track.play(ANSWER, [WALTZ, BASS], [FLUTE])
    track.play(TRIO, [PICKED, BASS], [LEAD_GUITAR])
    track.play(QUESTION, [PICKED, BASS], [FLUTE, MARIMBA], level=-1)
    track.play(ANSWER, [WALTZ, PICKED, BASS], [FLUTE, MARIMBA], level=-1)
    track.play(CADENCE, [PICKED, BASS], [LEAD_GUITAR], level=-1)
    track.play(ENDING, [STRUMMED, BASS], [LEAD_GUITAR], level=-2)
    yield music_file("green_felt", track.finish(room_seconds=2.0, room_amount=0.32))
