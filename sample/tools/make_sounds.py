#!/usr/bin/env python3
"""Writes the sample's music and sounds as WAV files, all from one plucked tone."""
import math
import struct
import wave
from pathlib import Path

RATE = 8000
MUSIC = Path(__file__).resolve().parent.parent / "Assets" / "Bundles" / "music"
# File, length in seconds, seconds between notes, how fast a note dies away, notes in semitones from the middle A.
PIECES = [
    ("music/day/Day.wav", 6.0, 0.375, 4, [-9, -2, 0, 3, 7, 3, 0, -2, -12, -5, -2, 0, 5, 0, -2, -5]),
    ("music/night/Night.wav", 6.0, 0.75, 2, [-12, -5, 0, -2, -16, -9, -5, -7]),
    ("sound/knock.wav", 0.3, 0.11, 40, [-14, -17]),
    ("sound/click.wav", 0.1, 0, 60, [12]),
    ("battle/Twang.wav", 0.4, 0.03, 16, [10, 3]),
]


def render(seconds, beat, decay, notes):
    """A note that outlasts the piece rings on at its start, so that it loops without a seam."""
    samples = [0.0] * round(seconds * RATE)
    for index, note in enumerate(notes):
        speed = math.tau * 440 * 2 ** (note / 12)
        for offset in range(round(6 / decay * RATE)):
            time = offset / RATE
            envelope = min(1, time * 300) * math.exp(-decay * time)
            tone = math.sin(speed * time) + 0.3 * math.sin(2 * speed * time)
            samples[(round(index * beat * RATE) + offset) % len(samples)] += envelope * tone
    peak = max(map(abs, samples))
    return struct.pack(f"<{len(samples)}h", *(round(sample / peak * 20000) for sample in samples))


def main():
    for name, *piece in PIECES:
        path = MUSIC / name
        path.parent.mkdir(parents=True, exist_ok=True)
        with wave.open(str(path), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(render(*piece))


if __name__ == "__main__":
    main()
