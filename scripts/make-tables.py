#!/usr/bin/env python3
"""Writes the table set-ups (content/templates/8Ball.json, 9Ball.json), the match scenes
(content/scenes/1.json, 2.json), the player templates and the render catalogue of the balls' and
the cue's meshes and materials (content/render/assets.json).

One world unit is one ball diameter (57.15 mm). A 9-foot table's bed inside the cushions is
2540 x 1270 mm = 44.44 x 22.22 units, its long axis along x; the head (break) end is at -x.
Run it again after changing a dimension here; the JSON files are what the game reads.
"""
import json
import math
import pathlib
import re
import sys

# --- Table dimensions (world units; 1 unit = one ball diameter, 57.15 mm) ---------------------------
#
# Pocket geometry, seen from above. The cushion nose lines run round the bed at x = +-HX, z = +-HZ and
# would meet at each corner point. A mouth is the gap between the two jaw points where the noses stop.
# From each jaw point a facing (the angled end of the cushion) runs back into the rail; the angle
# between the cushion nose and its facing, measured through the cushion, is the facing angle: above 90
# (side) or 135 (corner) the facings close in toward the back, so the throat is narrower than the mouth.
# Behind the mouth line the slate goes on for a shelf, then ends at the edge of the pocket opening, a
# circle cut out of the bed. A ball whose centre passes that edge has nothing under it and falls; once it
# has fallen DROP_DEPTH it counts as in the pocket. Behind the opening a pocket back closes the channel.
#
#            rail            rail
#   ----------------\    /----------------   <- cushion nose line, nose NOSE_HEIGHT above the bed
#         jaw point  \  /  jaw point              (the facings at SIDE_FACING_ANGLE to the nose line)
#                 (  opening  )                <- slate edge: SIDE_SHELF behind the mouth line
#                  pocket back
#
BED_LENGTH, BED_WIDTH = 44.44, 22.22    # 2540 x 1270 mm inside the cushion noses (9-foot table)
HX, HZ = BED_LENGTH / 2, BED_WIDTH / 2
CORNER_MOUTH = 2.012                    # 115 mm between the jaw points
SIDE_MOUTH = 2.257                      # 129 mm
CORNER_FACING_ANGLE = 142.0             # degrees between the cushion nose and its facing
SIDE_FACING_ANGLE = 104.0
NOSE_HEIGHT = 0.635                     # 36.3 mm: the cushion touches the ball 0.635 of its diameter up
CUSHION_WIDTH = 0.889                   # 50.8 mm of rubber and cloth from the nose back to the rail
RAIL_WIDTH = 2.22                       # 127 mm of wooden rail behind the cushion
CUSHION_FACE_SLOPE = 30.0               # degrees the cushion's face leans back below the nose: only the nose touches
CUSHION_SLAB = 0.8                      # 45.7 mm behind the leaning face; no thinner, or Bullet rounds the nose less
RAIL_HEIGHT = 1.05                      # 60.0 mm: the rail's flat top, just above the top edge of the cushion slab
# 1.1 mm: a side pocket's upright facing stands this far behind its nose line, where a ball's equator
# is when it touches a nose.
FACING_INSET = 0.5 - math.sqrt(0.25 - (NOSE_HEIGHT - 0.5) ** 2)
RAIL_SETBACK = 0.3                      # 17.1 mm from the nose line back to the rail's front
CORNER_SHELF, SIDE_SHELF = 0.5, 0.1     # slate from the mouth line to the opening's edge: 28.6 and 5.7 mm
CORNER_OPENING_RADIUS = 1.0             # the openings cut in the slate: 114 and 126 mm across
SIDE_OPENING_RADIUS = 1.1
DROP_DEPTH = 0.02                        # a ball counts as pocketed once it has sunk 1.1 mm into an opening
# Only drawn: the cups under the openings, the rail's outer edge and the apron below the bed.
POCKET_DEPTH = 1.8                      # 103 mm
RAIL_EDGE_RADIUS = 0.28                 # 16 mm rounding of the rail's outer edge
RAIL_CORNER_RADIUS = 1.6                # 91 mm: the rail's outer corners seen from above
APRON_DEPTH = 3.2                       # 183 mm
BED_HEIGHT = 13.4                       # 765 mm from the floor to the bed
SPACING = 1.002                  # rack spacing: 0.1 mm of air, less than the jitter of a real rack
FULL_POWER = 200.0               # the cue's impulse at full power: the cue ball leaves at 11.4 m/s
LAYER_UI, LAYER_BALL, LAYER_CUSHION, LAYER_BED, LAYER_POCKET, LAYER_CUE_BALL = 5, 8, 9, 10, 11, 12

SOLID, STRIPE, BLACK = 1, 0, 2

BACK = CUSHION_WIDTH + RAIL_WIDTH  # nose line to the outer edge of the rail


def r4(values):
    return [round(v, 4) for v in values]


def box(name, centre, size, material, layer, trigger=False, extra=(), rotation=None):
    comp = {"type": "BoxCollider", "size": r4(size), "material": material}
    if trigger:
        comp["isTrigger"] = True
    out = {"name": name, "layer": layer, "position": r4(centre)}
    if rotation:
        out["rotation"] = r4(rotation)
    out["components"] = [comp, *extra]
    return out


def cross(u, v):
    return u[0] * v[1] - u[1] * v[0]


def prism(name, a, b, into, section, mitres, layer, material="cushion"):
    """A solid under the line from a to b (points on the bed plane, (x, z)): `section` is its cross
    section as (depth behind the line along `into`, height) corners. An end with a mitre (the unit
    direction, on the bed plane, of the line the end is cut along) is cut on that line through its end
    point; without one it is square. Two cushions cut along the same line at a pocket's point meet
    face to face, with no end face standing in front of either."""
    t = unit((b[0] - a[0], b[1] - a[1]))
    corners = []
    for end, mitre in zip((a, b), mitres):
        for depth, height in section:
            # Along the line from the end point to where this corner's depth meets the cut.
            s = 0.0 if mitre is None else -depth * cross(into, mitre) / cross(t, mitre)
            corners.append((end[0] + s * t[0] + depth * into[0], height, end[1] + s * t[1] + depth * into[1]))
    centre = tuple(sum(c[k] for c in corners) / len(corners) for k in range(3))
    points = [r4((c[0] - centre[0], c[1] - centre[1], c[2] - centre[2])) for c in corners]
    return {"name": name, "layer": layer, "position": r4(centre),
            "components": [{"type": "ConvexCollider", "points": points, "material": material}]}


def cushion(name, a, b, into, mitres=(None, None)):
    """A cushion (or facing) whose nose runs from a to b; `into` is the unit vector from the nose into
    the rail. Its face leans back below the nose, so a ball meets only the nose, NOSE_HEIGHT above the
    bed, whatever its height on the cloth. Returns the cushion and the rail behind it."""
    height = NOSE_HEIGHT + 0.5
    slope = math.radians(CUSHION_FACE_SLOPE)
    # The slab of rubber behind the leaning face, as (depth behind the nose line, height).
    lean = (height * math.sin(slope), -height * math.cos(slope))
    thick = (CUSHION_SLAB * math.cos(slope), CUSHION_SLAB * math.sin(slope))
    slab = [(0.0, NOSE_HEIGHT), (thick[0], NOSE_HEIGHT + thick[1]),
            (lean[0] + thick[0], NOSE_HEIGHT + lean[1] + thick[1]), (lean[0], NOSE_HEIGHT + lean[1])]
    # The leaning face makes the slab's top climb into the rail: a ramp that would throw a hopping
    # ball high over the frame. The rail sits on the slab just behind the nose, so only a narrow strip
    # of that top shows and a ball in the air meets an upright front and a flat top. Its front stands
    # far enough behind the nose that a ball pressed into the cushion as deep as it ever goes still
    # meets only the nose; below the cloth it fills in behind the slab, so the jaws keep their shape.
    rail = [(RAIL_SETBACK, -1.0), (RAIL_SETBACK, RAIL_HEIGHT), (BACK, RAIL_HEIGHT), (BACK, -1.0)]
    return [prism(name, a, b, into, slab, mitres, LAYER_CUSHION),
            prism(name.replace("Wall", "Rail", 1), a, b, into, rail, mitres, LAYER_CUSHION)]


def upright_facing(name, a, b, into, mitres=(None, None)):
    """A side pocket's facing: rubber cut upright from below the cloth to the rail's flat top, the
    whole depth of cushion and rail in one solid. It meets a ball at its equator, so a fast ball
    driven across the opening into the far facing is thrown back out level instead of pressed down
    through the slate's edge, as the near-vertical cut faces of real pockets do (Alciatore's pocket
    tolerance proofs, TP 3.5 and 3.6, model the facing as a wall the ball rattles off). With no lean
    there is no ramp above a nose for a fast ball to climb. The face stands FACING_INSET behind the
    nose line, so a ball touching it is as far from that line as one touching a cushion's nose."""
    section = [(FACING_INSET, -1.0), (FACING_INSET, RAIL_HEIGHT), (BACK, RAIL_HEIGHT), (BACK, -1.0)]
    return [prism(name, a, b, into, section, mitres, LAYER_CUSHION, "facing")]


def unit(v):
    n = math.hypot(*v)
    return (v[0] / n, v[1] / n)


def turn(v, degrees):
    """v turned by `degrees` counter-clockwise in the (x, z) plane."""
    a = math.radians(degrees)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def facing_direction(along, away, facing_angle):
    """The facing leaves the nose line at facing_angle, turning away from the bed (toward `away`).
    along: the unit vector along the cushion's nose from its jaw point, away from the mouth."""
    return max((turn(along, a) for a in (facing_angle, -facing_angle)), key=lambda d: d[0] * away[0] + d[1] * away[1])


def knuckle(along, away, facing_angle):
    """The line a cushion and its facing are cut along where they meet at a jaw point: halfway
    between the two noses."""
    return unit(tuple(p + q for p, q in zip(along, facing_direction(along, away, facing_angle))))


def pocket(name, jaw1, jaw2, along1, along2, facing_angle, shelf, radius, facing=cushion):
    """The two facings from the jaw points, the opening in the slate, the drop trigger under it and the
    pocket back. along1 / along2: unit vectors along each jaw's cushion nose, pointing away from the
    mouth. Returns the objects and the opening centre."""
    out = []
    mid = ((jaw1[0] + jaw2[0]) / 2, (jaw1[1] + jaw2[1]) / 2)
    outward = unit((jaw2[1] - jaw1[1], jaw1[0] - jaw2[0]))  # perpendicular to the mouth line
    if outward[0] * mid[0] + outward[1] * mid[1] < 0:
        outward = (-outward[0], -outward[1])
    facing_length = shelf + 2 * radius + 0.5
    for i, (jaw, along) in enumerate(((jaw1, along1), (jaw2, along2))):
        direction = facing_direction(along, outward, facing_angle)
        end = (jaw[0] + direction[0] * facing_length, jaw[1] + direction[1] * facing_length)
        into = turn(direction, 90)
        if into[0] * (mid[0] - jaw[0]) + into[1] * (mid[1] - jaw[1]) > 0:  # away from the channel
            into = (-into[0], -into[1])
        out += facing(f"Wall{name}Jaw{i + 1}", jaw, end, into, (knuckle(along, outward, facing_angle), None))
    centre = (mid[0] + outward[0] * (shelf + radius), mid[1] + outward[1] * (shelf + radius))
    # The opening passes from above the ball's resting height to well below the cloth.
    trigger = {"name": f"Pocket{name}", "layer": LAYER_POCKET, "position": r4((centre[0], 0, centre[1])),
               "components": [{"type": "CylinderCollider", "radius": radius, "height": 3, "material": "opening"},
                              {"type": "BoxCollider", "isTrigger": True, "size": r4((2 * radius, 1, 2 * radius)),
                               "center": [0, -DROP_DEPTH - 0.5, 0]},
                              {"type": "PocketTrigger", "triggerID": name}]}
    out.append(trigger)
    # The back of the pocket, across the channel just beyond the far edge of the opening.
    back = (centre[0] + outward[0] * (radius + 0.5), centre[1] + outward[1] * (radius + 0.5))
    yaw = math.degrees(math.atan2(outward[0], outward[1]))
    out.append(box(f"PocketBack{name}", (back[0], 1.0, back[1]), (4 * radius, 2.0, 1.0), "liner",
                   LAYER_CUSHION, rotation=(0, yaw, 0)))
    return out


def table():
    corner_gap = CORNER_MOUTH / math.sqrt(2)  # a corner's jaw points lie this far from its corner point
    side_half = SIDE_MOUTH / 2
    # One box for the whole bed, reaching past the frame: no seams for a ball to bump on.
    children = [box("Bed", (0, -0.5, 0), (2 * (HX + BACK) + 10, 1, 2 * (HZ + BACK) + 10), "cloth", LAYER_BED)]
    for side, sz in (("Top", 1), ("Bottom", -1)):
        for half, sx in (("Head", -1), ("Foot", 1)):
            a = (sx * side_half, sz * HZ)
            b = (sx * (HX - corner_gap), sz * HZ)
            along = (sx, 0)  # from the side pocket toward the corner
            children += cushion(f"Wall{side}{half}", a, b, (0, sz),
                                (knuckle(along, (0, sz), SIDE_FACING_ANGLE),
                                 knuckle((-sx, 0), (0, sz), CORNER_FACING_ANGLE)))
    for end, sx in (("Head", -1), ("Foot", 1)):
        children += cushion(f"Wall{end}", (sx * HX, -(HZ - corner_gap)), (sx * HX, HZ - corner_gap), (sx, 0),
                            (knuckle((0, -1), (sx, 0), CORNER_FACING_ANGLE),
                             knuckle((0, 1), (sx, 0), CORNER_FACING_ANGLE)))
    for name, sx, sz in (("TopHead", -1, 1), ("TopFoot", 1, 1), ("BottomHead", -1, -1), ("BottomFoot", 1, -1)):
        children += pocket(name, (sx * (HX - corner_gap), sz * HZ), (sx * HX, sz * (HZ - corner_gap)),
                           (-sx, 0), (0, -sz), CORNER_FACING_ANGLE, CORNER_SHELF, CORNER_OPENING_RADIUS)
    for name, sz in (("TopSide", 1), ("BottomSide", -1)):
        children += pocket(name, (-side_half, sz * HZ), (side_half, sz * HZ), (-1, 0), (1, 0),
                           SIDE_FACING_ANGLE, SIDE_SHELF, SIDE_OPENING_RADIUS, upright_facing)
    # A tall frame round everything, so nothing can leave the table whatever happens.
    fx, fz = HX + BACK + 1.5, HZ + BACK + 1.5
    for name, centre, size in (("FrameTop", (0, 1.5, fz), (2 * fx + 2, 3, 1)),
                               ("FrameBottom", (0, 1.5, -fz), (2 * fx + 2, 3, 1)),
                               ("FrameHead", (-fx, 1.5, 0), (1, 3, 2 * fz + 2)),
                               ("FrameFoot", (fx, 1.5, 0), (1, 3, 2 * fz + 2))):
        children.append(box(name, centre, size, "default", LAYER_CUSHION))
    return {"name": "Table", "components": [{"type": "TableBounds", "xMin": -HX, "xMax": HX, "zMin": -HZ,
                                              "zMax": HZ, "bedY": 0.0, "ballRadius": 0.5,
                                              "pocketReach": max(CORNER_SHELF + 2 * CORNER_OPENING_RADIUS,
                                                                 SIDE_SHELF + 2 * SIDE_OPENING_RADIUS),
                                              "floorY": -BED_HEIGHT},
                                             table_model()],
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
    # Where the camera stands until the camera rig places it: the rig's overview of a 16:9 screen,
    # raised over a long side, looking down 55 degrees with the head end on the left.
    return {"name": "MainCamera", "position": [0.0, 38.49, 29.67], "rotation": [55, 180, 0],
            "components": [{"type": "Camera", "fieldOfView": 42, "nearClip": 1.0, "farClip": 300.0, "isMain": True},
                           {"type": "CameraFOY", "cameraFOY3by2": 48, "cameraFOY16by9": 42, "camera4by3": 52},
                           {"type": "CameraRig"}, {"type": "Bloom"}, {"type": "MyQualitySettings"}]}


def cue(variant):
    # The cue hangs at the cue ball's centre while aiming; its model carries the deflection line.
    mask = (1 << LAYER_BALL) | (1 << LAYER_CUSHION)
    return {"name": "Cue", "components": [{"type": variant, "lineRenderer": "AimLine", "poolCueGO": "CueModel",
                                           "layerMask": mask, "ballScalarRadius": 1.0, "power": FULL_POWER, "reflectDistance": 6.0,
                                           "skin0": "PowerSlider"}],
            # The aim line hangs under the cue model too, so the whole guide hides while balls roll.
            "children": [{"name": "CueModel", "children": [aim_line(), cue_look()]}]}


def table_model():
    # Every dimension of the table, for the renderer, which builds the visible table from them, and for
    # checks against the table: the same numbers the colliders above use, so the balls hit what the
    # player sees.
    return {"type": "TableModel", "halfLength": HX, "halfWidth": HZ,
            "cornerMouth": CORNER_MOUTH, "sideMouth": SIDE_MOUTH,
            "cornerFacingDeg": CORNER_FACING_ANGLE, "sideFacingDeg": SIDE_FACING_ANGLE,
            "noseHeight": NOSE_HEIGHT, "cushionWidth": CUSHION_WIDTH,
            "cushionFaceSlopeDeg": CUSHION_FACE_SLOPE, "cushionSlab": CUSHION_SLAB, "railSetback": RAIL_SETBACK,
            "sideFacingInset": FACING_INSET, "railWidth": RAIL_WIDTH, "railHeight": RAIL_HEIGHT,
            "cornerShelf": CORNER_SHELF, "sideShelf": SIDE_SHELF,
            "cornerPocketRadius": CORNER_OPENING_RADIUS, "sidePocketRadius": SIDE_OPENING_RADIUS,
            "pocketDepth": POCKET_DEPTH, "dropDepth": DROP_DEPTH, "railEdgeRadius": RAIL_EDGE_RADIUS,
            "railCornerRadius": RAIL_CORNER_RADIUS, "apronDepth": APRON_DEPTH, "bedHeight": BED_HEIGHT}


def ball_look(number):
    # Ball maps "ball0" (the cue ball) to "ball15" on a sphere of the balls' radius.
    return {"type": "MeshRenderer", "mesh": "sphere", "material": f"ball{number}"}


def render_catalogue():
    # The meshes and materials the scenes name, built by the renderer at start-up. A ball is a
    # sphere of the balls' radius, faceted finely enough for a smooth outline at any distance the
    # game shows it (every triangle is vertex work with a software rasteriser); only spheres cast
    # the renderer's shadows. The cue is 58 inches long with a 13 mm tip and a 31 mm butt.
    balls = {f"ball{n}": {"texture": f"balls/ball{n}", "specular": 0.25, "shininess": 40.0, "gloss": 1.0}
             for n in range(16)}
    return {"meshes": {"sphere": {"shape": "sphere", "radius": 0.5, "segments": 32, "rings": 16,
                                  "castsShadow": True},
                       "cue": {"shape": "cue", "length": 25.6, "tipRadius": 0.113, "buttRadius": 0.27}},
            "materials": {**balls, "cue": {"specular": 0.4, "shininess": 60.0, "gloss": 0.3}}}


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


def in_hand_ring():
    # Round the cue ball on the cloth while a person has it in hand.
    white = [1, 1, 1, 0.6]
    return {"name": "InHandRing", "components": [
        {"type": "LineRenderer", "material": "aim", "startWidth": 0.06, "endWidth": 0.06,
         "startColor": white, "endColor": white},
        {"type": "InHandRing", "radius": 0.8}]}


def setup(name):
    # The whole set-up of a game: its table, the cue of its rules, the match and the spawner.
    return {"name": name, "children": [{"template": f"{name}Table"}, cue(f"PoolCue{name}"), in_hand_ring(),
                                       *match(name), *lights()]}


def icons(name, count):
    # The strip along the top of a 1280 x 720 screen; eight-ball regroups it into two blocks.
    kind = "PoolIcons8Ball" if name == "8Ball" else "PoolIcons"
    def x(n):  # eight-ball: the 8 in the middle, a block of seven on either side
        if name == "8Ball":
            return 500 if n == 8 else (100 + 50 * (n - 1) if n < 8 else 600 + 50 * (n - 9))
        # Nine-ball's balls are both players': one row about the same middle, the 5 where the 8 stands.
        return 500 + 50 * (n - 5)
    children = [{"name": str(n), "components": [{"type": "ScreenTexture", "pixelInset": [x(n), 660, 40, 40]}]}
                for n in range(1, count + 1)]
    return {"name": "BallIcons", "components": [{"type": kind}], "children": children}


# A stroke across the whole width of the screen (128 mouse-axis units) turns the cue ball 120 degrees.
AIM_DEGREES_PER_AXIS_UNIT = 120.0 / 128.0 * 60.0


def player(index):
    return {"name": f"HumanPlayer{index + 1}",
            "components": [{"type": "HumanPlayer", "playerIndex": index, "playerName": f"Player {index + 1}",
                            "rotationSpeed": AIM_DEGREES_PER_AXIS_UNIT, "fireTexture": "GUI/GUI_fire", "layermask": 1 << LAYER_UI}]}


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
    # The content folder to write into: the repository's own unless one is named.
    content = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "content"
    for folder in ("templates", "scenes", "render"):
        (content / folder).mkdir(parents=True, exist_ok=True)
    for scene, name, rows in ((1, "8Ball", EIGHT), (2, "9Ball", NINE)):
        write(content / "templates" / f"{name}Table.json", bare_table(name, rows))
        write(content / "templates" / f"{name}.json", setup(name))
        write(content / "scenes" / f"{scene}.json",
              {"objects": [{"template": name}, icons(name, 15 if name == "8Ball" else 9),
                           {"template": "MatchAudio"}, {"template": "MatchScreens"}, *device()]})
    for index in (0, 1):
        write(content / "templates" / f"HumanPlayer{index + 1}.json", player(index))
        for game in ("8Ball", "9Ball"):
            write(content / "templates" / f"{game}AIPlayer{index}.json", computer(game, index))
    write(content / "render" / "assets.json", render_catalogue())
    write(content / "scenes" / "0.json",
          {"objects": [{"name": "LevelLoader", "components": [{"type": "LevelLoader"}]},
                       {"template": "MenuScreens"}, {"template": "Music"}, *device()]})
