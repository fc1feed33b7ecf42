#!/usr/bin/env python3
"""Writes the screens: the menu's three panels (content/templates/MenuScreens.json) and the match's
pause and view buttons, spin control, pause panel, results panel and title card (content/templates/MatchScreens.json).

Every picture, text and button is placed in the HUD's one layout: an anchor on the screen and an
offset and size in pixels of the 1280 x 720 reference screen, scaled together, so a screen looks the
same from 4:3 to a 2:1 phone and a tall window; a picture keeps its own shape inside its rectangle
and a text shrinks to fit its panel. Run it again after changing a layout here; the JSON files are
what the game reads.
"""
import json
import pathlib
import re
import sys

# Sizes and offsets are pixels of the 1280 x 720 reference screen; the game scales them by one
# factor that follows the screen's height (held back on a screen too narrow for the HUD) and places
# them from an anchor given as fractions of the screen.
REF_W, REF_H = 1280, 720
CENTRE, TOP_LEFT, TOP, BOTTOM_RIGHT = (0.5, 0.5), (0, 1), (0.5, 1), (1, 0)
PANEL_TINT = [0.5, 0.5, 0.5, 0.45]
TEXT_MARGIN = 48                 # a text stops this far short of its panel's width


def r(v):
    return round(v, 2)


def at(fx, fy):
    """The offset from the screen's centre of the point at fractions (fx, fy) of the reference screen."""
    return [r((fx - 0.5) * REF_W), r((fy - 0.5) * REF_H)]


def square(width):
    """A square `width` of the reference screen's width across."""
    return [r(width * REF_W)] * 2


def wide(width, shape=4):
    """A picture `shape` times as wide as it is high, `width` of the reference screen's width across."""
    return [r(width * REF_W), r(width * REF_W / shape)]


def placed(name, anchor, offset, size=None, components=(), **extra):
    obj = {"name": name, "position": [anchor[0], anchor[1], 0]}
    placement = {"type": "ScreenPlacement", "offset": offset}
    if size:
        placement["size"] = size
    obj["components"] = [*components, {**placement, **extra}]
    return obj


def button(name, anchor, offset, size, picture, *more):
    return placed(name, anchor, offset, size, [{"type": "ScreenTexture", "texture": picture},
                                                {"type": "TouchButton2"}, *more])


def background(name, anchor, offset, size, **extra):
    return placed(name, anchor, offset, size,
                  [{"type": "ScreenTexture", "texture": "GUI/GUI_panel", "color": PANEL_TINT}], keepAspect=False,
                  **extra)


def text(name, anchor, offset, height, width, words="", colour=(1, 1, 1, 1), **extra):
    return placed(name, anchor, offset, None, [{"type": "ScreenText", "text": words, "alignment": "centre",
                                                "color": list(colour)}],
                  textHeight=r(height), textWidth=r(width), **extra)


def panel(name, anchor, fx, fy, fw, fh):
    """A panel background at fractions of the reference screen, and the width its texts may take."""
    size = [r(fw * REF_W), r(fh * REF_H)]
    return background(name, anchor, at(fx, fy), size), size[0] - TEXT_MARGIN


GOLD = (0.95, 0.78, 0.35, 1)


def name_plates(y):
    """A plate for each seat under its block of ball icons, `y` reference pixels below the top edge;
    like the icons, in the reference screen's width, centred on a wider screen."""
    seats = []
    for seat, x in ((0, 100), (1, 600)):
        seats.append({"name": f"Seat{seat}", "children": [
            background("Plate", TOP_LEFT, [x + 100, -y], [200, 30], inColumn=True),
            text("Name", TOP_LEFT, [x + 88, -y], 18, 160, inColumn=True),
            placed("Ball", TOP_LEFT, [x + 184, -y], [24, 24], [{"type": "ScreenTexture"}], inColumn=True),
        ]})
    return {"name": "NamePlates", "components": [{"type": "NamePlates", "solidPicture": "GUI/GUI_ball01",
                                                  "stripePicture": "GUI/GUI_ball09"}],
            "children": seats}


def menu():
    main_bg, main_w = panel("Background", CENTRE, 0.5, 0.47, 0.5, 0.8)
    main = {"name": "MainPanel", "children": [
        main_bg,
        text("Title", CENTRE, at(0.5, 0.8), 72, main_w, "Baizora", GOLD),
        button("8BallButton", CENTRE, at(0.38, 0.55), square(0.17), "GUI/GUI_8ball"),
        button("9BallButton", CENTRE, at(0.62, 0.55), square(0.17), "GUI/GUI_9ball"),
        button("SinglePlayer", CENTRE, at(0.5, 0.3), wide(0.3), "GUI/GUI_play"),
        button("Options", CENTRE, at(0.5, 0.14), wide(0.22), "GUI/GUI_options"),
    ]}
    config_bg, config_w = panel("Background", CENTRE, 0.5, 0.47, 0.5, 0.66)
    config = {"name": "ConfigPanel", "active": False, "children": [
        config_bg,
        text("SetUpHeading", CENTRE, at(0.5, 0.71), 50.4, config_w, "8-Ball", GOLD),
        button("Player2Toggle", CENTRE, at(0.5, 0.55), wide(0.34), "GUI/GUI_opponent_practice"),
        button("StartGame", CENTRE, at(0.5, 0.38), wide(0.34), "GUI/GUI_start"),
        button("ConfigBack", CENTRE, at(0.5, 0.23), wide(0.22), "GUI/GUI_back"),
    ]}
    options_bg, options_w = panel("Background", CENTRE, 0.5, 0.47, 0.5, 0.66)
    options = {"name": "OptionsPanel", "active": False, "children": [
        options_bg,
        text("Heading", CENTRE, at(0.5, 0.71), 50.4, options_w, "Options", GOLD),
        button("GraphicsToggle", CENTRE, at(0.5, 0.55), wide(0.34), "GUI/GUI_quality_medium"),
        button("GameToggle", CENTRE, at(0.5, 0.39), wide(0.34), "GUI/GUI_demo_table"),
        button("OptionsBack", CENTRE, at(0.5, 0.23), wide(0.22), "GUI/GUI_back"),
    ]}
    state = {"type": "MainMenuState", "graphicsQuality": "GraphicsToggle",
             "graphicsTextures": ["GUI/GUI_quality_low", "GUI/GUI_quality_medium", "GUI/GUI_quality_high"],
             "mainPanel": "MainPanel", "optionsPanel": "OptionsPanel", "configPanel": "ConfigPanel",
             "enemyButton": "Player2Toggle",
             "enemyTextures": ["GUI/GUI_opponent_practice", "GUI/GUI_opponent_computer",
                               "GUI/GUI_opponent_2players"],
             "setUpHeading": "SetUpHeading", "eightBallHeading": "8-Ball", "nineBallHeading": "9-Ball"}
    # The demonstration's players along the top, clear of the panels.
    return {"name": "MenuScreens", "components": [state, {"type": "MenuPoolGame"}],
            "children": [main, config, options, name_plates(35)]}


# The pause panel slides by its root's x: paused at 1.4 and running at 0.5 (the panel's defaults),
# so its contents are anchored 1.4 to the left of the screen's centre: centred while paused, wholly
# off the left edge otherwise (the HUD is never wider than the screen).
PAUSE_X, RUNNING_X = 1.4, 0.5
PAUSED_CENTRE = (0.5 - PAUSE_X, 0.5)
CAPTION_WIDTH = 120              # round buttons stand 128 reference pixels apart


def round_button(name, anchor, fx, fy, picture, caption, *more):
    return [button(name, anchor, at(fx, fy), square(0.075), picture, *more),
            text(name + "Caption", anchor, at(fx, fy - 0.12), 25.2, CAPTION_WIDTH, caption)]


def match():
    c = PAUSED_CENTRE
    pause_bg, pause_w = panel("Background", c, 0.5, 0.5, 0.44, 0.56)
    pause_slide = {"name": "PauseSlide", "position": [RUNNING_X, 0, 0], "children": [
        pause_bg,
        text("Heading", c, at(0.5, 0.68), 57.6, pause_w, "Paused", GOLD),
        *round_button("Pause", c, 0.35, 0.5, "GUI/GUI_resume", "Resume"),
        *round_button("AudioToggle", c, 0.45, 0.5, "GUI/GUI_sound_on", "Sound",
                      {"type": "AudioTogglePicture", "button": "AudioToggle", "soundOn": "GUI/GUI_sound_on",
                       "soundOff": "GUI/GUI_sound_off"}),
        *round_button("Restart", c, 0.55, 0.5, "GUI/GUI_restart", "Restart"),
        *round_button("Main Menu", c, 0.65, 0.5, "GUI/GUI_menu", "Menu"),
    ]}
    results_bg, results_w = panel("Background", CENTRE, 0.5, 0.5, 0.44, 0.52)
    results = {"name": "GameOverPanel", "active": False, "children": [
        results_bg,
        text("WinnerText", CENTRE, at(0.5, 0.62), 57.6, results_w, "", GOLD),
        *round_button("Restart", CENTRE, 0.44, 0.45, "GUI/GUI_restart", "Play again"),
        *round_button("Main Menu", CENTRE, 0.56, 0.45, "GUI/GUI_menu", "Menu"),
    ]}
    # The card waits off the right edge and slides in from there (its root's x 3 to 0 and back),
    # hanging from the top edge.
    card_offset = [0, r(-0.22 * REF_H)]
    card_bg = background("Background", TOP, card_offset, [r(0.46 * REF_W), r(0.12 * REF_H)])
    card = {"name": "TitleCard", "position": [3, 0, 0],
            "components": [{"type": "TitleCard", "label": "TitleText", "displayTime": 2}],
            "children": [card_bg, text("TitleText", TOP, card_offset, 39.6, 0.46 * REF_W - TEXT_MARGIN)]}
    # Top left, just left of the ball icons (x 100 on).
    pause = button("Pause", TOP_LEFT, [51, -72], [90, 90], "GUI/GUI_pause", {"type": "KeyShortcut", "key": "escape"})
    # Under the pause button, clear of the ball icons and the name plates: the change of view.
    view = button("ViewToggle", TOP_LEFT, [51, -172], [90, 90], "GUI/GUI_view")
    # Bottom right, just right of the fire button (64 square, 200 from the right and 6 up at 1280x720):
    # the thumb that fires also chooses the spin, and on a 4:3 screen, where the table reaches nearly
    # across, the corner beside the fire button is still clear of the cloth. The control places its marker.
    spin = placed("Spin", BOTTOM_RIGHT, [-68, 54], [96, 96],
                  [{"type": "ScreenTexture", "texture": "GUI/GUI_spin_ball"},
                   {"type": "SpinControl", "dot": "MatchScreens/Spin/Dot"}])
    spin["children"] = [{"name": "Dot", "components": [{"type": "ScreenTexture", "texture": "GUI/GUI_spin_dot"}]}]
    # Under the name plates, across the middle: how to aim and shoot, until a person's first shot;
    # later, that the cue ball in hand may be moved.
    hint = {"name": "AimHint",
            "components": [{"type": "AimHint", "label": "MatchScreens/AimHint/HintText",
                            "pointerText": "Drag to aim, the right button to fine-tune; FIRE or Space shoots",
                            "touchText": "Drag to aim, two fingers to fine-tune; tap FIRE to shoot",
                            "inHandText": "Ball in hand: drag the cue ball to place it"}],
            "children": [background("Background", TOP, [0, -111], [560 + TEXT_MARGIN, 30]),
                         text("HintText", TOP, [0, -111], 19.8, 560, "", (1, 1, 1, 0.9))]}
    return {"name": "MatchScreens",
            "components": [{"type": "PausePanel", "pausePanel": "PauseSlide", "pauseXPos": PAUSE_X,
                            "unapuseXPos": RUNNING_X},
                           {"type": "ResultsState", "gameoverPanel": "GameOverPanel",
                            "winnerLabel": "MatchScreens/GameOverPanel/WinnerText", "pauseButton": "MatchScreens/Pause"}],
            "children": [pause, view, spin, name_plates(81), hint, pause_slide, results, card]}


def write(path, doc):
    out = json.dumps(doc, indent=1)
    out = re.sub(r"\[\s+([-\d.e, \n]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", out)
    path.write_text(out + "\n")


if __name__ == "__main__":
    # The content folder to write into: the repository's own unless one is named.
    content = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "content"
    templates = content / "templates"
    templates.mkdir(parents=True, exist_ok=True)
    write(templates / "MenuScreens.json", menu())
    write(templates / "MatchScreens.json", match())
