#!/usr/bin/env python3
"""Synthesises the table's sound effects into content/sounds/*.ogg (Python 3 standard library, then
oggenc). Each effect is a sum of damped resonances and filtered noise, modelled on what makes the
real sound: phenolic balls ring for a few milliseconds at several kHz, a cushion's rubber and wood
thump low, a leather tip on a ball gives a short woody knock.

usage: make-sounds.py OUT_DIR
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mode(buf, start, freq, decay, amp, attack=0.0005):
    """Adds a damped sine (a resonance) starting at `start` seconds: exp(-t/decay), a short rise."""
    first = int(start * RATE)
    length = min(len(buf) - first, int(decay * 8 * RATE))
    phase = random.random() * math.tau
    for i in range(length):
        t = i / RATE
        rise = min(1.0, t / attack) if attack > 0 else 1.0
        buf[first + i] += amp * rise * math.exp(-t / decay) * math.sin(math.tau * freq * t + phase)


def noise(buf, start, duration, amp, cutoff, decay=None, high=False, wobble=None):
    """Adds noise through a one-pole low-pass (or high-pass) at `cutoff` Hz, fading out by `decay`."""
    first = int(start * RATE)
    a = math.exp(-math.tau * cutoff / RATE)
    low = 0.0
    for i in range(min(len(buf) - first, int(duration * RATE))):
        t = i / RATE
        x = random.uniform(-1, 1)
        low = (1 - a) * x + a * low
        y = x - low if high else low
        env = math.exp(-t / decay) if decay else 1.0
        env *= min(1.0, t / 0.001) * min(1.0, (duration - t) / 0.01)
        if wobble:
            env *= 0.6 + 0.4 * math.sin(math.tau * wobble * t) ** 2
        buf[first + i] += amp * env * y


def normalised(buf, peak):
    top = max(abs(v) for v in buf) or 1.0
    out = [v * peak / top for v in buf]
    for i in range(min(64, len(out))):  # no click at the very end
        out[-1 - i] *= i / 64
    return out


def ball():
    """Ball on ball: a bright click, resonances near 3-7 kHz dying within about 15 ms."""
    buf = silence(0.08)
    for freq, decay, amp in ((3150, 0.006, 1.0), (4720, 0.004, 0.7), (6900, 0.0025, 0.45), (2300, 0.008, 0.3)):
        mode(buf, 0, freq, decay, amp, attack=0.0002)
    noise(buf, 0, 0.004, 0.8, 3000, decay=0.0008, high=True)
    return normalised(buf, 0.9)


def strike():
    """Cue tip on the cue ball: a short woody tock, the leather softening the attack."""
    buf = silence(0.16)
    for freq, decay, amp in ((820, 0.018, 1.0), (1460, 0.011, 0.55), (2380, 0.006, 0.35), (240, 0.03, 0.35)):
        mode(buf, 0, freq, decay, amp, attack=0.0012)
    noise(buf, 0, 0.012, 0.35, 2500, decay=0.002)
    return normalised(buf, 0.9)


def cushion():
    """Ball into a cushion: a dull thud, low hundreds of Hz, rubber taking the edge off."""
    buf = silence(0.25)
    for freq, decay, amp in ((150, 0.05, 1.0), (235, 0.035, 0.7), (390, 0.02, 0.4), (610, 0.01, 0.2)):
        mode(buf, 0, freq, decay, amp, attack=0.004)
    noise(buf, 0, 0.06, 0.5, 500, decay=0.015)
    return normalised(buf, 0.9)


def pocket():
    """A ball into a pocket: a soft drop into the leather, two small bounces, then a short roll."""
    buf = silence(0.8)
    for freq, decay, amp in ((170, 0.045, 1.0), (300, 0.03, 0.6), (520, 0.012, 0.3)):
        mode(buf, 0, freq, decay, amp, attack=0.003)
    noise(buf, 0, 0.05, 0.6, 700, decay=0.015)
    for start, amp in ((0.11, 0.35), (0.19, 0.18)):
        mode(buf, start, 210, 0.02, amp, attack=0.002)
        mode(buf, start, 760, 0.006, amp * 0.5, attack=0.001)
    noise(buf, 0.24, 0.5, 0.22, 450, decay=0.2, wobble=13)
    return normalised(buf, 0.85)


def foul():
    """A foul: a gentle falling two-note tone, soft sine with a little warmth, no buzz."""
    buf = silence(0.75)
    for start, freq, length in ((0.0, 196.0, 0.3), (0.3, 164.8, 0.42)):
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            env = min(1.0, t / 0.03) * min(1.0, (length - t) / 0.12) * math.exp(-t / 0.6)
            s = math.sin(math.tau * freq * t) + 0.25 * math.sin(math.tau * 2 * freq * t) + 0.08 * math.sin(
                math.tau * 3 * freq * t)
            buf[first + i] += env * s
    return normalised(buf, 0.55)


def button():
    """A menu button: a small, soft tick."""
    buf = silence(0.04)
    mode(buf, 0, 1900, 0.004, 1.0, attack=0.0003)
    mode(buf, 0, 2900, 0.0025, 0.5, attack=0.0003)
    noise(buf, 0, 0.003, 0.3, 2000, decay=0.0006, high=True)
    return normalised(buf, 0.6)


def write_ogg(samples, path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", path, wav], check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-sounds.py OUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    random.seed(7)  # the same files every run
    for name, make in (("ball", ball), ("strike", strike), ("cushion", cushion), ("pocket", pocket),
                       ("foul", foul), ("button", button)):
        write_ogg(make(), os.path.join(out, name + ".ogg"))


if __name__ == "__main__":
    main()
