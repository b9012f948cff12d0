"""Tuned voices for the melodies: plucked strings, bells, a soft marimba, a warm pad, and
light percussion. Each returns a list of samples for one note."""

import math

from . import synth

A4 = 440.0


def midi_freq(note):
    return A4 * 2 ** ((note - 69) / 12)


def pluck(freq, seconds, rng, brightness=0.5, decay=0.996):
    """A plucked string (Karplus-Strong): a soft noise burst in a delay line that averages
    itself down; lower `brightness` gives a rounder, harp-like pluck. An all-pass filter
    supplies the fraction of a sample the line cannot, so high notes stay in tune."""
    n = synth.length(seconds)
    loop_delay = synth.RATE / freq - 0.5  # the averaging filter adds half a sample
    period = max(2, int(loop_delay))
    frac = loop_delay - period
    if frac < 0.1 and period > 2:  # keep the all-pass away from its unstable corner
        period -= 1
        frac += 1
    c = (1 - frac) / (1 + frac)
    line = synth.lowpass([rng.uniform(-1, 1) for _ in range(period)], 800 + 6000 * brightness)
    out = []
    idx = 0
    prev = ap_in = ap_out = 0.0
    for _ in range(n):
        cur = line[idx]
        avg = decay * 0.5 * (cur + prev)
        prev = cur
        ap_out = c * avg + ap_in - c * ap_out
        ap_in = avg
        line[idx] = ap_out
        out.append(cur)
        idx = (idx + 1) % period
    return synth.fade(synth.normalize(out, 1.0), 0.002, 0.05)


def bell(freq, seconds, decay=1.2, bright=1.0):
    """A small bell or music box: slightly inharmonic partials, the high ones dying first."""
    partials = [
        (1.0, 1.0, decay),
        (2.0, 0.45 * bright, decay * 0.6),
        (3.01, 0.22 * bright, decay * 0.35),
        (4.23, 0.12 * bright, decay * 0.22),
        (5.4, 0.06 * bright, decay * 0.15),
    ]
    return synth.fade(synth.sine_partials(freq, seconds, partials, attack=0.002), 0.002, 0.04)


def marimba(freq, seconds, decay=0.35):
    partials = [(1.0, 1.0, decay), (3.9, 0.25, decay * 0.25), (9.2, 0.06, decay * 0.1)]
    return synth.fade(synth.sine_partials(freq, seconds, partials, attack=0.003), 0.003, 0.03)


def pad(freqs, seconds, attack=0.6, release=0.8):
    """A warm sustained chord: each note a pair of gently detuned sines with a soft octave."""
    n = synth.length(seconds)
    out = [0.0] * n
    for f in freqs:
        for detune in (-0.003, 0.003):
            tone = synth.sine_partials(f, seconds, [(1.0, 1.0, 60.0), (2.0, 0.18, 60.0)], detune=detune)
            for i in range(n):
                out[i] += tone[i]
    a, r = synth.length(attack), synth.length(release)
    for i in range(n):
        v = 1.0
        if i < a:
            v = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i > n - r:
            v *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / r)
        out[i] *= v / (2 * len(freqs))
    return out


def soft_hat(rng, seconds=0.08):
    n = synth.noise(seconds, rng)
    hi = synth.highpass(n, 6000)
    return synth.multiply(hi, synth.envelope(len(hi), 0.001, 0.018))


def soft_kick(seconds=0.25):
    return synth.chirp(140, 48, seconds, 0.09, shape=0.4)


def shaker(rng, seconds=0.12):
    n = synth.bandpass(synth.noise(seconds, rng), 5000, q=1.5)
    return synth.multiply(n, synth.envelope(len(n), 0.02, 0.03))
