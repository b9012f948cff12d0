"""Sample buffers and the building blocks every sound is made of.

A sound is a plain list of floats at RATE samples a second, roughly in [-1, 1]. Everything
here is deterministic: noise comes from a random.Random seeded by the caller."""

import math

RATE = 32000
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def length(seconds):
    return int(round(seconds * RATE))


def mix_into(out, sound, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds `sound` into `out` from `at_seconds`; with `wrap` what runs past the end comes
    back in at the start (so a loop's last notes ring over its first beat)."""
    start = int(round(at_seconds * RATE))
    n = len(out)
    for i, s in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        out[j] += s * gain


def normalize(sound, peak):
    top = max((abs(s) for s in sound), default=0.0)
    if top == 0:
        return sound
    k = peak / top
    return [s * k for s in sound]


def fade(sound, fade_in=0.005, fade_out=0.02):
    """Short raised-cosine edges, so nothing clicks when it starts or stops."""
    out = list(sound)
    a, b = length(fade_in), length(fade_out)
    for i in range(min(a, len(out))):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, len(out))):
        out[len(out) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def seamless(sound, loop_seconds, overlap_seconds=0.08):
    """Cuts a loop of `loop_seconds` out of a longer render, cross-fading the part past the
    end into the start, so the clip repeats without a seam."""
    n, m = length(loop_seconds), length(overlap_seconds)
    assert len(sound) >= n + m, "render the loop a little longer than it lasts"
    out = sound[:n]
    for i in range(m):
        t = i / m
        out[i] = out[i] * math.sin(0.5 * math.pi * t) + sound[n + i] * math.cos(0.5 * math.pi * t)
    return out


def envelope(n, attack, decay, sustain=0.0, release=None):
    """Attack to 1, exponential decay towards `sustain` (time constant `decay` seconds),
    and a release over the last `release` seconds."""
    a = max(1, length(attack))
    r = length(release) if release else 0
    env = []
    for i in range(n):
        if i < a:
            v = i / a
        else:
            t = (i - a) / RATE
            v = sustain + (1 - sustain) * math.exp(-t / decay)
        if r and i > n - r:
            v *= (n - i) / r
        env.append(v)
    return env


def sine_partials(freq, seconds, partials, attack=0.004, detune=0.0):
    """Additive tone: `partials` is a list of (ratio, amplitude, decay seconds)."""
    n = length(seconds)
    out = [0.0] * n
    for ratio, amp, decay in partials:
        f = freq * ratio * (1 + detune)
        if f >= RATE / 2:
            continue
        w = TAU * f / RATE
        # A rotating phasor instead of a sin() per sample: exact enough and several times faster.
        c, s = math.cos(w), math.sin(w)
        x, y = 1.0, 0.0
        k = math.exp(-1.0 / (decay * RATE))
        g = amp
        for i in range(n):
            out[i] += y * g
            x, y = x * c - y * s, x * s + y * c
            g *= k
    a = max(1, length(attack))
    for i in range(min(a, n)):
        out[i] *= i / a
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(length(seconds))]


def lowpass(sound, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a function of time in seconds."""
    out, y = [], 0.0
    fixed = not callable(cutoff)
    a = 1 - math.exp(-TAU * cutoff / RATE) if fixed else 0
    for i, x in enumerate(sound):
        if not fixed:
            a = 1 - math.exp(-TAU * cutoff(i / RATE) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sound, cutoff):
    low = lowpass(sound, cutoff)
    return [x - l for x, l in zip(sound, low)]


def bandpass(sound, center, q=1.0):
    """State-variable band-pass; `center` in Hz or a function of time; higher `q` is narrower."""
    out = []
    low = band = 0.0
    damp = 1.0 / q
    fixed = not callable(center)
    f = 2 * math.sin(math.pi * min(center, RATE / 6) / RATE) if fixed else 0
    for i, x in enumerate(sound):
        if not fixed:
            f = 2 * math.sin(math.pi * min(center(i / RATE), RATE / 6) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def chirp(f0, f1, seconds, decay, shape=1.0):
    """A sine gliding from f0 to f1 (exponential glide), dying away with `decay`."""
    n = length(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** (t ** shape)
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-(i / RATE) / decay))
    return fade(out, 0.002, 0.01)


def multiply(sound, env):
    return [s * e for s, e in zip(sound, env)]


def bump(t, center, width):
    """A smooth raised-cosine bump of `width` seconds centred on `center`, 0 elsewhere."""
    d = abs(t - center)
    if d >= width / 2:
        return 0.0
    return 0.5 + 0.5 * math.cos(TAU * d / width)
