#!/usr/bin/env python3
"""Writes the table set-ups (content/templates/8Ball.json, 9Ball.json), the match scenes
(content/scenes/1.json, 2.json) and the player templates.

One world unit is one ball diameter (57.15 mm). A 9-foot table's bed inside the cushions is
2540 x 1270 mm = 44.44 x 22.22 units, its long axis along x; the head (break) end is at -x.
Run it again after changing a dimension here; the JSON files are what the game reads.
"""
import json
import math
import pathlib
import re

HX, HZ = 22.22, 11.11            # half the playing area
CORNER_GAP = 1.42                # each rail stops this far short of a corner: a ~115 mm mouth
SIDE_HALF = 1.125                # half the side pocket mouth: ~129 mm
CUSHION_H, CUSHION_D = 0.9, 2.0  # cushion box height above the bed and depth behind its nose
SPACING = 1.002                  # rack spacing: 0.1 mm of air, less than the jitter of a real rack
LAYER_UI, LAYER_BALL, LAYER_CUSHION, LAYER_BED, LAYER_POCKET, LAYER_CUE_BALL = 5, 8, 9, 10, 11, 12

SOLID, STRIPE, BLACK = 1, 0, 2


def box(name, centre, size, material, layer, trigger=False, extra=()):
    comp = {"type": "BoxCollider", "size": [round(s, 4) for s in size], "material": material}
    if trigger:
        comp["isTrigger"] = True
    return {"name": name, "layer": layer, "position": [round(c, 4) for c in centre],
            "components": [comp, *extra]}


def table():
    cy = CUSHION_H / 2
    rail_x = (HX - CORNER_GAP + SIDE_HALF) / 2       # centre of one half-rail along x
    rail_len = HX - CORNER_GAP - SIDE_HALF
    end_len = 2 * (HZ - CORNER_GAP)
    children = [box("Bed", (0, -0.5, 0), (2 * HX + 10, 1, 2 * HZ + 10), "cloth", LAYER_BED)]
    for side, sz in (("Top", 1), ("Bottom", -1)):
        for half, sx in (("Head", -1), ("Foot", 1)):
            children.append(box(f"Wall{side}{half}", (sx * rail_x, cy, sz * (HZ + CUSHION_D / 2)),
                                (rail_len, CUSHION_H, CUSHION_D), "cushion", LAYER_CUSHION))
    for end, sx in (("Head", -1), ("Foot", 1)):
        children.append(box(f"Wall{end}", (sx * (HX + CUSHION_D / 2), cy, 0),
                            (CUSHION_D, CUSHION_H, end_len), "cushion", LAYER_CUSHION))
    # Pocket boxes sit behind the cushion noses: a ball rolling along a rail past a side pocket
    # does not touch one; a ball in the mouth does.
    pockets = [("TopHead", -1, 1), ("TopFoot", 1, 1), ("BottomHead", -1, -1), ("BottomFoot", 1, -1)]
    for name, sx, sz in pockets:
        children.append(box(f"Pocket{name}", (sx * (HX + 0.5), 0.5, sz * (HZ + 0.5)), (2.2, 1, 2.2), "default",
                            LAYER_POCKET, True, [{"type": "PocketTrigger", "triggerID": name}]))
    for name, sz in (("TopSide", 1), ("BottomSide", -1)):
        children.append(box(f"Pocket{name}", (0, 0.5, sz * (HZ + 0.9)), (2.0, 1, 1.6), "default",
                            LAYER_POCKET, True, [{"type": "PocketTrigger", "triggerID": name}]))
    # A tall frame round everything, so nothing can leave the table whatever happens.
    fx, fz = HX + CUSHION_D + 1.5, HZ + CUSHION_D + 1.5
    for name, centre, size in (("FrameTop", (0, 1.5, fz), (2 * fx + 2, 3, 1)),
                               ("FrameBottom", (0, 1.5, -fz), (2 * fx + 2, 3, 1)),
                               ("FrameHead", (-fx, 1.5, 0), (1, 3, 2 * fz + 2)),
                               ("FrameFoot", (fx, 1.5, 0), (1, 3, 2 * fz + 2))):
        children.append(box(name, centre, size, "default", LAYER_CUSHION))
    return {"name": "Table", "components": [{"type": "TableBounds", "xMin": -HX, "xMax": HX, "zMin": -HZ,
                                              "zMax": HZ, "bedY": 0.0, "ballRadius": 0.5}, table_model()],
            "children": children}


def ball(number, x, z):
    kind = BLACK if number == 8 else (SOLID if number < 8 else STRIPE)
    return {"name": f"Ball{number}", "layer": LAYER_BALL, "position": [round(x, 5), 0.5, round(z, 5)],
            "components": [{"type": "RigidBody", "mass": 1},
                           {"type": "SphereCollider", "radius": 0.5, "material": "ball"},
                           {"type": "PoolBall", "ballType": kind, "minSpeed": 0.1, "slowTime": 0.5},
                           ball_look(number)]}


def rack(rows):
    foot_spot = HX / 2
    out = []
    for i, row in enumerate(rows):
        x = foot_spot + i * SPACING * math.sqrt(3) / 2
        for j, number in enumerate(row):
            out.append(ball(number, x, (j - (len(row) - 1) / 2) * SPACING))
    return out


def cue_ball():
    return {"name": "WhiteBall", "layer": LAYER_CUE_BALL, "position": [-HX / 2, 0.5, 0],
            "components": [{"type": "RigidBody", "mass": 1},
                           {"type": "SphereCollider", "radius": 0.5, "material": "ball"},
                           {"type": "WhiteBall", "minSpeed": 0.1, "slowTime": 0.5,
                            "layermask": (1 << LAYER_BALL) | (1 << LAYER_CUSHION)},
                           {"type": "Constraint", "constraintX": True, "constraintZ": True,
                            "xAxis": [-HX + 0.5, HX - 0.5], "zAxis": [-HZ + 0.5, HZ - 0.5]},
                           ball_look(0)]}


def camera():
    # A player's view from behind the head string, high enough to see the whole table; it stands
    # still during a match, so the renderer draws the room and table once and keeps them.
    eye, target = (-HX - 21.0, 31.0, 0.0), (-4.5, 0.0, 0.0)
    pitch = math.degrees(math.atan2(eye[1] - target[1], target[0] - eye[0]))
    return {"name": "MainCamera", "position": list(eye), "rotation": [round(pitch, 3), 90, 0],
            "components": [{"type": "Camera", "fieldOfView": 42, "nearClip": 1.0, "farClip": 300.0, "isMain": True},
                           {"type": "CameraFOY", "cameraFOY3by2": 48, "cameraFOY16by9": 42, "camera4by3": 52},
                           {"type": "Bloom"}, {"type": "MyQualitySettings"}]}


def cue(variant):
    # The cue hangs at the cue ball's centre while aiming; its model carries the deflection line.
    mask = (1 << LAYER_BALL) | (1 << LAYER_CUSHION)
    return {"name": "Cue", "components": [{"type": variant, "lineRenderer": "AimLine", "poolCueGO": "CueModel",
                                           "layerMask": mask, "ballScalarRadius": 1.0, "skin0": "PowerSlider"}],
            # The aim line hangs under the cue model too, so the whole guide hides while balls roll.
            "children": [{"name": "CueModel", "children": [aim_line(), cue_look()]}]}


def table_model():
    # What the renderer builds the visible table from: the same numbers the colliders above use.
    return {"type": "TableModel", "halfLength": HX, "halfWidth": HZ,
            "cornerMouth": round(CORNER_GAP * math.sqrt(2), 4), "sideMouth": round(2 * SIDE_HALF, 4)}


def ball_look(number):
    # Ball maps "ball0" (the cue ball) to "ball15" on a sphere of the balls' radius.
    return {"type": "MeshRenderer", "mesh": "sphere", "material": f"ball{number}"}


def aim_line():
    return {"name": "AimLine", "components": [{"type": "LineRenderer", "material": "aim",
                                               "startWidth": 0.14, "endWidth": 0.14}]}


def cue_look():
    # The cue's tip sits a little behind the cue ball, its butt raised a few degrees as a player
    # holds it; CueModel is pulled back along the aim with the power.
    return {"name": "CueMesh", "position": [0, 0.05, -0.62], "rotation": [4, 0, 0],
            "components": [{"type": "MeshRenderer", "mesh": "cue", "material": "cue", "castShadows": False}]}


def lights():
    # A lamp above the middle of the table and a faint fill from the player's side.
    return [{"name": "KeyLight", "position": [0, 22, 0],
             "components": [{"type": "Light", "lightType": "point", "color": [1.0, 0.96, 0.88, 1], "range": 36.6}]},
            {"name": "FillLight", "rotation": [35, 60, 0],
             "components": [{"type": "Light", "lightType": "directional", "color": [0.16, 0.17, 0.2, 1]}]}]


def device():
    # The display set-up every scene carries: landscape only, and the frame rate to aim at.
    return [{"name": "RotateDevice", "components": [{"type": "RotateDevice"}]},
            {"name": "SetFramerate", "components": [{"type": "SetFramerate", "framerate": 60}]}]


def match(game):
    return [{"name": "Match", "components": [{"type": f"PoolGameScript{game}", "minBallSpeed": 0.1}]},
            {"name": "PlayerSpawner", "components": [{"type": "PlayerSpawner", "aiToSpawn": game}]}]


def bare_table(name, rows):
    # The table alone, as the shot runner and the physics tests use it.
    return {"name": f"{name}Table", "components": [{"type": "RackJitter", "maxOffset": 0.005}],
            "children": [table(), *rack(rows), cue_ball(), camera()]}


def setup(name):
    # The whole set-up of a game: its table, the cue of its rules, the match and the spawner.
    return {"name": name, "children": [{"template": f"{name}Table"}, cue(f"PoolCue{name}"), *match(name), *lights()]}


def icons(name, count):
    # The strip along the top of a 1280 x 720 screen; eight-ball regroups it into two blocks.
    kind = "PoolIcons8Ball" if name == "8Ball" else "PoolIcons"
    def x(n):  # eight-ball: the 8 in the middle, a block of seven on either side
        if name == "8Ball":
            return 500 if n == 8 else (100 + 50 * (n - 1) if n < 8 else 600 + 50 * (n - 9))
        return 100 + 50 * (n - 1)
    children = [{"name": str(n), "components": [{"type": "ScreenTexture", "pixelInset": [x(n), 660, 40, 40]}]}
                for n in range(1, count + 1)]
    return {"name": "BallIcons", "components": [{"type": kind}], "children": children}


def player(index):
    return {"name": f"HumanPlayer{index + 1}",
            "components": [{"type": "HumanPlayer", "playerIndex": index, "playerName": f"Player {index + 1}",
                            "rotationSpeed": 5, "fireTexture": "GUI/GUI_fire", "layermask": 1 << LAYER_UI}]}


def computer(game, index):
    # Seats must come out as 0..n-1 for every count: one human (seat 0) with AIPlayer0 (seat 1), and
    # two computers (AIPlayer0 and AIPlayer1) as seats 1 and 0.
    return {"name": f"{game}AIPlayer{index}",
            "components": [{"type": f"AIPlayer{game}", "playerIndex": 1 - index,
                            "playerName": "Computer" if index == 0 else "Computer 2",
                            "aiWaitTime": 1.0, "layerMask": 1 << LAYER_BALL}]}


EIGHT = [[1], [9, 2], [10, 8, 3], [11, 7, 14, 4], [5, 13, 15, 6, 12]]  # 8 in the centre, 5 and 12 behind
NINE = [[1], [2, 3], [4, 9, 5], [6, 7], [8]]                              # 1 at the apex, 9 in the centre

def write(path, doc):
    text = json.dumps(doc, indent=1)
    text = re.sub(r"\[\s+([-\d.e, \n]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", text)
    path.write_text(text + "\n")


if __name__ == "__main__":
    content = pathlib.Path(__file__).resolve().parent.parent / "content"
    for scene, name, rows in ((1, "8Ball", EIGHT), (2, "9Ball", NINE)):
        write(content / "templates" / f"{name}Table.json", bare_table(name, rows))
        write(content / "templates" / f"{name}.json", setup(name))
        write(content / "scenes" / f"{scene}.json",
              {"objects": [{"template": name}, icons(name, 15 if name == "8Ball" else 9), *device()]})
    for index in (0, 1):
        write(content / "templates" / f"HumanPlayer{index + 1}.json", player(index))
        for game in ("8Ball", "9Ball"):
            write(content / "templates" / f"{game}AIPlayer{index}.json", computer(game, index))
    write(content / "scenes" / "0.json",
          {"objects": [{"name": "LevelLoader", "components": [{"type": "LevelLoader"}]},
                       {"template": "8Ball", "name": "DemoTable"}, *device()]})
