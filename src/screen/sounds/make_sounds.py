#!/usr/bin/env python3
"""Synthesises the app's sounds into the folder of this script."""
import math
import struct
import wave
from pathlib import Path

RATE = 44100


def note(frequency, seconds, decay, overtone=0.2):
    """A struck tone: a soft attack, then a fade at `decay` per second."""
    for index in range(int(seconds * RATE)):
        time = index / RATE
        phase = 2 * math.pi * frequency * time
        envelope = min(1, time / 0.004) * math.exp(-decay * time) * min(1, (seconds - time) / 0.01)
        yield envelope * (math.sin(phase) + overtone * math.sin(2 * phase))


def write(name, samples, loudness):
    samples = list(samples)
    scale = 32767 * loudness / max(map(abs, samples))
    with wave.open(str(Path(__file__).with_name(name + ".wav")), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(sample * scale)) for sample in samples))


write("registration", note(880, 0.09, 45), 0.3)
write("same-entry", [*note(523, 0.11, 22), *note(523, 0.18, 20)], 0.3)
# Played at a tenth of full volume, so it is made as loud as it can be.
write("refused", [*note(330, 0.12, 12, 0.5), *note(247, 0.22, 12, 0.5)], 0.95)
