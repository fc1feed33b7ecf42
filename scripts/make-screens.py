#!/usr/bin/env python3
"""Writes the screens: the menu's three panels (content/templates/MenuScreens.json) and the match's
pause and view buttons, spin control, pause panel, results panel and title card (content/templates/MatchScreens.json).

Positions and scales are fractions of the screen (0 at the left or bottom edge, 1 at the right or
top), so every screen follows the window's size; a picture keeps its own shape inside its scaled
rectangle. Widths are chosen for a 16:9 screen and stay readable from 4:3 to a 2:1 phone.
Run it again after changing a layout here; the JSON files are what the game reads.
"""
import json
import pathlib
import re
import sys

ASPECT = 16 / 9                  # the screen shape the sizes are drawn up for
PANEL_TINT = [0.5, 0.5, 0.5, 0.45]


def square(width):
    """A scale for a square picture `width` of the screen's width across."""
    return [width, round(width * ASPECT, 4), 1]


def wide(width, shape=4):
    """A scale for a picture `shape` times as wide as it is high."""
    return [width, round(width * ASPECT / shape, 4), 1]


def placed(name, x, y, scale=None, components=(), **extra):
    obj = {"name": name, "position": [x, y, 0]}
    if scale:
        obj["scale"] = scale
    obj["components"] = [*components, {"type": "ScreenPlacement", **extra}]
    return obj


def button(name, x, y, scale, picture, *more):
    return placed(name, x, y, scale, [{"type": "ScreenTexture", "texture": picture},
                                      {"type": "TouchButton2"}, *more])


def background(name, x, y, width, height):
    return placed(name, x, y, [width, height, 1],
                  [{"type": "ScreenTexture", "texture": "GUI/GUI_panel", "color": PANEL_TINT}], keepAspect=False)


def text(name, x, y, height, words="", colour=(1, 1, 1, 1)):
    return placed(name, x, y, None, [{"type": "ScreenText", "text": words, "alignment": "centre",
                                      "color": list(colour)}], textHeight=height)


GOLD = (0.95, 0.78, 0.35, 1)


def menu():
    main = {"name": "MainPanel", "children": [
        background("Background", 0.5, 0.47, 0.5, 0.8),
        text("Title", 0.5, 0.8, 0.1, "Baizora", GOLD),
        button("8BallButton", 0.38, 0.55, square(0.17), "GUI/GUI_8ball"),
        button("9BallButton", 0.62, 0.55, square(0.17), "GUI/GUI_9ball"),
        button("SinglePlayer", 0.5, 0.3, wide(0.3), "GUI/GUI_play"),
        button("Options", 0.5, 0.14, wide(0.22), "GUI/GUI_options"),
    ]}
    config = {"name": "ConfigPanel", "active": False, "children": [
        background("Background", 0.5, 0.47, 0.5, 0.66),
        text("Heading", 0.5, 0.71, 0.07, "Match set-up", GOLD),
        button("Player2Toggle", 0.5, 0.55, wide(0.34), "GUI/GUI_opponent_practice"),
        button("StartGame", 0.5, 0.38, wide(0.34), "GUI/GUI_start"),
        button("ConfigBack", 0.5, 0.23, wide(0.22), "GUI/GUI_back"),
    ]}
    options = {"name": "OptionsPanel", "active": False, "children": [
        background("Background", 0.5, 0.47, 0.5, 0.66),
        text("Heading", 0.5, 0.71, 0.07, "Options", GOLD),
        button("GraphicsToggle", 0.5, 0.55, wide(0.34), "GUI/GUI_quality_medium"),
        button("GameToggle", 0.5, 0.39, wide(0.34), "GUI/GUI_demo_table"),
        button("OptionsBack", 0.5, 0.23, wide(0.22), "GUI/GUI_back"),
    ]}
    state = {"type": "MainMenuState", "graphicsQuality": "GraphicsToggle",
             "graphicsTextures": ["GUI/GUI_quality_low", "GUI/GUI_quality_medium", "GUI/GUI_quality_high"],
             "mainPanel": "MainPanel", "optionsPanel": "OptionsPanel", "configPanel": "ConfigPanel",
             "enemyButton": "Player2Toggle",
             "enemyTextures": ["GUI/GUI_opponent_practice", "GUI/GUI_opponent_computer",
                               "GUI/GUI_opponent_2players"]}
    return {"name": "MenuScreens", "components": [state, {"type": "MenuPoolGame"}],
            "children": [main, config, options]}


# The pause panel slides by its root's x: paused at 1.4 and running at 0.5 (the panel's defaults),
# so its contents sit 1.4 to the left of the root: centred while paused, wholly off the left edge otherwise.
PAUSE_X, RUNNING_X, PANEL_OFFSET = 1.4, 0.5, -1.4


def round_button(name, x, y, picture, caption, *more):
    return [button(name, x, y, square(0.075), picture, *more), text(name + "Caption", x, y - 0.12, 0.035, caption)]


def match():
    c = PANEL_OFFSET
    pause_slide = {"name": "PauseSlide", "position": [RUNNING_X, 0, 0], "children": [
        background("Background", c + 0.5, 0.5, 0.44, 0.56),
        text("Heading", c + 0.5, 0.68, 0.08, "Paused", GOLD),
        *round_button("Pause", c + 0.35, 0.5, "GUI/GUI_resume", "Resume"),
        *round_button("AudioToggle", c + 0.45, 0.5, "GUI/GUI_sound_on", "Sound",
                      {"type": "AudioTogglePicture", "button": "AudioToggle", "soundOn": "GUI/GUI_sound_on",
                       "soundOff": "GUI/GUI_sound_off"}),
        *round_button("Restart", c + 0.55, 0.5, "GUI/GUI_restart", "Restart"),
        *round_button("Main Menu", c + 0.65, 0.5, "GUI/GUI_menu", "Menu"),
    ]}
    results = {"name": "GameOverPanel", "active": False, "children": [
        background("Background", 0.5, 0.5, 0.44, 0.52),
        text("WinnerText", 0.5, 0.62, 0.08, "", GOLD),
        *round_button("Restart", 0.44, 0.45, "GUI/GUI_restart", "Play again"),
        *round_button("Main Menu", 0.56, 0.45, "GUI/GUI_menu", "Menu"),
    ]}
    # The card waits off the right edge and slides in from there (its root's x 3 to 0 and back).
    card = {"name": "TitleCard", "position": [3, 0, 0],
            "components": [{"type": "TitleCard", "label": "TitleText", "displayTime": 2}],
            "children": [background("Background", 0.5, 0.78, 0.46, 0.12),
                         text("TitleText", 0.5, 0.78, 0.055)]}
    # Top left, clear of the ball icons and of the fire button at the top right.
    pause = button("Pause", 0.04, 0.9, square(0.07), "GUI/GUI_pause", {"type": "KeyShortcut", "key": "escape"})
    # Under the pause button, clear of the ball icons: the change of view (the camera rig cycles).
    view = button("ViewToggle", 0.04, 0.77, square(0.07), "GUI/GUI_view")
    # Bottom right, just left of the fire button (64 px square, 200 px from the right and 70 px from
    # the bottom at 1280x720): the thumb that fires also chooses the spin. The control places its marker.
    spin = placed("Spin", 0.79, 0.075, square(0.075),
                  [{"type": "ScreenTexture", "texture": "GUI/GUI_spin_ball"},
                   {"type": "SpinControl", "dot": "MatchScreens/Spin/Dot"}])
    spin["children"] = [{"name": "Dot", "components": [{"type": "ScreenTexture", "texture": "GUI/GUI_spin_dot"}]}]
    return {"name": "MatchScreens",
            "components": [{"type": "PausePanel", "pausePanel": "PauseSlide", "pauseXPos": PAUSE_X,
                            "unapuseXPos": RUNNING_X},
                           {"type": "ResultsState", "gameoverPanel": "GameOverPanel",
                            "winnerLabel": "MatchScreens/GameOverPanel/WinnerText", "pauseButton": "MatchScreens/Pause"}],
            "children": [pause, view, spin, pause_slide, results, card]}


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
