"""Night flight: a slow tune in A minor for celesta, over a harp and a wide pad."""

from sound.arranging import Player, Strain, Track
from sound.instruments import celesta, flute, harp, pad, round_bass
from sound.mastering import music_file

CHORDS = {
    "Am9": "A2 E3 G3 C4 E4 B4",
    "Fmaj7": "F2 F3 A3 C4 E4 A4",
    "Cmaj7": "C3 E3 G3 B3 E4 G4",
    "G": "G2 D3 G3 B3 D4 A4",
    "Dm9": "D2 F3 A3 C4 E4 A4",
    "Em7": "E2 E3 G3 B3 D4 G4",
    "E7": "E2 E3 G#3 B3 D4 E4",
}

INTRO = Strain("Am9 Fmaj7")
VERSE = Strain(
    "Am9 Fmaj7 Cmaj7 G Am9 Dm9 Fmaj7 Em7",
    """E5:1.5 B4:.5 C5 E5 | A5:3 G5    | E5:1.5 D5:.5 E5 G4 | D5:3 - |
       E5:1.5 B4:.5 C5 E5 | F5:2 A5 E5 | E5:1.5 D5:.5 C5 A4 | B4:3 -""",
)
CLIMB = Strain(
    "Fmaj7 G Em7 Am9 Dm9 G Cmaj7 E7",
    """A5 C6:2 A5 | B5:1.5 A5:.5 G5:2 | G5 B5:2 G5 | A5:1.5 G5:.5 E5:2 |
       F5 A5:2 F5 | G5:1.5 E5:.5 D5:2 | E5:2 G5 E5 | D5:2 B4 G#4""",
)
APPROACH = Strain("Dm9", "F5:1.5 E5:.5 D5 C5")
LANDING = Strain("Am9", "A4:4")

RIPPLE = tuple((step / 2, [voice], 1.5, 0.7 if step % 2 else 1) for step, voice in enumerate([1, 2, 3, 4, 5, 4, 3, 2]))

CELESTA = Player(celesta, 0, 0.15)
FLUTE = Player(flute, -8, -0.1)
HARP = Player(harp, -9, -0.45, RIPPLE)
HARP_CHORD = Player(harp, -11, -0.45, ((0, [1, 2, 3, 4, 5], 4, 1),))
LOW_PAD = Player(pad, -17, -0.6, ((0, [1, 3], 4, 1),))
HIGH_PAD = Player(pad, -16, 0.6, ((0, [2, 4], 4, 1),))
BASS = Player(round_bass, -8, 0, ((0, [0], 3.8, 1),))
MOVING_BASS = Player(round_bass, -8, 0, ((0, [0], 2.3, 1), (2.5, [0], 1.3, 0.7)))


def files():
    track = Track(tempo=76, beats_a_bar=4, chords=CHORDS)
    pads = [LOW_PAD, HIGH_PAD]
    track.play(INTRO, [HARP, *pads], level=-1)
    track.play(VERSE, [HARP_CHORD, BASS, *pads], [CELESTA], level=-1)
    track.play(CLIMB, [HARP, MOVING_BASS, *pads], [FLUTE])
    track.play(VERSE, [HARP, MOVING_BASS, *pads], [CELESTA])
    track.play(APPROACH, [HARP, BASS, *pads], [CELESTA], level=-2)
    track.play(LANDING, [HARP_CHORD, BASS, *pads], [CELESTA], level=-3)
    yield music_file("night_flight", track.finish(room_seconds=3.2, room_amount=0.45))
