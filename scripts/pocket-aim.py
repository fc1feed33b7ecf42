#!/usr/bin/env python3
"""Measures how much aim a pocket forgives, through `baizora-sim shot`.

    scripts/pocket-aim.py side|corner SPEED... [--sim PATH]

A lone cue ball is launched sliding half a metre out toward the top side pocket, 60 degrees off its
centre line, or toward the top foot corner along its centre line, at each SPEED in m/s. The path is
shifted sideways in steps of 2.3 mm (measured where it crosses the line a ball's radius short of the
mouth); the millimetres of shift that drop are the pocket's accepted aim. Prints one line a speed:
the accepted aim and a map of the shifts, '#' for a drop.
"""
import argparse
import json
import math
import pathlib
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

METRES = 0.05715  # one world unit, a ball diameter
HX, HZ = 22.22, 11.11
CORNER_MOUTH = 2.012
STEP = 0.04  # 2.3 mm between paths
SHIFTS = [i * STEP for i in range(-60, 61)]
OTHERS = [f"Ball{n}" for n in range(1, 16)]


def scenario(kind, shift, speed):
    if kind == "side":
        a = math.radians(30.0)
        d = (math.cos(a), math.sin(a))
        aim = (shift, HZ - 0.5)
    else:
        d = (1 / math.sqrt(2), 1 / math.sqrt(2))
        gap = CORNER_MOUTH / math.sqrt(2)  # the corner point to each jaw point
        mouth = (HX - gap / 2, HZ - gap / 2)
        aim = (mouth[0] - 0.5 * d[0] - shift * d[1], mouth[1] - 0.5 * d[1] + shift * d[0])
    run = 0.5 / METRES
    return {"table": "8Ball", "place": {"WhiteBall": [aim[0] - run * d[0], aim[1] - run * d[1]]},
            "remove": OTHERS, "aim": list(d), "power": speed / METRES / 100.0, "maxSeconds": 4}


def drops(sim, kind, shift, speed):
    pocket = "TopSide" if kind == "side" else "TopFoot"
    with tempfile.TemporaryDirectory() as scratch:
        path = pathlib.Path(scratch) / "shot.json"
        path.write_text(json.dumps(scenario(kind, shift, speed)))
        out = subprocess.run([sim, "shot", str(path)], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"pocket-aim: {sim} shot failed ({out.returncode}): {out.stderr.strip()}")
    return any(p["pocket"] == pocket for p in json.loads(out.stdout)["pocketed"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("pocket", choices=("side", "corner"))
    parser.add_argument("speeds", type=float, nargs="+", metavar="SPEED", help="launch speed, m/s")
    default_sim = pathlib.Path(__file__).resolve().parent.parent / "build" / "bin" / "baizora-sim"
    parser.add_argument("--sim", default=str(default_sim), help="the baizora-sim to run")
    args = parser.parse_args()
    if not pathlib.Path(args.sim).is_file():
        sys.exit(f"pocket-aim: no {args.sim}; build first or name it with --sim")
    for speed in args.speeds:
        if not 0.0 < speed <= 11.4:
            sys.exit(f"pocket-aim: speed {speed} m/s is outside 0 to 11.4 (the cue's full power)")
    with ThreadPoolExecutor(8) as pool:
        for speed in args.speeds:
            taken = list(pool.map(lambda s: drops(args.sim, args.pocket, s, speed), SHIFTS))
            print(f"{args.pocket} {speed:g} m/s: {sum(taken) * STEP * METRES * 1000:.0f} mm  "
                  + "".join("#" if t else "." for t in taken))


if __name__ == "__main__":
    main()
