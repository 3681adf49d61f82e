#!/usr/bin/env python3
"""Writes the game's sound clips into resources/Sounds/ as 16-bit mono 22050 Hz WAV files.

Every clip is synthesised here, so the sounds can be remade or tuned without any outside
assets. The output is deterministic (fixed seed): running it again gives the same bytes.

    python3 tools/gen_sounds.py [output folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
SEED = 20240901


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def fade_edges(samples, seconds=0.003):
    """Ramps the first and last few milliseconds so a clip never starts or ends on a click."""
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        g = i / n
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def lowpass(samples, cutoffs):
    """One-pole low-pass; `cutoffs` gives the cutoff in Hz for every sample."""
    out = []
    y = 0.0
    for x, fc in zip(samples, cutoffs):
        a = 1.0 - math.exp(-2.0 * math.pi * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def triangle(phase):
    """Triangle wave of unit amplitude for a phase in cycles."""
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write(folder, name, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += struct.pack("<h", v)
    path = os.path.join(folder, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    print(f"{path}: {len(samples) / RATE:.3f} s, {os.path.getsize(path)} bytes")


def click(rng):
    """A short soft click for buttons: a damped mid tone over a tiny noise transient."""
    n = int(0.060 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 90.0)
        tone = math.sin(2 * math.pi * 1150.0 * t) + 0.35 * math.sin(2 * math.pi * 2300.0 * t)
        noise = rng.uniform(-1, 1) * math.exp(-t * 600.0)
        out.append(env * tone * 0.8 + noise * 0.25)
    out = lowpass(out, [5000.0] * n)
    return fade_edges(normalise(out, 0.45), 0.002)


def tick(rng):
    """A very short key tick for typing text: a bright noise snap."""
    n = int(0.025 * RATE)
    raw = [rng.uniform(-1, 1) for _ in range(n)]
    # Differencing the noise keeps only its bright part.
    bright = [raw[i] - (raw[i - 1] if i else 0.0) for i in range(n)]
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * 260.0)
        out.append(env * (0.6 * bright[i] + 0.5 * math.sin(2 * math.pi * 3200.0 * t)))
    return fade_edges(normalise(out, 0.35), 0.001)


def bell(freq, t):
    """A soft bell partial stack at time t after its strike."""
    return (math.sin(2 * math.pi * freq * t) * math.exp(-t * 9.0)
            + 0.4 * math.sin(2 * math.pi * freq * 2.0 * t) * math.exp(-t * 16.0)
            + 0.15 * math.sin(2 * math.pi * freq * 3.0 * t) * math.exp(-t * 24.0))


def chime(rng):
    """A two-note message chime, rising a fifth."""
    out = silence(0.300)
    notes = [(0.000, 987.77), (0.110, 1479.98)]  # B5, then F#6
    for start, freq in notes:
        first = int(start * RATE)
        for i in range(first, len(out)):
            t = (i - first) / RATE
            attack = min(1.0, t / 0.004)
            out[i] += attack * bell(freq, t)
    return fade_edges(normalise(out, 0.5), 0.01)


def whoosh(rng):
    """A travel whoosh: noise whose brightness and loudness rise, then fall away."""
    n = int(0.700 * RATE)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    cutoffs = []
    for i in range(n):
        x = i / n
        cutoffs.append(300.0 + 3500.0 * x * x)
    body = lowpass(lowpass(noise, cutoffs), cutoffs)
    out = []
    for i in range(n):
        x = i / n
        # Swells to a peak at about 70 %, then drops off quickly.
        env = math.sin(math.pi * min(1.0, x / 0.7) / 2) ** 2 * (1.0 if x < 0.7 else
                                                                   (1.0 - (x - 0.7) / 0.3) ** 2)
        sweep = 0.15 * math.sin(2 * math.pi * (220.0 * x + 500.0 * x * x) * n / RATE)
        out.append(env * (body[i] + sweep * env))
    return fade_edges(normalise(out, 0.5), 0.005)


def thud(rng):
    """A soft footstep: a low tone dropping in pitch over muffled noise."""
    n = int(0.090 * RATE)
    noise = lowpass([rng.uniform(-1, 1) for _ in range(n)], [900.0] * n)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 55.0 + 60.0 * math.exp(-t * 40.0)
        phase += freq / RATE
        env = min(1.0, t / 0.003) * math.exp(-t * 45.0)
        out.append(env * (math.sin(2 * math.pi * phase) + 0.6 * noise[i]))
    return fade_edges(normalise(out, 0.5), 0.003)


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def desk_loop(rng):
    """A calm eight-second loop: I-vi-IV-V pads with a soft arpeggio on top.

    Notes are rendered into a circular buffer, so the tail of the last chord rings on into the
    start of the clip and the loop point cannot be heard.
    """
    seconds = 8.0
    n = int(seconds * RATE)
    out = [0.0] * n
    chord_len = seconds / 4
    # C major, A minor, F major, G major (MIDI note numbers, a low root plus a close voicing).
    chords = [
        [48, 60, 64, 67],
        [45, 57, 60, 64],
        [41, 57, 60, 65],
        [43, 55, 59, 62],
    ]

    def add_note(start, length, freq, gain, attack, release, shape):
        first = int(round(start * RATE))
        total = int((length + release) * RATE)
        for k in range(total):
            t = k / RATE
            if t < attack:
                env = math.sin(0.5 * math.pi * t / attack) ** 2
            elif t < length:
                env = 1.0
            else:
                env = math.cos(0.5 * math.pi * (t - length) / release) ** 2
            out[(first + k) % n] += gain * env * shape(freq * t)

    def pad(phase):
        return 0.7 * math.sin(2 * math.pi * phase) + 0.3 * triangle(phase)

    def pluck_shape(phase):
        return math.sin(2 * math.pi * phase) + 0.2 * math.sin(4 * math.pi * phase)

    for c, notes in enumerate(chords):
        start = c * chord_len
        for m in notes:
            gain = 0.16 if m < 50 else 0.09
            add_note(start, chord_len, note_freq(m), gain, 0.45, 0.6, pad)
        # A gentle arpeggio, one note every quarter of a chord, an octave above the voicing.
        upper = [m + 12 for m in notes[1:]]
        pattern = [upper[0], upper[1], upper[2], upper[1]]
        step = chord_len / 4
        for k, m in enumerate(pattern):
            first = int(round((start + k * step) * RATE))
            freq = note_freq(m)
            length = int(1.2 * RATE)
            for j in range(length):
                t = j / RATE
                env = min(1.0, t / 0.01) * math.exp(-t * 3.5)
                out[(first + j) % n] += 0.05 * env * pluck_shape(freq * t)

    # A breath of very quiet noise keeps the pads from sounding sterile.
    # Filtered twice round so the filter state at the end matches the start.
    raw = [rng.uniform(-1, 1) for _ in range(n)]
    air = lowpass(raw + raw, [1200.0] * (2 * n))[n:]
    out = [s + 0.01 * a for s, a in zip(out, air)]
    return normalise(out, 0.3)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "resources", "Sounds"))
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(SEED)
    clips = [
        ("按钮2.wav", click),
        ("打字.wav", tick),
        ("微信提示音.wav", chime),
        ("旅行声.wav", whoosh),
        ("脚步.wav", thud),
        ("书桌1.wav", desk_loop),
    ]
    for name, make in clips:
        write(folder, name, make(rng))


if __name__ == "__main__":
    main()
