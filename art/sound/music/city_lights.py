"""City lights: an easy swing in F major for vibraphone, electric piano, upright bass and brushes."""

from sound.arranging import Player, Strain, Track
from sound.instruments import brush, electric_piano, upright_bass, vibraphone
from sound.mastering import music_file

# The root and the fifth are the bass player's, the four notes above them the pianist's.
CHORDS = {
    "Fmaj9": "F2 C3 A3 C4 E4 G4",
    "F69": "F2 C3 A3 C4 D4 G4",
    "Dm9": "D2 A2 F3 A3 C4 E4",
    "Gm9": "G2 D2 F3 A3 Bb3 D4",
    "C9": "C2 G2 E3 G3 Bb3 D4",
    "Am7": "A2 E2 G3 A3 C4 E4",
    "D9": "D2 A2 F#3 A3 C4 E4",
    "Bbmaj9": "Bb2 F2 F3 A3 C4 D4",
    "Eb9": "Eb2 Bb2 G3 Bb3 Db4 F4",
    "G9": "G2 D2 F3 A3 B3 D4",
}

OPENING = "- A4:.5 C5:.5 E5:.5 G5:1.5 | F5:.5 E5:.5 D5:2 - | - Bb4:.5 D5:.5 F5:.5 A5:1.5 | G5:.5 E5:.5 D5:2 - |"

INTRO = Strain("Gm9 C9")
QUESTION = Strain(
    "Fmaj9 Dm9 Gm9 C9 Am7 D9 Gm9 C9",
    OPENING + "E5:1.5 G5:.5 E5 C5 | D5:1.5 F#5:.5 A5:2 | G5 F5:.5 D5:.5 Bb4 A4 | G4:3 -",
)
ANSWER = Strain(
    "Fmaj9 Dm9 Gm9 C9 Bbmaj9 C9 F69 Fmaj9",
    OPENING + "D5:1.5 F5:.5 A5 F5 | G5:1.5 E5:.5 D5 E5 | F5:4 | -:2 A4 C5",
)
BRIDGE = Strain(
    "Bbmaj9 Eb9 Am7 Dm9 G9 G9 Gm9 C9",
    """D5:2.5 C5:.5 D5:.5 F5:.5 | G5:1.5 F5:.5 Db5:2 | C5:2.5 A4:.5 C5:.5 E5:.5 | F5:1.5 E5:.5 A4:2 |
       B4 D5:.5 F5:.5 A5:2      | G5:.5 F5:.5 D5:2 - | Bb4 D5:.5 F5:.5 A5 G5    | E5:3 -""",
)
ENDING = Strain("F69", "F5:4")

VOICING = [2, 3, 4, 5]
BOUNCE = ((0, [0], 1.3, 1), (1.5, [0], 0.4, 0.6), (2, [1], 0.9, 0.9), (3, [0], 0.9, 0.7))
SWING_BEAT = ((0, 0.6, 0.5), (1, 0.4, 1), (1.5, 0.3, 0.4), (2, 0.6, 0.5), (3, 0.4, 1), (3.5, 0.3, 0.4))

VIBRAPHONE = Player(vibraphone, -1, 0.3)
PIANO_SOLO = Player(electric_piano, -1, -0.1)
PIANO = Player(electric_piano, -12, -0.4, ((0, VOICING, 1, 1), (1.5, VOICING, 2, 0.8)))
PIANO_CHORD = Player(electric_piano, -12, -0.4, ((0, VOICING, 4, 1),))
VIBRAPHONE_CHORD = Player(vibraphone, -14, 0.4, ((0, VOICING, 3.5, 1),))
BASS = Player(upright_bass, -3, 0, ((0, [0], 1.8, 1), (2, [1], 1.8, 0.85)))
BUSY_BASS = Player(upright_bass, -3, 0, BOUNCE)
LAST_BASS = Player(upright_bass, -3, 0, ((0, [0], 4, 1),))
BRUSHES = Player(brush, -22, 0.2, tuple((beat, [i], beats, force) for i, (beat, beats, force) in enumerate(SWING_BEAT)))


def files():
    track = Track(tempo=98, beats_a_bar=4, chords=CHORDS, swing=0.64)
    track.play(INTRO, [PIANO, BASS], level=-1)
    track.play(QUESTION, [PIANO_CHORD, BASS, BRUSHES], [VIBRAPHONE], level=-1)
    track.play(ANSWER, [PIANO, BASS, BRUSHES], [VIBRAPHONE])
    track.play(BRIDGE, [VIBRAPHONE_CHORD, BUSY_BASS, BRUSHES], [PIANO_SOLO])
    track.play(ANSWER, [PIANO, BUSY_BASS, BRUSHES], [VIBRAPHONE])
    track.play(ENDING, [PIANO_CHORD, LAST_BASS], [VIBRAPHONE], level=-2)
    yield music_file("city_lights", track.finish(room_seconds=1.8, room_amount=0.3))
