#!/usr/bin/env python3
"""Composes the game's music as Standard MIDI files and renders them to looping OGG files:
content/music/<name>.mid and <name>.ogg. Python 3 standard library only; rendering uses fluidsynth
with Debian's MIT-licensed General MIDI sound font, and oggenc.

Each tune is a chord chart with its own key and tempo, played by a small band: drums, a bass line
that follows the chords, a comping instrument with voice-led chords, and a melody made of repeated,
varied phrases that aim for chord tones on strong beats. Every chart ends on a turnaround into its
first bar, and the sound that rings on past the end is folded onto the start, so a tune loops with
no seam.

usage: make-music.py OUT_DIR
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

PPQ = 480
RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
PEAK = 0.35  # about -9 dBFS: the music sits well under the table's sounds

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {  # intervals above the root, lowest first
    "maj7": (0, 4, 7, 11), "maj9": (0, 4, 7, 11, 14), "m7": (0, 3, 7, 10), "m9": (0, 3, 7, 10, 14),
    "m6": (0, 3, 7, 9), "m7b5": (0, 3, 6, 10), "7": (0, 4, 7, 10), "9": (0, 4, 7, 10, 14),
    "13": (0, 4, 10, 14, 21), "7b9": (0, 4, 7, 10, 13), "7sus": (0, 5, 7, 10), "6": (0, 4, 7, 9),
}
KICK, SIDE_STICK, SNARE, CLOSED_HAT, PEDAL_HAT, OPEN_HAT, RIDE, SHAKER = 36, 37, 38, 42, 44, 46, 51, 70
LOW_TOM, MID_TOM = 45, 47


def parse_chord(symbol):
    """'F#m7' -> (root pitch class, intervals)."""
    root = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest[:1] in ("#", "b") and not rest.startswith("b9"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, QUALITIES[rest or "maj7"]


class Track:
    def __init__(self, name, channel, program, volume, pan=64, reverb=40):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb = volume, pan, reverb
        self.notes = []  # (start tick, length ticks, pitch, velocity)

    def note(self, beat, length, pitch, velocity, jitter=0.0):
        start = max(0, round(beat * PPQ + random.uniform(-jitter, jitter) * PPQ))
        velocity = max(1, min(127, round(velocity + random.uniform(-6, 6))))
        self.notes.append((start, max(1, round(length * PPQ)), pitch, velocity))


class Song:
    def __init__(self, name, bpm, chart, swing):
        self.name, self.bpm, self.swing = name, bpm, swing
        self.bars = [bar.split() for bar in chart.split("|") if bar.strip()]
        self.tracks = []
        self.beats = 4 * len(self.bars)

    def chords(self):
        """(first beat, length in beats, root, intervals) for every chord of the chart."""
        out = []
        for index, bar in enumerate(self.bars):
            length = 4 / len(bar)
            for k, symbol in enumerate(bar):
                out.append((index * 4 + k * length, length) + parse_chord(symbol))
        return out

    def chord_at(self, beat):
        for start, length, root, intervals in self.chords():
            if start <= beat < start + length:
                return root, intervals
        return self.chords()[0][2:]

    def feel(self, beat):
        """Swung tunes delay every off-beat eighth to two thirds of the beat."""
        if not self.swing:
            return beat
        whole = math.floor(beat)
        return whole + 2 / 3 if abs(beat - whole - 0.5) < 1e-6 else beat


# --- the band ------------------------------------------------------------------------------------


def voicing(root, intervals, previous, low=52, high=74):
    """A close voicing without the root (the bass has it), led from the previous chord."""
    tones = [(root + i) % 12 for i in intervals if i % 12 != 0] or [root]
    if len(tones) > 3 and (root + 7) % 12 in tones:
        tones.remove((root + 7) % 12)
    centre = sum(previous) / len(previous) if previous else (low + high) / 2
    best = None
    for rotation in range(len(tones)):
        order = tones[rotation:] + tones[:rotation]
        for base in range(low - 12, high):
            if base % 12 != order[0]:
                continue
            chord, pitch = [], base
            for pc in order:
                while pitch % 12 != pc:
                    pitch += 1
                chord.append(pitch)
                pitch += 1
            if chord[0] < low or chord[-1] > high:
                continue
            score = abs(sum(chord) / len(chord) - centre)
            if best is None or score < best[0]:
                best = (score, chord)
    return best[1] if best else [low + (t - low) % 12 for t in tones]


def comp(song, track, pattern, velocity, octave_up=False):
    """Plays each chord as a voice-led voicing on the pattern's (beat in bar, length) hits."""
    previous = []
    for start, length, root, intervals in song.chords():
        chord = voicing(root, intervals, previous)
        previous = chord
        for hit, dur in pattern:
            for bar_start in range(int(start // 4) * 4, int(start + length), 4):
                beat = bar_start + hit
                if start <= beat < start + length:
                    dur_here = min(dur, start + length - beat)
                    for pitch in chord:
                        track.note(song.feel(beat), dur_here * 0.95, pitch + (12 if octave_up else 0),
                                   velocity, jitter=0.01)


def arpeggio(song, track, velocity):
    """A guitar-like broken chord in eighths: bass note, then the voicing up and back."""
    previous = []
    for start, length, root, intervals in song.chords():
        chord = voicing(root, intervals, previous, 55, 76)
        previous = chord
        line = [root + 48 if root + 48 >= 43 else root + 60] + chord + chord[-2:0:-1]
        for k in range(int(length * 2)):
            track.note(song.feel(start + k / 2), 1.2, line[k % len(line)], velocity - (8 if k % 2 else 0),
                       jitter=0.01)


def nearest(pc, around, low, high):
    candidates = [p for p in range(low, high + 1) if p % 12 == pc]
    return min(candidates, key=lambda p: abs(p - around))


def walking_bass(song, track, velocity):
    """Quarter notes: the root on each chord, chord tones between, a half-step into the next root."""
    chords = song.chords()
    pitch = 41
    for index, (start, length, root, intervals) in enumerate(chords):
        next_root = chords[(index + 1) % len(chords)][2]
        beats = int(length)
        for k in range(beats):
            if k == 0:
                pitch = nearest(root, pitch, 33, 52)
            elif k == beats - 1:
                target = nearest(next_root, pitch, 33, 52)
                pitch = target + random.choice((-1, 1))
            else:
                pitch = nearest((root + random.choice(intervals[1:3])) % 12, pitch, 33, 52)
            track.note(start + k, 0.9, pitch, velocity + (8 if k == 0 else 0), jitter=0.01)


def two_feel_bass(song, track, velocity):
    """Root and fifth, with the bossa's pick-up eighth before each."""
    for start, length, root, intervals in song.chords():
        r = nearest(root, 40, 33, 47)
        fifth = r + 7 if r + 7 <= 52 else r - 5
        for offset in range(0, int(length), 2):
            track.note(start + offset, 1.4, r if offset == 0 else fifth, velocity, jitter=0.01)
            track.note(start + offset + 1.5, 0.45, fifth if offset == 0 else r, velocity - 12, jitter=0.01)


def funk_bass(song, track, velocity):
    """Sixteenth-note syncopation around the root, octave and seventh, a slide into the next chord."""
    figure = ((0, 0.5, 0), (0.75, 0.25, 0), (1.5, 0.25, 12), (2, 0.5, 0), (2.75, 0.25, 10), (3.25, 0.25, 7),
              (3.5, 0.5, 0))
    for start, length, root, intervals in song.chords():
        r = nearest(root, 38, 31, 45)
        seventh = 10 if 10 in intervals else 11 if 11 in intervals else 7
        for beat, dur, step in figure:
            if beat < length:
                step = seventh if step == 10 else step
                track.note(start + beat, dur * 0.9, r + step, velocity + (10 if beat == 0 else 0), jitter=0.005)


def drums(song, track, style):
    bars = len(song.bars)
    for bar in range(bars):
        b = bar * 4
        last = bar == bars - 1 or bar % 8 == 7
        if style == "swing":
            for beat in (0, 1, 1.5, 2, 3, 3.5):
                track.note(song.feel(b + beat), 0.3, RIDE, 62 if beat in (1, 3) else 48, jitter=0.008)
            for beat in (1, 3):
                track.note(b + beat, 0.2, PEDAL_HAT, 50)
            track.note(b, 0.3, KICK, 38)
            track.note(b + 2, 0.3, KICK, 32)
            if bar % 4 == 3:
                track.note(b + 3, 0.2, SIDE_STICK, 46)
            if last:
                for k, beat in enumerate((2.5, 3, 3.5)):
                    track.note(song.feel(b + beat), 0.2, SNARE, 44 + 8 * k)
        elif style == "funk":
            for k in range(16):
                accent = 58 if k % 4 == 0 else 46 if k % 2 == 0 else 36
                hat = OPEN_HAT if k == 14 and bar % 2 == 1 else CLOSED_HAT
                track.note(b + k / 4, 0.2, hat, accent, jitter=0.004)
            for beat in (0, 0.75, 2.5):
                track.note(b + beat, 0.3, KICK, 70 if beat == 0 else 56)
            for beat in (1, 3):
                track.note(b + beat, 0.3, SNARE, 72)
            for beat in (1.75, 2.25, 3.75):
                track.note(b + beat, 0.1, SNARE, 26)  # ghost notes
            if last:
                for k, (beat, drum) in enumerate(((3, SNARE), (3.25, SNARE), (3.5, MID_TOM), (3.75, LOW_TOM))):
                    track.note(b + beat, 0.2, drum, 52 + 6 * k)
        else:  # bossa
            for k in range(8):
                track.note(b + k / 2, 0.2, CLOSED_HAT, 40 if k % 2 == 0 else 30, jitter=0.006)
                track.note(b + k / 2 + 0.25, 0.1, SHAKER, 24)
            for beat in (0, 1.5, 2, 3.5):
                track.note(b + beat, 0.3, KICK, 44 if beat in (0, 2) else 34)
            clave = (0, 1.5, 3) if bar % 2 == 0 else (1, 2.5)
            for beat in clave:
                track.note(b + beat, 0.2, SIDE_STICK, 46)


# --- the melody ----------------------------------------------------------------------------------


def scale_of(key, minor):
    steps = (0, 2, 3, 5, 7, 9, 10) if minor else (0, 2, 4, 5, 7, 9, 11)  # dorian or major
    return {(key + s) % 12 for s in steps}


def phrase(song, track, first_bar, rhythm, scale, low, high, velocity, start_pitch, ending):
    """Plays `rhythm` ((beat from the phrase start, length) pairs) from `first_bar`: strong beats take
    chord tones, the rest move by step; the last note settles on a chord tone. Returns the pitches,
    so a later phrase can repeat them."""
    pitches, pitch = [], start_pitch
    direction = 1
    for k, (beat, length) in enumerate(rhythm):
        at = first_bar * 4 + beat
        root, intervals = song.chord_at(at)
        tones = {(root + i) % 12 for i in intervals}
        strong = beat % 1 == 0 and (beat % 2 == 0 or length >= 1)
        if k == len(rhythm) - 1:
            pool = {(root + i) % 12 for i in intervals[:3]} if ending else tones
        else:
            pool = tones if strong else scale
        if pitch + direction * 2 > high or pitch + direction * 2 < low or random.random() < 0.2:
            direction = -direction
        options = [p for p in range(low, high + 1) if p % 12 in pool and p != pitch]
        ahead = [p for p in options if (p - pitch) * direction > 0] or options
        pitch = min(ahead, key=lambda p: abs(p - (pitch + direction * (2 if strong else 1.5))))
        pitches.append(pitch)
        track.note(song.feel(at), length * 0.92, pitch, velocity + (8 if strong else 0), jitter=0.01)
    return pitches


def replay(song, track, first_bar, rhythm, pitches, velocity, keep):
    """The earlier phrase again, note for note for its first `keep` notes (a motif coming back)."""
    for (beat, length), pitch in list(zip(rhythm, pitches))[:keep]:
        track.note(song.feel(first_bar * 4 + beat), length * 0.92, pitch, velocity, jitter=0.01)


def melody(song, track, key, minor, low, high, velocity, rhythms):
    """An A A' B form over 8-bar sections: A is answered by A' (its opening again, a new close);
    B develops a second rhythm. `rhythms` gives the two 4-bar rhythms."""
    scale = scale_of(key, minor)
    a, b = rhythms
    middle = (low + high) // 2
    first = phrase(song, track, 0, a, scale, low, high, velocity, middle, False)
    phrase(song, track, 4, b, scale, low, high, velocity, first[-1], True)
    replay(song, track, 8, a, first, velocity, len(a) - 2)
    tail = [(beat, length) for beat, length in a[len(a) - 2:]]
    phrase(song, track, 8, tail, scale, low, high, velocity, first[-3], False)
    phrase(song, track, 12, b, scale, low, high, velocity, first[-1], True)
    if len(song.bars) > 16:
        shifted = [(beat, length) for beat, length in b]
        up = phrase(song, track, 16, shifted, scale, low + 3, high, velocity + 4, middle + 3, False)
        phrase(song, track, 20, a, scale, low, high, velocity, up[-1], True)


# --- the three tunes -----------------------------------------------------------------------------


def corner_pocket():
    """Lounge jazz in F major, swung, 92 bpm: vibraphone over electric piano, walking bass, ride."""
    song = Song("corner-pocket", 92, """
        | Fmaj7 | D7b9 | Gm7 | C7 | Am7 | D7b9 | Gm7 C7 | Fmaj7 C7 |
        | Fmaj7 | D7b9 | Gm7 | C7 | Am7 | D7b9 | Gm7 C7 | F6 |
        | Cm7 F7 | Bbmaj7 | Bbm7 Eb7 | Am7 D7b9 | Gm7 | C7 | Am7 D7b9 | Gm7 C7 |""", swing=True)
    piano, bass, drum, vibes = (Track("Piano", 0, 4, 84, 50), Track("Bass", 1, 32, 100, 64),
                                Track("Drums", 9, 0, 80, 64, 30), Track("Vibraphone", 2, 11, 96, 80, 55))
    comp(song, piano, ((0, 1.4), (1.5, 0.9), (3.5, 0.5)), 54)
    walking_bass(song, bass, 76)
    drums(song, drum, "swing")
    melody(song, vibes, 5, False, 65, 84, 76, (
        ((0, 1), (1, 0.5), (1.5, 1.5), (4, 0.5), (4.5, 0.5), (5, 1), (6, 2), (9, 0.5), (9.5, 0.5), (10, 1),
         (11, 1), (12, 3)),
        ((0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 2), (4, 1), (5, 1), (6, 1.5), (8, 0.5), (8.5, 0.5), (9, 1),
         (10, 1), (12, 3.5))))
    song.tracks = [piano, bass, drum, vibes]
    return song


def side_spin():
    """Soft funk in E minor (dorian), 100 bpm: flute over electric piano stabs, finger bass, sixteenths."""
    song = Song("side-spin", 100, """
        | Em9 | A13 | Em9 | A13 | Cmaj9 | Bm7 | Am7 | B7sus B7 |
        | Em9 | A13 | Em9 | A13 | Cmaj9 | Bm7 | Am7 | B7sus B7 |
        | Gmaj7 | F#m7 | Em9 | A13 | Cmaj7 | Bm7 | Am7 D9 | B7sus B7 |""", swing=False)
    keys, bass, drum, flute, pad = (Track("Keys", 0, 5, 80, 44), Track("Bass", 1, 33, 104, 64),
                                    Track("Drums", 9, 0, 84, 64, 25), Track("Flute", 2, 73, 90, 84, 55),
                                    Track("Pad", 3, 89, 50, 64, 70))
    comp(song, keys, ((0, 0.25), (0.75, 0.25), (1.5, 0.5), (2.75, 0.25), (3.5, 0.25)), 58)
    comp(song, pad, ((0, 4),), 40)
    funk_bass(song, bass, 78)
    drums(song, drum, "funk")
    melody(song, flute, 4, True, 69, 88, 74, (
        ((0, 0.5), (0.5, 0.25), (0.75, 0.75), (1.5, 1), (3, 0.5), (3.5, 0.5), (4, 1.5), (6, 0.5), (6.5, 1.5),
         (8.75, 0.25), (9, 0.5), (9.5, 1), (11, 1), (12, 3)),
        ((0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3.5, 0.5), (4, 2), (7, 0.5), (7.5, 0.5), (8, 1), (9, 0.5),
         (9.5, 1.5), (12, 3.5))))
    song.tracks = [keys, bass, drum, flute, pad]
    return song


def blue_chalk():
    """A slow bossa in D major, 84 bpm: clarinet over nylon guitar, root-and-fifth bass, side stick."""
    song = Song("blue-chalk", 84, """
        | Dmaj7 | Dmaj7 | Em7 | A7 | F#m7 | B7b9 | Em7 | A7 |
        | Dmaj7 | D7 | Gmaj7 | Gm6 | F#m7 | B7 | Em7 A7 | Dmaj7 A7 |
        | Bm7 | E7 | Em7 | A7 | F#m7 | B7b9 | Em7 | A7sus A7 |""", swing=False)
    guitar, bass, drum, clarinet = (Track("Guitar", 0, 24, 96, 46), Track("Bass", 1, 32, 100, 64),
                                    Track("Drums", 9, 0, 72, 64, 30), Track("Clarinet", 2, 71, 86, 82, 60))
    arpeggio(song, guitar, 62)
    two_feel_bass(song, bass, 74)
    drums(song, drum, "bossa")
    melody(song, clarinet, 2, False, 62, 81, 70, (
        ((0, 1.5), (1.5, 0.5), (2, 2), (4, 1), (5, 1), (6, 2), (8.5, 0.5), (9, 1), (10, 1), (11, 1), (12, 4)),
        ((0, 1), (1, 1), (2, 1.5), (3.5, 0.5), (4, 2), (6, 2), (8, 1), (9, 1), (10, 2), (12, 4))))
    song.tracks = [guitar, bass, drum, clarinet]
    return song


# --- files ---------------------------------------------------------------------------------------


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: (tick, order, bytes); notes end before others start at the same tick."""
    data, now = b"", 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_midi(song, path):
    end = song.beats * PPQ
    tempo = round(60_000_000 / song.bpm)
    conductor = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
                 (0, 0, b"\xff\x03" + bytes([len(song.name)]) + song.name.encode())]
    chunks = [track_chunk(conductor)]
    for t in song.tracks:
        ch = t.channel
        events = [(0, 0, b"\xff\x03" + bytes([len(t.name)]) + t.name.encode()),
                  (0, 1, bytes([0xC0 | ch, t.program])), (0, 1, bytes([0xB0 | ch, 7, t.volume])),
                  (0, 1, bytes([0xB0 | ch, 10, t.pan])), (0, 1, bytes([0xB0 | ch, 91, t.reverb])),
                  (0, 1, bytes([0xB0 | ch, 93, 10]))]
        for start, length, pitch, velocity in t.notes:
            if start >= end:
                continue
            stop = min(start + length, end)  # nothing holds over the loop point
            events.append((start, 2, bytes([0x90 | ch, pitch, velocity])))
            events.append((stop, 0, bytes([0x80 | ch, pitch, 0])))
        events.append((end, 3, b"\xff\x06\x04loop"))
        chunks.append(track_chunk(events))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ) + b"".join(chunks))


def render(song, midi, ogg):
    """fluidsynth renders the MIDI file; the tail past the loop point is mixed onto the start."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, looped = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "loop.wav")
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", raw, SOUND_FONT, midi],
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(raw, "rb") as w:
            channels = w.getnchannels()
            frames = w.readframes(w.getnframes())
        samples = list(struct.unpack("<%dh" % (len(frames) // 2), frames))
        loop = round(song.beats * 60 / song.bpm * RATE) * channels
        body = samples[:loop] + [0] * max(0, loop - len(samples))
        for i, v in enumerate(samples[loop:]):
            body[i % loop] += v
        scale = PEAK * 32767 / max(1, max(abs(v) for v in body))
        with wave.open(looped, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(struct.pack("<%dh" % len(body), *(round(v * scale) for v in body)))
        subprocess.run(["oggenc", "-Q", "-q", "1", "-o", ogg, looped], check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-music.py OUT_DIR")
    if not os.path.exists(SOUND_FONT):
        sys.exit("make-music.py: no sound font at %s (scripts/install-asset-tools installs it)" % SOUND_FONT)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for index, compose in enumerate((corner_pocket, side_spin, blue_chalk)):
        random.seed(100 + index)  # the same tunes every run
        song = compose()
        midi, ogg = os.path.join(out, song.name + ".mid"), os.path.join(out, song.name + ".ogg")
        write_midi(song, midi)
        render(song, midi, ogg)


if __name__ == "__main__":
    main()
