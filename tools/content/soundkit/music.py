"""Short looping pieces: a chord per bar, a melody written as scale degrees on an
eighth-note grid, and the layers that play them (pad, arpeggio, bass, melody, light
percussion). A piece renders to exactly its loop length; notes still ringing at the end
come back in at the start, so the clip repeats without a seam."""

import random

from . import instruments, synth

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
}


class Piece:
    def __init__(self, bpm, root, scale, chords, melody, lead="bell", arp="pluck", beat=False, pad=True, seed=1):
        """`root`: MIDI note of the key's tonic near middle C; `chords`: the scale degree of
        each bar's triad; `melody`: one string per bar of eight tokens: a degree 1-7 (with '
        an octave up, ',' an octave down), '.' holds the note before, '_' is a rest."""
        self.bpm, self.root, self.scale = bpm, root, SCALES[scale]
        self.chords, self.melody = chords, melody
        self.lead, self.arp, self.beat, self.pad = lead, arp, beat, pad
        self.rng = random.Random(seed)
        assert len(chords) == len(melody)

    @property
    def eighth(self):
        return 30.0 / self.bpm

    @property
    def seconds(self):
        return len(self.chords) * 8 * self.eighth

    def note(self, degree, octave=0):
        """MIDI note of a 1-based scale degree (degrees past 7 climb into the next octave)."""
        d = degree - 1
        return self.root + 12 * (octave + d // 7) + self.scale[d % 7]

    def chord(self, degree, octave=0):
        return [self.note(degree + step, octave) for step in (0, 2, 4)]

    def render(self):
        out = synth.silence(self.seconds)
        bar = 8 * self.eighth
        for b, degree in enumerate(self.chords):
            start = b * bar
            tones = self.chord(degree)
            if self.pad:
                freqs = [instruments.midi_freq(n - 12) for n in tones]
                synth.mix_into(out, instruments.pad(freqs, bar + 0.6, attack=0.35, release=0.7), start, 0.5, wrap=True)
            self._bass(out, start, degree)
            self._arpeggio(out, start, tones)
            if self.beat:
                self._beat(out, start)
        self._melody(out)
        return synth.normalize(out, 0.45)  # under the effects, which peak near 0.6

    def _bass(self, out, start, degree):
        low = instruments.midi_freq(self.note(degree, -2))
        for beat in (0, 4):
            tone = instruments.pluck(low, 4 * self.eighth + 0.3, self.rng, brightness=0.15, decay=0.998)
            synth.mix_into(out, tone, start + beat * self.eighth, 0.42, wrap=True)

    def _arpeggio(self, out, start, tones):
        if self.arp == "none":
            return
        pattern = [0, 1, 2, 1, 0, 1, 2, 1] if not self.beat else [0, 2, 1, 2, 0, 2, 1, 2]
        for i, which in enumerate(pattern):
            if self.bpm < 80 and i % 2 == 1:
                continue  # slow pieces arpeggiate on the beat only
            f = instruments.midi_freq(tones[which])
            if self.arp == "pluck":
                tone = instruments.pluck(f, 0.9, self.rng, brightness=0.35)
            else:
                tone = instruments.marimba(f, 0.6)
            synth.mix_into(out, tone, start + i * self.eighth, 0.16, wrap=True)

    def _beat(self, out, start):
        for i in range(8):
            at = start + i * self.eighth
            if i in (0, 4):
                synth.mix_into(out, instruments.soft_kick(), at, 0.55, wrap=True)
            if i % 2 == 1:
                synth.mix_into(out, instruments.soft_hat(self.rng), at, 0.18, wrap=True)
            if i in (2, 6):
                synth.mix_into(out, instruments.shaker(self.rng), at, 0.2, wrap=True)

    def _melody(self, out):
        tokens = " ".join(self.melody).split()
        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t in (".", "_"):
                i += 1
                continue
            held = 1
            while i + held < len(tokens) and tokens[i + held] == ".":
                held += 1
            octave = t.count("'") - t.count(",")
            freq = instruments.midi_freq(self.note(int(t.strip("',")), octave + 1))
            seconds = held * self.eighth + 0.9
            if self.lead == "bell":
                tone = instruments.bell(freq, seconds + 0.6, decay=0.5 + 0.25 * held)
            elif self.lead == "marimba":
                tone = instruments.marimba(freq, seconds, decay=0.25 + 0.1 * held)
            else:
                tone = instruments.pluck(freq, seconds, self.rng, brightness=0.6)
            synth.mix_into(out, tone, i * self.eighth, 0.34, wrap=True)
            i += held
