"""Instruments: each plays one mono note, given its frequency and how many seconds it is held."""

import numpy as np

from sound.dsp import TAU, clock, fade, glide, hiss

HIGHEST_PARTIAL = 10000


def struck(hertz, seconds, partials, attack=0.003, release=0.08):
    """Sines that die away, each given as (frequency ratio, strength, seconds to fall to a third)."""
    t = clock(seconds + release)
    tone = sum(
        strength * np.sin(TAU * hertz * ratio * t) * np.exp(-t / decay)
        for ratio, strength, decay in partials
        if hertz * ratio < HIGHEST_PARTIAL
    )
    return fade(tone, attack, release)


def string(position, decay, softness):
    """The partials of a string plucked at a fraction of its length; the higher ones die sooner."""
    return [
        (n, np.sin(np.pi * n * position) / np.sin(np.pi * position) / n**softness, decay / n**0.8)
        for n in range(1, 15)
    ]


def woodblock(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 0.016), (2.3, 0.35, 0.007), (3.9, 0.12, 0.004)], 0.0015, 0.02)


def marimba(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 0.14), (2, 0.1, 0.08), (3.98, 0.25, 0.035), (9.2, 0.04, 0.012)])


def chime(hertz, seconds):
    decay = seconds / 2.5
    return struck(hertz, seconds, [(1, 1, decay), (2, 0.3, decay / 2), (3, 0.08, decay / 3), (5.4, 0.05, 0.03)])


def coin(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 0.05), (1.51, 0.45, 0.035), (2.32, 0.3, 0.02), (3.1, 0.1, 0.01)], 0.0015)


def celesta(hertz, seconds):
    partials = [(1, 1, 0.9), (1.002, 0.25, 1.2), (2, 0.22, 0.45), (3, 0.06, 0.2), (4.02, 0.09, 0.12)]
    return struck(hertz, seconds, partials, 0.005, 0.7)


def vibraphone(hertz, seconds):
    tone = struck(hertz, seconds, [(1, 1, 1.2), (4, 0.18, 0.22), (10, 0.025, 0.04)], 0.004, 0.3)
    return tone * (1 + 0.2 * glide(np.full(len(tone), 4.8)))


def harp(hertz, seconds):
    return struck(hertz, seconds, string(0.3, 0.7, 2.0), 0.004, 0.4)


def guitar(hertz, seconds):
    return struck(hertz, seconds, string(0.17, 0.8, 1.9), 0.003, 0.15)


def upright_bass(hertz, seconds):
    return struck(hertz, seconds, string(0.22, 0.9, 1.7)[:8], 0.01, 0.1)


def round_bass(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, 3), (2, 0.45, 2), (3, 0.15, 1)], 0.04, 0.25)


def electric_piano(hertz, seconds):
    t = clock(seconds + 0.15)
    phase = TAU * hertz * t
    bark = 0.35 + 1.1 * np.exp(-t / 0.3)
    tine = 0.04 * np.sin(7 * phase) * np.exp(-t / 0.06)
    return fade((np.sin(phase + bark * np.sin(phase)) + tine) * np.exp(-t / 1.3), 0.004, 0.15)


def flute(hertz, seconds):
    length = seconds + 0.06
    t = clock(length)
    vibrato = 1 + 0.004 * np.minimum(t / 0.6, 1) * np.sin(TAU * 5 * t)
    tone = sum(strength * glide(n * hertz * vibrato) for n, strength in [(1, 1), (2, 0.3), (3, 0.11), (4, 0.03)])
    breath = hiss(length, 1.5 * hertz, 5 * hertz, round(hertz)) * (0.012 + 0.04 * np.exp(-t / 0.08))
    return fade((tone + breath) * (0.7 + 0.3 * np.exp(-t / 0.7)), 0.06, 0.13)


def horn(hertz, seconds):
    t = clock(seconds + 0.1)
    brightness = 0.6 * (1 - np.exp(-t / 0.025)) * np.exp(-t / 1.2)
    tone = sum(brightness ** (n - 1) * np.sin(TAU * n * hertz * t) for n in range(1, 9))
    return fade(tone * np.exp(-t / 0.6), 0.02, 0.14)


def pad(hertz, seconds):
    """Three slightly detuned voices that swell and overlap the next chord."""
    swell = min(seconds / 3, 1)
    t = clock(seconds + swell)
    voices = [(0.9975, 0.5), (1, 1), (1.003, 0.5)]
    tone = sum(
        strength * np.sin(TAU * n * hertz * detune * t + n * hertz * detune) / n**1.8
        for detune, strength in voices
        for n in range(1, 7)
    )
    return fade(tone / 2, swell, 1.5 * swell)


def brush(hertz, seconds):
    """A wire brush on a drum head. It has no pitch: the frequency only picks the grain of its noise."""
    return fade(hiss(seconds, 2500, 7000, round(hertz)) * np.exp(-4 * clock(seconds) / seconds), 0.008, 0.03)
