"""Sets the level of a finished sound and encodes it."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from sound.dsp import RATE, band, equalise, fade, gain, samples
from toolkit.assets import File

#: Loudness in dB below full scale: an effect's loudest tenth of a second, and the average of a whole track.
EFFECT_LOUDNESS = -18
MUSIC_LOUDNESS = -32
#: Leaves room for another effect and the music.
PEAK_LIMIT = -7
SILENCE = -55


def heard_power(sound):
    """The power of each sample, weighted like the ear: less of the bass, 4 dB more of the treble."""
    weighted = equalise(sound, lambda hertz: (1 + 0.58 / (1 + (1500 / hertz) ** 2)) / (1 + (50 / hertz) ** 2))
    return np.mean(np.atleast_2d(weighted) ** 2, axis=0)


def loudest_moment(sound):
    window = samples(0.1)
    energy = np.cumsum(np.pad(heard_power(sound), window))
    return np.max(energy[window:] - energy[:-window]) / window


def levelled(sound, power, loudness):
    return sound * min(gain(loudness) / np.sqrt(power), gain(PEAK_LIMIT) / np.abs(sound).max())


def trimmed(sound):
    """Without rumble, and without the end of the tail that nobody hears."""
    sound = band(sound, 35, 12000)
    size = np.abs(np.atleast_2d(sound)).max(axis=0)
    end = np.flatnonzero(size > size.max() * gain(SILENCE))[-1]
    return fade(sound[..., :end], 0.001, 0.02)


def mp3(sound, quality):
    # Only in a real file can lame note its delay, which players need to start a click on time.
    with tempfile.TemporaryDirectory() as folder:
        source, encoded = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setnchannels(len(np.atleast_2d(sound)))
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(sound.T * 32767).astype("<i2").tobytes())
        options = ["--quiet", "--noreplaygain", "--resample", str(RATE / 1000), "-V", str(quality)]
        subprocess.run(["lame", *options, source, encoded], check=True)
        return encoded.read_bytes()


def effect_file(name, sound, trim):
    sound = trimmed(sound)
    sound = levelled(sound, loudest_moment(sound), EFFECT_LOUDNESS + trim)
    return File(f"sound/effect/{name}.mp3", mp3(sound, quality=2))


def music_file(name, sound):
    sound = trimmed(sound)
    sound = levelled(sound, heard_power(sound).mean(), MUSIC_LOUDNESS)
    return File(f"sound/background/{name}.mp3", mp3(sound, quality=4))
