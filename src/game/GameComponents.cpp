/*
 * Builds the table that ties the component names used in scene and template files to the C++ types
 * behind them. Each entry pairs a string with a type given as the template argument, so the two
 * can differ without the compiler noticing. The registry is local to the call and returned by
 * value, so every call builds a fresh one. Host components such as LineRenderer and AudioSource
 * are not added here, though several of these types look for them on their own object.
 */
#include "game/GameComponents.h"

#include "game/audio/AudioHelper.h"
#include "game/audio/AudioVolume.h"
#include "game/audio/Jukebox.h"
#include "game/audio/PlayOnStart.h"
#include "game/cue/InHandRing.h"
#include "game/cue/PoolCue.h"
#include "game/cue/PoolCue8Ball.h"
#include "game/cue/PoolCue9Ball.h"
#include "game/display/CameraFOY.h"
#include "game/display/CameraRig.h"
#include "game/display/MyQualitySettings.h"
#include "game/display/RotateDevice.h"
#include "game/display/SetFramerate.h"
#include "game/match/LevelLoader.h"
#include "game/match/PlayerSpawner.h"
#include "game/match/PoolGameScript8Ball.h"
#include "game/match/PoolGameScript9Ball.h"
#include "game/players/AIPlayer.h"
#include "game/players/AIPlayer8Ball.h"
#include "game/players/AIPlayer9Ball.h"
#include "game/players/BasePlayer.h"
#include "game/players/HumanPlayer.h"
#include "game/screens/AimHint.h"
#include "game/screens/AudioTogglePicture.h"
#include "game/screens/KeyShortcut.h"
#include "game/screens/MainMenuState.h"
#include "game/screens/MenuPoolGame.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PoolIcons.h"
#include "game/screens/PoolIcons8Ball.h"
#include "game/screens/ResultsState.h"
#include "game/screens/NamePlates.h"
#include "game/screens/ScreenPlacement.h"
#include "game/screens/SpinControl.h"
#include "game/screens/TitleCard.h"
#include "game/screens/TouchButton2.h"
#include "game/table/Constraint.h"
#include "game/table/PocketTrigger.h"
#include "game/table/PoolBall.h"
#include "game/table/RackJitter.h"
#include "game/table/TableBounds.h"
#include "game/table/WhiteBall.h"

namespace Baizora {

ComponentRegistry gameComponents() {
    ComponentRegistry r;
    // The string is what content refers to: a class may be renamed in C++ as long as its string
    // stays the same.
    r.add<PoolBall>("PoolBall");
    r.add<WhiteBall>("WhiteBall");
    r.add<PocketTrigger>("PocketTrigger");
    r.add<Constraint>("Constraint");
    r.add<TableBounds>("TableBounds");
    r.add<RackJitter>("RackJitter");
    // The name chosen in content decides which first targets are legal. PoolCue accepts every
    // ball, PoolCue8Ball goes by the player's group, and PoolCue9Ball wants the lowest ballIndex:
    // with 3 and 7 left, only the 3 passes.
    r.add<PoolCue>("PoolCue");
    r.add<PoolCue8Ball>("PoolCue8Ball");
    r.add<PoolCue9Ball>("PoolCue9Ball");
    // Needs a LineRenderer on the same object; without one its lateUpdate returns early and no
    // ring is drawn.
    r.add<InHandRing>("InHandRing");
    r.add<BasePlayer>("BasePlayer");
    r.add<HumanPlayer>("HumanPlayer");
    r.add<AIPlayer8Ball>("AIPlayer8Ball");
    r.add<AIPlayer9Ball>("AIPlayer9Ball");
    r.add<PoolGameScript8Ball>("PoolGameScript8Ball");
    r.add<PoolGameScript9Ball>("PoolGameScript9Ball");
    r.add<LevelLoader>("LevelLoader");
    r.add<PlayerSpawner>("PlayerSpawner");
    r.add<PoolIcons>("PoolIcons");
    r.add<PoolIcons8Ball>("PoolIcons8Ball");
    r.add<AudioHelper>("AudioHelper");
    r.add<AudioVolume>("AudioVolume");
    r.add<PlayOnStart>("PlayOnStart");
    r.add<Jukebox>("Jukebox");
    r.add<TouchButton2>("TouchButton2");
    r.add<KeyShortcut>("KeyShortcut");
    r.add<ScreenPlacement>("ScreenPlacement");
    r.add<NamePlates>("NamePlates");
    r.add<MainMenuState>("MainMenuState");
    r.add<MenuPoolGame>("MenuPoolGame");
    r.add<PausePanel>("PausePanel");
    r.add<ResultsState>("ResultsState");
    r.add<TitleCard>("TitleCard");
    r.add<AimHint>("AimHint");
    r.add<SpinControl>("SpinControl");
    r.add<AudioTogglePicture>("AudioTogglePicture");
    r.add<CameraFOY>("CameraFOY");
    r.add<CameraRig>("CameraRig");
    r.add<MyQualitySettings>("MyQualitySettings");
    r.add<RotateDevice>("RotateDevice");
    r.add<SetFramerate>("SetFramerate");
    return r;
}

}  // namespace Baizora
