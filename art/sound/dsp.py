"""Building blocks of the synthesis. A sound is an array of samples: one row for mono, two for stereo."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def noise(seconds, seed):
    # RandomState is the one generator whose stream numpy keeps the same in every version.
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def fade(sound, attack, release):
    """Eases the sound in and out, so that neither end clicks."""
    t = np.arange(sound.shape[-1]) / RATE
    rise, fall = np.minimum(t / attack, 1), np.minimum(t[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def glide(frequencies):
    """A sine that follows one frequency for each sample."""
    return np.sin(TAU * np.cumsum(frequencies) / RATE)


def fft_size(length):
    return 1 << (length - 1).bit_length()


def equalise(sound, response):
    """Scales each frequency by `response(hertz)`."""
    length = sound.shape[-1]
    size = fft_size(length + samples(0.05))
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(hertz), size)[..., :length]


def band(sound, low, high):
    """Keeps what lies between two frequencies; the rest falls by 18 dB an octave."""
    return equalise(sound, lambda hertz: ((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5)


def hiss(seconds, low, high, seed):
    """A band of noise, as strong as a full sine however wide it is."""
    sound = band(noise(seconds, seed), low, high)
    return sound / (sound.std() * np.sqrt(2))


def mix(*cues):
    """Adds up (start in seconds, sound) pairs."""
    placed = [(samples(start), sound) for start, sound in cues]
    length = max(start + sound.shape[-1] for start, sound in placed)
    total = np.zeros(placed[0][1].shape[:-1] + (length,))
    for start, sound in placed:
        total[..., start : start + sound.shape[-1]] += sound
    return total


def pan(sound, position):
    """Places a mono sound between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def room_echo(seconds, seed):
    """The answer of a room to a clap: 60 dB down after `seconds`, and the treble sooner."""
    t = clock(seconds)
    bass = band(noise(seconds, seed), 220, 1800) * gain(-60 * t / seconds)
    treble = band(noise(seconds, seed + 1), 1800, 6000) * gain(-120 * t / seconds)
    echo = fade(bass + 0.6 * treble, 0.03, 0.05)
    return echo / np.sqrt(np.sum(echo**2))


def reverb(sound, seconds, amount):
    """Puts the sound in a room, which lengthens it by `seconds`. Each channel hears other echoes."""
    channels = np.atleast_2d(sound)
    length = channels.shape[-1] + samples(seconds)
    size = fft_size(length)
    echoes = np.array([room_echo(seconds, 2 * channel) for channel in range(len(channels))])
    room = np.fft.irfft(np.fft.rfft(channels, size) * (1 + amount * np.fft.rfft(echoes, size)), size)
    return room[:, :length].reshape(sound.shape[:-1] + (length,))
