"""Turns chord charts, melodies and accompaniment patterns into a stereo track."""

import random
from collections import defaultdict
from dataclasses import dataclass
from functools import cache
from typing import Callable

import numpy as np

from sound.dsp import gain, mix, pan, reverb
from sound.notation import melody, pitches


@dataclass(frozen=True, eq=False)
class Player:
    instrument: Callable
    #: In dB.
    level: float
    #: From left (-1) to right (1).
    position: float = 0
    #: One bar of accompaniment: (beat, which notes of the chord counted from its bass, beats held, force).
    pattern: tuple = ()


@dataclass(frozen=True)
class Strain:
    """A chord name for each bar, and the melody over them."""

    chords: str
    melody: str = ""


@cache
def note(instrument, hertz, seconds):
    return instrument(hertz, seconds)


class Track:
    """Sections are played one after another, then `finish` gives the sound."""

    STRUM_SECONDS = 0.011
    LOOSENESS_SECONDS = 0.008

    def __init__(self, tempo, beats_a_bar, chords, swing=0.5):
        """`chords` gives the notes of each chord name, bass first; `swing` is where in a beat its second half falls."""
        self.beat_seconds = 60 / tempo
        self.beats_a_bar = beats_a_bar
        self.chords = {name: pitches(notes) for name, notes in chords.items()}
        self.swing = swing
        self.section_start = 0
        self.cues = defaultdict(list)
        self.chance = random.Random(tempo)

    def play(self, strain, backing, leads=(), level=0):
        chords = [self.chords[name] for name in strain.chords.split()]
        for player in backing:
            self._accompany(player, chords, level)
        for player in leads:
            if strain.melody.count("|") + 1 != len(chords):
                raise ValueError(f"the melody over '{strain.chords}' has another number of bars")
            for beat, hertz, beats in melody(strain.melody, self.beats_a_bar):
                self._strike(player, beat, [hertz], beats, gain(level) * (1 if beat % 1 == 0 else 0.82))
        self.section_start += len(chords) * self.beats_a_bar

    def finish(self, room_seconds, room_amount):
        stems = ((0, pan(mix(*cues), player.position)) for player, cues in self.cues.items())
        return reverb(mix(*stems), room_seconds, room_amount)

    def _accompany(self, player, chords, level):
        for bar, chord in enumerate(chords):
            for beat, voices, beats, force in player.pattern:
                notes = [chord[voice] for voice in voices]
                self._strike(player, bar * self.beats_a_bar + beat, notes, beats, force * gain(level))

    def _seconds(self, beat):
        whole, fraction = divmod(self.section_start + beat, 1)
        return (whole + np.interp(fraction, [0, 0.5, 1], [0, self.swing, 1])) * self.beat_seconds

    def _strike(self, player, beat, notes, beats, force):
        """Plays a little late and a little unevenly, as a hand does."""
        held = round(self._seconds(beat + beats) - self._seconds(beat), 3)
        start = self._seconds(beat) + self.LOOSENESS_SECONDS * self.chance.random()
        force *= gain(player.level - 1.5 * self.chance.random())
        for index, hertz in enumerate(notes):
            sound = note(player.instrument, hertz, held)
            self.cues[player].append((start + index * self.STRUM_SECONDS, force * sound))
