#!/usr/bin/env python3
"""Synthesises the clatter of the dice: dice-1.wav to dice-4.wav, beside this script."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
SECONDS = 0.11
PEAK = 0.4  # several dice sound at once

# The ringing of a small hard cube, and the thud of the table under it: (hertz, seconds to fade, level).
MODES = [(1870, 0.007, 0.8), (2950, 0.005, 0.6), (4630, 0.003, 0.35), (760, 0.011, 0.5), (190, 0.022, 0.55)]


def knock(pitch, seed):
    chance = random.Random(seed)
    modes = [(hertz * pitch * chance.uniform(0.96, 1.04), fade, level) for hertz, fade, level in MODES]
    samples = []
    for index in range(int(RATE * SECONDS)):
        t = index / RATE
        ring = sum(level * math.exp(-t / fade) * math.sin(math.tau * hertz * t) for hertz, fade, level in modes)
        click = 0.5 * math.exp(-t / 0.0012) * chance.uniform(-1, 1)
        samples.append((ring + click) * min(1, t / 0.0004) * (1 - t / SECONDS))
    loudest = max(map(abs, samples))
    return [sample / loudest * PEAK for sample in samples]


for number, pitch in enumerate([0.88, 0.97, 1.06, 1.18], start=1):
    with wave.open(str(Path(__file__).with_name(f"dice-{number}.wav")), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(sample * 32767)) for sample in knock(pitch, number)))
