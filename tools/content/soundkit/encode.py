"""Writes samples as an Ogg Vorbis file through oggenc (Debian's vorbis-tools, installed by
scripts/deps). The stream serial number is fixed so a re-run writes the same bytes."""

import array
import os
import subprocess
import sys
import tempfile
import wave

from . import synth


def write_ogg(samples, path, quality):
    pcm = array.array("h", (int(max(-1.0, min(1.0, s)) * 32767) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(synth.RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "1", "--discard-comments", "-o", path, wav], check=True)
