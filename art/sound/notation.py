"""Note names and melodies as text."""

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
REST = "-"


def hertz(name):
    """The frequency of a note such as "A4", "F#3" or "Bb5"."""
    key = SEMITONES[name[0]] + ACCIDENTALS[name[1:-1]] + 12 * int(name[-1])
    return 440 * 2 ** ((key - 57) / 12)


def pitches(names):
    return [hertz(name) for name in names.split()]


def melody(text, beats_a_bar):
    """Yields (beat, hertz, beats held) for bars such as "E5:1.5 D5:.5 C5 - | G4:4". A bare note is one beat."""
    for number, bar in enumerate(text.split("|")):
        beat = 0
        for note in bar.split():
            name, _, length = note.partition(":")
            beats = float(length or 1)
            if name != REST:
                yield number * beats_a_bar + beat, hertz(name), beats
            beat += beats
        if beat != beats_a_bar:
            raise ValueError(f"the bar '{bar.strip()}' has {beat} beats, not {beats_a_bar}")
