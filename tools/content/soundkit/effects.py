"""The game's sound effects. One-shots are short and soft; the tools' loops are rendered a
little long and cut seamless, so a tool can keep one going for as long as it works.
Each maker takes a seeded random.Random and returns samples."""

import math

from . import instruments, synth
from .instruments import midi_freq
from .synth import RATE, bump

# ---------------------------------------------------------------- building blocks


def swish_strokes(rng, seconds, period, center, q=1.2, wobble=0.0, grain=0.0, depth=1.0):
    """Filtered noise shaped into strokes, one every `period` seconds: a brush or a sponge
    going back and forth. `center` may be a function of the stroke phase (0..1)."""
    n = synth.noise(seconds, rng)
    phase = lambda t: (t % period) / period
    band = synth.bandpass(n, (lambda t: center(phase(t))) if callable(center) else center, q)
    out = []
    for i, s in enumerate(band):
        t = i / RATE
        p = phase(t)
        env = 1 - depth + depth * math.sin(math.pi * p) ** 1.5
        if wobble:
            env *= 0.75 + 0.25 * math.sin(2 * math.pi * wobble * t)
        if grain and rng.random() < grain:
            s *= 2.5
        out.append(s * env)
    return out


def loop(render, loop_seconds):
    return synth.seamless(render(loop_seconds + 0.1), loop_seconds, 0.08)


def ping(freq, seconds=0.3, decay=0.08):
    return instruments.bell(freq, seconds, decay=decay)


def click(rng, seconds=0.012, cutoff=3000):
    n = synth.highpass(synth.noise(seconds, rng), cutoff)
    return synth.multiply(n, synth.envelope(len(n), 0.0005, seconds / 4))


def thump(rng, seconds=0.15, cutoff=500):
    n = synth.lowpass(synth.noise(seconds, rng), cutoff)
    body = synth.chirp(180, 80, seconds, seconds / 3)
    env = synth.envelope(len(n), 0.002, seconds / 5)
    return [a * e * 3 + b * 0.5 for a, b, e in zip(n, body, env)]


def bubble(f0, f1, seconds=0.06):
    return synth.chirp(f0, f1, seconds, seconds / 2, shape=0.6)


def arpeggio(notes, step, voice, seconds_each=1.0, gain=1.0):
    out = synth.silence(step * len(notes) + seconds_each)
    for i, n in enumerate(notes):
        synth.mix_into(out, voice(midi_freq(n), seconds_each), i * step, gain)
    return out


def finish(sound, peak=0.75, fade_out=0.03):
    return synth.normalize(synth.fade(sound, 0.003, fade_out), peak)


def finish_loop(sound, peak):
    """A loop keeps its edges as they are: a fade there would dip at every repeat."""
    return synth.normalize(sound, peak)


# ---------------------------------------------------------------- one-shots


def poke_acne(rng):
    out = synth.silence(0.18)
    synth.mix_into(out, synth.chirp(620, 280, 0.09, 0.03), 0.0, 0.9)
    synth.mix_into(out, click(rng, 0.01, 2500), 0.0, 0.25)
    return finish(out, 0.6)


def remove_acne(rng):
    out = synth.silence(0.55)
    synth.mix_into(out, bubble(260, 900, 0.08), 0.0, 0.8)
    synth.mix_into(out, click(rng, 0.015, 1800), 0.0, 0.3)
    synth.mix_into(out, ping(midi_freq(88), 0.4, 0.1), 0.09, 0.35)
    synth.mix_into(out, ping(midi_freq(95), 0.35, 0.08), 0.16, 0.25)
    return finish(out, 0.7)


def squeeze_cleanser(rng):
    n = synth.noise(0.45, rng)
    sq = synth.bandpass(n, lambda t: 1400 * (1 - t / 0.45) + 250, q=3)
    sq = synth.multiply(sq, [bump(i / RATE, 0.2, 0.4) for i in range(len(sq))])
    out = synth.silence(0.5)
    synth.mix_into(out, sq, 0.0, 1.0)
    for at, f in ((0.12, 500), (0.22, 700), (0.3, 420)):
        synth.mix_into(out, bubble(f, f * 1.8, 0.05), at, 0.12)
    return finish(out, 0.6)


def shower(rng):
    seconds = 1.6
    water = synth.lowpass(synth.highpass(synth.noise(seconds, rng), 500), 4500)
    env = [min(1.0, t / 0.15) * min(1.0, (seconds - t) / 0.5) for t in (i / RATE for i in range(len(water)))]
    out = synth.multiply(water, env)
    for _ in range(24):
        at = rng.uniform(0.05, seconds - 0.2)
        f = rng.uniform(1500, 3500)
        synth.mix_into(out, bubble(f, f * 1.4, 0.02), at, 0.08)
    return finish(out, 0.5, 0.2)


def apply_mask(rng):
    out = synth.silence(0.35)
    synth.mix_into(out, thump(rng, 0.14, 600), 0.0, 0.8)
    sw = swish_strokes(rng, 0.25, 0.25, 1800, q=1.0)
    synth.mix_into(out, sw, 0.05, 0.35)
    return finish(out, 0.65)


def openLid(rng):
    out = synth.silence(0.3)
    synth.mix_into(out, synth.chirp(220, 760, 0.05, 0.03), 0.0, 0.8)
    synth.mix_into(out, click(rng, 0.008, 2000), 0.0, 0.4)
    synth.mix_into(out, instruments.marimba(midi_freq(76), 0.25, 0.06), 0.03, 0.25)
    return finish(out, 0.6)


def press_foundation(rng):
    n = synth.noise(0.28, rng)
    sq = synth.bandpass(n, lambda t: 900 - 1700 * t, q=2.5)
    sq = synth.multiply(sq, [bump(i / RATE, 0.12, 0.24) for i in range(len(sq))])
    out = synth.silence(0.3)
    synth.mix_into(out, sq)
    synth.mix_into(out, bubble(300, 520, 0.05), 0.08, 0.12)
    return finish(out, 0.55)


def peel_off(rng):
    seconds = 0.7
    n = synth.noise(seconds, rng)
    rip = synth.bandpass(n, lambda t: 500 + 3200 * (t / seconds) ** 1.5, q=1.8)
    out = []
    for i, s in enumerate(rip):
        t = i / RATE
        crackle = 1.0 + (1.8 if rng.random() < 0.02 else 0.0)
        out.append(s * crackle * min(1.0, t / 0.1) * (1 - t / seconds) ** 0.5)
    full = synth.silence(1.1)
    synth.mix_into(full, out)
    synth.mix_into(full, arpeggio([79, 84], 0.08, lambda f, s: ping(f, s, 0.25), 0.5), 0.6, 0.3)
    return finish(full, 0.6, 0.1)


def take_blush(rng):
    sw = swish_strokes(rng, 0.22, 0.22, lambda p: 2000 + 1500 * p, q=1.4)
    out = synth.silence(0.3)
    synth.mix_into(out, sw)
    synth.mix_into(out, thump(rng, 0.06, 900), 0.0, 0.2)
    return finish(out, 0.45)


def knock(rng):
    out = synth.silence(0.35)
    for at in (0.0, 0.13):
        synth.mix_into(out, instruments.marimba(midi_freq(57), 0.18, 0.05), at, 0.8)
        synth.mix_into(out, click(rng, 0.006, 1200), at, 0.2)
    return finish(out, 0.55)


def clip_eyelash(rng):
    out = synth.silence(0.2)
    synth.mix_into(out, click(rng, 0.006, 4000), 0.0, 0.6)
    synth.mix_into(out, ping(midi_freq(100), 0.15, 0.03), 0.0, 0.3)
    synth.mix_into(out, click(rng, 0.005, 5000), 0.05, 0.3)
    return finish(out, 0.5)


def wearLen(rng):
    out = synth.silence(0.5)
    synth.mix_into(out, bubble(700, 1300, 0.07), 0.0, 0.6)
    synth.mix_into(out, ping(midi_freq(91), 0.4, 0.12), 0.06, 0.35)
    return finish(out, 0.55)


def remove_glass(rng):
    out = synth.silence(0.5)
    synth.mix_into(out, ping(2250, 0.45, 0.09), 0.0, 0.6)
    synth.mix_into(out, ping(3100, 0.35, 0.06), 0.015, 0.35)
    synth.mix_into(out, click(rng, 0.008, 3000), 0.0, 0.2)
    return finish(out, 0.5)


def completeStep(rng):
    return finish(arpeggio([72, 76, 79, 84], 0.09, lambda f, s: ping(f, s, 0.5), 1.2), 0.7, 0.2)


def collect_money(rng):
    out = synth.silence(0.7)
    synth.mix_into(out, ping(midi_freq(95), 0.6, 0.18), 0.0, 0.6)
    synth.mix_into(out, ping(midi_freq(100), 0.55, 0.16), 0.07, 0.5)
    return finish(out, 0.6, 0.1)


def takePhoto(rng):
    out = synth.silence(0.45)
    synth.mix_into(out, click(rng, 0.015, 1500), 0.0, 0.8)
    synth.mix_into(out, click(rng, 0.02, 1000), 0.075, 0.6)
    air = synth.bandpass(synth.noise(0.3, rng), lambda t: 3000 - 6000 * t, q=0.8)
    air = synth.multiply(air, synth.envelope(len(air), 0.02, 0.08))
    synth.mix_into(out, air, 0.08, 0.3)
    return finish(out, 0.6)


def btn_upgrade(rng):
    return finish(arpeggio([79, 83, 86, 91, 95], 0.06, lambda f, s: ping(f, s, 0.3), 0.7), 0.6, 0.15)


def decor_appear(rng):
    out = synth.silence(1.3)
    notes = [84, 88, 91, 96, 91, 96, 100]
    for i, n in enumerate(notes):
        synth.mix_into(out, ping(midi_freq(n), 0.8, 0.25), i * 0.07, 0.4)
    shimmer = synth.highpass(synth.noise(1.0, rng), 6000)
    shimmer = synth.multiply(shimmer, [bump(i / RATE, 0.4, 0.8) for i in range(len(shimmer))])
    synth.mix_into(out, shimmer, 0.0, 0.12)
    return finish(out, 0.6, 0.3)


def find_opponent_done(rng):
    out = synth.silence(0.9)
    synth.mix_into(out, ping(midi_freq(79), 0.6, 0.25), 0.0, 0.6)
    synth.mix_into(out, ping(midi_freq(84), 0.8, 0.35), 0.14, 0.7)
    return finish(out, 0.65, 0.2)


def transition(rng):
    seconds = 0.55
    n = synth.noise(seconds, rng)
    sweep = synth.bandpass(n, lambda t: 300 + 2400 * math.sin(math.pi * t / seconds), q=1.2)
    sweep = synth.multiply(sweep, [bump(i / RATE, seconds / 2, seconds) for i in range(len(sweep))])
    return finish(sweep, 0.5, 0.05)


def btn_apply(rng):
    out = synth.silence(0.8)
    for i, n in enumerate((60, 64, 67, 72)):
        synth.mix_into(out, instruments.pluck(midi_freq(n), 0.7, rng, 0.5), i * 0.025, 0.4)
    return finish(out, 0.6, 0.2)


def PK_win(rng):
    out = synth.silence(2.0)
    synth.mix_into(out, arpeggio([67, 72, 76, 79], 0.1, lambda f, s: ping(f, s, 0.4), 0.8), 0.0, 0.6)
    chord = [72, 76, 79, 84]
    for i, n in enumerate(chord):
        synth.mix_into(out, instruments.bell(midi_freq(n), 1.4, 0.7), 0.45 + i * 0.02, 0.35)
        synth.mix_into(out, instruments.pluck(midi_freq(n - 12), 1.2, rng, 0.4), 0.45 + i * 0.02, 0.3)
    return finish(out, 0.7, 0.4)


def reward_bonus(rng):
    out = synth.silence(1.4)
    for i in range(6):
        n = rng.choice([91, 95, 98, 100, 103])
        synth.mix_into(out, ping(midi_freq(n), 0.5, 0.14), i * 0.07, 0.35)
    synth.mix_into(out, arpeggio([76, 79, 84], 0.08, lambda f, s: ping(f, s, 0.5), 0.8), 0.45, 0.5)
    return finish(out, 0.65, 0.3)


def blink(rng):
    return finish(ping(midi_freq(98), 0.3, 0.08), 0.35, 0.05)


def Btn_Click(rng):
    out = synth.silence(0.08)
    synth.mix_into(out, instruments.marimba(midi_freq(84), 0.08, 0.02), 0.0, 0.8)
    synth.mix_into(out, click(rng, 0.004, 2000), 0.0, 0.2)
    return finish(out, 0.5, 0.02)


# ---------------------------------------------------------------- loops (a tool's own player)


def wipe_surface(rng):
    return finish_loop(loop(lambda s: swish_strokes(rng, s, 0.4, lambda p: 1600 + 600 * p, q=1.3), 1.2), 0.45)


def spread_mask(rng):
    render = lambda s: swish_strokes(rng, s, 0.8, lambda p: 700 + 500 * p, q=1.8, wobble=6)
    return finish_loop(loop(render, 1.6), 0.45)


def face_massage(rng):
    render = lambda s: swish_strokes(rng, s, 1.0, lambda p: 380 + 250 * math.sin(math.pi * p), q=1.5, depth=0.7)
    return finish_loop(loop(render, 2.0), 0.45)


def facial_sponge(rng):
    def render(s):
        out = swish_strokes(rng, s, 0.6, 600, q=1.2, wobble=9)
        for k in range(int(s / 0.15)):
            f = rng.uniform(350, 700)
            synth.mix_into(out, bubble(f, f * 1.6, 0.04), k * 0.15 + rng.uniform(0, 0.05), 0.05)
        return out

    return finish_loop(loop(render, 1.2), 0.45)


def pat_foundation(rng):
    def render(s):
        out = synth.silence(s)
        for k in range(int(s / 0.3) + 1):
            synth.mix_into(out, thump(rng, 0.1, 700 + 100 * (k % 2)), k * 0.3, 0.6)
        return out

    return finish_loop(loop(render, 1.2), 0.5)


def scissors(rng):
    def render(s):
        out = synth.silence(s)
        for k in range(int(s / 0.45) + 1):
            at = k * 0.45
            synth.mix_into(out, click(rng, 0.01, 3500), at, 0.6)
            synth.mix_into(out, ping(4200, 0.08, 0.015), at, 0.2)
            synth.mix_into(out, swish_strokes(rng, 0.12, 0.12, 5000, q=2), at, 0.15)
        return out

    return finish_loop(loop(render, 0.9), 0.5)


def hair_scissor(rng):
    def render(s):
        out = synth.silence(s)
        for k in range(int(s / 0.3) + 1):
            at = k * 0.3
            synth.mix_into(out, click(rng, 0.012, 2500), at, 0.6)
            synth.mix_into(out, ping(3300, 0.07, 0.012), at, 0.2)
            synth.mix_into(out, swish_strokes(rng, 0.1, 0.1, 3500, q=1.5), at, 0.25)
        return out

    return finish_loop(loop(render, 0.9), 0.5)


def shave_eyebrow(rng):
    render = lambda s: swish_strokes(rng, s, 0.35, lambda p: 4500 + 1500 * p, q=2.0, grain=0.03)
    return finish_loop(loop(render, 1.05), 0.4)


def brush(rng):
    render = lambda s: swish_strokes(rng, s, 0.6, lambda p: 2200 + 900 * p, q=1.1)
    return finish_loop(loop(render, 1.2), 0.4)


def eye_liner(rng):
    render = lambda s: swish_strokes(rng, s, 0.5, 4800, q=3.0, grain=0.01, depth=0.6)
    return finish_loop(loop(render, 1.0), 0.4)


def lipstick(rng):
    render = lambda s: swish_strokes(rng, s, 0.7, lambda p: 2600 + 400 * p, q=2.5, depth=0.8)
    return finish_loop(loop(render, 1.4), 0.35)


def find_opponent(rng):
    def render(s):
        out = synth.silence(s)
        notes = [74, 78, 81, 86, 81, 78]
        for k in range(int(s / 0.2) + 1):
            synth.mix_into(out, ping(midi_freq(notes[k % len(notes)]), 0.5, 0.12), k * 0.2, 0.4)
        return out

    return finish_loop(loop(render, 1.2), 0.5)


def score_counter_loop(rng):
    def render(s):
        out = synth.silence(s)
        for k in range(int(s / 0.085) + 1):
            synth.mix_into(out, ping(midi_freq(96 if k % 2 else 91), 0.08, 0.02), k * 0.085, 0.5)
        return out

    return finish_loop(loop(render, 0.68), 0.4)
