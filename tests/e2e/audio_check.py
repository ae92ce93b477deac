"""Reads a recording of the room's sink (mono float32 at 48 kHz) and checks that it holds the
level-change chime (523, 659 and 784 Hz in turn) and, after it, speech."""

import array
import math
import sys

RATE = 48000
WINDOW = RATE // 100
samples = array.array("f")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
print(f"recorded {len(samples) / RATE:.1f} s")

failures = []


def check(condition, what):
    print(("PASS " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def rms(start, length=WINDOW):
    part = samples[start:start + length]
    return math.sqrt(sum(x * x for x in part) / max(1, len(part)))


def power(start, length, hz):
    """Goertzel power of one frequency over a stretch."""
    coeff = 2 * math.cos(2 * math.pi * hz / RATE)
    s1 = s2 = 0.0
    for x in samples[start:start + length]:
        s1, s2 = x + coeff * s1 - s2, s1
    return (s1 * s1 + s2 * s2 - coeff * s1 * s2) / max(1, length) ** 2


def onsets():
    """Where sound starts after at least 200 ms of quiet."""
    quiet = 20
    found = []
    for i in range(0, len(samples) - WINDOW, WINDOW):
        if rms(i) > 0.01:
            if quiet >= 20:
                found.append(i)
            quiet = 0
        else:
            quiet += 1
    return found


def chime_at(start):
    """Whether the three tones of the chime sound in turn from `start`."""
    for at, hz in ((0.05, 523.25), (0.25, 659.25), (0.45, 783.99)):
        begin = start + int(at * RATE)
        length = int(0.1 * RATE)
        here = power(begin, length, hz)
        others = max(power(begin, length, f) for f in (400.0, 587.33, 880.0, 1000.0))
        if not (here > 5 * others and here > 1e-5):
            return False
    return True


starts = onsets()
print("sounds start at " + ", ".join(f"{s / RATE:.2f} s" for s in starts))
chime = next((s for s in starts if chime_at(s)), None)
check(chime is not None, "the chime sounds: 523, 659 and 784 Hz in turn")
if chime is not None:
    speech = next((i for i in range(chime + RATE, len(samples) - WINDOW, WINDOW)
                   if rms(i) > 0.01), None)
    check(speech is not None and speech < chime + 4 * RATE, "speech follows the chime")
    if speech is not None:
        print(f"speech starts {(speech - chime) / RATE * 1000:.0f} ms after the chime")
        voiced = sum(1 for i in range(speech, min(len(samples), speech + 2 * RATE) - WINDOW,
                                      WINDOW) if rms(i) > 0.005)
        check(voiced > 50, f"and lasts ({voiced * 10} ms voiced in its first two seconds)")
sys.exit(1 if failures else 0)
